/*
 * Drives the receipt-area reports and wares pages through their named buttons and checks the
 * results in one of two places. Some tests use an emulated register and read its printed tape and
 * model back. Others use a recording control and read the page memo or the logged puts and calls.
 * ReportsOnRegister registers the fiscal storage before each test so that sales and shift reports
 * are accepted, and its sell helper closes one paid receipt. RecordedPages starts each test from
 * an empty log, so a test can script control values and results and then inspect what the page
 * did.
 */
#include "driver/emulator/EmulatedRegister.h"
#include "driver/untDriver.h"
#include "pages/receipts/fmuReports.h"
#include "pages/receipts/fmuWares.h"
#include "tests/support/NamedControls.h"
#include "tests/support/PageFixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>

#include <gtest/gtest.h>

namespace {

// QString::split keeps empty parts, so memo text that ends in a newline yields a final empty
// entry, and that entry counts toward the sizes callers assert.
QStringList memoLines(const QWidget &page)
{
    return Named<QPlainTextEdit>(page, "Memo").toPlainText().split(QLatin1Char('\n'));
}

QString memoText(const QWidget &page)
{
    return Named<QPlainTextEdit>(page, "Memo").toPlainText();
}

// The pages on an emulated register whose tape is read back.
class ReportsOnRegister : public DriverPageTest
{
protected:
    ReportsOnRegister()
        : DriverPageTest(TestRegister::Emulated)
    {
    }
    // Each test needs a registered fiscal storage; a nonzero result stops the test before any page
    // is built.
    void SetUp() override { ASSERT_EQ(registerFiscalStorage(Driver()), 0); }
    QStringList tape() const
    {
        // Only text entries are kept, so reports are found by whole printed lines with contains
        // and indexOf.
        QStringList texts;
        for (const TapeEntry &entry : device->tapeEntries())
            if (entry.kind == TapeEntry::Kind::Text)
                texts.append(entry.text);
        return texts;
    }
    // Sells one unit at the given price in department 2 and pays exactly that amount into Summ1,
    // so each call closes one receipt; for example, sell(150) later appears as 150.00 under the
    // department 2 heading.
    void sell(int units)
    {
        TDriver &d = Driver();
        d.put_Price(Currency::fromUnits(units));
        d.put_Quantity(1.0);
        d.put_Department(2);
        d.put_StringForPrinting(QStringLiteral("Товар"));
        ASSERT_EQ(d.Sale(), 0);
        d.put_Summ1(Currency::fromUnits(units));
        ASSERT_EQ(d.CloseCheck(), 0);
    }
};

class RecordedPages : public DriverPageTest
{
protected:
    // Creating the driver before clearing the log keeps the driver's own start-up puts and calls
    // out of what each test inspects.
    void SetUp() override
    {
        Driver();
        control->clearLog();
    }
};

} // namespace

TEST_F(ReportsOnRegister, EachPrintButtonPrintsItsReport)
{
    sell(150);
    TfmReports page;
    const std::pair<const char *, const char *> reports[] = {
        {"btnPrintDepartmentReport", "ОТЧЕТ ПО ОТДЕЛАМ"}, {"btnPrintTaxReport", "ОТЧЕТ ПО НАЛОГАМ"},
        {"btnPrintOperationReg", "ОПЕРАЦИОННЫЕ РЕГИСТРЫ"}, {"btnPrintReportWithoutCleaning", "ОТЧЕТ БЕЗ ГАШЕНИЯ"},
        {"btnPrintCashierReport", "ОТЧЕТ ПО КАССИРАМ"},    {"btnPrintHourlyReport", "ОТЧЕТ ПОЧАСОВОЙ"},
        {"btnPrintWareReport", "ОТЧЕТ ПО ТОВАРАМ"}};
    for (const auto &[button, title] : reports) {
        Click(page, button);
        EXPECT_TRUE(tape().contains(QString::fromUtf8(title))) << button;
    }
    EXPECT_TRUE(prompts.errors().isEmpty()) << prompts.errors().join(QLatin1Char('\n')).toStdString();
    // The department report shows the sale in its department.
    const QStringList lines = tape();
    // The line after the department heading carries that department's total, here the 150 sold in
    // department 2.
    const qsizetype department = lines.indexOf(QStringLiteral("ОТДЕЛ 2"));
    ASSERT_GE(department, 0);
    EXPECT_TRUE(lines.at(department + 1).endsWith(QStringLiteral("150.00"))) << lines.at(department + 1).toStdString();
}

