#pragma once

#include "core/CodedItem.h"

#include <QString>

#include <cstdint>

class TZelfa;

namespace wizard {

inline constexpr int32_t FFD105 = 2;
inline constexpr int32_t FFD12 = 4;
// The FFD versions the wizard offers, in list order, with the code each stands for.
TCodedItems FFDChoices();

// The list position of the code; 0 when no choice has it.
int FFDChoiceIndex(int32_t code);
// The register's FFD code; disconnects at the end.
int32_t ReadKKTFFD(TZelfa &driver);

// True when FFD 1.2 is chosen for an old-layout register (other than model 152) whose firmware is
// none of those known to carry it.
bool FirmwareMayLackFFD12(int32_t uModel, bool newTableLayout, const QString &softVersion, int32_t code);
// Reads what FirmwareMayLackFFD12 needs from the register; disconnects at the end.
bool FFDChoiceNeedsWarning(TZelfa &driver, int32_t code);
QString FFD12WarningText();

} // namespace wizard
