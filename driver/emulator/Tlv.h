#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

// Fiscal data in tag-length-value form: a 16-bit tag and a 16-bit length, both little-endian, then the value.
namespace Tlv {

struct Entry
{
    uint16_t tag = 0;
    QByteArray value;
};

QByteArray encode(uint16_t tag, const QByteArray &value);
QByteArray littleEndian(uint64_t value, int bytes);
QByteArray byte(uint16_t tag, uint8_t value);
QByteArray uint32(uint16_t tag, uint32_t value);
QByteArray vln(uint16_t tag, uint64_t value);          // the shortest little-endian form
QByteArray fvln(uint16_t tag, uint64_t mantissa, int decimals); // decimal point position, then the digits' value
QByteArray text(uint16_t tag, const QString &value);   // code page 866, as the fiscal storage keeps text
QByteArray unixTime(uint16_t tag, const QDateTime &value);

// The top-level entries; a truncated tail is dropped.
std::vector<Entry> parse(const QByteArray &data);
// The entries when the data parses to its very end; nullopt when an entry is cut short or bytes are left over.
std::optional<std::vector<Entry>> parseWhole(const QByteArray &data);
uint64_t number(const QByteArray &value);
QString decodeText(const QByteArray &value);

} // namespace Tlv
