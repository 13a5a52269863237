#pragma once

#include "driver/Currency.h"
#include "driver/Exceptions.h"

#include <cstdint>
#include <limits>

// What the register can carry of the numbers it keeps, from the widths of the fields it reports them in. Every
// stored number is read within its bound, and an operation that would take one past it is refused, so no
// arithmetic on them can overflow.
namespace RegisterLimits {

inline constexpr int64_t ScaledPerKopeck = Currency::Scale / 100;
// A cash register answers in six bytes of kopecks; a receipt's total and an item's amount go into the fiscal
// document in six bytes at most.
inline constexpr int64_t MaxCashKopecks = (int64_t(1) << 48) - 1;
inline constexpr Currency MaxCash = Currency::fromScaled(MaxCashKopecks * ScaledPerKopeck);
// A price or an amount in a command: five bytes of kopecks.
inline constexpr Currency MaxCommandAmount = Currency::fromScaled(((int64_t(1) << 40) - 1) * ScaledPerKopeck);
// An operation register answers in two bytes; the counts of all receipts, cash-ins and cash-outs are kept whole
// in 32 bits and answered as their two halves.
inline constexpr int32_t MaxCount = 0xFFFF;
inline constexpr int32_t MaxLongCount = std::numeric_limits<int32_t>::max();
// Earlier releases kept every operation register in 32 bits, and a long run of receipts in one shift left counts
// past two bytes: such a count is read, and an operation that would count it further is refused until the shift
// closing clears it; a cancellation and the shift closing, the ways out, are not counted further instead.
inline constexpr int32_t MaxStoredCount = std::numeric_limits<int32_t>::max();
// A shift number travels in two bytes.
inline constexpr int MaxShiftNumber = 0xFFFF;
// A document number travels in four bytes into a signed 32-bit property; the first document the OFD has not
// acknowledged is one past the last.
inline constexpr int MaxDocumentNumber = std::numeric_limits<int32_t>::max() - 1;
// A sale notification's number travels in four bytes into a signed 32-bit property.
inline constexpr int32_t MaxNotificationNumber = std::numeric_limits<int32_t>::max();
// One byte of a command: tax groups, payment signs, fonts, lines fed.
inline constexpr int MaxByte = 0xFF;
// A tag number: two bytes.
inline constexpr int MaxTag = 0xFFFF;
// A tag's value: the length travels in two bytes.
inline constexpr int MaxTagLength = 0xFFFF;

} // namespace RegisterLimits

// An operation would take a register or counter past what it can carry: the call is refused with
// ResultCodes::AccumulationOverflow and keeps nothing.
class EAccumulationOverflow final : public Exception
{
public:
    // The result's own description.
    EAccumulationOverflow();
    // A description that says what overflowed, and what clears it.
    explicit EAccumulationOverflow(const QString &message);
};

namespace RegisterLimits {

// value + amount, which must stay within 0..maximum; throws EAccumulationOverflow when it does not.
Currency accumulated(Currency value, Currency amount, Currency maximum);
// value + 1, which must stay at or below maximum; throws EAccumulationOverflow when it does not.
int32_t incremented(int32_t value, int32_t maximum);

} // namespace RegisterLimits