TEST_F(ReportsOnRegister, BufferedShiftReportClosesTheShiftAndPrintsLater)
{
    sell(10);
    TfmReports page;
    Click(page, "btnPrintZReportInBuffer");
    // Buffering the report closes the shift at once but prints nothing yet.
    EXPECT_FALSE(device->model().shift.isOpen());
    EXPECT_FALSE(tape().contains(QStringLiteral("ОТЧЕТ О ЗАКРЫТИИ СМЕНЫ")));
    sell(20);
    // One report waits in memory at a time.
    EXPECT_NE(Driver().PrintZReportInBuffer(), 0);
    // The refused second buffering leaves the shift opened by sell(20) still open.
    EXPECT_TRUE(device->model().shift.isOpen());
    Click(page, "btnPrintZReportFromBuffer");
    EXPECT_EQ(tape().count(QStringLiteral("ОТЧЕТ О ЗАКРЫТИИ СМЕНЫ")), 1);
    // The print from the buffer emptied it, so a second print from it is refused.
    EXPECT_NE(Driver().PrintZReportFromBuffer(), 0);
    // The buffered report survives a restart of the register.
    Click(page, "btnPrintZReportInBuffer");
    // Freeing the driver and creating a new register restarts the device, and the later print from
    // the buffer raises the count of printed reports to 2.
    FreeDriver();
    device = emulator.createRegister();
    Click(page, "btnPrintZReportFromBuffer");
    EXPECT_EQ(tape().count(QStringLiteral("ОТЧЕТ О ЗАКРЫТИИ СМЕНЫ")), 2);
}

TEST_F(ReportsOnRegister, OpenSessionOnOtherModelsAddsNothing)
{
    TfmReports page;
    Named<QPlainTextEdit>(page, "Memo").setPlainText(QStringLiteral("old"));
    Click(page, "btnOpenSession");
    EXPECT_TRUE(prompts.errors().isEmpty()) << prompts.errors().join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(device->model().shift.isOpen());
    // The memo preset to old ends up empty, so on this emulated model the open-session button
    // clears the memo and adds nothing.
    EXPECT_TRUE(memoText(page).isEmpty());
}

TEST_F(RecordedPages, SettlementsReportLinesArePaddedAndUnsigned)
{
    control->setValue(QStringLiteral("DocumentNumber"), 5);
    // Read back as an unsigned 32-bit value, -1 prints as 4294967295. Labels are padded with
    // spaces to one column before the colon, except the longer count label.
    control->setValue(QStringLiteral("FiscalSign"), -1);
    control->setValue(QStringLiteral("DocumentCount"), 2);
    TfmReports page;
    Click(page, "btnFNBuildCalculationStateReport");
    const QStringList lines = memoLines(page);
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines.at(0), QStringLiteral(" Номер ФД                : 5"));
    EXPECT_EQ(lines.at(1), QStringLiteral(" Фискальный признак      : 4294967295"));
    EXPECT_EQ(lines.at(2), QStringLiteral(" Кол-во неподтвержденных документов: 2"));

    // A nonzero result scripted for the report call leaves the memo empty, so a refused report
    // shows no stale lines.
    control->scriptResults(QStringLiteral("FNBuildCalculationStateReport"), {1});
    Click(page, "btnFNBuildCalculationStateReport");
    EXPECT_TRUE(memoText(page).isEmpty());
}

