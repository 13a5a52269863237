/*
 * Checks the emulated register's cash and operation registers through the driver. Numbers 0 to 255
 * must answer with names, and 256 is refused. It also checks where receipts, cash movements and
 * corrections add up during a shift, which totals a closing report clears, and how 16-bit pair
 * registers split stored 32-bit counts under each profile. addItem and close set every property
 * their calls read, so values from earlier receipts cannot leak in. The RegisterSet fixture
 * provides driver, device and openShift.
 */
#include "driver/TavrixLib_TLB.h"
#include "driver/emulator/ModelProfile.h"
#include "driver/emulator/ResultCodes.h"
#include "tests/support/RegisterAmounts.h"
#include "tests/support/TestEnvironment.h"

#include <QSet>
#include <QSqlQuery>

#include <gtest/gtest.h>

namespace {

// One item of 1 x price in department 2, by the item operation of the receipt type (Sale, ReturnSale, ...).
int32_t addItem(TZelfa &driver, int32_t (TZelfa::*operation)(), Currency price)
{
    driver.put_StringForPrinting(QStringLiteral("Товар"));
    driver.put_Price(price);
    driver.put_Quantity(1);
    driver.put_Department(2);
    driver.put_Tax1(1);
    return (driver.*operation)();
}

int32_t close(TZelfa &driver, Currency cash, Currency card, double discountPercent = 0)
{
    driver.put_Summ1(cash);
    driver.put_Summ2(card);
    driver.put_Summ3(Currency());
    driver.put_Summ4(Currency());
    // DiscountOnCheck is a percentage applied at close: 10 on a 100.00 receipt leaves 90.00 due.
    driver.put_DiscountOnCheck(discountPercent);
    return driver.CloseCheck();
}

using RegisterSet = EmulatedRegisterTest;

} // namespace

TEST_F(RegisterSet, EveryRegisterUpTo255AnswersWithANameAndNoneBeyond)
{
    // Cash and operation names share one set, so any name other than Резерв must be unique across
    // both kinds.
    QSet<QString> countingNames;
    for (int32_t number = 0; number <= 255; ++number) {
        driver->put_RegisterNumber(number);
        ASSERT_EQ(driver->GetCashReg(), 0) << number;
        ASSERT_EQ(driver->GetOperationReg(), 0) << number;
        for (const QString &name : {driver->get_NameCashReg(), driver->get_NameOperationReg()}) {
            ASSERT_FALSE(name.isEmpty()) << number;
            if (name != QStringLiteral("Резерв")) {
                EXPECT_FALSE(countingNames.contains(name)) << "named twice: " << name.toStdString();
                countingNames.insert(name);
            }
        }
        // A new register counts nothing yet.
        EXPECT_EQ(driver->get_ContentsOfCashRegister(), Currency()) << number;
        EXPECT_EQ(driver->get_ContentsOfOperationRegister(), 0) << number;
    }
    // 256 is the first number past the table, and both calls refuse it.
    driver->put_RegisterNumber(256);
    EXPECT_EQ(driver->GetCashReg(), ResultCodes::InvalidParameters);
    EXPECT_EQ(driver->GetOperationReg(), ResultCodes::InvalidParameters);

    // Spot checks of the names that tests elsewhere rely on.
    const struct
    {
        int32_t number;
        const char *cash;
        const char *operation;
    } names[] = {
        {0, "Накопление приходов в 1 отдел за смену", "Количество чеков приходов за смену"},
        {72, "Накопление оплат типом 1 в приходах за смену", "Резерв"},
        {98, "Наличность в кассе", "Резерв"},
        {116, "Накопление оплат типом 2 в возвратах прихода за смену", "Резерв"},
        {193, "Необнуляемое накопление оплат типом 2 в приходах", "Резерв"},
        {185, "Резерв", "Количество чеков всего, младшие 16 бит"},
        {7, "Накопление приходов в 8 отдел за смену", "Количество отчетов о закрытии смены"},
    };
    for (const auto &expected : names) {
        driver->put_RegisterNumber(expected.number);
        ASSERT_EQ(driver->GetCashReg(), 0);
        ASSERT_EQ(driver->GetOperationReg(), 0);
        EXPECT_EQ(driver->get_NameCashReg(), QString::fromUtf8(expected.cash)) << expected.number;
        EXPECT_EQ(driver->get_NameOperationReg(), QString::fromUtf8(expected.operation)) << expected.number;
    }
}

