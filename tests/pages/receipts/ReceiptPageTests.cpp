/*
 * Tests the receipt page against a recording control that logs every property put and method call
 * in order, so that each button's field writes and final call can be compared exactly. The fixture
 * creates the page in SetUp, touches Driver() and clears the log, so that only the test's own
 * clicks are counted. taxesAndText supplies the four zero tax puts followed by the printed string.
 * Other tests cover how edit fields are parsed and refused, the extra-payment dialogs handed to
 * the pages at start-up, results scripted on the control and captions chosen by a model parameter.
 * The last test checks that updating a page without a driver creates none.
 */
#include "driver/untDriver.h"
#include "pages/fiscal_storage/fmuExpayments.h"
#include "pages/fiscal_storage/fmuFNOperation.h"
#include "pages/receipts/fmuExpayments2.h"
#include "pages/receipts/fmuReceipt.h"
#include "programs/workbench/TavrixPages.h"
#include "tests/support/NamedControls.h"
#include "tests/support/PageFixture.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/RecordingControl.h"
#include "toolkit/Guarded.h"

#include <QComboBox>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// The page on a recording control: every put and call in order, errors collected instead of shown.
class ReceiptPage : public DriverPageTest
{
protected:
    void SetUp() override
    {
        page = std::make_unique<TfmReceipt>();
        // Makes the driver exist before the log is cleared, so any puts or calls made while
        // connecting are not counted by the tests.
        Driver();
        control->clearLog();
    }
    void TearDown() override { page.reset(); }
    void click(const char *button) { Click(*page, button); }
    QLineEdit *edit(const char *name) { return &Named<QLineEdit>(*page, name); }
    // Returns the four zero tax puts followed by the printed string; closes that write other
    // fields before the string take mid(0, 4).
    QStringList taxesAndText(const QString &text)
    {
        return {QStringLiteral("put Tax1=0"), QStringLiteral("put Tax2=0"), QStringLiteral("put Tax3=0"),
                QStringLiteral("put Tax4=0"), QStringLiteral("put StringForPrinting=") + text};
    }

    std::unique_ptr<TfmReceipt> page;
};

// Prefix of the field error, ending in CR LF; the quoted field name follows it.
const QString InvalidField = QStringLiteral("Некорректное значение в поле\r\n");

} // namespace

TEST_F(ReceiptPage, DefaultSaleWritesTheLineThenConnectsThenNamesIt)
{
    // A default sale writes the line's fields, then connects, and only then writes the name and
    // calls Sale.
    click("btnSale");
    EXPECT_EQ(control->putsAndCalls(),
              (QStringList{QStringLiteral("put Summ1=0.0000"), QStringLiteral("put Price=100.0000"), QStringLiteral("put Quantity=1"),
                           QStringLiteral("put Department=1"), QStringLiteral("put Tax1=0"), QStringLiteral("put Tax2=0"),
                           QStringLiteral("put Tax3=0"), QStringLiteral("put Tax4=0"), QStringLiteral("put UseWareCode=false"),
                           QStringLiteral("put WareCode=1"), QStringLiteral("call Connect"),
                           QStringLiteral("put StringForPrinting=Булка"), QStringLiteral("call Sale")}));
    EXPECT_TRUE(prompts.errors().isEmpty());
}

TEST_F(ReceiptPage, GoodsButtonsCallTheirOperationAfterTheSameFields)
{
    const std::pair<const char *, const char *> buttons[] = {
        {"btnBuy", "Buy"},           {"btnReturnSale", "ReturnSale"},     {"btnReturnBuy", "ReturnBuy"},
        {"btnStorno", "Storno"},     {"btnSaleEx", "SaleEx"},             {"btnCharge", "Charge"},
        {"btnStornoCharge", "StornoCharge"}, {"btnDiscount", "Discount"}, {"btnStornoDiscount", "StornoDiscount"}};
    // Every goods button logs the same 13 entries as Sale: Summ1 first, Connect at index 10 and
    // its own operation last.
    for (const auto &[button, operation] : buttons) {
        control->clearLog();
        click(button);
        const QStringList log = control->putsAndCalls();
        ASSERT_EQ(log.size(), 13) << button;
        EXPECT_EQ(log.first(), QStringLiteral("put Summ1=0.0000")) << button;
        EXPECT_EQ(log.at(10), QStringLiteral("call Connect")) << button;
        EXPECT_EQ(log.last(), QStringLiteral("call ") + QLatin1String(operation)) << button;
    }
}

