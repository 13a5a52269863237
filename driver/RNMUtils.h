#pragma once

#include <QString>

// Field widths of the registration number's check input.
namespace RNMWidth {
inline constexpr int Number = 10;
inline constexpr int INN = 12;
inline constexpr int Serial = 20;
inline constexpr int CheckDigits = 6;
}

// The six check digits: CRC16-CCITT of number + INN + serial (each character's low byte), in decimal,
// zero-padded. The callers bring the three parts to their widths first.
QString RNMCheckDigits(const QString &number, const QString &inn, const QString &serial);

// The 16-digit registration number of the register: its number fitted to 10, then the check digits.
// Each input is padded with leading zeros or cut to its width; empty inputs count as zeros.
QString GenerateRNM(const QString &number, const QString &inn, const QString &serial);
