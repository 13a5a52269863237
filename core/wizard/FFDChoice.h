#pragma once

#include <QString>

#include <array>
#include <cstdint>

class TZelfa;

namespace wizard {

// The FFD versions the wizard offers, in list order, with the code each stands for.
struct TFFDChoice
{
    const char *Text;
    int32_t Code;
};
inline constexpr int32_t FFD105 = 2;
inline constexpr int32_t FFD12 = 4;
inline constexpr std::array<TFFDChoice, 2> FFDChoices = {{{"ФФД 1.05", FFD105}, {"ФФД 1.2", FFD12}}};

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
