/*
 * Emulates the printer's graphics, barcode and user-font commands against the device model. Most
 * handlers read their inputs from the property store, send the command frame, and only then check
 * the inputs, so a failed send returns its own code and bad parameters return InvalidParameters
 * after the frame has gone. Loaders fill the shared line map, barcode blocks or user font. The
 * draw, print and hash handlers read that state back, so they see only what earlier calls stored.
 * registerGraphicsOperations binds each handler to its operation code.
 */
#include "driver/CommandCodes.h"
#include "driver/CRCUtils.h"
#include "driver/DeviceLimits.h"
#include "driver/emulator/EmulatorOperations.h"
#include "driver/emulator/GraphicsMemory.h"
#include "driver/emulator/OperationHelpers.h"
#include "driver/HexConversion.h"
#include "driver/InputText.h"

#include <QImageReader>

#include <utility>

using namespace Emulator;

namespace {

// Row width of the extended loader and of loaded images: 40 bytes are 320 dots.
constexpr int ExtendedRowBytes = 40;
// Upper limit of LineLength for loadGraphics512: 64 bytes are 512 dots.
constexpr int Graphics512RowBytes = 64;
constexpr int LineLoaderLines = 200;

// Every loader writes here and every draw or print call reads here, so state persists between
// operations of one device model.
GraphicsMemory &graphicsMemory(OperationContext &ctx)
{
    return model(ctx).graphics;
}

// Lines are 1-based: 0 is refused and 1200 is accepted.
bool validLine(int line)
{
    return line >= 1 && line <= GraphicsMemory::LineCount;
}

// Each character becomes one byte, so the byte count equals the string length.
QByteArray lineBytes(OperationContext &ctx)
{
    return ctx.props.get<ZelfaProperty::LineData>().toLatin1();
}

// Rows of `rowBytes` each from `first` on; refused when they leave the memory or the data is ragged.
int32_t storeRows(OperationContext &ctx, int first, const QByteArray &data, int rowBytes)
{
    if (data.isEmpty() || rowBytes <= 0 || data.size() % rowBytes != 0)
        return ResultCodes::InvalidParameters;
    const int rows = static_cast<int>(data.size() / rowBytes);
    if (!validLine(first) || !validLine(first + rows - 1))
        return ResultCodes::InvalidParameters;
    // QMap::insert replaces an existing key, so reloading a line overwrites it.
    for (int i = 0; i < rows; ++i)
        graphicsMemory(ctx).lines.insert(first + i, data.mid(qsizetype(i) * rowBytes, rowBytes));
    return ResultCodes::Ok;
}

// One line only. Shorter data is padded with zero bytes to 40, and empty data is accepted as an
// all-zero row, unlike storeRows.
int32_t loadLineData(OperationContext &ctx)
{
    const int line = ctx.props.get<ZelfaProperty::LineNumber>();
    const QByteArray data = lineBytes(ctx);
    // The frame goes out before validation, and a send error takes precedence over a parameter
    // error.
    if (const int32_t result = ctx.sendCommand(Command::LoadLine))
        return result;
    if (line < 1 || line > LineLoaderLines || data.size() > ExtendedRowBytes)
        return ResultCodes::InvalidParameters;
    graphicsMemory(ctx).lines.insert(line, data.leftJustified(ExtendedRowBytes, '\0'));
    return ResultCodes::Ok;
}

int32_t loadLineDataEx(OperationContext &ctx, uint16_t command)
{
    const int first = ctx.props.get<ZelfaProperty::LineNumber>();
    const QByteArray data = lineBytes(ctx);
    if (const int32_t result = ctx.sendCommand(command))
        return result;
    return storeRows(ctx, first, data, ExtendedRowBytes);
}

// Here LineNumber is the row count and FirstLineNumber the start line. Rows keep their own width
// and are not padded to 40.
int32_t loadGraphics512(OperationContext &ctx)
{
    const int first = ctx.props.get<ZelfaProperty::FirstLineNumber>();
    const int rowBytes = ctx.props.get<ZelfaProperty::LineLength>();
    const int rows = ctx.props.get<ZelfaProperty::LineNumber>();
    const QByteArray data = lineBytes(ctx);
    if (const int32_t result = ctx.sendCommand(Command::LoadGraphics512))
        return result;
    // The length must match exactly, for example 64 × 3 = 192 bytes. The product is taken in
    // qsizetype.
    if (rowBytes < 1 || rowBytes > Graphics512RowBytes || rows < 1 || data.size() != qsizetype(rowBytes) * rows)
        return ResultCodes::InvalidParameters;
    return storeRows(ctx, first, data, rowBytes);
}

// The lines first .. last of the graphics memory on the tape.
int32_t drawLines(OperationContext &ctx, uint16_t command, bool scaled)
{
    const int first = ctx.props.get<ZelfaProperty::FirstLineNumber>();
    const int last = ctx.props.get<ZelfaProperty::LastLineNumber>();
    const int vert = ctx.props.get<ZelfaProperty::VertScale>();
    const int horiz = ctx.props.get<ZelfaProperty::HorizScale>();
    if (const int32_t result = ctx.sendCommand(command))
        return result;
    // The range need not be loaded; the description reports how many of its lines hold data, so
    // gaps are not an error.
    if (!validLine(first) || !validLine(last) || last < first)
        return ResultCodes::InvalidParameters;
    // Only the scaled command checks the factors, each within 1..255.
    if (scaled && (vert < 1 || vert > 255 || horiz < 1 || horiz > 255))
        return ResultCodes::InvalidParameters;
    QString description = Texts::tr("линии %1-%2, загружено %3").arg(first).arg(last).arg(graphicsMemory(ctx).loadedLines(first, last));
    if (scaled)
        description += Texts::tr(", масштаб %1x%2").arg(vert).arg(horiz);
    model(ctx).tape.graphics(description);
    return ResultCodes::Ok;
}

int32_t printLine(OperationContext &ctx)
{
    // The frame carries the line's bytes however they were given.
    if (ctx.props.writtenAfter(ZelfaProperty::LineDataHex, ZelfaProperty::LineData))
        ctx.props.set<ZelfaProperty::LineData>(QString::fromLatin1(HexToBytes(ctx.props.get<ZelfaProperty::LineDataHex>())));
    // After the sync above, LineData holds the bytes; Latin-1 keeps each hex-decoded byte as one
    // character.
    const QByteArray data = lineBytes(ctx);
    const int count = ctx.props.get<ZelfaProperty::LineNumber>();
    if (const int32_t result = ctx.sendCommand(Command::PrintLine))
        return result;
    constexpr int32_t MaxLineWidthParameter = 55;
    // The width limit in bytes comes from the device profile's parameter list.
    const int widthBytes = ctx.device.profile().parameters.value(MaxLineWidthParameter).value.toInt();
    // The repeat count must fit 1..65535.
    if (data.isEmpty() || data.size() > widthBytes || count < 1 || count > 65535)
        return ResultCodes::InvalidParameters;
    model(ctx).tape.graphics(Texts::tr("линия %1 x %2 байт: %3").arg(count).arg(data.size()).arg(QString::fromLatin1(data.toHex(' ').toUpper())));
    return ResultCodes::Ok;
}

// A barcode type is an index into this list, so the order fixes the meaning of types 0..12.
const QStringList &driverBarcodeNames()
{
    static const QStringList names = {
        QStringLiteral("Code128A"), QStringLiteral("Code128B"), QStringLiteral("Code128C"), QStringLiteral("QR Code"),
        QStringLiteral("Code128"),  QStringLiteral("Code39"),   QStringLiteral("Code93"),   QStringLiteral("ITF14"),
        QStringLiteral("UPCA"),     QStringLiteral("UPCE"),     QStringLiteral("PDF417"),   QStringLiteral("AZTEC"),
        QStringLiteral("ITF 2 of 5")};
    return names;
}

// Driver-drawn barcodes: types 3, 10 and 11 exist only as graphics.
int32_t printDriverBarcode(OperationContext &ctx, bool asGraphics)
{
    const QString data = ctx.props.get<ZelfaProperty::BarCode>();
    const int type = ctx.props.get<ZelfaProperty::BarcodeType>();
    // LineNumber serves as the barcode height here.
    const int height = ctx.props.get<ZelfaProperty::LineNumber>();
    if (const int32_t result = ctx.sendCommand(asGraphics ? Command::LoadLineEx : Command::BarcodeLine))
        return result;
    // These indexes name QR Code, PDF417 and AZTEC in the list.
    const bool graphicsOnly = type == 3 || type == 10 || type == 11;
    if (data.isEmpty() || type < 0 || type >= driverBarcodeNames().size() || height < 1 || (graphicsOnly && !asGraphics))
        return ResultCodes::InvalidParameters;
    model(ctx).tape.barcode(QStringLiteral("%1 %2").arg(driverBarcodeNames().at(type), data));
    return ResultCodes::Ok;
}

int32_t printBarcodeUsingPrinter(OperationContext &ctx)
{
    // Type codes are listed explicitly: 9, 18, 19 and anything above 20 are refused.
    static const QList<int> types = {0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13, 14, 15, 16, 17, 20};
    const QString data = ctx.props.get<ZelfaProperty::BarCode>();
    const int type = ctx.props.get<ZelfaProperty::BarcodeType>();
    if (const int32_t result = ctx.sendCommand(Command::PrinterBarcode))
        return result;
    if (data.isEmpty() || !types.contains(type))
        return ResultCodes::InvalidParameters;
    model(ctx).tape.barcode(Texts::tr("тип %1: %2").arg(type).arg(data));
    return ResultCodes::Ok;
}

int32_t loadBlockData(OperationContext &ctx)
{
    const int number = ctx.props.get<ZelfaProperty::BlockNumber>();
    const QByteArray data = HexToBytes(ctx.props.get<ZelfaProperty::BlockDataHex>());
    if (const int32_t result = ctx.sendCommand(Command::LoadBlock))
        return result;
    // Blocks are 0..255 and hold 1..64 bytes. Shorter data is stored unpadded, so print2DBarcode
    // joins blocks at their real lengths. Reloading a number replaces the block.
    if (number < 0 || number >= GraphicsMemory::BlockCount || data.isEmpty() || data.size() > GraphicsMemory::BlockSize)
        return ResultCodes::InvalidParameters;
    graphicsMemory(ctx).barcodeBlocks.insert(number, data);
    return ResultCodes::Ok;
}

// An empty name marks an unsupported type, which print2D refuses before looking up a capacity.
QString twoDName(int type)
{
    switch (type) {
    case 0: return QStringLiteral("PDF417");
    case 1: return QStringLiteral("DATAMATRIX");
    case 2: return QStringLiteral("AZTEC");
    case 3: return QStringLiteral("QR Code");
    case 131: return Texts::tr("ЕГАИС");
    default: return {};
    }
}

// The data bytes the largest symbol of the type holds at the error-correction level it is asked for.
qsizetype twoDCapacity(int type, int errorCorrectionLevel)
{
    // Type 131 reaches the default branch and is limited like a QR code. PDF417 and QR limits
    // depend on the level.
    switch (type) {
    case 0: return DeviceLimits::pdf417MaxDataBytes(errorCorrectionLevel);
    case 1: return DeviceLimits::DataMatrixMaxDataBytes;
    case 2: return DeviceLimits::AztecMaxDataBytes;
    default: return DeviceLimits::qrCodeMaxDataBytes(errorCorrectionLevel);
    }
}

// BarcodeParameter5 supplies the error-correction level. The tape shows the full size but only the
// first 32 bytes of data.
int32_t print2D(OperationContext &ctx, const QByteArray &data)
{
    const int type = ctx.props.get<ZelfaProperty::BarcodeType>();
    const QString name = twoDName(type);
    if (name.isEmpty() || data.isEmpty() || data.size() > twoDCapacity(type, ctx.props.get<ZelfaProperty::BarcodeParameter5>()))
        return ResultCodes::InvalidParameters;
    model(ctx).tape.barcode(Texts::tr("%1, %2 байт: %3").arg(name).arg(data.size()).arg(QString::fromUtf8(data.left(32))));
    return ResultCodes::Ok;
}

// The loaded blocks from the start block on, as many bytes as the data length says.
int32_t print2DBarcode(OperationContext &ctx)
{
    // Blocks are read from start upward and stop at the first missing block, at block 255, or once
    // enough bytes are gathered.
    const int start = ctx.props.get<ZelfaProperty::BarcodeStartBlockNumber>();
    const int length = ctx.props.get<ZelfaProperty::BarcodeDataLength>();
    if (const int32_t result = ctx.sendCommand(Command::Print2DBarcode))
        return result;
    QByteArray data;
    for (int block = start; block < GraphicsMemory::BlockCount && data.size() < length; ++block) {
        if (!graphicsMemory(ctx).barcodeBlocks.contains(block))
            break;
        data.append(graphicsMemory(ctx).barcodeBlocks.value(block));
    }
    // With blocks 4 and 5 of 64 bytes each and length 100, 128 bytes are gathered and cut to 100.
    // If block 5 is missing, 64 < 100 and the call is refused.
    if (length < 1 || data.size() < length)
        return ResultCodes::InvalidParameters;
    return print2D(ctx, data.left(length));
}

int32_t loadAndPrint2DBarcode(OperationContext &ctx)
{
    // Whichever of BlockDataHex and BarCode was written last supplies the data; the block memory
    // is not touched.
    const bool fromHex = ctx.props.writtenAfter(ZelfaProperty::BlockDataHex, ZelfaProperty::BarCode);
    const QByteArray data = fromHex ? HexToBytes(ctx.props.get<ZelfaProperty::BlockDataHex>())
                                    : ctx.props.get<ZelfaProperty::BarCode>().toUtf8();
    if (const int32_t result = ctx.sendCommand(Command::Print2DBarcode))
        return result;
    return print2D(ctx, data);
}

// A picture file into the graphics memory from LineNumber on, 40 bytes a row, black where darker than mid-grey.
int32_t loadImage(OperationContext &ctx)
{
    const QString fileName = ctx.props.get<ZelfaProperty::FileName>();
    const int first = ctx.props.get<ZelfaProperty::LineNumber>();
    if (const int32_t result = ctx.sendCommand(Command::LoadLineEx))
        return result;
    if (CheckRegularFile(fileName) != TBoundedFile::Error::None)
        return ResultCodes::InvalidParameters;
    const QImage image = QImageReader(fileName).read();
    if (image.isNull() || !validLine(first) || !validLine(first + image.height() - 1))
        return ResultCodes::InvalidParameters;
    const bool center = ctx.props.get<ZelfaProperty::CenterImage>();
    // A 200-dot-wide image is shifted by (320 − 200) / 2 = 60 dots. Images of 320 dots or more get
    // no offset.
    const int offset = center ? std::max(0, (ExtendedRowBytes * 8 - image.width()) / 2) : 0;
    QByteArray rows;
    for (int y = 0; y < image.height(); ++y) {
        QByteArray row(ExtendedRowBytes, '\0');
        // Pixels past dot 319 are dropped.
        for (int x = 0; x < image.width() && x + offset < ExtendedRowBytes * 8; ++x)
            if (qGray(image.pixel(x, y)) < 128)
                row[(x + offset) / 8] = char(uchar(row[(x + offset) / 8]) | (1u << ((x + offset) % 8)));
        rows.append(row);
    }
    if (const int32_t result = storeRows(ctx, first, rows, ExtendedRowBytes))
        return result;
    // The range of the new image is left in the properties, so a following draw call covers
    // exactly it.
    ctx.props.set<ZelfaProperty::FirstLineNumber>(first);
    ctx.props.set<ZelfaProperty::LastLineNumber>(first + image.height() - 1);
    return ResultCodes::Ok;
}

int32_t loadFont(OperationContext &ctx)
{
    const QString fileName = ctx.props.get<ZelfaProperty::FileName>();
    // Font commands need the system administrator password.
    if (const int32_t result = ctx.sendSubCommand(Command::Font, Command::SubCommand::LoadFont, PasswordKind::SysAdmin))
        return result;
    // The size is checked before reading, so a wrong file never fills the memory.
    TBoundedFile file = ReadBoundedFile(fileName, ctx.device.profile().fontMemoryBytes);
    // A file over the font memory size or an empty file is refused, and the old font stays in
    // place.
    if (file.error != TBoundedFile::Error::None || file.bytes.isEmpty())
        return ResultCodes::InvalidParameters;
    // The new file replaces the whole font.
    graphicsMemory(ctx).userFont = std::move(file.bytes);
    return ResultCodes::Ok;
}

int32_t readFontHash(OperationContext &ctx)
{
    if (const int32_t result = ctx.sendSubCommand(Command::Font, Command::SubCommand::ReadFontHash, PasswordKind::SysAdmin))
        return result;
    // An empty font gives 0, so the hash reads "00 00 00 00".
    const uint32_t crc = graphicsMemory(ctx).userFont.isEmpty() ? 0 : CRC32(graphicsMemory(ctx).userFont);
    QByteArray hash;
    // The CRC is written most significant byte first: 0x12345678 becomes "12 34 56 78".
    for (int shift = 24; shift >= 0; shift -= 8)
        hash.append(char((crc >> shift) & 0xFF));
    ctx.props.set<ZelfaProperty::FontHashHex>(QString::fromLatin1(hash.toHex(' ').toUpper()));
    return ResultCodes::Ok;
}

int32_t resetFont(OperationContext &ctx)
{
    if (const int32_t result = ctx.sendSubCommand(Command::Font, Command::SubCommand::ResetFont, PasswordKind::SysAdmin))
        return result;
    // After a reset, readFontHash reports zero.
    graphicsMemory(ctx).userFont.clear();
    return ResultCodes::Ok;
}

} // namespace