TEST_F(ReceiptPage, PriceTakesBlanksAndCommaButQuantityFollowsTheLocale)
{
    // Traced: the price drops the blank and reads the comma as a decimal point, giving 1234.5000.
    // The quantity parses with the locale's decimal point, giving 2.5.
    edit("edtPrice")->setText(QStringLiteral("1 234,5"));
    edit("edtQuantity")->setText(QStringLiteral("2") + QLocale().decimalPoint() + QStringLiteral("5"));
    click("btnSale");
    EXPECT_TRUE(control->putsAndCalls().contains(QStringLiteral("put Price=1234.5000")));
    EXPECT_TRUE(control->putsAndCalls().contains(QStringLiteral("put Quantity=2.5")));
    EXPECT_TRUE(prompts.errors().isEmpty());
}

// A refused field stops the handler before the operation, after the fields written before it.
TEST_F(ReceiptPage, RefusedFieldsNameTheFieldAndNeverReachTheOperation)
{
    struct Case
    {
        const char *edit;
        QString text;
        const char *button;
        QString message;
        // How many puts were logged before the refused field, since fields are written in order as
        // they are parsed.
        int putsBefore;
    };
    // putsBefore traced: Summ1 comes first (0). Price follows Summ1 (1), and Quantity follows
    // Summ1 and Price (2). DiscountOnCheck follows four sums and four taxes (8). ChargeValue
    // follows four sums and DiscountValue (5). The excisable Price follows OperationType,
    // ExciseCode and Department (3).
    const Case cases[] = {
        {"edtSumm1", QStringLiteral("12abc"), "btnSale", InvalidField + QStringLiteral("\"Summ1\""), 0},
        {"edtPrice", QStringLiteral("1e400"), "btnSale", InvalidField + QStringLiteral("\"Price\""), 1},
        {"edtQuantity", QStringLiteral("nan"), "btnSale", QStringLiteral("'nan' не является допустимым числом с плавающей точкой"), 2},
        {"edtQuantity", QStringLiteral("inf"), "btnSale", QStringLiteral("'inf' не является допустимым числом с плавающей точкой"), 2},
        {"edtQuantity", QStringLiteral("1e999"), "btnSale", QStringLiteral("'1e999' не является допустимым числом с плавающей точкой"), 2},
        {"edtQuantity", QStringLiteral("1 000"), "btnSale", QStringLiteral("'1 000' не является допустимым числом с плавающей точкой"), 2},
        {"edtDiscountOnCheck", QStringLiteral("-inf"), "btnCloseCheck",
         QStringLiteral("'-inf' не является допустимым числом с плавающей точкой"), 8},
        {"edtSumm2", QStringLiteral("10995116278"), "btnCloseCheck", InvalidField + QStringLiteral("\"Summ2\""), 1},
        {"edtSumm1", QStringLiteral("1,2,3"), "btnCashIncome", InvalidField + QStringLiteral("\"Summ1\""), 0},
        {"edtChargeValue", QStringLiteral("x"), "btnCloseCheckBel", InvalidField + QStringLiteral("\"ChargeValue\""), 5},
        {"edtPrice", QStringLiteral("-"), "btnExcisableOperation", InvalidField + QStringLiteral("\"Price\""), 3},
    };
    for (const Case &c : cases) {
        // The trace names the field and the first 20 characters of its text.
        SCOPED_TRACE(c.edit + std::string(" = ") + c.text.left(20).toStdString());
        const QString previous = edit(c.edit)->text();
        edit(c.edit)->setText(c.text);
        control->clearLog();
        // Only errors shown by this click are compared.
        const qsizetype shownBefore = prompts.errors().size();
        click(c.button);
        EXPECT_EQ(prompts.errors().mid(shownBefore), QStringList{c.message});
        const QStringList log = control->putsAndCalls();
        EXPECT_EQ(log.filter(QStringLiteral("put ")).size(), c.putsBefore) << log.join(QLatin1Char('\n')).toStdString();
        // No operation call from any of the tested buttons is reached.
        EXPECT_TRUE(log.filter(QStringLiteral("call ")).filter(QRegularExpression(QStringLiteral("Sale|Close|Cash|Excis"))).isEmpty());
        EXPECT_TRUE(Named<QPushButton>(*page, "btnSale").isEnabled()) << "buttons come back";
        // Restores the field so that later cases start from the page defaults.
        edit(c.edit)->setText(previous);
    }
}

