/*
 * Integer and byte-string helpers: decimal text of a 64-bit integer, rounding to a step, and
 * little-endian packing and unpacking of up to eight bytes at 1-based positions. Also a
 * one-character-per-byte mapping between QByteArray and QString.
 */
#include "BinUtils.h"

#include <cmath>

namespace {

// Rounding slack: values that binary floating point puts just below a half still round up.
constexpr double RoundingSlack = 0.00001;
// A remainder of more than this fraction of a step counts as a half and rounds away from zero.
constexpr double HalfThreshold = 0.49999;
// The most bytes that fit a 64-bit integer.
constexpr int MaxIntegerBytes = 8;

} // namespace

QByteArray Int64ToStr(int64_t value)
{
    return QByteArray::number(static_cast<qlonglong>(value));
}

double ExRound(double value, double step)
{
    // A zero or non-finite step, or a non-finite value, is returned unchanged.
    if (step == 0 || !std::isfinite(step) || !std::isfinite(value))
        return value;
    const bool negative = value < 0;
    // For example, ExRound(1.005, 0.01) gives a whole of trunc(100.501) = 100. The remainder
    // 100.4999… − 100 exceeds the threshold, so the result is 101 × 0.01 = 1.01. ExRound(−2.5, 1)
    // gives −3.
    const double whole = std::trunc((negative ? value - RoundingSlack : value + RoundingSlack) / step);
    const double up = std::fabs(value / step - whole) > HalfThreshold ? 1 : 0;
    return negative ? (whole - up) * step : (whole + up) * step;
}

int64_t BinToInt(const QByteArray &data, int pos, int len)
{
    if (pos < 1 || pos > data.size() || len < 0)
        return 0;
    // Example: for 4 bytes of data and pos 3, only 2 bytes are available, so a len of 3 returns 0.
    const qsizetype available = std::min<qsizetype>(MaxIntegerBytes, data.size() - pos + 1);
    if (len > available)
        return 0;
    uint64_t result = 0;
    // Walks from the last byte down, so the first byte ends lowest: bytes 01 02 give 0x0201 = 513.
    for (int i = len - 1; i >= 0; --i)
        result = (result << 8) | static_cast<uint8_t>(data[pos - 1 + i]);
    // No sign extension: only a full 8-byte read can come out negative.
    return static_cast<int64_t>(result);
}

QByteArray IntToBin(int64_t value, int count)
{
    if (count < 1 || count > MaxIntegerBytes)
        return {};
    QByteArray result;
    // Unsigned, so the shift is logical: for example, −1 with a count of 2 gives FF FF.
    auto bits = static_cast<uint64_t>(value);
    for (int i = 0; i < count; ++i, bits >>= 8)
        result.append(static_cast<char>(bits & 0xFF));
    return result;
}

QString BytesToString(const QByteArray &bytes)
{
    // Each byte becomes the code point of the same value, so StringToBytes gives back the same
    // bytes.
    return QString::fromLatin1(bytes);
}

QByteArray StringToBytes(const QString &text)
{
    QByteArray result;
    result.reserve(text.size());
    for (const QChar c : text)
        result.append(c.unicode() <= 0xFF ? static_cast<char>(c.unicode()) : '?');
    return result;
}