int GraphicsMemory::loadedLines(int first, int last) const
{
    int count = 0;
    for (auto it = lines.lowerBound(first); it != lines.end() && it.key() <= last; ++it)
        ++count;
    return count;
}

void registerGraphicsOperations(OperationTable &table)
{
    table.add(ZelfaOperation::LoadLineData, loadLineData);
    table.add(ZelfaOperation::LoadLineDataEx, [](OperationContext &ctx) { return loadLineDataEx(ctx, Command::LoadLineEx); });
    // Both extended loaders use the same handler and command, so they behave alike.
    table.add(ZelfaOperation::WideLoadLineData, [](OperationContext &ctx) { return loadLineDataEx(ctx, Command::LoadLineEx); });
    table.add(ZelfaOperation::LoadGraphics512, loadGraphics512);
    table.add(ZelfaOperation::DrawEx, [](OperationContext &ctx) { return drawLines(ctx, Command::DrawEx, false); });
    table.add(ZelfaOperation::DrawScale, [](OperationContext &ctx) { return drawLines(ctx, Command::DrawScale, true); });
    table.add(ZelfaOperation::PrintLine, printLine);
    table.add(ZelfaOperation::PrintBarcodeGraph, [](OperationContext &ctx) { return printDriverBarcode(ctx, true); });
    table.add(ZelfaOperation::PrintBarcodeLine, [](OperationContext &ctx) { return printDriverBarcode(ctx, false); });
    table.add(ZelfaOperation::PrintBarcodeUsingPrinter, printBarcodeUsingPrinter);
    table.add(ZelfaOperation::LoadBlockData, loadBlockData);
    table.add(ZelfaOperation::Print2DBarcode, print2DBarcode);
    table.add(ZelfaOperation::LoadAndPrint2DBarcode, loadAndPrint2DBarcode);
    table.add(ZelfaOperation::LoadImage, loadImage);
    table.add(ZelfaOperation::LoadFont, loadFont);
    table.add(ZelfaOperation::ReadFontHash, readFontHash);
    table.add(ZelfaOperation::ResetFont, resetFont);
}
