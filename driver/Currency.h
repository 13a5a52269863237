#pragma once

#include <QMetaType>
#include <QString>

#include <compare>
#include <cstdint>
#include <optional>

// The driver's money type: a 64-bit integer scaled by 10000, with exact arithmetic.
class Currency final
{
public:
    static constexpr int64_t Scale = 10000;

    constexpr Currency() = default;
    static constexpr Currency fromScaled(int64_t scaled) { return Currency(scaled); }
    static constexpr Currency fromUnits(int64_t units) { return Currency(units * Scale); }
    // Rounds half away from zero to the nearest 1/10000; nullopt when the value is not finite or out of range.
    static std::optional<Currency> fromDouble(double value);

    constexpr int64_t scaled() const { return FScaled; }
    double toDouble() const { return static_cast<double>(FScaled) / Scale; }
    // Plain decimal text with the given number of decimals (0 to 4), truncated, "." as separator, no grouping.
    QString toString(int decimals = 4) const;

    constexpr Currency operator+(Currency other) const { return Currency(FScaled + other.FScaled); }
    constexpr Currency operator-(Currency other) const { return Currency(FScaled - other.FScaled); }
    constexpr Currency operator-() const { return Currency(-FScaled); }
    constexpr Currency &operator+=(Currency other) { FScaled += other.FScaled; return *this; }
    constexpr Currency &operator-=(Currency other) { FScaled -= other.FScaled; return *this; }
    constexpr auto operator<=>(const Currency &) const = default;
    // The sum or difference, or nullopt where it leaves the type's range: for totals that must refuse, not wrap.
    constexpr std::optional<Currency> checkedAdd(Currency other) const
    {
        int64_t sum = 0;
        if (__builtin_add_overflow(FScaled, other.FScaled, &sum))
            return std::nullopt;
        return Currency(sum);
    }
    constexpr std::optional<Currency> checkedSubtract(Currency other) const
    {
        int64_t difference = 0;
        if (__builtin_sub_overflow(FScaled, other.FScaled, &difference))
            return std::nullopt;
        return Currency(difference);
    }

private:
    constexpr explicit Currency(int64_t scaled) : FScaled(scaled) {}
    int64_t FScaled = 0;
};

Q_DECLARE_METATYPE(Currency)
