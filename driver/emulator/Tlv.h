#pragma once

#include <QByteArray>
#include <QByteArrayView>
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

// Calls visit(tag, value) for each whole top-level entry in order, the value a view into data; returns where
// reading stopped (data.size() when nothing was left over).
template <typename Visit>
qsizetype forEachEntry(QByteArrayView data, Visit &&visit)
{
    qsizetype pos = 0;
    while (pos + 4 <= data.size()) {
        const auto at = [&](qsizetype i) { return static_cast<uint16_t>(static_cast<uint8_t>(data[pos + i])); };
        const auto tag = static_cast<uint16_t>(at(0) | (at(1) << 8));
        const qsizetype length = at(2) | (at(3) << 8);
        if (pos + 4 + length > data.size())
            break;
        visit(tag, data.sliced(pos + 4, length));
        pos += 4 + length;
    }
    return pos;
}

// The top-level entries; a truncated tail is dropped.
std::vector<Entry> parse(const QByteArray &data);
// The entries when the data parses to its very end; nullopt when an entry is cut short or bytes are left over.
std::optional<std::vector<Entry>> parseWhole(const QByteArray &data);
uint64_t number(const QByteArray &value);
QString decodeText(const QByteArray &value);

} // namespace Tlv
