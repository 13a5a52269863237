/*
 * Looks a driver index up in a ten-entry rate table, e.g. 2 gives 9600; an index outside 0 to 9
 * gives 4800.
 */
#include "ComPort.h"

#include <array>
#include <cstddef>

int32_t IntToBaudRate(int32_t value)
{
    static constexpr std::array<int32_t, 10> Rates = {2400, 4800, 9600, 19200, 38400, 57600, 115200,
                                                     230400, 460800, 921600};
    if (value < 0 || value >= int32_t(Rates.size()))
        return 4800;
    return Rates[std::size_t(value)];
}
