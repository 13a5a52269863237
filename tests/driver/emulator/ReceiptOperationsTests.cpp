/*
 * Checks how the emulated register reckons receipt items: quantity rounding at 3 or 6 decimals,
 * fractional quantities, refusal of quantities and prices whose amount cannot be reckoned, change
 * left out of payment totals, numbering of correction receipts, and the rule that taking back
 * never drives the subtotal below zero. The RegisteredRegister fixture registers the fiscal
 * storage in SetUp. Its helpers set every driver property that a sale, a close or a correction
 * reads before they make the call, because properties stay on the driver between calls. A receipt
 * stays open across calls until a close or CancelCheck ends it.
 */
#include "driver/TavrixLib_TLB.h"
#include "driver/emulator/ReceiptModel.h"
#include "driver/emulator/ResultCodes.h"
#include "tests/support/RegisterAmounts.h"
#include "tests/support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string_view>

namespace {

// A registered register whose driver starts receipts with a sale item of one department.
class RegisteredRegister : public ::testing::Test
{
protected:
    // An ASSERT failure here stops the test before its body runs, since every case needs a
    // registered register.
    void SetUp() override { ASSERT_EQ(registerFiscalStorage(driver), 0); }

    int32_t sell(Currency price, double quantity)
    {
        driver.put_StringForPrinting(QStringLiteral("Товар"));
        driver.put_Price(price);
        driver.put_Quantity(quantity);
        driver.put_Department(1);
        driver.put_Tax1(1);
        return driver.Sale();
    }

    int32_t fnSellItem()
    {
        driver.put_CheckType(1);
        driver.put_StringForPrinting(QStringLiteral("Товар"));
        driver.put_Price(rub(10));
        driver.put_Quantity(1);
        driver.put_Department(1);
        driver.put_Tax1(1);
        driver.put_Summ1Enabled(false);
        return driver.FNOperation();
    }

    int32_t closeWithCash(Currency cash)
    {
        driver.put_Summ1(cash);
        // Summ2 to Summ4 are zeroed through member pointers, so only cash pays and values left
        // from earlier calls add no other payment type.
        for (auto put : {&TZelfa::put_Summ2, &TZelfa::put_Summ3, &TZelfa::put_Summ4})
            (driver.*put)(Currency());
        return driver.CloseCheck();
    }

    int32_t buildCorrection(int32_t calculationSign, Currency total)
    {
        driver.put_CalculationSign(calculationSign);
        driver.put_CorrectionType(0);
        driver.put_TaxType(1);
        driver.put_Summ1(total);
        return driver.FNBuildCorrectionReceipt2();
    }

    EmulatorFixture fixture;
    TZelfa driver{fixture.createRegister()};
};

} // namespace

TEST(QuantityRounding, RoundsHalfAwayFromZeroAtTheRegistersPrecision)
{
    struct Case
    {
        double quantity;
        bool increasedPrecision;
        double rounded;
    };
    // Worked cases: 0.0005 at 3 decimals becomes 0.001 and -0.0005 becomes -0.001, so halves move
    // away from zero. 0.0004 at 6 decimals is already exact and stays.
    const Case cases[] = {
        {0.0004, false, 0.0},          {0.0005, false, 0.001},         {0.0006, false, 0.001},
        {1.0005, false, 1.001},        {2.4994, false, 2.499},         {-0.0005, false, -0.001},
        {0.0000004, true, 0.0},        {0.0000005, true, 0.000001},    {0.0004, true, 0.0004},
        {1234.5678915, true, 1234.567892},
    };
    for (const Case &c : cases)
        EXPECT_DOUBLE_EQ(roundQuantity(c.quantity, quantityDecimals(c.increasedPrecision)), c.rounded)
            << c.quantity << (c.increasedPrecision ? " at 6 decimals" : " at 3 decimals");
}

TEST_F(RegisteredRegister, AQuantityIsRoundedBeforeItsAmountAndRefusedWhenItRoundsToNothing)
{
    // 0.0004 rounds to 0 and is refused. 0.0006 becomes 0.001, so 100.00 x 0.001 = 0.10. 2.0004
    // becomes 2.000 and adds 20.00, for a subtotal of 20.10.
    EXPECT_EQ(sell(rub(1), 0.0004), ResultCodes::InvalidParameters);
    ASSERT_EQ(sell(rub(100), 0.0006), 0);
    ASSERT_EQ(driver.CheckSubTotal(), 0);
    EXPECT_EQ(driver.get_Summ1(), rub(0, 10)) << "100.00 x 0.001";
    ASSERT_EQ(sell(rub(10), 2.0004), 0);
    ASSERT_EQ(driver.CheckSubTotal(), 0);
    EXPECT_EQ(driver.get_Summ1(), rub(20, 10));
}

