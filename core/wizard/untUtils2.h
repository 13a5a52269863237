#pragma once

#include <cstdint>

namespace wizard {

// The driver's BaudRate codes 0 to 9 for 2400 to 921600 bits per second.
class TZelfaBaudrate final
{
public:
    TZelfaBaudrate() = delete;
    // 6 (115200) for a rate not in the table.
    static int32_t BaudrateToCode(int32_t baudrate);
    // 115200 for a code not in the table.
    static int32_t CodeToBaudrate(int32_t code);
};

} // namespace wizard
