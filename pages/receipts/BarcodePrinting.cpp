/*
 * Helpers the barcode pages run on the register driver: cutting paper, full-width test lines and
 * graphics, 1D codes through the printer's own generator, and loading and printing 2D codes. Each
 * helper sets the properties a command reads and then runs that command, and each command result
 * passes through TDriver::Check before the next step. The tables pair the type codes the driver
 * takes with their captions. The 2D parameter captions are chosen by the index in
 * TwoDBarcodeTypes, not by the type code.
 */
#include "BarcodePrinting.h"

#include "core/untUtil.h"
#include "driver/untDriver.h"
#include "pages/receipts/RasterImage.h"

#include <QCoreApplication>
#include <QThread>

namespace {

constexpr int FeedLines = 10;
// Shared by both full-width tests: the repeat count for PrintLine and the number of graphics lines
// loaded and drawn.
constexpr int MaxWidthLineCount = 10;
constexpr int MaxWidthGraphBytes = 80;

void sleepMs(int ms)
{
    // Zero or negative delays skip the sleep.
    if (ms > 0)
        QThread::msleep(static_cast<unsigned long>(ms));
}

QString blackBytes(int count)
{
    // Every 0xFF byte is eight black dots, carried as one Latin-1 character per byte.
    return BytesToLineData(QByteArray(count, char(0xFF)));
}

QString res(const char *text)
{
    // The lookup uses the same context the QT_TRANSLATE_NOOP markers name, so the marked strings
    // are the ones found at run time.
    return QCoreApplication::translate("TavrixRes", text);
}

} // namespace

void CutPaper(TZelfa &driver, int sleepBeforeMs, int sleepAfterMs)
{
    sleepMs(sleepBeforeMs);
    // Only the receipt ribbon is selected, so the feed and the cut act on it alone.
    driver.put_UseJournalRibbon(false);
    driver.put_UseReceiptRibbon(true);
    driver.put_UseSlipDocument(false);
    driver.put_StringQuantity(FeedLines);
    TDriver::Check(driver.FeedDocument());
    driver.put_CutType(true);
    TDriver::Check(driver.CutCheck());
    sleepMs(sleepAfterMs);
}

void PrintMaxWidthLine(TZelfa &driver)
{
    // Font 1 is selected before GetFontMetrics so that PrintWidth describes that font.
    driver.put_FontType(1);
    TDriver::Check(driver.GetFontMetrics());
    // For PrintLine, LineNumber is how many times the line is printed.
    driver.put_LineNumber(MaxWidthLineCount);
    // PrintWidth is in dots; divided by 8 it gives bytes, e.g. 576 dots give 72 black bytes.
    driver.put_LineData(blackBytes(driver.get_PrintWidth() / 8));
    TDriver::Check(driver.PrintLine());
}

void PrintMaxWidthGraph(TZelfa &driver)
{
    // LineData is set once and reused by every LoadLineData below, so all ten lines get the same
    // data.
    driver.put_LineData(blackBytes(MaxWidthGraphBytes));
    for (int line = 1; line <= MaxWidthLineCount; ++line) {
        driver.put_LineNumber(line);
        TDriver::Check(driver.LoadLineData());
    }
    // The drawn range is exactly the lines loaded above, 1 to 10.
    driver.put_FirstLineNumber(1);
    driver.put_LastLineNumber(MaxWidthLineCount);
    TDriver::Check(driver.Draw());
}

const TCodedItems &PrinterBarcodeTypes()
{
    // Built once. The codes skip 9, 18 and 19, so a list index is not a type code past index 8.
    static const TCodedItems types = {
        {0, QStringLiteral("UPC-A")},
        {1, QStringLiteral("UPC-E")},
        {2, QStringLiteral("EAN13 (JAN)")},
        {3, QStringLiteral("EAN8 (JAN)")},
        {4, QStringLiteral("CODE39")},
        {5, QStringLiteral("ITF")},
        {6, QStringLiteral("CODABAR")},
        {7, QStringLiteral("CODE93")},
        {8, QStringLiteral("CODE128")},
        {10, QStringLiteral("PDF417")},
        {11, QStringLiteral("GS1 Omnidirectional")},
        {12, QStringLiteral("GS1 Truncated")},
        {13, QStringLiteral("GS1 Limited")},
        {14, QStringLiteral("GS1 Expanded")},
        {15, QStringLiteral("GS1 Stacked")},
        {16, QStringLiteral("GS1 Stacked Omnidirectional")},
        {17, QStringLiteral("GS1 Expanded Stacked")},
        {20, QStringLiteral("CODE32")},
    };
    return types;
}

