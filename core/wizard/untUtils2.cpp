/*
 * Maps baud rates to the driver's codes and back through one table whose index is the code; any
 * value off the table falls back to code 6.
 */
#include "core/wizard/untUtils2.h"

#include <array>

namespace wizard {

namespace {

constexpr std::array<int32_t, 10> Baudrates = {2400, 4800, 9600, 19200, 38400, 57600, 115200, 230400, 460800, 921600};
// Index 6 of Baudrates is 115200.
constexpr int32_t DefaultCode = 6;

} // namespace

int32_t TZelfaBaudrate::BaudrateToCode(int32_t baudrate)
{
    for (std::size_t code = 0; code < Baudrates.size(); ++code)
        if (Baudrates[code] == baudrate)
            return static_cast<int32_t>(code);
    return DefaultCode;
}

int32_t TZelfaBaudrate::CodeToBaudrate(int32_t code)
{
    // Negative codes are refused before the cast to size_t, which would otherwise wrap them to
    // huge indexes.
    if (code < 0 || code >= static_cast<int32_t>(Baudrates.size()))
        return Baudrates[DefaultCode];
    return Baudrates[static_cast<std::size_t>(code)];
}

} // namespace wizard
