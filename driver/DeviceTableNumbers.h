#pragma once

#include <cstdint>

// The device table numbers of a current register, one table for the emulator, the pages and the wizard.
// Sorted by number.
namespace DeviceTable {

inline constexpr int32_t Cashiers = 2;
inline constexpr int32_t Parameters = 10;
inline constexpr int32_t Port = 14;
inline constexpr int32_t Network = 16;
inline constexpr int32_t Regional = 17;
// The fiscal storage, OFD and automat tables are logical numbers: a model keeps its real ones in the model
// parameters below.
inline constexpr int32_t FiscalStorage = 18;
inline constexpr int32_t Ofd = 19;
inline constexpr int32_t ExchangeStatus = 20;
inline constexpr int32_t NetworkInterfaces = 21;
inline constexpr int32_t WiFi = 22;
inline constexpr int32_t Automat = 24;

} // namespace DeviceTable

// The model parameters that hold the real numbers of the logical tables.
namespace TableModelParameter {

inline constexpr int32_t FiscalStorage = 72;
inline constexpr int32_t Ofd = 73;
inline constexpr int32_t Automat = 75;

} // namespace TableModelParameter
