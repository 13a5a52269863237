#pragma once

#include <QString>

#include <cstdint>

// Result codes of the emulated register, with the descriptions it reports in ResultCodeDescription.
namespace ResultCodes {

inline constexpr int32_t Ok = 0;
inline constexpr int32_t NoConnection = -1;
inline constexpr int32_t InvalidParameters = 0x33;      // 51
inline constexpr int32_t NotSupported = 0x37;           // 55
inline constexpr int32_t CommandBufferOverflow = 0x4B;  // 75, busy
inline constexpr int32_t WrongPassword = 0x4F;          // 79
inline constexpr int32_t PrintingPrevious = 0x50;       // 80, busy

// The Russian text for a code; a generic text for codes without one.
QString description(int32_t code);

} // namespace ResultCodes
