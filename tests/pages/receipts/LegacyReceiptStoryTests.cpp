/*
 * Runs the legacy receipt page against an emulated register whose fiscal storage SetUp registers,
 * typing into its named fields and clicking its buttons as a user would. Each test checks the
 * page's fields, the cash and operation registers read back through the driver, and the tape lines
 * printed since the last check. newTapeLines keeps a count of the entries already seen, so each
 * call returns only new lines. The last test opens the page inside the main window, where driver
 * results go to the window's status line rather than to message boxes.
 */
#include "driver/untDriver.h"
#include "pages/receipts/fmuExpayments2.h"
#include "pages/receipts/fmuReceipt.h"
#include "programs/workbench/TavrixPages.h"
#include "shell/fmuMain.h"
#include "shell/fmuTabbedPage.h"
#include "tests/support/NamedControls.h"
#include "tests/support/PageFixture.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/RegisterAmounts.h"
#include "tests/support/TestEnvironment.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

// "65,15" or "65.15": amounts as the page shows them on a register with a decimal point.
QString shown(int64_t units, int kopecks)
{
    // The kopecks are padded to two digits, so shown(2, 50) is "2", the locale's point, then "50".
    return QString::number(units) + QLocale().decimalPoint() + QStringLiteral("%1").arg(kopecks, 2, 10, QLatin1Char('0'));
}

// The legacy receipt page on an emulated register whose fiscal storage is registered, as the FN
// registration page leaves it.
class LegacyReceiptStory : public DriverPageTest
{
protected:
    LegacyReceiptStory()
        : DriverPageTest(TestRegister::Emulated)
    {
    }
    // A failing registration aborts the test here, before any page is built.
    void SetUp() override
    {
        TDriver &driver = Driver();
        ASSERT_EQ(registerFiscalStorage(driver), 0) << driver.get_ResultCodeDescription().toStdString();
        driver.put_PointPosition(true);
    }

    // These helpers take a pointer so the same calls serve a page the test owns and one the main
    // window owns.
    static void click(QWidget *page, const char *button) { Click(*page, button); }
    static void type(QWidget *page, const char *edit, const QString &text) { Named<QLineEdit>(*page, edit).setText(text); }
    static QString text(QWidget *page, const char *edit) { return Named<QLineEdit>(*page, edit).text(); }
    // Fills name, price and quantity, then sells, failing the test with the driver's description
    // if the register refuses.
    void sell(QWidget *page, const QString &name, const QString &price, const QString &quantity)
    {
        type(page, "edtName", name);
        type(page, "edtPrice", price);
        type(page, "edtQuantity", quantity);
        click(page, "btnSale");
        EXPECT_EQ(Driver().get_ResultCode(), 0) << name.toStdString() << ": " << Driver().get_ResultCodeDescription().toStdString();
    }
    // Only fills the two payment fields; the close button is clicked separately.
    void pay(QWidget *page, const QString &cash, const QString &second = QStringLiteral("0"))
    {
        type(page, "edtSumm1", cash);
        type(page, "edtSumm2", second);
    }
    // Reads the cash register with the given number through the driver; the read itself must
    // return 0.
    Currency cashRegister(int32_t number)
    {
        TDriver &driver = Driver();
        driver.put_RegisterNumber(number);
        EXPECT_EQ(driver.GetCashReg(), 0);
        return driver.get_ContentsOfCashRegister();
    }
    int32_t operationRegister(int32_t number)
    {
        TDriver &driver = Driver();
        driver.put_RegisterNumber(number);
        EXPECT_EQ(driver.GetOperationReg(), 0);
        return driver.get_ContentsOfOperationRegister();
    }
    // The tape's text lines since the last time this was asked.
    QStringList newTapeLines()
    {
        // Cut entries become "<cut>", and text is simplified to collapse runs of spaces, so "2 x
        // 50.00 =100.00" matches however the register pads it.
        const std::vector<TapeEntry> entries = device->tapeEntries();
        QStringList lines;
        for (std::size_t i = FTapeSeen; i < entries.size(); ++i)
            lines << (entries[i].kind == TapeEntry::Kind::Cut ? QStringLiteral("<cut>") : entries[i].text.simplified());
        // Moving FTapeSeen to the end makes the next call start after these lines.
        FTapeSeen = entries.size();
        return lines;
    }

private:
    std::size_t FTapeSeen = 0;
};

} // namespace

