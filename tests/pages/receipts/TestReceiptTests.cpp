/*
 * Checks the test-receipt rules and the two test-receipt pages in three ways. The cycle and type
 * helpers are called directly. The receipt generators run against a recording control that logs
 * every put and call in order. The pages run on an emulated register whose model and registers are
 * read back. TestReceiptRecorded drives the generator classes the way the pages do:
 * printTestReceipt prints a fixed number of sales and lines, and run calls PrintNext one receipt
 * at a time until the run ends, a stop is set or an EAbort escapes. A shared TBusyRetry with no
 * pause bounds how often a refused operation is repeated, and its keepGoing predicate can end the
 * waiting earlier.
 */
#include "core/FFDCodeLists.h"
#include "core/receipts/TestReceiptLogic.h"
#include "driver/emulator/EmulatedRegister.h"
#include "driver/Exceptions.h"
#include "driver/untDriver.h"
#include "driver/ZelfaFactory.h"
#include "pages/receipts/fmuTestMultiReceipt.h"
#include "pages/receipts/fmuTestReceipt.h"
#include "tests/driver/emulator/InstalledEmulatorDialogs.h"
#include "tests/support/NamedControls.h"
#include "tests/support/PageFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSpinBox>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Returns, in log order, the rest of each line that starts with the prefix, so a test can compare
// only the values put for one property.
QStringList withPrefix(const QStringList &log, const QString &prefix)
{
    QStringList found;
    for (const QString &line : log)
        if (line.startsWith(prefix))
            found.append(line.mid(prefix.size()));
    return found;
}

// The generators on a recording control: every put and call in order.
class TestReceiptRecorded : public DriverPageTest
{
protected:
    void SetUp() override
    {
        Driver();
        control->clearLog();
        // A zero pause makes the busy retries instant, so tests that script many refusals stay
        // fast.
        retry.pauseMs = 0;
    }
    // The test receipt a sale at a time, as its page prints it.
    void printTestReceipt(int sales, int lines)
    {
        TTestReceiptPrint receipt(Driver(), lines, retry);
        receipt.Begin();
        for (int sale = 1; sale <= sales; ++sale)
            receipt.PrintSale(sale);
        receipt.Close();
    }
    // Runs the planned shifts a receipt at a time, as the page does; false when a stop or the silent abort
    // ended the run.
    bool run(const TTestReceiptParams &params)
    {
        // The fixed seed makes the random choices of a run repeatable, so the logged sequence can
        // be compared exactly.
        QRandomGenerator random(42);
        TTestReceiptRun testRun(Driver(), params, random, state, stop, retry);
        try {
            testRun.Begin();
            // The stop flag is checked before each receipt; stopAfterReceipts sets it once that
            // many receipts are counted, doing what the page's stop button does.
            while (!stop && testRun.PrintNext())
                if (stopAfterReceipts > 0 && state.RecCount >= stopAfterReceipts)
                    stop = true;
        } catch (const EAbort &) {
            // The silent abort ends the run and is reported as false, the same as a stop.
            return false;
        }
        return !stop;
    }
    int calls(const QString &operation) const
    {
        // Counts only exact call entries, so each attempt at a repeated operation adds one.
        return static_cast<int>(control->putsAndCalls().count(QStringLiteral("call ") + operation));
    }

    TBusyRetry retry;
    TReceiptTestState state;
    // Once true, run prints no further receipts and returns false.
    bool stop = false;
    // Zero means no receipt limit.
    int stopAfterReceipts = 0;
};

} // namespace