TEST_F(RegisterSet, ReceiptsAndCashMovementsCountWhereTheTableSaysAndTheShiftClearsItsOwn)
{
    // Flow as traced: receipt 1 is 100.00 less 10% = 90.00, paid with 150.00 cash for 60.00
    // change. Receipt 2 is 40.00 by card. Then come cash in 500.00, cash out 20.00, a 40.00 return
    // by card and a 25.00 correction.
    openShift();
    ASSERT_EQ(addItem(*driver, &TZelfa::Sale, rub(100)), 0);
    ASSERT_EQ(close(*driver, rub(150), Currency(), 10), 0); // 90 due, 60 change
    ASSERT_EQ(addItem(*driver, &TZelfa::Sale, rub(40)), 0);
    ASSERT_EQ(close(*driver, Currency(), rub(40)), 0);
    driver->put_Summ1(rub(500));
    ASSERT_EQ(driver->CashIncome(), 0);
    driver->put_Summ1(rub(20));
    ASSERT_EQ(driver->CashOutcome(), 0);
    // A sale return paid back by card.
    ASSERT_EQ(addItem(*driver, &TZelfa::ReturnSale, rub(40)), 0);
    ASSERT_EQ(close(*driver, Currency(), rub(40)), 0);
    // A correction of calculation sign 3 (purchase).
    driver->put_CheckType(3);
    driver->put_Summ1(rub(25));
    ASSERT_EQ(driver->FNBuildCorrectionReceipt(), 0);

    // afterClose is what the closing report leaves. Shift totals drop to zero, while never-cleared
    // totals, the grand total (130.00 = 90 + 40 kept from sales) and the drawer keep their values.
    const struct
    {
        int32_t number;
        Currency shift;
        Currency afterClose;
    } cash[] = {
        {1, rub(140), Currency()},    // sales, department 2
        {33, rub(40), Currency()},    // sale returns, department 2
        {64, rub(10), Currency()},    // discounts on sales
        {72, rub(90), Currency()},    // cash kept for sales, net of change
        {73, rub(40), Currency()},    // card in sales
        {116, rub(40), Currency()},   // card in sale returns
        {147, rub(60), Currency()},   // change given in sales
        {192, rub(90), rub(90)},      // never cleared: cash in sales
        {193, rub(40), rub(40)},      // never cleared: card in sales
        {225, rub(40), rub(40)},      // never cleared: card in sale returns
        {153, rub(25), Currency()},   // corrections of sign 3
        {157, rub(25), rub(25)},      // never cleared: corrections of sign 3
        {92, rub(130), rub(130)},     // grand total of sales
        {98, rub(570), rub(570)},     // drawer: 90 + 500 - 20
    };
    // Register 7 goes from 0 to 1 only through the closing report itself, and registers 20 to 22
    // keep their counts across it.
    const struct
    {
        int32_t number;
        int32_t shift;
        int32_t afterClose;
    } counts[] = {
        {0, 2, 0},  {1, 1, 0},  {2, 1, 0},  {4, 1, 0}, {5, 1, 0},  {10, 1, 0},
        {12, 1, 0}, {16, 0, 0}, {7, 0, 1},  {20, 4, 4}, {21, 1, 1}, {22, 1, 1},
    };
    for (const auto &c : cash)
        EXPECT_EQ(cashRegister(*driver, c.number), c.shift) << c.number;
    for (const auto &c : counts)
        EXPECT_EQ(operationRegister(*driver, c.number), c.shift) << c.number;

    // The same tables are read again to show that the report clears shift values and keeps the
    // lasting ones.
    ASSERT_EQ(driver->PrintReportWithCleaning(), 0);
    for (const auto &c : cash)
        EXPECT_EQ(cashRegister(*driver, c.number), c.afterClose) << c.number;
    for (const auto &c : counts)
        EXPECT_EQ(operationRegister(*driver, c.number), c.afterClose) << c.number;
}

// The 16-bit pairs show the kept 32-bit counts; which numbers pair up depends on the kind of fiscal memory.
TEST_F(RegisterSet, PairsAreTheHalvesOfTheKeptCountsInTheLayoutOfTheProfile)
{
    // Counts written straight into the database: 70000 needs more than 16 bits, 65537 has both
    // halves equal to 1, and 3 fits in the low half.
    const QStringList counts = {QStringLiteral("UPDATE register_values SET operation = 70000 WHERE number = 20"),
                                QStringLiteral("UPDATE register_values SET operation = 65537 WHERE number = 21"),
                                QStringLiteral("UPDATE register_values SET operation = 3 WHERE number = 22")};
    QSqlQuery query(device->database().connection());
    for (const QString &statement : counts)
        ASSERT_TRUE(query.exec(statement)) << statement.toStdString();

    const struct
    {
        bool fiscalStorage;
        int32_t number;
        int32_t value;
    } cases[] = {
        {true, 185, 70000 & 0xFFFF}, {true, 186, 1}, {true, 196, 1}, {true, 197, 1}, {true, 198, 3}, {true, 199, 0},
        {true, 195, 0},              {false, 185, 70000 & 0xFFFF}, {false, 186, 1}, {false, 195, 1}, {false, 196, 1},
        {false, 197, 3},             {false, 198, 0},
    };
    // A profile change reads the device again, and with it the counts written above.
    for (const auto &c : cases) {
        device->setProfile(c.fiscalStorage ? ModelProfile::current() : ModelProfile::legacy());
        EXPECT_EQ(operationRegister(*driver, c.number), c.value) << c.fiscalStorage << " " << c.number;
    }
    // Under legacy, 199 is a reserve register reading 0, while 195 carries a name and shows the
    // low half, 1, of 65537.
    device->setProfile(ModelProfile::legacy());
    EXPECT_EQ(operationRegister(*driver, 199), 0);
    EXPECT_EQ(driver->get_NameOperationReg(), QStringLiteral("Резерв"));
    EXPECT_EQ(operationRegister(*driver, 195), 1);
    EXPECT_EQ(driver->get_NameOperationReg(), QStringLiteral("Количество внесений всего, младшие 16 бит"));
}