TEST_F(LegacyReceiptStory, TwoItemsTwoPaymentsAndChange)
{
    TfmReceipt page;
    // Discards what earlier steps printed, so the later read holds only this receipt.
    newTapeLines();
    const QString point = QLocale().decimalPoint();
    sell(&page, QStringLiteral("Хлеб"), QStringLiteral("50"), QStringLiteral("2"));
    // 89.90 x 1.5 = 134.85 plus 2 x 50 = 100 gives the subtotal 234.85. The price is typed with a
    // comma and the quantity with the locale's point.
    sell(&page, QStringLiteral("Молоко"), QStringLiteral("89,90"), QStringLiteral("1") + point + QStringLiteral("5"));
    click(&page, "btnCheckSubTotal");
    EXPECT_EQ(text(&page, "edtCheckSubTotal"), shown(234, 85));

    // The second payment of 300 alone exceeds 234.85, so the close is refused with 71 and no
    // change is shown.
    pay(&page, QStringLiteral("100"), QStringLiteral("300"));
    click(&page, "btnCloseCheck");
    EXPECT_EQ(Driver().get_ResultCode(), 71) << "card above the total";
    EXPECT_TRUE(text(&page, "edtChange").isEmpty());

    // 300 paid against 234.85 leaves 65.15 change, and cash of 200 less 65.15 is the 134.85 in
    // register 72.
    pay(&page, QStringLiteral("200"), QStringLiteral("100"));
    click(&page, "btnCloseCheck");
    ASSERT_EQ(Driver().get_ResultCode(), 0) << Driver().get_ResultCodeDescription().toStdString();
    EXPECT_EQ(text(&page, "edtChange"), shown(65, 15));

    EXPECT_EQ(cashRegister(0), rub(234, 85));  // sales, department 1
    EXPECT_EQ(cashRegister(72), rub(134, 85)); // cash payments net of the change
    EXPECT_EQ(cashRegister(73), rub(100));     // second payment type
    EXPECT_EQ(cashRegister(98), rub(134, 85)); // the drawer keeps the cash less the change
    EXPECT_EQ(operationRegister(0), 1);

    const QStringList tape = newTapeLines();
    const QStringList expectedInOrder = {QStringLiteral("Хлеб"), QStringLiteral("2 x 50.00 =100.00"), QStringLiteral("Молоко"),
                                         QStringLiteral("1.5 x 89.90 =134.85"), QStringLiteral("ИТОГ =234.85"),
                                         QStringLiteral("НАЛИЧНЫМИ =200.00"), QStringLiteral("ОПЛАТА 2 =100.00"),
                                         QStringLiteral("СДАЧА =65.15"), QStringLiteral("<cut>")};
    // Each expected line must come after the one found before it. A line not found leaves from
    // unchanged, so the rest are still checked in order.
    qsizetype from = 0;
    for (const QString &line : expectedInOrder) {
        const qsizetype at = tape.indexOf(line, from);
        EXPECT_GE(at, from) << line.toStdString() << " in\n" << tape.join(QLatin1Char('\n')).toStdString();
        from = at < 0 ? from : at + 1;
    }
    EXPECT_EQ(tape.last(), QStringLiteral("<cut>"));
    EXPECT_TRUE(prompts.errors().isEmpty()) << prompts.errors().join(QLatin1Char('\n')).toStdString();
}