TEST(TestReceiptRules, CycleTypesAndTaxSystems)
{
    // The expected values follow ((index - 1) mod bound) + 1. For index 7 with bound 5, 6 mod 5 is
    // 1, plus 1 gives 2; for 13 with bound 4, 12 mod 4 is 0, plus 1 gives 1.
    const std::tuple<int, int, int> cycles[] = {{1, 5, 1}, {5, 5, 5}, {6, 5, 1}, {7, 5, 2}, {3, 1, 1}, {13, 4, 1}};
    for (const auto &[index, bound, expected] : cycles)
        EXPECT_EQ(GetCycleValue(index, bound), expected) << index << " " << bound;
    // A zero bound has no cycle: a clear error, not a division by zero.
    EXPECT_THROW(GetCycleValue(3, 0), Exception);
    // Types 1 to 4 map to 0, 2, 1 and 3, while 0 and 5, outside that range, give 0.
    const std::pair<int, int> types[] = {{1, 0}, {2, 2}, {3, 1}, {4, 3}, {0, 0}, {5, 0}};
    for (const auto &[type, old] : types)
        EXPECT_EQ(CheckTypeToOldType(type), old) << type;
    EXPECT_EQ(SetSNO(1), 1);
    // Both cases fit one bit per tax system, 1 << (n - 1): 1 gives 1 and 6 gives 32.
    EXPECT_EQ(SetSNO(6), 32);
    EXPECT_EQ(PaymentItemSigns().size(), 31);
    // The codes are not always the index plus one; entry 27 has code 30.
    EXPECT_EQ(PaymentItemSigns().at(27).code, 30);
}

TEST_F(TestReceiptRecorded, OneSaleWithOneLineInOrder)
{
    printTestReceipt(1, 1);
    // Each sale puts its price, quantity, department, four taxes and name before Sale, and each
    // extra line goes to the receipt ribbon only; the close puts a zero Summ1 and an empty text
    // before CloseCheck.
    EXPECT_EQ(control->putsAndCalls(),
              (QStringList{QStringLiteral("call LockPort"), QStringLiteral("call GetECRStatus"),
                           QStringLiteral("call WaitForPrinting"), QStringLiteral("put Price=0.0100"),
                           QStringLiteral("put Quantity=0.001"), QStringLiteral("put Department=1"),
                           QStringLiteral("put Tax1=0"), QStringLiteral("put Tax2=0"), QStringLiteral("put Tax3=0"),
                           QStringLiteral("put Tax4=0"), QStringLiteral("put StringForPrinting=Продажа № 1"),
                           QStringLiteral("call Sale"), QStringLiteral("put UseJournalRibbon=false"),
                           QStringLiteral("put UseReceiptRibbon=true"),
                           QStringLiteral("put StringForPrinting=Продажа № 1, строка 1"), QStringLiteral("call PrintString"),
                           QStringLiteral("put Summ1=0.0000"), QStringLiteral("put StringForPrinting="),
                           QStringLiteral("call CloseCheck")}));
}

TEST_F(TestReceiptRecorded, NoSalesSendsOnlyTheCloseAndAnOpenReceiptIsCancelledFirst)
{
    // With ECRMode 8 the generator first cancels the receipt; with no sales it then sends only the
    // closing puts and CloseCheck, with no WaitForPrinting.
    control->setValue(QStringLiteral("ECRMode"), 8);
    printTestReceipt(0, 5);
    EXPECT_EQ(control->putsAndCalls(),
              (QStringList{QStringLiteral("call LockPort"), QStringLiteral("call GetECRStatus"),
                           QStringLiteral("call SysAdminCancelCheck"), QStringLiteral("put Summ1=0.0000"),
                           QStringLiteral("put StringForPrinting="), QStringLiteral("call CloseCheck")}));
}

