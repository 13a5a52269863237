/*
 * Runs three printer tests from one page: a repeating print-under-lock test, a line-speed test and
 * a sample of every font. The lock test is driven by a timer. The start button creates a TPageLoop
 * and resets the counters. Each lockCycle runs one guarded cycle, shows the running figures and
 * arms the single-shot FLockTimer, whose timeout runs the next cycle or, once StopFlag is set,
 * calls finishLockTest. StopFlag is shared by both "Прервать" buttons and the loops, and FLockLoop
 * being non-null is what lockTestRunning and EnableButtons read. The speed and font tests run
 * inside one runHandler call each.
 */
#include "fmuPrintTest.h"

#include "core/receipts/PrintTextLogic.h"
#include "driver/Exceptions.h"
#include "driver/untDriver.h"
#include "toolkit/Guarded.h"

#include <QCoreApplication>
#include <QPushButton>

namespace {

// Wait before the next cycle when LockPort reported the port as held.
constexpr int LockedWaitMs = 100;
// Wait before the next cycle in every other case, including cycles that printed or failed.
constexpr int AfterUnlockWaitMs = 500;
// Numbered lines printed after the separator in each locked cycle.
constexpr int LockTestLines = 10;

// Unlocks the port whatever ends the printing under the lock.
class PortUnlock final
{
public:
    // Holds the driver by reference, so the driver must outlive this guard.
    explicit PortUnlock(TDriver &driver) : FDriver(driver) {}
    ~PortUnlock()
    {
        // A destructor must not throw; an exception leaving it during stack unwinding would call
        // std::terminate.
        try {
            FDriver.UnlockPort();
        } catch (...) {
            // The next cycle's lock reports a port that stays held.
        }
    }
    // Copying is removed so that one guard gives exactly one UnlockPort call.
    PortUnlock(const PortUnlock &) = delete;
    PortUnlock &operator=(const PortUnlock &) = delete;

private:
    TDriver &FDriver;
};

} // namespace

TfmPrintTest::TfmPrintTest(QWidget *owner)
    : TPage(owner)
{
    setObjectName(QStringLiteral("fmPrintTest"));
    setWindowTitle(tr("Тесты"));
    BuildControlsOrDefer();
}

void TfmPrintTest::BuildControls()
{
    TPageBuilder page(this, TLayoutKind::Vertical);
    // Read-only result labels, each starting at "0" until the first figures arrive.
    const auto result = [](const char *name, const QString &caption) {
        return TFieldRow{.name = name, .kind = TFieldKind::Label, .caption = caption, .value = QStringLiteral("0")};
    };
    TPageBuilder lock = page.addGroup({tr("Печать с блокировкой"), "gbLock"}, TLayoutKind::Vertical);
    // Both stop buttons only set StopFlag; the running loop or the timer handler acts on it.
    lock.addButtons({
        {"btnLockStart", tr("Начать"), nullptr, [this] { btnLockStartClick(); }},
        {"btnLockStop", tr("Прервать"), nullptr, [this] { StopFlag = true; }},
    });
    lock.addRow({.name = "chbStopOnError", .kind = TFieldKind::Check, .caption = tr("Остановка при ошибке")});
    lock.addLayout(TLayoutKind::Form).addRows({
        result("lblCycles", tr("Количество повторов:")),
        result("lblErrors", tr("Количество ошибок:")),
        result("lblCommandsPerSecond", tr("Скорость, команд/c:")),
        result("lblErrorPercent", tr("Процент ошибок:")),
        result("lblTestSeconds", tr("Время теста, секунд:")),
        result("lblCommandMs", tr("Время команды, мс.:")),
    });

    TPageBuilder speed = page.addGroup({tr("Скорость печати"), "gbSpeed"}, TLayoutKind::Vertical);
    speed.addLayout(TLayoutKind::Form).addRow({.name = "sePrintCount", .kind = TFieldKind::Spin, .caption = tr("Количество строк:"),
                                               .value = 1, .minimum = 1, .maximum = 1000000});
    speed.addButtons({
        {"btnPrintSpeed", tr("Тест скорости печати"), nullptr, [this] { btnPrintSpeedClick(); }},
        {"btnSpeedStop", tr("Прервать"), nullptr, [this] { StopFlag = true; }},
    });
    speed.addLayout(TLayoutKind::Form).addRow(result("lblPrintSpeed", tr("Скорость печати, строк/сек:")));

    page.addGroup({tr("Тест печати шрифтов"), "gbFonts"}, TLayoutKind::Vertical)
        .addButtons({{"btnPrintFonts", tr("Тест печати шрифтов"), nullptr, [this] { btnPrintFontsClick(); }}});
    page.addStretch();
    // Stop buttons stay disabled until their test is running.
    FControls.setEnabled("btnLockStop", false);
    FControls.setEnabled("btnSpeedStop", false);

    // Single-shot, so a cycle starts only when the previous lockCycle re-arms the timer; cycles
    // never overlap.
    FLockTimer.setSingleShot(true);
    connect(&FLockTimer, &QTimer::timeout, this, [this] {
        // StopFlag is checked only between cycles, so a stop takes effect after the current cycle
        // and its wait.
        if (StopFlag)
            finishLockTest();
        else
            lockCycle();
    });
}

