#pragma once

#include "core/wizard/InputChecks.h"

#include <QString>

#include <cstdint>
#include <optional>

class TZelfa;
struct TRegParams;

namespace wizard {

// A registration parameter's mask that nobody has chosen yet (tax system, work mode, agent).
constexpr uint8_t NotChosen = 255;

// The work-mode page's choices as bit masks and texts.
struct TWorkModeInput
{
    uint8_t TaxSystem = 0;
    uint8_t WorkMode = 0;
    uint8_t WorkModeEx = 0;
    uint8_t Agent = 0;
    QString AutomatNumber;
    int ReasonCodeIndex = 0;
    QString ReasonCodesText;
    int TimeZoneIndex = -1; // -1: none chosen
};

// What a re-registration reads from the register to prefill the page; a value it did not read is empty.
struct TRegisteredWorkMode
{
    std::optional<QString> AutomatNumber;
    std::optional<uint8_t> WorkModeEx;
    std::optional<uint8_t> WorkMode;
    std::optional<uint8_t> TaxSystem;
};

// The registration reason of list position `index` (reasons 2 to 4 follow the list).
int32_t ReasonCodeOfIndex(int index);
// The extended reasons typed as a 64-bit integer, kept in 32 bits; raises EConvertError for other text.
uint32_t ReasonCodesFromText(const QString &text);

// The agent kinds of the FN table (0 when the register has no such field).
uint8_t ReadRegisteredAgent(TZelfa &driver);
// The automatic device's number, the extended and plain work modes and the tax systems the register
// holds, as far as the record leaves them open. Disconnects at the end.
TRegisteredWorkMode ReadRegisteredWorkMode(TZelfa &driver, const TRegParams &params);

// Raises "Выберите систему налогообложения" or, on a re-registration for FFD 1.2, the missing
// extended reason text.
void ValidateWorkMode(const TWorkModeInput &input, const TRegParams &params);
// True when a mode that needs OSU support is chosen.
bool NeedsOSUCheck(const TWorkModeInput &input);
// Asks when the register or its FN cannot work with those modes; false when the user cancelled.
// Disconnects at the end.
bool CheckOSU(TZelfa &driver, const TWorkModeInput &input, const QuestionAsker &ask);
// Writes the chosen time zone (when one is) into the register at once; disconnects at the end.
void WriteTimeZone(TZelfa &driver, const TWorkModeInput &input);
void StoreWorkMode(const TWorkModeInput &input, TRegParams &params);

} // namespace wizard
