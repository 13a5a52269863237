#include "Tlv.h"

#include "driver/Exceptions.h"
#include "driver/emulator/PrintableText.h"

#include <QCoreApplication>
#include <QStringDecoder>
#include <QStringEncoder>

namespace Tlv {

QByteArray littleEndian(uint64_t value, int bytes)
{
    QByteArray result;
    for (int i = 0; i < bytes; ++i)
        result.append(char((value >> (8 * i)) & 0xFF));
    return result;
}

QByteArray encode(uint16_t tag, const QByteArray &value)
{
    return littleEndian(tag, 2) + littleEndian(static_cast<uint64_t>(value.size()) & 0xFFFF, 2) + value;
}

QByteArray byte(uint16_t tag, uint8_t value)
{
    return encode(tag, littleEndian(value, 1));
}

QByteArray uint32(uint16_t tag, uint32_t value)
{
    return encode(tag, littleEndian(value, 4));
}

QByteArray vln(uint16_t tag, uint64_t value)
{
    int bytes = 1;
    while (bytes < 8 && (value >> (8 * bytes)) != 0)
        ++bytes;
    return encode(tag, littleEndian(value, bytes));
}

QByteArray fvln(uint16_t tag, uint64_t mantissa, int decimals)
{
    const QByteArray digits = vln(0, mantissa).mid(4);
    return encode(tag, QByteArray(1, char(decimals)) + digits);
}

QByteArray text(uint16_t tag, const QString &value)
{
    checkPrintable(value);
    QStringEncoder encoder("IBM866");
    if (!encoder.isValid())
        throw Exception(QCoreApplication::translate("Emulator", "Нет кодировки IBM866"));
    return encode(tag, encoder.encode(value));
}

QByteArray unixTime(uint16_t tag, const QDateTime &value)
{
    // The register's wall-clock time is stored as if it were UTC, as the fiscal storage does.
    QDateTime asUtc(value.date(), value.time(), Qt::UTC);
    return uint32(tag, static_cast<uint32_t>(asUtc.toSecsSinceEpoch()));
}

namespace {

// Reads entries while a whole one remains; returns where reading stopped.
qsizetype parseInto(const QByteArray &data, std::vector<Entry> &entries)
{
    qsizetype pos = 0;
    while (pos + 4 <= data.size()) {
        const auto at = [&](qsizetype i) { return static_cast<uint16_t>(static_cast<uint8_t>(data[pos + i])); };
        const uint16_t tag = static_cast<uint16_t>(at(0) | (at(1) << 8));
        const qsizetype length = at(2) | (at(3) << 8);
        if (pos + 4 + length > data.size())
            break;
        entries.push_back({tag, data.mid(pos + 4, length)});
        pos += 4 + length;
    }
    return pos;
}

} // namespace

std::vector<Entry> parse(const QByteArray &data)
{
    std::vector<Entry> entries;
    parseInto(data, entries);
    return entries;
}

std::optional<std::vector<Entry>> parseWhole(const QByteArray &data)
{
    std::vector<Entry> entries;
    if (parseInto(data, entries) != data.size())
        return std::nullopt;
    return entries;
}

uint64_t number(const QByteArray &value)
{
    uint64_t result = 0;
    for (qsizetype i = std::min<qsizetype>(value.size(), 8) - 1; i >= 0; --i)
        result = (result << 8) | static_cast<uint8_t>(value[i]);
    return result;
}

QString decodeText(const QByteArray &value)
{
    QStringDecoder decoder("IBM866");
    return decoder.decode(value);
}

} // namespace Tlv