TEST_F(ReportsOnRegister, WareIsStoredReadBackAndRemoved)
{
    TfmWares page;
    Named<QSpinBox>(page, "edtWareCode").setValue(7);
    // Using the locale's decimal point keeps the price parseable under any locale; 12.50 at four
    // decimals is the 125000 compared below.
    Named<QLineEdit>(page, "edtPrice").setText(QStringLiteral("12") + QLocale().decimalPoint() + QStringLiteral("50"));
    Named<QSpinBox>(page, "edtDepartment").setValue(3);
    Named<QComboBox>(page, "cbTax2").setCurrentIndex(2);
    Named<QLineEdit>(page, "edtStringForPrinting").setText(QStringLiteral("Хлеб"));
    Click(page, "btnUpdateWare");
    ASSERT_TRUE(prompts.errors().isEmpty()) << prompts.errors().join(QLatin1Char('\n')).toStdString();

    // Every field is blanked before reading, which shows that the read fills them from the
    // register rather than from what the page held.
    Named<QLineEdit>(page, "edtPrice").setText(QStringLiteral("0"));
    Named<QSpinBox>(page, "edtDepartment").setValue(0);
    Named<QComboBox>(page, "cbTax2").setCurrentIndex(0);
    Named<QLineEdit>(page, "edtStringForPrinting").clear();
    Click(page, "btnReadWare");
    EXPECT_EQ(Named<QSpinBox>(page, "edtDepartment").value(), 3);
    EXPECT_EQ(Named<QLineEdit>(page, "edtPrice").text(), Driver().AmountToStr(Currency::fromScaled(125000)));
    EXPECT_EQ(Named<QComboBox>(page, "cbTax2").currentIndex(), 2);
    EXPECT_EQ(Named<QLineEdit>(page, "edtStringForPrinting").text(), QStringLiteral("Хлеб"));

    Click(page, "btnGetWareBaseCashRegs");
    const QStringList lines = memoLines(page);
    // The query writes ten memo lines: a heading with ware code 7, a blank line, then the
    // registers, starting with the in-receipt sales register at 0.
    ASSERT_EQ(lines.size(), 10);
    EXPECT_EQ(lines.at(0), QStringLiteral("Запрос денежных регистров по коду товара: 7"));
    EXPECT_TRUE(lines.at(1).isEmpty());
    EXPECT_TRUE(lines.at(2).startsWith(QStringLiteral("Регистр продаж по данному товару в чеке: 0")));

    Click(page, "btnRemoveWare");
    // After removal, reading the ware leaves the name field as it was, and the register query
    // writes an empty memo.
    Named<QLineEdit>(page, "edtStringForPrinting").setText(QStringLiteral("kept"));
    Click(page, "btnReadWare");
    EXPECT_EQ(Named<QLineEdit>(page, "edtStringForPrinting").text(), QStringLiteral("kept"));
    Click(page, "btnGetWareBaseCashRegs");
    EXPECT_TRUE(memoText(page).isEmpty());
}

TEST_F(RecordedPages, WareTaxOutsideTheListAndABadPriceBeforeTheOtherProperties)
{
    // Tax1 7 lies outside the combo box items, so that box shows no selection (-1), while Tax2 4
    // selects index 4.
    control->setValue(QStringLiteral("Tax1"), 7);
    control->setValue(QStringLiteral("Tax2"), 4);
    TfmWares page;
    Click(page, "btnReadWare");
    EXPECT_EQ(Named<QComboBox>(page, "cbTax1").currentIndex(), -1);
    EXPECT_EQ(Named<QComboBox>(page, "cbTax2").currentIndex(), 4);

    control->clearLog();
    // An unparseable price is reported once, before any tax property is put and before UpdateWare
    // is called, so no partial update reaches the driver.
    Named<QLineEdit>(page, "edtPrice").setText(QStringLiteral("abc"));
    Click(page, "btnUpdateWare");
    EXPECT_EQ(prompts.errors().size(), 1);
    const QStringList log = control->putsAndCalls();
    EXPECT_FALSE(log.contains(QStringLiteral("call UpdateWare")));
    EXPECT_TRUE(log.filter(QStringLiteral("put Tax")).isEmpty());
}
