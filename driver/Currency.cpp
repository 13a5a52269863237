#include "Currency.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

std::optional<Currency> Currency::fromDouble(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    const double scaled = std::round(value * Scale);
    // 2^63 is exactly representable; anything at or beyond it does not fit.
    constexpr double limit = 9223372036854775808.0;
    if (scaled >= limit || scaled < -limit)
        return std::nullopt;
    return Currency(static_cast<int64_t>(scaled));
}

QString Currency::toString(int decimals) const
{
    decimals = std::clamp(decimals, 0, 4);
    const bool negative = FScaled < 0;
    // Work on the unsigned magnitude so that the smallest value does not overflow.
    const uint64_t magnitude = negative ? uint64_t(0) - static_cast<uint64_t>(FScaled) : static_cast<uint64_t>(FScaled);
    const uint64_t units = magnitude / Scale;
    uint64_t fraction = magnitude % Scale;
    for (int i = decimals; i < 4; ++i)
        fraction /= 10;
    // Written by hand: amounts are formatted on every printed line, and Qt's general number formatting costs
    // more than the rest of such a line.
    char text[32];
    char *out = text;
    if (negative && (units != 0 || fraction != 0))
        *out++ = '-';
    out = std::to_chars(out, std::end(text), units).ptr;
    if (decimals > 0) {
        *out++ = '.';
        for (int i = decimals - 1; i >= 0; --i, fraction /= 10)
            out[i] = static_cast<char>('0' + fraction % 10);
        out += decimals;
    }
    return QString::fromLatin1(text, out - text);
}
