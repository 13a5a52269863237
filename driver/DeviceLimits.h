#pragma once

#include <QtGlobal>

// What the register's symbols and memories hold at most. The emulated register refuses more with its
// parameter error, and the pages' file loaders refuse a larger file before reading it.
namespace DeviceLimits {

// Data bytes of the largest PDF417 symbol at the lowest error-correction level (byte compaction).
inline constexpr qsizetype Pdf417MaxDataBytes = 1108;
// Data bytes of the largest QR code at the lowest error-correction level (byte mode).
inline constexpr qsizetype QrCodeMaxDataBytes = 2953;
// The register's memory for a loaded user font.
inline constexpr qsizetype FontMemoryBytes = 64 * 1024;

// A file of the register's tables, as it exports them: far below this even with every text field full.
inline constexpr qsizetype TablesFileBytes = 4 * 1024 * 1024;

} // namespace DeviceLimits
