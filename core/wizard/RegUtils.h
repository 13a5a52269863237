#pragma once

#include <QString>

#include <cstdint>
#include <optional>

// Re-registration reason 1 to 4; empty for any other code.
QString GetReasonName(int code);
// FFD version code 0 to 4; empty for any other code.
QString GetFFDName(int code);

// The INN check digit for the 1-based `position` (2 to 12) from the digits before it;
// no value when one of them is not a digit 0-9.
std::optional<int> INNCheckDigit(const QString &inn, int position);
// A 10- or 12-digit INN whose check digits match; any other text, non-digits included, is invalid.
bool CheckINN(const QString &inn);

// 0 when versions a and b are equal; else 1 or -1 by the first part that differs.
int CompareVersions(uint32_t a1, uint32_t a2, uint32_t a3, uint32_t a4,
                    uint32_t b1, uint32_t b2, uint32_t b3, uint32_t b4);
