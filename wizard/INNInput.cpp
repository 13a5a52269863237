/*
 * Reads and checks the INN and RNM entered in the registration wizard. It checks the INN and RNM
 * on their own first, and only then checks the RNM against the register's serial.
 */
#include "wizard/INNInput.h"

#include "driver/DeviceTableNumbers.h"
#include "driver/Exceptions.h"
#include "wizard/RNMUtil.h"
#include "wizard/RegUtils.h"
#include "wizard/RegistrationRun.h"
#include "wizard/untDriver.h"

namespace wizard {

namespace {

constexpr int32_t INNField = 2;
constexpr int32_t RNMField = 3;

} // namespace

TINNInput ReadRegisteredINN(DriverAccess &access)
{
    // Both values come from row 1 of the fiscal storage table and are trimmed.
    return {access.ReadTableStr(DeviceTable::FiscalStorage, 1, INNField).trimmed(), access.ReadTableStr(DeviceTable::FiscalStorage, 1, RNMField).trimmed()};
}

void ValidateINNInput(const TINNInput &input)
{
    // The INN is checked before the RNM, so a bad INN is reported even when the RNM is also empty.
    if (!CheckINN(input.INN))
        throw Exception(QStringLiteral("Введен некорректный ИНН!"));
    if (input.RNM.isEmpty())
        throw Exception(QStringLiteral("Введите РНМ!"));
}

bool RNMFitsKKT(TZelfa &driver, const TINNInput &input)
{
    DisconnectOnExit disconnect(driver);
    const QString serial = ReadKKTSerial(driver);
    // All three strings are trimmed before the check, so spaces typed around them do not make a
    // valid RNM fail.
    return CheckRNM(input.RNM.trimmed(), input.INN.trimmed(), serial.trimmed());
}

} // namespace wizard
