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
// A firmware file is at least this long; a loader or firmware file for the SD card at most the upper bound.
inline constexpr qint64 FirmwareMinBytes = 0x78000;
inline constexpr qint64 FirmwareMaxBytes = 64LL * 1024 * 1024;

// PDF417 with error-correction level 0-8 (levels outside are taken as the nearest): its 928 codewords hold
// the length descriptor, 2^(level+1) correction codewords and the byte-compaction latch; 5 codewords carry
// 6 bytes.
constexpr qsizetype pdf417MaxDataBytes(int level)
{
    const int clamped = level < 0 ? 0 : (level > 8 ? 8 : level);
    return (928 - 1 - (2 << clamped) - 1) * 6 / 5;
}
static_assert(pdf417MaxDataBytes(0) == Pdf417MaxDataBytes);

// The largest QR code (version 40) in byte mode, by error-correction level 0-3 (L, M, Q, H).
constexpr qsizetype qrCodeMaxDataBytes(int level)
{
    constexpr qsizetype byLevel[] = {QrCodeMaxDataBytes, 2331, 1663, 1273};
    return byLevel[level < 0 ? 0 : (level > 3 ? 3 : level)];
}
// The largest Data Matrix (144 x 144) and Aztec (32 layers) symbols in byte mode.
inline constexpr qsizetype DataMatrixMaxDataBytes = 1556;
inline constexpr qsizetype AztecMaxDataBytes = 1914;

// A file of the register's tables, as it exports them: far below this even with every text field full.
inline constexpr qsizetype TablesFileBytes = 4 * 1024 * 1024;

} // namespace DeviceLimits