TEST_F(RegisteredRegister, AFractionalQuantityNeedsTwoWholeNumbersAboveZero)
{
    struct Case
    {
        std::string_view numerator;
        std::string_view denominator;
        int32_t result;
    };
    using namespace std::string_view_literals;
    // Refused are letters, a sign, zero in either part, an empty part, a NUL after a valid digit
    // and an inner blank; only 1/2 is accepted.
    const Case cases[] = {
        {"abc", "2", ResultCodes::InvalidParameters}, {"-1", "2", ResultCodes::InvalidParameters},
        {"0", "2", ResultCodes::InvalidParameters},   {"1", "0", ResultCodes::InvalidParameters},
        {"1", "", ResultCodes::InvalidParameters},    {"5\0abc"sv, "2", ResultCodes::InvalidParameters},
        {"1", "2 3", ResultCodes::InvalidParameters}, {"1", "2", ResultCodes::Ok},
    };
    driver.put_DivisionalQuantity(true);
    for (const Case &c : cases) {
        // Passing the size keeps the embedded NUL of the "5\0abc" case inside the QString, so a
        // parser that stopped at the NUL would wrongly read 5.
        const QString numerator = QString::fromLatin1(c.numerator.data(), qsizetype(c.numerator.size()));
        const QString denominator = QString::fromLatin1(c.denominator.data(), qsizetype(c.denominator.size()));
        driver.put_Numerator(numerator);
        driver.put_Denominator(denominator);
        EXPECT_EQ(fnSellItem(), c.result) << numerator.toStdString() << "/" << denominator.toStdString();
    }
    ASSERT_EQ(driver.CheckSubTotal(), 0);
    EXPECT_EQ(driver.get_Summ1(), rub(10)) << "only the valid fraction made an item";
}

TEST_F(RegisteredRegister, PaymentTotalsCountWhatStaysPaidAfterTheChange)
{
    ASSERT_EQ(sell(rub(100), 1), 0);
    // Cash of 1000.00 against 100.00 gives 900.00 change, and the totals checked below hold only
    // the 100.00 that stays paid.
    ASSERT_EQ(closeWithCash(rub(1000)), 0);
    ASSERT_EQ(driver.get_Change(), rub(900));

    ASSERT_EQ(driver.FNGetNonClearableSumm(), 0);
    const Currency plainSales = driver.get_Summ1();
    driver.put_CheckType(1);
    // With CheckType 1 the extended non-clearable total must equal the plain one read just before
    // it.
    ASSERT_EQ(driver.FNGetNonClearableSummEx(), 0);
    EXPECT_EQ(driver.get_Summ1(), rub(100));
    EXPECT_EQ(driver.get_Summ1(), plainSales);
    EXPECT_EQ(cashRegister(driver, 72), rub(100));
    EXPECT_EQ(cashRegister(driver, 98), rub(100)) << "the drawer keeps what was not given back";
}

TEST_F(RegisteredRegister, EachCorrectionReceiptOfAShiftHasItsOwnNumber)
{
    ASSERT_EQ(sell(rub(50), 1), 0);
    ASSERT_EQ(closeWithCash(rub(50)), 0);
    // After one sale receipt, the two corrections take receipt numbers 2 and 3 of the shift. Sign
    // 1 counts with sales in operation register 0, and sign 3 counts in register 1.
    ASSERT_EQ(buildCorrection(1, rub(10)), 0);
    EXPECT_EQ(driver.get_ReceiptNumber(), 2);
    ASSERT_EQ(buildCorrection(3, rub(20)), 0);
    EXPECT_EQ(driver.get_ReceiptNumber(), 3);

    driver.put_RegisterNumber(0);
    ASSERT_EQ(driver.GetOperationReg(), 0);
    EXPECT_EQ(driver.get_ContentsOfOperationRegister(), 2) << "a sale and a sale correction";
    driver.put_RegisterNumber(1);
    ASSERT_EQ(driver.GetOperationReg(), 0);
    EXPECT_EQ(driver.get_ContentsOfOperationRegister(), 1) << "a purchase correction";
    ASSERT_EQ(driver.FNGetCurrentSessionParams(), 0);
    EXPECT_EQ(driver.get_ReceiptNumber(), 3) << "the storage counts the same receipts";
}