const QList<TBarcodeParams> &SampleBarcodes()
{
    // The third field of each sample is the PrinterBarcodeTypes code, not its list index. The EAN8
    // sample has 7 digits and the CODABAR one is framed by the letters A and D.
    static const QList<TBarcodeParams> samples = {
        {QStringLiteral("UPC-A: "), QStringLiteral("123456789012"), 0},
        {QStringLiteral("UPC-E: "), QStringLiteral("123456789012"), 1},
        {QStringLiteral("EAN13: "), QStringLiteral("123456789012"), 2},
        {QStringLiteral("EAN8: "), QStringLiteral("1234567"), 3},
        {QStringLiteral("CODE39: "), QStringLiteral("123456789012"), 4},
        {QStringLiteral("ITF25: "), QStringLiteral("123456789012"), 5},
        {QStringLiteral("CODABAR: "), QStringLiteral("A123456789012D"), 6},
        {QStringLiteral("CODE93: "), QStringLiteral("123456789012"), 7},
        {QStringLiteral("CODE128: "), QStringLiteral("123456789012"), 8},
        {QStringLiteral("PDF417: "), QStringLiteral("123456789012"), 10},
        {QStringLiteral("GS1 DataBar Omnidirectional: "), QStringLiteral("1234567890123"), 11},
        {QStringLiteral("GS1 DataBar Truncated: "), QStringLiteral("1234567890123"), 12},
        {QStringLiteral("GS1 DataBar Limited: "), QStringLiteral("1234567890123"), 13},
        {QStringLiteral("GS1 DataBar Expanded: "), QStringLiteral("123456789012"), 14},
        {QStringLiteral("GS1 DataBar Stacked: "), QStringLiteral("1234567890123"), 15},
        {QStringLiteral("GS1 DataBar Stacked Omnidirectional: "), QStringLiteral("1234567890123"), 16},
        {QStringLiteral("GS1 DataBar Expanded Stacked: "), QStringLiteral("123456789012"), 17},
    };
    return samples;
}

void PrintBarcode(TZelfa &driver, const TBarcodeParams &params)
{
    // A 35-dash separator goes before each sample's caption.
    driver.put_StringForPrinting(QStringLiteral("-").repeated(35));
    TDriver::Check(driver.PrintString());
    driver.put_StringForPrinting(params.Text);
    TDriver::Check(driver.PrintString());
    driver.put_BarcodeType(params.BarcodeType);
    driver.put_BarCode(params.Barcode);
    TDriver::Check(driver.PrintBarcodeUsingPrinter());
}

TCodedItems TwoDBarcodeTypes()
{
    // Built on each call, so the last caption is translated in the language loaded at that moment.
    // Its code 131 again differs from its list index.
    return {
        {0, QStringLiteral("PDF 417")},
        {1, QStringLiteral("DATAMATRIX")},
        {2, QStringLiteral("AZTEC")},
        {3, QStringLiteral("QR Code")},
        {131, res(QT_TRANSLATE_NOOP("TavrixRes", "ЕГАИС"))},
    };
}

