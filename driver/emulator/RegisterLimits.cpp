/*
 * Builds the overflow exception and the two bounded additions, each of which returns the new value
 * or throws and leaves the caller's number as it was.
 */
#include "RegisterLimits.h"

#include "driver/emulator/ResultCodes.h"

EAccumulationOverflow::EAccumulationOverflow()
    : Exception(ResultCodes::description(ResultCodes::AccumulationOverflow))
{
}

EAccumulationOverflow::EAccumulationOverflow(const QString &message)
    : Exception(message)
{
}

namespace RegisterLimits {

Currency accumulated(Currency value, Currency amount, Currency maximum)
{
    const std::optional<Currency> sum = value.checkedAdd(amount);
    // A negative sum is refused too: value 5 with amount -7 throws.
    if (!sum || *sum < Currency() || *sum > maximum)
        throw EAccumulationOverflow();
    return *sum;
}

int32_t incremented(int32_t value, int32_t maximum)
{
    if (value >= maximum)
        throw EAccumulationOverflow();
    return value + 1;
}

} // namespace RegisterLimits