void TfmPrintTest::btnLockStartClick()
{
    // A second start while the test runs is ignored.
    if (FLockLoop)
        return;
    // The loop object's lifetime marks the test as running until finishLockTest resets it.
    FLockLoop = std::make_unique<TPageLoop>(this, StopFlag, FControls.get<QPushButton>("btnLockStop"));
    FControls.setEnabled("btnLockStart", false);
    // The clock is started once, so the figures cover the whole run rather than one cycle.
    FLockClock.start();
    FCycles = 0;
    FErrors = 0;
    FResult = 0;
    lockCycle();
}

int32_t TfmPrintTest::printLocked(TDriver &d)
{
    // Declared first, so the port is unlocked on every exit, including an exception from any
    // driver call below.
    PortUnlock unlock(d);
    const qint64 processId = QCoreApplication::applicationPid();
    d.put_StringForPrinting(LockTestSeparator);
    int32_t result = d.PrintString();
    d.WaitForPrinting();
    for (int line = 1; line <= LockTestLines; ++line) {
        d.put_StringForPrinting(LockTestLine(line, processId));
        result = d.PrintString();
        d.WaitForPrinting();
        if (result != 0)
            break;
    }
    // The feed and cut results are not checked; only the printing result counts as an error.
    d.put_CutType(true);
    d.FeedDocument();
    d.CutCheck();
    return result;
}

void TfmPrintTest::lockCycle()
{
    int waitMs = AfterUnlockWaitMs;
    const bool ok = runGuarded(
        [&] {
            DriverTransaction transaction;
            TDriver &d = transaction.driver();
            // Counted before the lock attempt, so cycles that found the port busy still count as
            // cycles.
            ++FCycles;
            try {
                FResult = d.LockPort();
            } catch (const Exception &) {
                // A failed lock call keeps the previous result, as a busy port would.
            }
            // After a busy port the result is reset to 0, so the error count below reflects only
            // printing failures.
            if (FResult != 0) {
                // The port is held by another program: try again shortly, no error counted.
                FResult = 0;
                waitMs = LockedWaitMs;
            } else {
                FResult = printLocked(d);
            }
            if (FResult != 0)
                ++FErrors;
        },
        this);
    // When runGuarded reports failure, the test ends instead of scheduling another cycle.
    if (!ok) {
        finishLockTest();
        return;
    }
    const qint64 elapsed = FLockClock.elapsed();
    // In a first cycle that finishes within the same millisecond, no figures are shown and the
    // stop-on-error check is skipped.
    if (elapsed > 0) {
        showLockFigures(LockTestFigures(FCycles, FErrors, elapsed));
        if (FResult != 0 && FControls.isChecked("chbStopOnError")) {
            finishLockTest();
            return;
        }
    }
    FLockTimer.start(waitMs);
}