TEST_F(TestReceiptRecorded, BusyIsRepeatedUpToTheBoundAndAStopEndsIt)
{
    // Two refusals with 80 followed by success make Sale run three times, and the receipt still
    // completes.
    control->scriptResults(QStringLiteral("Sale"), {80, 80, 0});
    printTestReceipt(1, 0);
    EXPECT_EQ(calls(QStringLiteral("Sale")), 3);

    control->clearLog();
    retry.maxAttempts = 4;
    // Ten scripted refusals outlast the bound of four, so CloseCheck is tried four times and
    // EAbort is thrown while the port is still locked.
    control->scriptResults(QStringLiteral("CloseCheck"), QList<int32_t>(10, 80));
    EXPECT_THROW(printTestReceipt(0, 0), EAbort);
    EXPECT_EQ(calls(QStringLiteral("CloseCheck")), 4);
    EXPECT_EQ(calls(QStringLiteral("UnlockPort")), 0) << "the page unlocks after the status line";

    control->clearLog();
    retry.maxAttempts = 1000;
    int polls = 0;
    // The predicate returns true for the first two polls only, so the waiting ends after the third
    // CloseCheck, long before the 1000-attempt bound.
    retry.keepGoing = [&polls] { return ++polls < 3; };
    control->scriptResults(QStringLiteral("CloseCheck"), QList<int32_t>(10, 80));
    EXPECT_THROW(printTestReceipt(0, 0), EAbort);
    EXPECT_EQ(calls(QStringLiteral("CloseCheck")), 3);
}

TEST_F(TestReceiptRecorded, CycledDepartmentFollowsTheReceiptNumber)
{
    TTestReceiptParams params;
    params.Department = 5;
    params.DepartmentApplyType = TApplyType::Cycle;
    params.ReceiptCount = 7;
    params.OperationCount = 2;
    ASSERT_TRUE(run(params));
    // The department comes from GetCycleValue(receipt, 5) and is put once per operation: receipts
    // 1 to 7 give 1, 2, 3, 4, 5, 1, 2, each repeated for the two operations.
    EXPECT_EQ(withPrefix(control->putsAndCalls(), QStringLiteral("put Department=")),
              (QStringList{"1", "1", "2", "2", "3", "3", "4", "4", "5", "5", "1", "1", "2", "2"}));
    EXPECT_EQ(state.RecCount, 7);
    EXPECT_EQ(state.DayCount, 1);
    // Without CloseDay, no shift report is printed, yet the run counts one shift.
    EXPECT_EQ(calls(QStringLiteral("PrintReportWithCleaning")), 0);
}

TEST_F(TestReceiptRecorded, ReceiptCallsAndTheWholeAmountInOnePayment)
{
    TTestReceiptParams params;
    params.PaymentType = 3;
    ASSERT_TRUE(run(params));
    const QStringList log = control->putsAndCalls();
    const QStringList calls = withPrefix(log, QStringLiteral("call "));
    // The default run is one receipt with one operation: open, register the position, subtotal and
    // close, with waits for printing around it.
    EXPECT_EQ(calls, (QStringList{"LockPort", "GetECRStatus", "WaitForPrinting", "OpenCheck", "FNOperation",
                                  "CheckSubTotal", "FNCloseCheckEx", "WaitForPrinting", "WaitForPrinting"}));
    EXPECT_TRUE(log.contains(QStringLiteral("put StringForPrinting=1 Товар")));
    EXPECT_TRUE(log.contains(QStringLiteral("put StringForPrinting=Чек #1 ")));
    EXPECT_TRUE(log.contains(QStringLiteral("put CheckType=0")));
    EXPECT_TRUE(log.contains(QStringLiteral("put CheckType=1")));
    EXPECT_TRUE(log.contains(QStringLiteral("put TaxType=1")));
    // After the subtotal: every payment sum cleared, then the subtotal in the chosen one only.
    const qsizetype subtotal = log.indexOf(QStringLiteral("call CheckSubTotal"));
    ASSERT_GE(subtotal, 0);
    QStringList expected;
    // Summ1 to Summ20 are each reset to zero first, then the subtotal is put into Summ3 for
    // PaymentType 3, followed by Tax1.
    for (int i = 1; i <= 20; ++i)
        expected.append(QStringLiteral("put Summ%1=0.0000").arg(i));
    expected << QStringLiteral("put Summ3=0.0000") << QStringLiteral("put Tax1=0");
    EXPECT_EQ(log.mid(subtotal + 1, expected.size()), expected);
}