TEST_F(ReceiptPage, ClosesWriteTheirFieldsInOrder)
{
    edit("edtSumm1")->setText(QStringLiteral("500"));
    edit("edtSumm2")->setText(QStringLiteral("20,5"));
    edit("edtDiscountOnCheck")->setText(QStringLiteral("10"));
    edit("edtDiscountValue")->setText(QStringLiteral("3"));
    edit("edtChargeValue")->setText(QStringLiteral("4"));
    const QStringList summs = {QStringLiteral("put Summ1=500.0000"), QStringLiteral("put Summ2=20.5000"),
                               QStringLiteral("put Summ3=0.0000"), QStringLiteral("put Summ4=0.0000")};

    click("btnCloseCheck");
    // CloseCheck order: four sums, four taxes, DiscountOnCheck, the string, then the call; "20,5"
    // is written as 20.5000.
    EXPECT_EQ(control->putsAndCalls(), (summs + taxesAndText(QStringLiteral("Строка для печати")).mid(0, 4)
                                           + QStringList{QStringLiteral("put DiscountOnCheck=10"),
                                                         QStringLiteral("put StringForPrinting=Строка для печати"),
                                                         QStringLiteral("call CloseCheck")}));

    control->clearLog();
    click("btnCloseCheckBel");
    // CloseCheckBel writes the sums, then DiscountValue, ChargeValue and DiscountOnCheck, with no
    // taxes and no string.
    EXPECT_EQ(control->putsAndCalls(), (summs + QStringList{QStringLiteral("put DiscountValue=3.0000"), QStringLiteral("put ChargeValue=4.0000"),
                                  QStringLiteral("put DiscountOnCheck=10"), QStringLiteral("call CloseCheckBel")}));

    control->clearLog();
    click("btnCloseCheckEx");
    QStringList extended = summs;
    // CloseCheckEx writes Summ1 through Summ16, so Summ5 to Summ16 are added as zeros.
    for (int i = 5; i <= 16; ++i)
        extended << QStringLiteral("put Summ%1=0.0000").arg(i);
    EXPECT_EQ(control->putsAndCalls(), (extended + taxesAndText(QStringLiteral("Строка для печати")).mid(0, 4)
                                           + QStringList{QStringLiteral("put DiscountOnCheck=10"),
                                                         QStringLiteral("put StringForPrinting=Строка для печати"),
                                                         QStringLiteral("call CloseCheckEx")}));
    EXPECT_TRUE(prompts.errors().isEmpty());
}

TEST_F(ReceiptPage, ExtendedCloseSendsTheAmountsOfTheLastOk)
{
    TfmExPayments2 dialog;
    // The page reads its extended amounts from this dialog.
    page->SetExPayments(&dialog);
    dialog.show();
    Named<QLineEdit>(dialog, dialog.EditName(13)).setText(QStringLiteral("13"));
    Named<QLineEdit>(dialog, dialog.EditName(16)).setText(QStringLiteral("16"));
    // OK keeps 13 in Summ13 and 16 in Summ16.
    Click(dialog, "btnOk");
    dialog.show();
    Named<QLineEdit>(dialog, dialog.EditName(14)).setText(QStringLiteral("99"));  // typed, then the dialog closed without OK
    // The rejected edit is not sent, so Summ14 stays zero.
    dialog.reject();
    click("btnCloseCheckEx");
    const QStringList log = control->putsAndCalls();
    EXPECT_TRUE(log.contains(QStringLiteral("put Summ13=13.0000")));
    EXPECT_TRUE(log.contains(QStringLiteral("put Summ14=0.0000")));
    EXPECT_TRUE(log.contains(QStringLiteral("put Summ15=0.0000")));
    EXPECT_TRUE(log.contains(QStringLiteral("put Summ16=16.0000")));
}

