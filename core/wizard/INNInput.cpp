/*
 * Reads the INN and RNM stored in the fiscal storage table, checks the typed values and tests
 * whether an RNM fits the register.
 */
#include "core/wizard/INNInput.h"

#include "core/wizard/RegistrationRun.h"
#include "core/wizard/RegUtils.h"
#include "core/wizard/RNMUtil.h"
#include "core/wizard/untDriver.h"
#include "driver/DeviceTableNumbers.h"
#include "driver/Exceptions.h"

namespace wizard {

namespace {

constexpr int32_t INNField = 2;
constexpr int32_t RNMField = 3;

} // namespace

TINNInput ReadRegisteredINN(DriverAccess &access)
{
    // Row 1 of the fiscal storage table holds the INN in field 2 and the RNM in field 3.
    return {access.ReadTableStr(DeviceTable::FiscalStorage, 1, INNField).trimmed(), access.ReadTableStr(DeviceTable::FiscalStorage, 1, RNMField).trimmed()};
}

void ValidateINNInput(const TINNInput &input)
{
    if (!CheckINN(input.INN))
        throw Exception(QStringLiteral("Введен некорректный ИНН!"));
    if (input.RNM.isEmpty())
        throw Exception(QStringLiteral("Введите РНМ!"));
}

bool RNMFitsKKT(TZelfa &driver, const TINNInput &input)
{
    DisconnectOnExit disconnect(driver);
    const QString serial = ReadKKTSerial(driver);
    // All three are trimmed before the check, so blanks around the typed values do not fail it.
    return CheckRNM(input.RNM.trimmed(), input.INN.trimmed(), serial.trimmed());
}

} // namespace wizard