// Every other operation of the page changes the receipt, the registers or the tape as a register would.
TEST_F(LegacyReceiptStory, DiscountsChargesExciseAndTheOtherCloses)
{
    TfmReceipt page;
    TfmExPayments2 extraPayments;
    page.SetExPayments(&extraPayments);
    // The 1000 paid in is the drawer's starting sum for the cash-out check at the end.
    pay(&page, QStringLiteral("1000"));
    click(&page, "btnCashIncome");
    EXPECT_EQ(cashRegister(96), rub(1000));

    // Receipt 1: a line, a discount partly taken back, a charge, an excisable line, a line taken back.
    pay(&page, QStringLiteral("0"));
    click(&page, "btnSale");  // Булка 100
    sell(&page, QStringLiteral("Батон"), QStringLiteral("30"), QStringLiteral("1"));
    type(&page, "edtSumm1", QStringLiteral("10"));
    // A discount of 10 with 4 taken back nets 6 off; a charge of 5 follows.
    click(&page, "btnDiscount");
    type(&page, "edtSumm1", QStringLiteral("4"));
    click(&page, "btnStornoDiscount");
    type(&page, "edtSumm1", QStringLiteral("5"));
    click(&page, "btnCharge");
    type(&page, "edtSumm1", QStringLiteral("0"));
    click(&page, "btnStorno");  // Батон 30 back
    ASSERT_EQ(Driver().get_ResultCode(), 0) << Driver().get_ResultCodeDescription().toStdString();
    type(&page, "edtPrice", QStringLiteral("50"));
    type(&page, "edtBarcode", QStringLiteral("4600000000001"));
    // The excisable line of 50 uses the price and barcode just typed, and its barcode shows on the
    // tape.
    click(&page, "btnExcisableOperation");
    ASSERT_EQ(Driver().get_ResultCode(), 0) << Driver().get_ResultCodeDescription().toStdString();
    click(&page, "btnCheckSubTotal");
    EXPECT_EQ(text(&page, "edtCheckSubTotal"), shown(149, 0)); // 100 + 30 - 30 - 6 + 5 + 50
    // Belarusian close: 9 off and 1 on the whole receipt.
    type(&page, "edtDiscountValue", QStringLiteral("9"));
    type(&page, "edtChargeValue", QStringLiteral("1"));
    pay(&page, QStringLiteral("200"));
    // The subtotal 149 less 9 plus 1 makes 141, so 200 paid leaves 59 change.
    click(&page, "btnCloseCheckBel");
    ASSERT_EQ(Driver().get_ResultCode(), 0) << Driver().get_ResultCodeDescription().toStdString();
    EXPECT_EQ(text(&page, "edtChange"), shown(59, 0));
    EXPECT_EQ(cashRegister(64), rub(15));  // discounts on sales: 6 + 9
    EXPECT_EQ(cashRegister(68), rub(6));   // charges on sales: 5 + 1
    EXPECT_EQ(cashRegister(0), rub(150));  // department 1: 100 + 30 - 30 + 50
    const QStringList firstReceipt = newTapeLines();
    EXPECT_TRUE(firstReceipt.contains(QStringLiteral("ШК 4600000000001")));
    EXPECT_TRUE(firstReceipt.contains(QStringLiteral("СТОРНО СКИДКИ")));

    // Receipt 2: paid with type 16 from the dialog, confirmed with OK.
    type(&page, "edtName", QStringLiteral("Булка"));
    type(&page, "edtPrice", QStringLiteral("100"));
    click(&page, "btnSale");
    extraPayments.show();
    // The dialog's field for type 16 is found by the name EditName returns.
    Named<QLineEdit>(extraPayments, extraPayments.EditName(16)).setText(QStringLiteral("100"));
    Click(extraPayments, "btnOk");
    pay(&page, QStringLiteral("0"));
    // The extended close takes the 100 of type 16 from the dialog, which register 87 then shows.
    click(&page, "btnCloseCheckEx");
    ASSERT_EQ(Driver().get_ResultCode(), 0) << Driver().get_ResultCodeDescription().toStdString();
    EXPECT_EQ(cashRegister(87), rub(100));
    newTapeLines();

    // Receipt 3: the close with KPK, then its copy; the plain close ignores amounts 5 to 16.
    click(&page, "btnSale");
    pay(&page, QStringLiteral("100"));
    click(&page, "btnCloseCheckWithKPK");
    ASSERT_EQ(Driver().get_ResultCode(), 0) << Driver().get_ResultCodeDescription().toStdString();
    // The KPK text is eight digits, a space, a hash sign and ten digits.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d{8} #\\d{10}$")).match(text(&page, "edtKPKStr")).hasMatch())
        << text(&page, "edtKPKStr").toStdString();
    EXPECT_EQ(cashRegister(87), rub(100)) << "Summ16 is not a payment of the plain close";
    const QStringList thirdReceipt = newTapeLines();
    click(&page, "btnRepeatDocument");
    ASSERT_EQ(Driver().get_ResultCode(), 0);
    const QStringList copy = newTapeLines();
    ASSERT_FALSE(copy.isEmpty());
    EXPECT_EQ(copy.first(), QStringLiteral("КОПИЯ"));
    // Blank lines are dropped before comparing, so the copy must match the receipt line for line
    // apart from empty ones.
    const auto printed = [](QStringList lines) {
        lines.removeAll(QString());
        return lines;
    };
    EXPECT_EQ(printed(copy.mid(1)), printed(thirdReceipt));

    // Receipt 4: opened as a return and cancelled.
    Named<QComboBox>(page, "cbCheckType").setCurrentIndex(2);
    click(&page, "btnOpenCheck");
    ASSERT_EQ(Driver().get_ResultCode(), 0);
    click(&page, "btnReturnSale");
    click(&page, "btnCancelCheck");
    ASSERT_EQ(Driver().get_ResultCode(), 0);
    EXPECT_EQ(operationRegister(6), 1);
    EXPECT_EQ(cashRegister(32), Currency()) << "a cancelled return counts nothing";
    // A second cancel finds no receipt open and returns 115.
    click(&page, "btnCancelCheck");
    EXPECT_EQ(Driver().get_ResultCode(), 115) << "nothing left to cancel";

    pay(&page, QStringLiteral("300"));
    click(&page, "btnCashOutcome");
    // The drawer holds the 1000 paid in, 141 net from receipt 1 (200 less 59 change) and 100 from
    // receipt 3, less the 300 taken out: 941.
    EXPECT_EQ(cashRegister(98), rub(1000) + rub(141) + rub(100) - rub(300));
    click(&page, "btnBeep");
    EXPECT_EQ(Driver().get_ResultCode(), 0);
    click(&page, "btnContinuePrint");
    EXPECT_EQ(Driver().get_ResultCode(), 0);
    EXPECT_TRUE(prompts.errors().isEmpty()) << prompts.errors().join(QLatin1Char('\n')).toStdString();
}