QStringList TwoDBarcodeParameterCaptions(int typeIndex)
{
    // Each list holds five captions, one per BarcodeParameter1..5; this one marks a slot the type
    // ignores.
    const QString unused = res(QT_TRANSLATE_NOOP("TavrixRes", "Не используется"));
    // typeIndex is the list index: 3 (QR Code) and 4 (code 131) share their captions.
    switch (typeIndex) {
    case 0:
        return {res(QT_TRANSLATE_NOOP("TavrixRes", "Количество столбцов:")), res(QT_TRANSLATE_NOOP("TavrixRes", "Количество рядов:")),
                res(QT_TRANSLATE_NOOP("TavrixRes", "Ширина:")), res(QT_TRANSLATE_NOOP("TavrixRes", "Высота:")),
                res(QT_TRANSLATE_NOOP("TavrixRes", "Ур. коррекц. ошибок:"))};
    case 1:
        return {res(QT_TRANSLATE_NOOP("TavrixRes", "Схема кодирования:")), res(QT_TRANSLATE_NOOP("TavrixRes", "Поворот:")),
                res(QT_TRANSLATE_NOOP("TavrixRes", "Размер точки:")), res(QT_TRANSLATE_NOOP("TavrixRes", "Размер символа:")), unused};
    case 2:
        return {res(QT_TRANSLATE_NOOP("TavrixRes", "Схема кодирования:")), unused, res(QT_TRANSLATE_NOOP("TavrixRes", "Размер точки:")),
                res(QT_TRANSLATE_NOOP("TavrixRes", "Размер символа:")), res(QT_TRANSLATE_NOOP("TavrixRes", "Ур. коррекц. ошибок:"))};
    case 3:
    case 4:
        return {res(QT_TRANSLATE_NOOP("TavrixRes", "Версия, 0=авто:")), res(QT_TRANSLATE_NOOP("TavrixRes", "Маска, 0=авто:")),
                res(QT_TRANSLATE_NOOP("TavrixRes", "Размер точки, 3-8:")), unused,
                res(QT_TRANSLATE_NOOP("TavrixRes", "Ур. коррекц. ошибок, 0-3:"))};
    // Any other index gives no captions.
    default: return {};
    }
}

void Set2DBarcodeParams(TZelfa &driver, const T2DBarcodeParams &params)
{
    // Only properties are set here; the printing command is left to the caller.
    driver.put_BarcodeType(params.barcodeType);
    driver.put_BarcodeStartBlockNumber(params.startBlock);
    // parameters[0..4] go to Parameter1..5, in the same order as the captions from
    // TwoDBarcodeParameterCaptions.
    driver.put_BarcodeParameter1(params.parameters[0]);
    driver.put_BarcodeParameter2(params.parameters[1]);
    driver.put_BarcodeParameter3(params.parameters[2]);
    driver.put_BarcodeParameter4(params.parameters[3]);
    driver.put_BarcodeParameter5(params.parameters[4]);
    driver.put_BarcodeAlignment(params.alignment);
    driver.put_DelayedPrint(params.delayedPrint);
}

void LoadBarcodeBlocks(TZelfa &driver, const QByteArray &data)
{
    // Example: 150 bytes go as blocks 0, 1 and 2 of 64, 64 and 22 bytes, since mid() stops at the
    // end. Empty data sends nothing.
    for (qsizetype start = 0, block = 0; start < data.size(); start += BarcodeBlockSize, ++block) {
        driver.put_BlockType(0);
        driver.put_BlockNumber(static_cast<int32_t>(block));
        driver.put_BlockDataHex(StrToHex(data.mid(start, BarcodeBlockSize), true));
        TDriver::Check(driver.LoadBlockData());
    }
}

void PrintPDF417(TZelfa &driver, const QByteArray &data, const TPDF417Params &params)
{
    // Type 0 is the PDF 417 entry of TwoDBarcodeTypes. The whole file goes into BlockDataHex at
    // once, not block by block.
    driver.put_BarcodeType(0);
    driver.put_BlockDataHex(StrToHex(data, true));
    driver.put_BarcodeParameter1(params.columns);
    driver.put_BarcodeParameter2(params.rows);
    driver.put_BarcodeParameter3(params.moduleWidth);
    driver.put_BarcodeParameter4(params.symbolHeight);
    driver.put_BarcodeParameter5(params.errorCorrection);
    driver.put_BarcodeAlignment(params.alignment);
    // Loading and printing happen in this one command.
    TDriver::Check(driver.LoadAndPrint2DBarcode());
}

QString FileOpenedStatus(qsizetype length)
{
    return res(QT_TRANSLATE_NOOP("TavrixRes", "Файл открыт, длина %1 байт")).arg(length);
}