// A quantity that is not a number, an infinity or beyond the register's range, or a price whose amount has no
// integer form, is refused before it is multiplied, by every call that makes an item; the receipt keeps its lines.
TEST_F(RegisteredRegister, HostileQuantitiesAndPricesAreRefusedBeforeTheirAmountIsReckoned)
{
    // Even at quantity 1 this scaled maximum must be refused, so the check cannot depend on the
    // product overflowing.
    const Currency largestPrice = Currency::fromScaled(std::numeric_limits<int64_t>::max());
    struct Case
    {
        const char *name;
        Currency price;
        double quantity;
    };
    const Case cases[] = {
        {"NaN", rub(1), std::numeric_limits<double>::quiet_NaN()},
        {"infinity", rub(1), std::numeric_limits<double>::infinity()},
        {"minus infinity", rub(1), -std::numeric_limits<double>::infinity()},
        {"1e308", rub(1), 1e308},
        {"-1e308", rub(1), -1e308},
        {"the largest price", largestPrice, 1},
        {"the largest price by the largest quantity", largestPrice, 9999999},
    };
    // One valid item comes first, so the final subtotal proves that no refused call added a line
    // and that Storno of a hostile item took nothing back.
    ASSERT_EQ(sell(rub(10), 1), 0);
    const auto fnOperation = [this] {
        driver.put_CheckType(1);
        driver.put_Summ1Enabled(false);
        return driver.FNOperation();
    };
    // Each case runs through the same three item calls, with the properties set again before each
    // one.
    const struct {
        const char *name;
        std::function<int32_t()> call;
    } calls[] = {
        {"Sale", [this] { return driver.Sale(); }},
        {"FNOperation", fnOperation},
        {"Storno", [this] { return driver.Storno(); }},
    };
    for (const Case &c : cases) {
        for (const auto &call : calls) {
            driver.put_StringForPrinting(QStringLiteral("Товар"));
            driver.put_Price(c.price);
            driver.put_Quantity(c.quantity);
            driver.put_Department(1);
            EXPECT_EQ(call.call(), ResultCodes::InvalidParameters) << call.name << ": " << c.name;
        }
    }
    ASSERT_EQ(driver.CheckSubTotal(), 0);
    EXPECT_EQ(driver.get_Summ1(), rub(10)) << "only the first item was taken";
}

// What is taken back may not leave the subtotal below zero after the discounts given: it answered 0 and the
// subtotal went negative, a receipt no close could pay.
TEST_F(RegisteredRegister, TakingBackNeverLeavesTheSubtotalBelowZero)
{
    // Sets Summ1 and calls the given member function; it is used for Discount, Charge and
    // StornoCharge.
    const auto give = [this](int32_t (TZelfa::*call)(), Currency amount) {
        driver.put_Summ1(amount);
        return (driver.*call)();
    };
    struct Case
    {
        const char *what;
        std::function<void()> before;
        std::function<int32_t()> takeBack;
    };
    // Line case: a 10.00 item less a 10.00 discount sits at zero, so voiding the item would give
    // -10.00. Charge case: 10 + 5 - 15 = 0, so taking the 5.00 charge back would give -5.00.
    const Case cases[] = {
        {"the line", [&] { ASSERT_EQ(give(&TZelfa::Discount, rub(10)), 0); },
         [this] {
             driver.put_StringForPrinting(QStringLiteral("Товар"));
             driver.put_Price(rub(10));
             driver.put_Quantity(1);
             driver.put_Department(1);
             return driver.Storno();
         }},
        {"the charge",
         [&] {
             ASSERT_EQ(give(&TZelfa::Charge, rub(5)), 0);
             ASSERT_EQ(give(&TZelfa::Discount, rub(15)), 0);
         },
         [&] { return give(&TZelfa::StornoCharge, rub(5)); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(sell(rub(10), 1), 0);
        c.before();
        EXPECT_EQ(c.takeBack(), ResultCodes::WrongOperation);
        // After the refusal the subtotal is still zero, and CancelCheck ends the receipt so that
        // the next case starts a fresh one.
        ASSERT_EQ(driver.CheckSubTotal(), 0);
        EXPECT_EQ(driver.get_Summ1(), Currency());
        ASSERT_EQ(driver.CancelCheck(), 0);
    }
}
