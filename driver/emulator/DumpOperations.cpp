/*
 * Emulates the memory dump exchange. A dump request builds a byte image of one memory area from
 * the model's current state, starts the model's dump stream with it and answers the block count.
 * Each data request then passes on the next block until all are sent or the stream is interrupted.
 * Images are rebuilt on every dump request: fiscal memory records in a fixed byte layout, BCD
 * clock bytes, compact JSON of state parts, and repeatable program bytes. A data request while the
 * stream is inactive, or after its last block, answers NotInMode.
 */
#include "driver/emulator/EmulatorOperations.h"
#include "driver/emulator/OperationHelpers.h"

#include "driver/CRCUtils.h"
#include "driver/CommandCodes.h"
#include "driver/emulator/StoredRecord.h"

#include <optional>

using namespace Emulator;

namespace {

// The memories a dump can be asked for; the fiscal memory ones exist only on a register that has one,
// the Linux images only on a register with a fiscal storage.
namespace Area {
constexpr int FiscalMemoryCheck = 0x00;
constexpr int FiscalMemory1 = 0x01;
constexpr int FiscalMemory2 = 0x02;
constexpr int Clock = 0x03;
constexpr int Eeprom = 0x04;
constexpr int FiscalMemoryProgram = 0x05;
constexpr int Program = 0x06;
constexpr int Ram = 0x07;
constexpr int FileSystem = 0x08;
constexpr int LinuxImage = 0x09;
constexpr int Executable = 0x0A;
constexpr int CashUnitProgram = 0x86;
}

constexpr uint8_t Erased = 0xFF;

// Little-endian: 0x1234 in 2 bytes appends 0x34 then 0x12, and bytes above size are dropped.
void appendNumber(QByteArray &bytes, uint64_t value, int size)
{
    for (int i = 0; i < size; ++i)
        bytes.append(char((value >> (8 * i)) & 0xFF));
}

uint8_t bcd(int value)
{
    // Only the last two decimal digits survive, so 25 and 2025 both become 0x25.
    return static_cast<uint8_t>(((value / 10) % 10) << 4 | (value % 10));
}

void appendDate(QByteArray &bytes, const QDateTime &date)
{
    // Three BCD bytes: day, month and two-digit year.
    bytes.append(char(bcd(date.date().day()))).append(char(bcd(date.date().month()))).append(char(bcd(date.date().year() % 100)));
}

void appendText(QByteArray &bytes, const QString &text, int size)
{
    // Converted to Latin-1, then truncated or zero-padded to exactly size bytes.
    bytes.append(text.toLatin1().leftJustified(size, '\0', true));
}

QByteArray padded(QByteArray bytes, int multiple)
{
    const qsizetype rest = bytes.size() % multiple;
    // Pads with 0xFF up to the next multiple. For example, 1030 bytes in 1024-byte blocks grow to
    // 2048, and an empty image becomes one full block of 0xFF.
    if (rest != 0 || bytes.isEmpty())
        bytes.append(QByteArray(multiple - rest, char(Erased)));
    return bytes;
}

// Fiscal memory records as the chip holds them: the fiscalizations, then the shift closings.
QByteArray fiscalMemoryImage(const LegacyFiscalMemory &memory)
{
    QByteArray image;
    // Each fiscalization takes 39 bytes: type 0x01, a 1-byte number, the date, the rnm and inn
    // texts in 16 and 12 bytes, a 4-byte tax password and a 2-byte session number.
    for (const LegacyFiscalMemory::Fiscalization &f : memory.fiscalizations()) {
        image.append(char(0x01));
        appendNumber(image, static_cast<uint64_t>(f.number), 1);
        appendDate(image, f.date);
        appendText(image, f.rnm, 16);
        appendText(image, f.inn, 12);
        appendNumber(image, static_cast<uint32_t>(f.taxPassword), 4);
        appendNumber(image, static_cast<uint64_t>(f.sessionNumber), 2);
    }
    for (const LegacyFiscalMemory::ShiftRecord &s : memory.shifts()) {
        image.append(char(0x02));
        appendNumber(image, static_cast<uint64_t>(s.number), 2);
        appendDate(image, s.date);
        for (const Currency &total : s.totals)
            appendNumber(image, static_cast<uint64_t>(total.scaled() / 100), 5);
    }
    return padded(image, 1024);
}

// A program image: the model's name and the area's code in the header, then the same code bytes on every
// read, so a saved dump compares equal with the next one.
QByteArray programImage(const ModelProfile &profile, int code, int size)
{
    // The header is the profile description, a space and the area code in hex, zero-padded to at
    // least 64 bytes.
    QByteArray image = (profile.uDescription.toUtf8() + " " + QByteArray::number(code, 16)).leftJustified(64, '\0');
    // The header's CRC seeds a linear congruential sequence whose top byte fills the rest. The
    // bytes therefore differ per model and area but repeat on every read.
    uint32_t state = CRC32(image);
    image.reserve(size);
    while (image.size() < size) {
        state = state * 1664525u + 1013904223u;
        image.append(char(state >> 24));
    }
    return image;
}

QByteArray jsonImage(std::initializer_list<const StatePart *> parts)
{
    QByteArray bytes;
    for (const StatePart *part : parts)
        bytes.append(StoredRecord::compact(part->toJson()).toUtf8()).append('\0');
    return padded(bytes, 256);
}

QByteArray clockImage(const QDateTime &now)
{
    QByteArray bytes;
    // Seven BCD bytes, seconds first, with the weekday between hour and day.
    for (const int value : {now.time().second(), now.time().minute(), now.time().hour(), now.date().dayOfWeek(),
                            now.date().day(), now.date().month(), now.date().year() % 100})
        bytes.append(char(bcd(value)));
    return bytes.leftJustified(64, '\0');
}

// The area's contents now, nullopt for a code the register does not know; an empty area the model lacks.
std::optional<QByteArray> memoryArea(OperationContext &ctx, int code)
{
    DeviceModel &m = model(ctx);
    const ModelProfile &profile = ctx.device.profile();
    const bool legacy = !profile.hasFiscalStorage();
    switch (code) {
    // The check area holds both record counts in 2 bytes each, then the image CRC twice,
    // zero-padded to 32 bytes.
    case Area::FiscalMemoryCheck: {
        if (!legacy)
            return QByteArray();
        QByteArray check;
        const QByteArray image = fiscalMemoryImage(m.legacyMemory);
        appendNumber(check, m.legacyMemory.fiscalizations().size(), 2);
        appendNumber(check, m.legacyMemory.shifts().size(), 2);
        appendNumber(check, CRC32(image), 4);
        appendNumber(check, CRC32(image), 4); // the second chip mirrors the first
        return check.leftJustified(32, '\0');
    }
    case Area::FiscalMemory1:
    case Area::FiscalMemory2:
        return legacy ? fiscalMemoryImage(m.legacyMemory) : QByteArray();
    case Area::Clock:
        return clockImage(ctx.device.now());
    case Area::Eeprom:
        return jsonImage({&m.tables, &m.service});
    case Area::FiscalMemoryProgram:
        return legacy ? programImage(profile, code, 16 * 1024) : QByteArray();
    case Area::Program:
        return programImage(profile, code, 1024 * 1024);
    case Area::Ram:
        return jsonImage({&m.shift, &m.receipt, &m.registers});
    case Area::FileSystem:
        return legacy ? QByteArray() : jsonImage({&m.fiscal, &m.notifications, &m.wares});
    case Area::LinuxImage:
        return legacy ? QByteArray() : programImage(profile, code, 256 * 1024);
    case Area::Executable:
        return legacy ? QByteArray() : programImage(profile, code, 128 * 1024);
    case Area::CashUnitProgram:
        return programImage(profile, code, 32 * 1024);
    default:
        return std::nullopt;
    }
}

int32_t dumpRequest(OperationContext &ctx)
{
    // The area code is read before the command is sent.
    const int code = ctx.props.get<ZelfaProperty::DeviceCode>();
    if (const int32_t result = ctx.sendCommand(Command::DumpRequest))
        return result;
    DeviceModel &m = model(ctx);
    // A dump is refused while any receipt document is open.
    if (m.receipt.document() != ReceiptModel::Document::None)
        return ResultCodes::ReceiptOpen;
    const std::optional<QByteArray> area = memoryArea(ctx, code);
    if (!area)
        return ResultCodes::InvalidParameters;
    // An unknown code answers InvalidParameters, and a known area this model lacks answers
    // NotSupported.
    if (area->isEmpty())
        return ResultCodes::NotSupported;
    m.dumpStream.start(code, *area);
    // DataBlockNumber holds the block count here, but in getData it holds the number of blocks
    // sent so far.
    ctx.props.set<ZelfaProperty::DataBlockNumber>(m.dumpStream.blockCount());
    QByteArray answer;
    appendNumber(answer, static_cast<uint64_t>(m.dumpStream.blockCount()), 2);
    ctx.setAnswerData(answer);
    return ResultCodes::Ok;
}

int32_t getData(OperationContext &ctx)
{
    if (const int32_t result = ctx.sendCommand(Command::GetData, {}, PasswordKind::SysAdmin))
        return result;
    DumpStream &stream = model(ctx).dumpStream;
    // NotInMode covers both an inactive stream and one whose last block has already gone.
    if (!stream.active() || stream.blocksSent() >= stream.blockCount())
        return ResultCodes::NotInMode;
    QSqlDatabase db = ctx.device.database().connection();
    const QByteArray block = stream.takeNextBlock(db);
    ctx.props.set<ZelfaProperty::DataBlockNumber>(stream.blocksSent());
    // Latin-1 maps each byte to one character, so DataBlock carries the raw block bytes.
    ctx.props.set<ZelfaProperty::DataBlock>(QString::fromLatin1(block));
    // The answer is the area code's low byte, the 2-byte count of blocks sent, then the block
    // itself.
    QByteArray answer(1, char(stream.deviceCode() & 0xFF));
    appendNumber(answer, static_cast<uint64_t>(stream.blocksSent()), 2);
    ctx.setAnswerData(answer + block);
    return ResultCodes::Ok;
}

int32_t interruptDataStream(OperationContext &ctx)
{
    if (const int32_t result = ctx.sendCommand(Command::InterruptDataStream, {}, PasswordKind::SysAdmin))
        return result;
    DumpStream &stream = model(ctx).dumpStream;
    if (!stream.active())
        return ResultCodes::NotInMode;
    stream.stop();
    return ResultCodes::Ok;
}

} // namespace

void registerDumpOperations(OperationTable &table)
{
    table.add(ZelfaOperation::DampRequest, dumpRequest);
    table.add(ZelfaOperation::GetData, getData);
    table.add(ZelfaOperation::InterruptDataStream, interruptDataStream);
}