TEST_F(TestReceiptRecorded, RandomReceiptTypeNeverIsAPurchaseReturn)
{
    TTestReceiptParams params;
    params.ReceiptTypeApplyType = TApplyType::Random;
    params.ReceiptCount = 60;
    ASSERT_TRUE(run(params));
    // The receipt is opened with the older type: 3 is the purchase return.
    const QStringList log = control->putsAndCalls();
    QSet<QString> opened;
    // The put just before each OpenCheck is the type the receipt opened with. Sixty random
    // receipts with the fixed seed give types 0, 1 and 2 but never 3, which CheckTypeToOldType
    // makes from type 4.
    for (qsizetype i = 1; i < log.size(); ++i)
        if (log.at(i) == QStringLiteral("call OpenCheck"))
            opened.insert(log.at(i - 1));
    EXPECT_EQ(opened, (QSet<QString>{QStringLiteral("put CheckType=0"), QStringLiteral("put CheckType=1"),
                                     QStringLiteral("put CheckType=2")}));
}

TEST_F(TestReceiptRecorded, LongNamesAreCutAndCloseIsRepeatedWhileTheStorageIsBusy)
{
    TTestReceiptParams params;
    // A 130-character name plus its operation-number prefix is cut to 128 characters: for
    // operation 3, that is "3 " followed by 126 characters.
    params.PositionName = QString(130, QLatin1Char('x'));
    params.OperationCount = 3;
    // Two refusals with 50 make FNCloseCheckEx run three times before the run succeeds.
    control->scriptResults(QStringLiteral("FNCloseCheckEx"), {50, 50, 0});
    ASSERT_TRUE(run(params));
    EXPECT_EQ(calls(QStringLiteral("FNCloseCheckEx")), 3);
    const QStringList names = withPrefix(control->putsAndCalls(), QStringLiteral("put StringForPrinting="));
    ASSERT_GE(names.size(), 3);
    EXPECT_EQ(names.at(2), QStringLiteral("3 ") + QString(126, QLatin1Char('x')));
}

TEST_F(TestReceiptRecorded, BusyReportIsBoundedAndUnlimitedShiftsEndOnlyByTheStop)
{
    TTestReceiptParams params;
    params.CloseDay = true;
    params.DayCount = 2;
    retry.maxAttempts = 5;
    // Twenty refusals outlast the bound of five, so the shift report is tried five times, the run
    // ends by EAbort and no shift is counted.
    control->scriptResults(QStringLiteral("PrintReportWithCleaning"), QList<int32_t>(20, 80));
    EXPECT_FALSE(run(params));
    EXPECT_EQ(calls(QStringLiteral("PrintReportWithCleaning")), 5);
    EXPECT_EQ(state.DayCount, 0);

    control->clearLog();
    control->scriptResults(QStringLiteral("PrintReportWithCleaning"), {});
    params.UnlimitedDayCount = true;
    params.ReceiptCount = 2;
    // Resetting state makes the second run's counters start from zero.
    state = {};
    stopAfterReceipts = 7;
    // With two receipts per shift and no shift limit, reports close shifts after receipts 2, 4 and
    // 6. The stop after receipt 7 is the only end, giving 7 receipts and 3 shifts.
    EXPECT_FALSE(run(params));
    EXPECT_EQ(state.RecCount, 7);
    EXPECT_EQ(state.DayCount, 3);
    EXPECT_EQ(calls(QStringLiteral("PrintReportWithCleaning")), 3);
}

