/*
 * Encodes fiscal TLV entries: a two-byte tag and a two-byte length, both little-endian, followed
 * by the value. VLN and FVLN numbers use the fewest bytes, and text is stored in code page 866.
 * Reading walks the entries in order and stops at the first one that does not fit. parse keeps
 * what was read before that point, while parseWhole refuses the whole stream.
 */
#include "Tlv.h"

#include "driver/emulator/CodePage866.h"
#include "driver/emulator/PrintableText.h"

#include <cstring>

namespace Tlv {

namespace {

constexpr qsizetype HeaderSize = 4;

void putLittleEndian(char *to, uint64_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        to[i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

// A TLV of a value `size` bytes long: the header written, the value's bytes after it left to fill.
QByteArray withHeader(uint16_t tag, qsizetype size)
{
    QByteArray tlv(HeaderSize + size, Qt::Uninitialized);
    putLittleEndian(tlv.data(), tag, 2);
    putLittleEndian(tlv.data() + 2, static_cast<uint64_t>(size) & 0xFFFF, 2);
    return tlv;
}

// The bytes of the shortest little-endian form of a number: one at least.
int significantBytes(uint64_t value)
{
    // For example, 0 and 255 take one byte, 256 takes two, and 2^56 takes eight.
    int bytes = 1;
    while (bytes < 8 && (value >> (8 * bytes)) != 0)
        ++bytes;
    return bytes;
}

} // namespace

QByteArray littleEndian(uint64_t value, int bytes)
{
    QByteArray result(bytes, Qt::Uninitialized);
    putLittleEndian(result.data(), value, bytes);
    return result;
}

QByteArray encode(uint16_t tag, const QByteArray &value)
{
    QByteArray tlv = withHeader(tag, value.size());
    if (!value.isEmpty())
        std::memcpy(tlv.data() + HeaderSize, value.constData(), static_cast<std::size_t>(value.size()));
    return tlv;
}

QByteArray byte(uint16_t tag, uint8_t value)
{
    QByteArray tlv = withHeader(tag, 1);
    tlv[HeaderSize] = static_cast<char>(value);
    return tlv;
}

QByteArray uint32(uint16_t tag, uint32_t value)
{
    QByteArray tlv = withHeader(tag, 4);
    putLittleEndian(tlv.data() + HeaderSize, value, 4);
    return tlv;
}

QByteArray vln(uint16_t tag, uint64_t value)
{
    const int bytes = significantBytes(value);
    QByteArray tlv = withHeader(tag, bytes);
    putLittleEndian(tlv.data() + HeaderSize, value, bytes);
    return tlv;
}

QByteArray fvln(uint16_t tag, uint64_t mantissa, int decimals)
{
    const int bytes = significantBytes(mantissa);
    QByteArray tlv = withHeader(tag, 1 + bytes);
    // The decimals byte comes first, then the mantissa. For example, fvln(t, 12346, 3) gives the
    // value 03 3A 30.
    tlv[HeaderSize] = static_cast<char>(decimals);
    putLittleEndian(tlv.data() + HeaderSize + 1, mantissa, bytes);
    return tlv;
}

QByteArray text(uint16_t tag, const QString &value)
{
    checkPrintable(value);
    return encode(tag, CodePage866::encode(value));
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
    return forEachEntry(data, [&](uint16_t tag, QByteArrayView value) { entries.push_back({tag, value.toByteArray()}); });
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
    // Leftover bytes, whether fewer than a header or an entry cut short, give nullopt; empty data
    // gives an empty list.
    if (parseInto(data, entries) != data.size())
        return std::nullopt;
    return entries;
}

uint64_t number(const QByteArray &value)
{
    uint64_t result = 0;
    // At most the first eight bytes are read, least significant first. For example, 3A 30 gives
    // 0x303A = 12346, and an empty value gives 0.
    for (qsizetype i = std::min<qsizetype>(value.size(), 8) - 1; i >= 0; --i)
        result = (result << 8) | static_cast<uint8_t>(value[i]);
    return result;
}

QString decodeText(const QByteArray &value)
{
    return CodePage866::decode(value);
}

} // namespace Tlv