// Each page gets its own dialog and opens it from its button: the same payment type has different amounts on
// the two pages.
TEST_F(ReceiptPage, StartUpHandsEachExtraPaymentDialogToItsPage)
{
    QWidget window;
    // Both pages are children of one window, which HandExPaymentDialogs is given together with
    // both dialogs.
    auto *receipt = new TfmReceipt(&window);
    auto *fnOperation = new TfmFNOperation(&window);
    TfmExPayments2 forReceipt;
    TfmExPayments forFNOperation;
    HandExPaymentDialogs(window, forReceipt, forFNOperation);
    // Types into the dialog the page opened and confirms it; a dialog without its controls is closed.
    const auto confirmFromPage = [](const QWidget &page, TExPaymentsForm &dialog, int index, const QString &text) {
        // Queued with zero delay, so it runs once events are processed while the button's handler
        // has the dialog open.
        QTimer::singleShot(0, &dialog, [&dialog, index, text] {
            auto *edit = dialog.findChild<QLineEdit *>(QLatin1String(dialog.EditName(index)));
            auto *ok = dialog.findChild<QPushButton *>(QStringLiteral("btnOk"));
            // Rejecting a dialog that lacks the controls keeps the test from waiting on it.
            if (!edit || !ok) {
                dialog.reject();
                return;
            }
            edit->setText(text);
            ok->click();
        });
        Click(page, "btnSummEx");
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    };
    // The same payment index on both pages, with different amounts, shows that each page reads
    // only its own dialog.
    confirmFromPage(*receipt, forReceipt, 13, QStringLiteral("5"));
    confirmFromPage(*fnOperation, forFNOperation, 13, QStringLiteral("7"));

    Click(*receipt, "btnCloseCheckEx");
    EXPECT_TRUE(control->putsAndCalls().contains(QStringLiteral("put Summ13=5.0000")));
    control->clearLog();
    Click(*fnOperation, "btnFNCloseCheckEx");
    EXPECT_TRUE(control->putsAndCalls().contains(QStringLiteral("put Summ13=7.0000")));
    EXPECT_TRUE(prompts.errors().isEmpty()) << prompts.errors().join(QLatin1Char('\n')).toStdString();
}

TEST_F(ReceiptPage, CloseShowsChangeOnlyOnSuccessAndKPKWithItsClose)
{
    // Traced: a change of 15 units with PointPosition set appears as "15", the decimal point, then
    // "00"; the KPK string is copied as it is.
    control->setValue(QStringLiteral("Change"), QVariant::fromValue(Currency::fromUnits(15)));
    control->setValue(QStringLiteral("PointPosition"), true);
    control->setValue(QStringLiteral("KPKStr"), QStringLiteral("00000007 #0123456789"));
    click("btnCloseCheckWithKPK");
    EXPECT_EQ(edit("edtChange")->text(), QStringLiteral("15") + QLocale().decimalPoint() + QStringLiteral("00"));
    EXPECT_EQ(edit("edtKPKStr")->text(), QStringLiteral("00000007 #0123456789"));

    // Scripting result 69 makes the close fail, and both fields are cleared.
    control->scriptResults(QStringLiteral("CloseCheckWithKPK"), {69});
    click("btnCloseCheckWithKPK");
    EXPECT_TRUE(edit("edtChange")->text().isEmpty());
    EXPECT_TRUE(edit("edtKPKStr")->text().isEmpty());

    // The first subtotal call succeeds and shows 250; the second returns 115 and clears the field.
    control->scriptResults(QStringLiteral("CheckSubTotal"), {0, 115});
    control->setValue(QStringLiteral("Summ1"), QVariant::fromValue(Currency::fromUnits(250)));
    click("btnCheckSubTotal");
    EXPECT_EQ(edit("edtCheckSubTotal")->text(), QStringLiteral("250") + QLocale().decimalPoint() + QStringLiteral("00"));
    click("btnCheckSubTotal");
    EXPECT_TRUE(edit("edtCheckSubTotal")->text().isEmpty());
    EXPECT_TRUE(prompts.errors().isEmpty()) << "driver errors go to the status line only";
}

TEST_F(ReceiptPage, CancelsClearTheBlockFirstStringWhateverTheResult)
{
    // CancelCheck returns 115, yet OperationBlockFirstString=0 is still written after it, and also
    // after SysAdminCancelCheck.
    control->scriptResults(QStringLiteral("CancelCheck"), {115});
    click("btnCancelCheck");
    click("btnSysAdminCancelCheck");
    EXPECT_EQ(control->putsAndCalls(),
              (QStringList{QStringLiteral("call CancelCheck"), QStringLiteral("put OperationBlockFirstString=0"),
                           QStringLiteral("call SysAdminCancelCheck"), QStringLiteral("put OperationBlockFirstString=0")}));
}