void TfmPrintTest::finishLockTest()
{
    // The timer is stopped first so that no pending cycle fires after teardown.
    FLockTimer.stop();
    runGuarded([] { Driver().Disconnect(); }, this);
    // Resetting the loop makes lockTestRunning false, which EnableButtons relies on.
    FLockLoop.reset();
    FControls.setEnabled("btnLockStop", false);
    FControls.setEnabled("btnLockStart", true);
}

void TfmPrintTest::btnPrintSpeedClick()
{
    // The count is read before the handler runs; the spin box allows 1 to 1000000.
    const int count = FControls.number("sePrintCount");
    runHandler([&](TDriver &d) {
        TPageLoop loop(this, StopFlag, FControls.get<QPushButton>("btnSpeedStop"));
        // The label is cleared first, so a run that prints nothing shows no old speed.
        FControls.setText("lblPrintSpeed", {});
        loop.keepGoing();
        QElapsedTimer clock;
        clock.start();
        d.put_FontType(1);
        d.put_UseReceiptRibbon(true);
        d.put_UseJournalRibbon(false);
        // The loop ends at the count, on a stop request or at the first nonzero PrintString
        // result.
        for (int i = 1; i <= count && !StopFlag; ++i) {
            d.put_StringForPrinting(PrintSpeedLine(i));
            if (d.PrintString() != 0)
                break;
            // The speed is refreshed after every printed line once at least a millisecond has
            // passed.
            if (const qint64 elapsed = clock.elapsed(); elapsed > 0)
                FControls.setText("lblPrintSpeed", PrintSpeedText(i, elapsed));
            loop.keepGoing();
        }
    });
}

void TfmPrintTest::btnPrintFontsClick()
{
    runHandler([](TDriver &d) {
        d.put_UseReceiptRibbon(true);
        d.put_UseJournalRibbon(false);
        // Font 1 is selected before the first metrics call, whose result supplies get_FontCount.
        d.put_FontType(1);
        Check(d.GetFontMetrics());
        const int32_t fonts = d.get_FontCount();
        // With a font count of 0 nothing is printed.
        for (int32_t font = 1; font <= fonts; ++font) {
            d.put_FontType(font);
            Check(d.GetFontMetrics());
            // The sample width comes from this font's own metrics, so each font gets its own line
            // length.
            const int width = FontTestLineWidth(d.get_PrintWidth(), d.get_CharWidth());
            d.put_StringForPrinting(FontTestTitle(font));
            Check(d.PrintStringWithFont());
            d.put_StringForPrinting(FontTestSample(width));
            Check(d.PrintStringWithFont());
        }
    });
}

void TfmPrintTest::EnableButtons(bool value)
{
    TPage::EnableButtons(value);
    // When buttons are disabled, the base class handles everything; only re-enabling needs the
    // fix-ups below.
    if (!value)
        return;
    // The speed test never runs after a re-enable, but the lock test may still be looping, so its
    // buttons follow lockTestRunning.
    FControls.setEnabled("btnSpeedStop", false);
    FControls.setEnabled("btnLockStop", lockTestRunning());
    FControls.setEnabled("btnLockStart", !lockTestRunning());
}

void TfmPrintTest::showLockFigures(const TLockTestFigures &figures)
{
    FControls.setText("lblCycles", figures.cycles);
    FControls.setText("lblErrors", figures.errors);
    FControls.setText("lblCommandsPerSecond", figures.commandsPerSecond);
    FControls.setText("lblErrorPercent", figures.errorPercent);
    FControls.setText("lblTestSeconds", figures.seconds);
    FControls.setText("lblCommandMs", figures.commandMs);
}