TEST_F(TestReceiptRecorded, PageReadsItsSettingsAndRejectsABadQuantityBeforeLocking)
{
    TfmTestMultiReceipt page;
    page.setBusyPauseMs(0);
    EXPECT_EQ(Named<QComboBox>(page, "cbItemSign").count(), 31);
    // The page names item 18 its own way; the shared list and its codes stay as they are.
    EXPECT_EQ(Named<QComboBox>(page, "cbItemSign").itemText(17), QStringLiteral("18. Курортный сбор"));
    EXPECT_EQ(Named<QComboBox>(page, "cbItemSign").itemData(17).toInt(), 18);
    EXPECT_EQ(PaymentItemSigns().at(17).text, QStringLiteral("18. Туристический налог"));
    // The shift count can be edited only while shift closing is checked, and choosing random taxes
    // disables the fixed tax choice.
    EXPECT_FALSE(Named<QSpinBox>(page, "seDayCount").isEnabled());
    Named<QCheckBox>(page, "chbCloseDay").setChecked(true);
    EXPECT_TRUE(Named<QSpinBox>(page, "seDayCount").isEnabled());
    Named<QComboBox>(page, "cbTaxApplyType").setCurrentIndex(static_cast<int>(TApplyType::Random));
    EXPECT_FALSE(Named<QComboBox>(page, "cbTax").isEnabled());
    Named<QComboBox>(page, "cbSNO").setCurrentIndex(2);
    // ReadParams returns the item's code 31, not its index 28, and SNO index 2 reads as 4.
    Named<QComboBox>(page, "cbItemSign").setCurrentIndex(28);
    const TTestReceiptParams params = page.ReadParams();
    EXPECT_EQ(params.SNO, 4);
    EXPECT_EQ(params.ItemSign, 31);
    EXPECT_EQ(params.TaxApplyType, TApplyType::Random);

    Named<QLineEdit>(page, "edtQuantity").setText(QStringLiteral("abc"));
    // An unparseable quantity is rejected with one error before the port is locked, which leaves
    // Start enabled and Stop disabled.
    Named<QPushButton>(page, "btnStart").click();
    EXPECT_EQ(prompts.errors().size(), 1);
    EXPECT_FALSE(control->putsAndCalls().contains(QStringLiteral("call LockPort")));
    EXPECT_TRUE(Named<QPushButton>(page, "btnStart").isEnabled());
    EXPECT_FALSE(Named<QPushButton>(page, "btnStop").isEnabled());
}

TEST_F(TestReceiptRecorded, RefusedRunsShowTheirResultBeforeThePortIsUnlocked)
{
    TfmTestReceipt single;
    single.setBusyPauseMs(0);
    TfmTestMultiReceipt multi;
    multi.setBusyPauseMs(0);
    // Each case refuses one operation in a run, and the page's stop notification must see that
    // refusal's code.
    const std::tuple<const char *, int32_t, std::function<void()>> cases[] = {
        {"Sale", 51, [&] { Click(single, "btnTestReceipt"); }},
        {"LockPort", 2, [&] { Click(single, "btnTestReceipt"); }},
        {"WaitForPrinting", 2, [&] { Click(multi, "btnStart"); }},
        {"GetECRStatus", 51, [&] { Click(multi, "btnStart"); }},
    };
    for (const auto &[operation, code, run] : cases) {
        control->clearLog();
        control->scriptResults(QLatin1String(operation), {code});
        int32_t shown = -1;
        // The handler reads the result code when the page signals the stop; the code must equal
        // the refused code, and UnlockPort must still be the last logged call.
        PageNotifier().setOnChange([&shown](TPageNotifier *, TChangeType changeType) {
            if (changeType == TChangeType::ctStop)
                shown = Driver().get_ResultCode();
        });
        run();
        // Removing the handler keeps it from reading the driver after this case ends.
        PageNotifier().setOnChange(nullptr);
        EXPECT_EQ(shown, code) << operation;
        EXPECT_EQ(control->putsAndCalls().last(), QStringLiteral("call UnlockPort")) << operation;
        EXPECT_TRUE(prompts.errors().isEmpty()) << operation;
    }
}

