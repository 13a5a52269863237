/*
 * Checks the receipt-page field helpers. Over-long or unparsable field texts must be refused with
 * the field's display name before any property reaches the driver. Amount lists are parsed element
 * by element, and an error names the first bad element's position. RecordingControl stands in for
 * the driver so the tests can prove that nothing was written.
 */
#include "core/receipts/ReceiptFields.h"
#include "core/untUtil.h"
#include "driver/Exceptions.h"
#include "driver/TavrixLib_TLB.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/RecordingControl.h"


#include <gtest/gtest.h>

#include <cmath>

namespace {

// Returns the exception text, or an empty string when the call succeeds. Unlike the client tests,
// success here gives no marker text.
QString message(const std::function<void()> &body)
{
    try {
        body();
    } catch (const Exception &e) {
        return e.message();
    }
    return {};
}

} // namespace

// Texts too long for a number are refused before anything reaches the driver.
TEST(ReceiptFields, LengthChecksComeBeforeAnyWrite)
{
    RecordingControl control;
    // The recorder lives on the stack, so the no-op deleter stops the shared pointer from deleting
    // it.
    TZelfa driver(std::shared_ptr<IZelfa50>(&control, [](IZelfa50 *) {}));
    TReceiptPageFields fields;
    fields.price = QStringLiteral("100");
    fields.summs = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QString(1025, QLatin1Char('4'))};
    fields.discountOnCheck = QStringLiteral("0");
    fields.quantity = QString(1025, QLatin1Char('1'));
    fields.checkType = 0;
    fields.operationType = 0;
    // A 1025-character quantity is refused, and the error names the field's display name.
    EXPECT_EQ(message([&] { SetItemParams(driver, fields); }), QStringLiteral("Некорректное значение в поле \"Количество\""));
    // Both close kinds check the amounts before writing. Only the fourth amount is too long, so
    // the error names amount 4.
    EXPECT_EQ(message([&] { SetCloseParams(driver, fields, TCloseKind::Extended); }),
              QStringLiteral("Некорректное значение в поле \"Сумма 4\""));
    EXPECT_EQ(message([&] { SetCloseParams(driver, fields, TCloseKind::Belarusian); }),
              QStringLiteral("Некорректное значение в поле \"Сумма 4\""));
    fields.summs[0] = QString(1025, QLatin1Char('1'));
    EXPECT_EQ(message([&] { SetCashParams(driver, fields); }), QStringLiteral("Некорректное значение в поле \"Сумма 1\""));
    fields.price = QString(1025, QLatin1Char('1'));
    EXPECT_EQ(message([&] { SetExciseParams(driver, fields); }), QStringLiteral("Некорректное значение в поле \"Цена\""));
    // Every failure above happened before any put or call reached the driver.
    EXPECT_TRUE(control.putsAndCalls().isEmpty()) << control.putsAndCalls().join(QLatin1Char(' ')).toStdString();
}

TEST(ReceiptFields, ListWithoutChoiceFailsBeforeTheDriver)
{
    RecordingControl control;
    TZelfa driver(std::shared_ptr<IZelfa50>(&control, [](IZelfa50 *) {}));
    TReceiptPageFields fields;
    fields.price = QStringLiteral("100");
    // checkType and operationType are left at their defaults here, unlike the previous test, which
    // set them to 0. Both setters must fail on that without touching the driver.
    EXPECT_FALSE(message([&] { SetCheckTypeParams(driver, fields); }).isEmpty());
    EXPECT_FALSE(message([&] { SetExciseParams(driver, fields); }).isEmpty());
    EXPECT_TRUE(control.putsAndCalls().isEmpty());
}

TEST(ReceiptFields, AmountsAreParsedFromTheLowestIndexAndNamedByIt)
{
    // "2,25" is read with a decimal comma as 22500 scaled units, and " 3 " is read with its spaces
    // trimmed.
    const QList<Currency> amounts = ParseAmounts({QStringLiteral("1"), QStringLiteral("2,25"), QStringLiteral(" 3 ")}, 5);
    EXPECT_EQ(amounts, (QList<Currency>{Currency::fromUnits(1), Currency::fromScaled(22500), Currency::fromUnits(3)}));
    // The first unparsable entry, "x", is at list index 1. With 3 as the second argument it is
    // reported as Summ4, since 3 + 1 = 4. The later "y" is not reported.
    EXPECT_EQ(message([] { ParseAmounts({QStringLiteral("1"), QStringLiteral("x"), QStringLiteral("y")}, 3); }),
              QStringLiteral("Некорректное значение в поле\r\n\"Summ4\""));
}