TEST_F(ReceiptPage, OtherButtonsWriteTheirFieldsInOrder)
{
    // Operation type index 5 is written as 17, while check type index 2 is written as 2.
    Named<QComboBox>(*page, "cbOperationType").setCurrentIndex(5);
    Named<QComboBox>(*page, "cbCheckType").setCurrentIndex(2);
    edit("edtBarcode")->setText(QStringLiteral("4600000000000"));
    edit("edtSumm1")->setText(QStringLiteral("300"));
    click("btnExcisableOperation");
    click("btnOpenCheck");
    click("btnCashIncome");
    click("btnCashOutcome");
    click("btnRepeatDocument");
    click("btnBeep");
    click("btnContinuePrint");
    // CashIncome and CashOutcome each write Summ1 before their call; RepeatDocument, Beep and
    // ContinuePrint write no fields.
    EXPECT_EQ(control->putsAndCalls(), (QStringList{QStringLiteral("put OperationType=17"), QStringLiteral("put ExciseCode=1"),
                          QStringLiteral("put Department=1"), QStringLiteral("put Price=100.0000")}
                  + taxesAndText(QStringLiteral("Строка для печати"))
                  + QStringList{QStringLiteral("put BarCode=4600000000000"), QStringLiteral("call ExcisableOperation"),
                                QStringLiteral("put CheckType=2"), QStringLiteral("call OpenCheck"),
                                QStringLiteral("put Summ1=300.0000"), QStringLiteral("call CashIncome"),
                                QStringLiteral("put Summ1=300.0000"), QStringLiteral("call CashOutcome"),
                                QStringLiteral("call RepeatDocument"), QStringLiteral("call Beep"),
                                QStringLiteral("call ContinuePrint")}));
    EXPECT_TRUE(prompts.errors().isEmpty());
}

TEST_F(ReceiptPage, ModelParameter31DecidesTheStornoCaptions)
{
    // Reads the captions of the four buttons whose text depends on the model parameter.
    const auto captions = [this] {
        QStringList texts;
        for (const char *name : {"btnStorno", "btnStornoCharge", "btnStornoDiscount", "btnCancelCheck"})
            texts << Named<QPushButton>(*page, name).text();
        return texts;
    };
    const QStringList plain = {QStringLiteral("Сторно"), QStringLiteral("Сторно надбавки"), QStringLiteral("Сторно скидки"),
                               QStringLiteral("Аннулировать")};
    EXPECT_EQ(captions(), plain);

    // For model index 0, UpdatePage reads no model parameter.
    control->setValue(QStringLiteral("ModelIndex"), 0);
    page->UpdatePage();
    EXPECT_FALSE(control->putsAndCalls().contains(QStringLiteral("call ReadModelParamValue"))) << "model 0 asks nothing";

    control->setValue(QStringLiteral("ModelIndex"), 2);
    // Model 2 with parameter value 3 switches to the correction captions.
    control->setValue(QStringLiteral("ModelParamValue"), 3);
    page->UpdatePage();
    EXPECT_EQ(captions(), (QStringList{QStringLiteral("Коррекция"), QStringLiteral("Коррекция надбавки"),
                                       QStringLiteral("Коррекция скидки"), QStringLiteral("Отменить чек")}));
    control->clearLog();
    click("btnStorno");
    click("btnCancelCheck");
    // Renamed buttons still call Storno and CancelCheck.
    EXPECT_TRUE(control->putsAndCalls().contains(QStringLiteral("call Storno")));
    EXPECT_TRUE(control->putsAndCalls().contains(QStringLiteral("call CancelCheck")));

    // Value 1 restores the plain captions.
    control->setValue(QStringLiteral("ModelParamValue"), 1);
    page->UpdatePage();
    EXPECT_EQ(captions(), plain);

    // A refused read leaves the captions alone.
    control->setValue(QStringLiteral("ModelParamValue"), 3);
    control->scriptResults(QStringLiteral("ReadModelParamValue"), {55});
    // The update runs inside runGuarded; captions stay plain and no error prompt is shown.
    runGuarded([this] { page->UpdatePage(); });
    EXPECT_EQ(captions(), plain);
    EXPECT_TRUE(prompts.errors().isEmpty());
}

TEST(ReceiptPageWithoutDriver, UpdatePageCreatesNoDriver)
{
    // Frees the driver first, so the check shows that UpdatePage does not create one.
    FreeDriver();
    TfmReceipt page;
    page.UpdatePage();
    EXPECT_FALSE(DriverExists());
}
