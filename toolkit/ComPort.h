#pragma once

#include <cstdint>

// The driver's baud-rate index to bits per second; an unknown index gives 4800.
int32_t IntToBaudRate(int32_t value);
