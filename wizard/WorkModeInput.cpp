/*
 * Supports the work-mode page. It reads the registered work mode, agent and automat number from
 * the register, checks the user's choices, warns about OSU support when the chosen modes call for
 * it, writes the time zone, and stores the choices into the registration parameters. Every
 * function that talks to the device first creates a DisconnectOnExit on the driver. Reason codes
 * travel in two forms: a list index mapped to one code, and a bit set parsed from text.
 */
#include "wizard/WorkModeInput.h"

#include "core/fiscal_storage/FNFormats.h"
#include "core/fiscal_storage/FNRegistration.h"
#include "core/untUtil.h"
#include "core/wizard/untRegParams.h"
#include "driver/DeviceTableNumbers.h"
#include "driver/Exceptions.h"
#include "driver/TavrixLib_TLB.h"
#include "wizard/FFDChoice.h"
#include "wizard/untDriver.h"

namespace wizard {

namespace {

// Index 0 of the reason list stands for code 2, so index 3 maps to code 5.
constexpr int32_t FirstListedReason = 2;
namespace WorkModeField {
constexpr int32_t Agent = 16;
constexpr int32_t WorkModeEx = 21;
constexpr int32_t AutomatNumber = 1;
constexpr int32_t TimeZone = 66;
}

} // namespace

int32_t ReasonCodeOfIndex(int index)
{
    return index + FirstListedReason;
}

uint32_t ReasonCodesFromText(const QString &text)
{
    // The text holds a decimal number whose bits are the extended reason codes; the 64-bit parse
    // is truncated to 32 bits.
    return static_cast<uint32_t>(StrToInt64(text));
}

uint8_t ReadRegisteredAgent(TZelfa &driver)
{
    DisconnectOnExit disconnect(driver);
    return static_cast<uint8_t>(DriverAccess(driver).ReadTableIntOpt(DeviceTable::FiscalStorage, 1, WorkModeField::Agent));
}

TRegisteredWorkMode ReadRegisteredWorkMode(TZelfa &driver, const TRegParams &params)
{
    DisconnectOnExit disconnect(driver);
    DriverAccess access(driver);
    TRegisteredWorkMode read;
    const bool model19 = access.IsModel19();
    // The automat number is read only when OFD exchange is enabled. Neither it nor the extended
    // mode is read on model 19, and fields that are not read keep their TRegisteredWorkMode
    // defaults.
    if (params.OFDEnabled && !model19)
        read.AutomatNumber = access.ReadTableStr(DeviceTable::Automat, 1, WorkModeField::AutomatNumber);
    if (!model19) {
        read.WorkModeEx = static_cast<uint8_t>(access.ReadTableIntOpt(DeviceTable::FiscalStorage, 1, WorkModeField::WorkModeEx));
    }
    // The device's work mode and tax type are taken only when the fiscalization-result query
    // returns 0. Even then, each is taken only if the user has not chosen that value yet.
    if (driver.FNGetFiscalizationResult() == 0) {
        if (params.WorkMode == NotChosen)
            read.WorkMode = static_cast<uint8_t>(driver.get_WorkMode());
        if (params.TaxSystem == NotChosen)
            read.TaxSystem = static_cast<uint8_t>(driver.get_TaxType());
    }
    return read;
}

void ValidateWorkMode(const TWorkModeInput &input, const TRegParams &params)
{
    if (input.TaxSystem == 0)
        throw Exception(QStringLiteral("Внимание!\r\nВыберите систему налогообложения"));
    // Re-registration under FFD12 needs at least one extended reason code. Text that parses to 0
    // counts as none.
    if (params.FFD == FFD12 && !params.FirstTime && StrToInt64(input.ReasonCodesText) == 0)
        throw Exception(QStringLiteral("Внимание!\r\nНе выбрана ни один из расширенных кодов\r\n"
                                       "причин изменения сведений о ККТ.\r\n"
                                       "Если причины нет в списке, укажите \"32. Иные причины\""));
}

bool NeedsOSUCheck(const TWorkModeInput &input)
{
    // The OSU check applies to a vending-machine extended mode, or to catering or wholesale in the
    // work mode.
    return TestBit(input.WorkModeEx, wmxVendingMachine) || TestBit(input.WorkMode, wmCatering) ||
           TestBit(input.WorkMode, wmWholesale);
}

bool CheckOSU(TZelfa &driver, const TWorkModeInput &input, const QuestionAsker &ask)
{
    if (!NeedsOSUCheck(input))
        return true;
    DisconnectOnExit disconnect(driver);
    const int32_t queryResult = driver.FNGetOSUSupportStatus();
    const QString question = OSUQuestionText(queryResult, driver.get_FNOSUSupportStatus());
    // An empty question means the storage's OSU status needs no warning. Otherwise the user's
    // answer decides, and false tells the caller not to go on.
    return question.isEmpty() || ask(WarningQuestion(QStringLiteral("Внимание"), question, true));
}

void WriteTimeZone(TZelfa &driver, const TWorkModeInput &input)
{
    // A negative index means no zone was picked. The table stores the index plus one, so index 0
    // is written as 1.
    if (input.TimeZoneIndex < 0)
        return;
    DisconnectOnExit disconnect(driver);
    DriverAccess(driver).WriteTableField(DeviceTable::Regional, 1, WorkModeField::TimeZone, input.TimeZoneIndex + 1);
}

void StoreWorkMode(const TWorkModeInput &input, TRegParams &params)
{
    const uint32_t reasonCodes = ReasonCodesFromText(input.ReasonCodesText);
    params.WorkMode = input.WorkMode;
    params.WorkModeEx = input.WorkModeEx;
    params.TaxSystem = input.TaxSystem;
    params.AutomatNumber = input.AutomatNumber;
    params.ReasonCode = ReasonCodeOfIndex(input.ReasonCodeIndex);
    params.Agent = input.Agent;
    params.ReasonCodesEx = reasonCodes;
}

} // namespace wizard