// "Закрыть" during a long run ends it after the step under way and then closes the window.
TEST_F(TestReceiptRecorded, ClosingTheWindowEndsALongRunWithinOneStep)
{
    TfmTestReceipt single;
    single.setBusyPauseMs(0);
    // With 20000 sales or receipts, the run is far longer than the three steps it gets before the
    // window closes.
    Named<QSpinBox>(single, "seSaleCount").setValue(20000);
    TfmTestMultiReceipt multi;
    multi.setBusyPauseMs(0);
    Named<QSpinBox>(multi, "seReceiptCount").setValue(20000);
    const std::tuple<TPage *, const char *, const char *> cases[] = {
        {&single, "btnTestReceipt", "Sale"},
        {&multi, "btnStart", "FNCloseCheckEx"},
    };
    for (const auto &[page, button, stepCall] : cases) {
        SCOPED_TRACE(stepCall);
        control->clearLog();
        page->show();
        const QString step = QStringLiteral("call ") + QLatin1String(stepCall);
        // The window closes as soon as the third step call is logged, so exactly three steps run,
        // the port is unlocked last and the window ends up closed.
        CloseWindowOnceReached(*page, [&] { return control->putsAndCalls().count(step) >= 3; });
        Click(*page, button);
        EXPECT_EQ(control->putsAndCalls().count(step), 3);
        EXPECT_EQ(control->putsAndCalls().last(), QStringLiteral("call UnlockPort"));
        EXPECT_TRUE(WaitUntilClosed(*page));
        EXPECT_TRUE(prompts.errors().isEmpty()) << prompts.errors().join(QLatin1Char('\n')).toStdString();
    }
    // The progress label and the state keep the point that was reached: three of 20000.
    EXPECT_EQ(Named<QLabel>(single, "lblProgress").text(), QStringLiteral("Продажа 3 из 20000"));
    EXPECT_EQ(multi.state().RecCount, 3);
}

namespace {

// The multi-receipt page on an emulated register with a registered fiscal storage.
class TestReceiptsOnRegister : public DriverPageTest
{
protected:
    TestReceiptsOnRegister()
        : DriverPageTest(TestRegister::Emulated)
    {
    }
    void SetUp() override { ASSERT_EQ(registerFiscalStorage(Driver()), 0); }
};

} // namespace

TEST_F(TestReceiptsOnRegister, CountersAgreeWithTheRegisters)
{
    TfmTestMultiReceipt page;
    // The seed fixes the run's random choices, so the register totals checked below repeat on
    // every run.
    page.setRandomSeed(7);
    page.setBusyPauseMs(0);
    Named<QSpinBox>(page, "seReceiptCount").setValue(3);
    Named<QSpinBox>(page, "seOperationCount").setValue(2);
    Named<QPushButton>(page, "btnStart").click();
    ASSERT_TRUE(prompts.errors().isEmpty()) << prompts.errors().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(page.state().RecCount, 3);
    EXPECT_EQ(page.state().DayCount, 1);
    EXPECT_EQ(Named<QLineEdit>(page, "edtRecCountDone").text(), QStringLiteral("3"));
    EXPECT_EQ(Named<QLineEdit>(page, "edtDayCountDone").text(), QStringLiteral("1"));
    const Registers &registers = device->model().registers;
    EXPECT_EQ(*registers.operations(0), 3);
    EXPECT_EQ(*registers.cash(88), Currency::fromUnits(600));
    EXPECT_TRUE(device->model().shift.isOpen());

    // The second start adds to the same state, so the counts reach 6 receipts and 2 shifts, and
    // with CloseDay set the shift ends closed.
    Named<QCheckBox>(page, "chbCloseDay").setChecked(true);
    Named<QSpinBox>(page, "seDayCount").setValue(2);
    Named<QPushButton>(page, "btnStart").click();
    ASSERT_TRUE(prompts.errors().isEmpty()) << prompts.errors().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(page.state().RecCount, 6);
    EXPECT_EQ(page.state().DayCount, 2);
    EXPECT_EQ(Named<QLineEdit>(page, "edtRecCountDone").text(), QStringLiteral("6"));
    EXPECT_EQ(*registers.operations(7), 2);
    EXPECT_EQ(*registers.cash(92), Currency::fromUnits(600 + 1200));
    EXPECT_FALSE(device->model().shift.isOpen());
    // After the run, the buttons return to idle: Stop is disabled and Start is enabled.
    EXPECT_FALSE(Named<QPushButton>(page, "btnStop").isEnabled());
    EXPECT_TRUE(Named<QPushButton>(page, "btnStart").isEnabled());
}

