/*
 * Helpers for the wizard's closing of the fiscal storage: they write the administrator's cashier
 * name, close the fiscal mode, gather the data of the closing record and print the
 * calculation-state report. CloseFNFiscalMode reports a failure in its outcome, while the others
 * raise through DriverCheck or Exception.
 */
#include "wizard/FNClosing.h"

#include "driver/DeviceTableNumbers.h"
#include "driver/Exceptions.h"
#include "driver/TavrixLib_TLB.h"
#include "wizard/untDriver.h"

namespace wizard {

namespace {

constexpr int32_t AdministratorRow = 30;
constexpr int32_t CashierNameField = 2;

} // namespace

void WriteCloseFNCashier(TZelfa &driver, const QString &cashier)
{
    DriverAccess access(driver);
    // The register refuses a longer name with a bare error code; the user gets told why.
    const int32_t size = access.ReadFieldSize(DeviceTable::Cashiers, CashierNameField);
    if (cashier.size() > size)
        throw Exception(QStringLiteral("Имя кассира длиннее %1 символов").arg(size));
    access.WriteTableStr(DeviceTable::Cashiers, AdministratorRow, CashierNameField, cashier);
}

TCloseFNOutcome CloseFNFiscalMode(TZelfa &driver)
{
    // A non-zero result is not thrown; it becomes a failed outcome whose text carries the result
    // code and its description.
    if (driver.FNCloseFiscalMode() != 0)
        return {false, QStringLiteral("Ошибка при закрытии архива ФН: %1, %2")
                           .arg(QString::number(driver.get_ResultCode()), driver.get_ResultCodeDescription())};
    return {true, QStringLiteral("Архив ФН успешно закрыт ")};
}

TX5CloseFNRec ReadX5CloseFNRec(TZelfa &driver)
{
    TX5CloseFNRec record;
    // The document number and fiscal sign are taken first, before any other driver call, and the
    // number is written back before FNFindDocument so that the search looks up that document.
    record.DocNumber = driver.get_DocumentNumber();
    record.FiscalSign = driver.get_FiscalSignAsString();
    DriverAccess access(driver);
    // Every field comes from row 1 of the fiscal storage table, with surrounding spaces trimmed.
    const auto field = [&access](int32_t number) { return access.ReadTableStr(DeviceTable::FiscalStorage, 1, number).trimmed(); };
    record.Address = field(9);
    record.PayPlace = field(14);
    record.UserName = field(7);
    record.INN = field(2);
    record.RNM = field(3);
    record.KKTSerial = field(1);
    record.FFD = access.ReadFFD();
    record.Cashier = field(8);
    record.CashierINN.clear();
    record.FNSerial = field(4);

    DriverCheck(driver, driver.FNGetStatus());
    driver.put_DocumentNumber(record.DocNumber);
    DriverCheck(driver, driver.FNFindDocument());
    // The date part of get_Date and the time part of get_Time are joined into one value.
    record.DateTime = QDateTime(driver.get_Date().date(), driver.get_Time().time());
    DriverCheck(driver, driver.FNGetCurrentSessionParams());
    record.SessionNumber = driver.get_SessionNumber();
    return record;
}

void PrintCalculationStateReport(TZelfa &driver)
{
    DriverCheck(driver, driver.FNBuildCalculationStateReport());
}

} // namespace wizard