// The sale of the system's example, in the program's own window: the group list, the page, the status line.
TEST_F(LegacyReceiptStory, SaleInTheMainWindowShowsTheExchange)
{
    FreeDriver();  // the window makes its own driver object, as the program does
    TfmMain window(TavrixPageGroups());
    // Row 3 of the group list is the receipt group, and selecting it shows that group's page.
    const int group = 3;
    ASSERT_EQ(window.ListBox()->item(group)->text(), QStringLiteral("  04. Чеки (ФФД 1.0)"));
    window.ListBox()->setCurrentRow(group);
    auto *page = window.Pages().PageByClass<TfmReceipt>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(window.ShownPage(), static_cast<TPage *>(window.Groups().at(group)));
    EXPECT_EQ(page->windowTitle(), QStringLiteral("Регистрация (устаревш.)"));
    // The status line's box, not a page's control of the same name.
    const auto status = [&window](const char *name) {
        for (QLineEdit *box : window.findChildren<QLineEdit *>(QLatin1String(name))) {
            QObject *owner = box->parent();
            while (owner && !qobject_cast<TPage *>(owner))
                owner = owner->parent();
            if (!owner)
                return box->text();
        }
        return QString();
    };

    type(page, "edtQuantity", QStringLiteral("3"));
    // The sale is 3 x 12,5 = 37.50, and the 40 paid leaves 2.50 change.
    type(page, "edtPrice", QStringLiteral("12,5"));
    click(page, "btnSale");
    EXPECT_EQ(status("edtResult"), QStringLiteral("(0) Ошибок нет"));
    EXPECT_FALSE(status("edtInput").isEmpty());
    EXPECT_FALSE(status("edtOutput").isEmpty());
    EXPECT_TRUE(status("edtTime").endsWith(QStringLiteral(" мс")));
    EXPECT_EQ(status("edtOperator"), QString::number(Driver().get_OperatorNumber()));

    type(page, "edtSumm1", QStringLiteral("40"));
    click(page, "btnCloseCheck");
    EXPECT_EQ(status("edtResult"), QStringLiteral("(0) Ошибок нет"));
    EXPECT_EQ(text(page, "edtChange"), shown(2, 50));
    EXPECT_EQ(cashRegister(0), rub(37, 50));

    click(page, "btnCloseCheck");  // no receipt open any more
    // The status line shows the code in brackets followed by the driver's description.
    EXPECT_EQ(status("edtResult"), QStringLiteral("(115) %1").arg(Driver().get_ResultCodeDescription()));
    EXPECT_TRUE(text(page, "edtChange").isEmpty());
    EXPECT_TRUE(prompts.errors().isEmpty()) << "driver errors reach the status line, not a message box";
}