TEST_F(TestReceiptsOnRegister, TestReceiptPrintsItsSalesAndLines)
{
    TfmTestReceipt page;
    page.setBusyPauseMs(0);
    Named<QSpinBox>(page, "seSaleCount").setValue(2);
    Named<QSpinBox>(page, "seLineCount").setValue(2);
    Click(page, "btnTestReceipt");
    ASSERT_TRUE(prompts.errors().isEmpty()) << prompts.errors().join(QLatin1Char('\n')).toStdString();
    QStringList texts;
    // Unlike the text-only filters elsewhere, this collects every tape entry.
    for (const TapeEntry &entry : device->tapeEntries())
        texts.append(entry.text);
    EXPECT_TRUE(texts.contains(QStringLiteral("Продажа № 2, строка 2")));
    // Two sales with two lines each make one receipt, counted once in operation register 0.
    EXPECT_EQ(*device->model().registers.operations(0), 1);
}

// "Настройка свойств" opened between two sales of the test receipt's run, as the window's button opens it:
// "OK" with another model chosen keeps the model, and the run's receipt closes in the model it was opened in.
TEST_F(TestReceiptsOnRegister, TheSettingsDialogBetweenTwoSalesKeepsTheModelOfTheRunsReceipt)
{
    const InstalledEmulatorDialogs dialogs;
    TfmTestReceipt page;
    page.setBusyPauseMs(0);
    Named<QSpinBox>(page, "seSaleCount").setValue(3);
    Named<QSpinBox>(page, "seLineCount").setValue(1);
    bool edited = false;
    // A zero-interval timer owned by the page fires while the run processes events. It waits until
    // the label shows the first of three sales, then stops itself and opens the settings dialog.
    auto *betweenSales = new QTimer(&page);
    QObject::connect(betweenSales, &QTimer::timeout, &page, [&] {
        if (Named<QLabel>(page, "lblProgress").text() != QStringLiteral("Продажа 1 из 3"))
            return;
        betweenSales->stop();
        // Arranges for the dialog, once it is open, to be edited and confirmed, which sets edited.
        EditSettingsDialogOnceOpen(QStringLiteral("ККТ с ФП и ЭКЛЗ (эмулятор)"), 250, edited);
        Driver().ShowProperties();
    });
    betweenSales->start(0);

    Click(page, "btnTestReceipt");
    ASSERT_TRUE(edited) << "the settings dialog did not open between two sales";
    EXPECT_TRUE(prompts.errors().isEmpty()) << prompts.errors().join(QLatin1Char('\n')).toStdString();
    // Keeping the model is announced by exactly one warning, while the run still finishes all
    // three sales with a zero result.
    EXPECT_EQ(prompts.texts(TPromptKind::Warning).size(), 1);
    EXPECT_EQ(Named<QLabel>(page, "lblProgress").text(), QStringLiteral("Продажа 3 из 3"));
    EXPECT_EQ(Driver().get_ResultCode(), 0) << Driver().get_ResultCodeDescription().toStdString();
    // A newly created emulated register still has the current model's profile key.
    EXPECT_EQ(emulator.createRegister()->profile().key, ModelProfile::current().key);
    // The run's receipt is the fiscal storage's newest document.
    ASSERT_EQ(Driver().FNGetStatus(), 0);
    // Looking up the document number reported by FNGetStatus finds the newest document, whose type
    // must be 3.
    Driver().put_DocumentNumber(Driver().get_DocumentNumber());
    ASSERT_EQ(Driver().FNFindDocument(), 0);
    EXPECT_EQ(Driver().get_DocumentType(), 3);
}
