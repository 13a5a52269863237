/*
 * Covers the connection-test and soak-test pages and the figure helpers they use. Pure helpers
 * (ConnectionTestFigures, StatusQueryOf, RandomTestLine) are checked directly. The pages run their
 * loop in a TDriverWorker reached through Runner(); its Counts() can be read while it runs, and it
 * emits Finished when the loop ends. Tests click Start, wait with QTest::qWaitFor for a count or
 * for Finished, and then check the recorded calls, the labels or the emulated register. Fault
 * injection, latency and freeing the driver mid-run check how a running loop stops, counts errors
 * and goes on.
 */
#include "core/connection/StressTests.h"
#include "driver/Exceptions.h"
#include "driver/ZelfaFactory.h"
#include "driver/untDriver.h"
#include "pages/connection/fmuConnectionTest.h"
#include "pages/connection/fmuTest.h"
#include "tests/support/NamedControls.h"
#include "tests/support/PageFixture.h"
#include "tests/support/TestEnvironment.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QRandomGenerator>
#include <QCheckBox>
#include <QTest>

#include <gtest/gtest.h>

#include <chrono>

namespace {

// One row of the table: the raw counts fed in and the figures expected back.
struct FiguresCase
{
    TConnectionTestCounts counts;
    TConnectionTestFigures expected;
};

TEST(ConnectionTestFigures, AreWholeAnd64BitAndNeverDivideByZero)
{
    // Only repCount is named here. Worked row {1000, 3, 2500}: 1000 commands in 2500 ms gives 400
    // per second, 3 errors in 1000 gives 0.3 percent, whole seconds are 2 and ms per command is 2
    // (2500 / 1000, truncated). The last row needs 64-bit arithmetic: 5e9 commands over 1e10 ms
    // gives 500 per second and 1e7 seconds. A zero count or zero time gives 0 instead of dividing
    // by it.
    const FiguresCase cases[] = {
        {{0, 0, 0, 0}, {0, 0, 0, 0}},
        {{5, 1, 0, 0}, {0, 20, 0, 0}},       // the first millisecond has not passed
        {{0, 0, 900, 0}, {0, 0, 0, 0}},      // a tick before the first command
        {{1000, 3, 2500, 0}, {400, 0.3, 2, 2}},
        {{3, 3, 1, 0}, {3000, 100, 0, 0}},
        {{5'000'000'000LL, 1, 10'000'000'000LL, 0}, {500, 2e-8, 10'000'000, 2}},
    };
    // The repCount is streamed with each failure so that the failing row can be told apart.
    for (const FiguresCase &c : cases) {
        const TConnectionTestFigures figures = ConnectionTestFigures(c.counts);
        EXPECT_EQ(figures.commandsPerSecond, c.expected.commandsPerSecond) << c.counts.repCount;
        EXPECT_DOUBLE_EQ(figures.errorPercent, c.expected.errorPercent) << c.counts.repCount;
        EXPECT_EQ(figures.seconds, c.expected.seconds) << c.counts.repCount;
        EXPECT_EQ(figures.msPerCommand, c.expected.msPerCommand) << c.counts.repCount;
    }
}

// FNStatus is chosen whenever the first flag is set, whatever the second says. With neither flag
// set, DeviceMetrics is chosen.
TEST(ConnectionTestCommand, FNStatusWinsThenTheShortStatus)
{
    EXPECT_EQ(StatusQueryOf(true, true), TStatusQuery::FNStatus);
    EXPECT_EQ(StatusQueryOf(true, false), TStatusQuery::FNStatus);
    EXPECT_EQ(StatusQueryOf(false, true), TStatusQuery::ShortStatus);
    EXPECT_EQ(StatusQueryOf(false, false), TStatusQuery::DeviceMetrics);
}

// A fixed seed makes the 500 draws repeatable, so the longest line, 39, is an exact expectation.
// Every character must lie between 'А' and 'У'.
TEST(RandomTestLine, IsShortAndDrawnFromTwentyCharacters)
{
    QRandomGenerator random(7);
    qsizetype longest = 0;
    for (int i = 0; i < 500; ++i) {
        const QString line = RandomTestLine(random);
        longest = std::max(longest, line.size());
        for (QChar c : line)
            ASSERT_TRUE(c >= QChar(u'А') && c <= QChar(u'У')) << int(c.unicode());
    }
    EXPECT_EQ(longest, 39);
}

// The first PrintString is scripted to fail with 0x50. The page must still cut with CutType set,
// make no further call, and put a whole number of milliseconds in edtTime.
TEST_F(DriverPageTest, PrintTimingCutsAndReportsAfterAFailingFirstLine)
{
    control->scriptResults(QStringLiteral("PrintString"), {0x50});
    TfmConnectionTest page;
    Click(page, "btnTestConnect");
    EXPECT_EQ(control->putsAndCalls(),
              (QStringList{QStringLiteral("put StringForPrinting=Строка для печати"), QStringLiteral("call PrintString"),
                           QStringLiteral("put CutType=true"), QStringLiteral("call CutCheck")}));
    bool isNumber = false;
    Named<QLineEdit>(page, "edtTime").text().toLongLong(&isNumber);
    EXPECT_TRUE(isNumber);
}

// With stop-on-error on, the second PrintString failing does not end the run, but the OpenCheck
// failure (0x4A, shown as 74) does. Both count, so there are 2 errors and 1 repetition. The run
// always ends with Disconnect.
TEST_F(DriverPageTest, SoakStopOnErrorGoesOnAfterAPrintErrorAndEndsAtAFailingOpen)
{
    control->scriptResults(QStringLiteral("PrintString"), {0, 0x50});
    control->scriptResults(QStringLiteral("OpenCheck"), {0x4A});
    control->setValue(QStringLiteral("ResultCodeDescription"), QStringLiteral("Чек открыт"));
    TfmTest page;
    Named<QLineEdit>(page, "edtCount").setText(QStringLiteral("5"));
    Named<QCheckBox>(page, "chkStopOnError").setChecked(true);
    bool finished = false;
    QObject::connect(&page.Runner(), &TDriverWorker::Finished, &page, [&finished] { finished = true; });
    Click(page, "btnStart");
    ASSERT_TRUE(QTest::qWaitFor([&finished] { return finished; }, WaitTimeoutMs));

    QStringList calls;
    for (const QString &entry : control->putsAndCalls())
        if (entry.startsWith(QStringLiteral("call ")))
            calls.append(entry.mid(5));
    QStringList expected{QStringLiteral("PrintString"), QStringLiteral("WaitForPrinting"), QStringLiteral("PrintString"),
                         QStringLiteral("CutCheck"), QStringLiteral("WaitForPrinting")};
    // The cycle reads GetCashReg 16 times between the print part and OpenCheck.
    for (int i = 0; i < 16; ++i)
        expected.append(QStringLiteral("GetCashReg"));
    expected << QStringLiteral("OpenCheck") << QStringLiteral("Disconnect");
    EXPECT_EQ(calls, expected);
    EXPECT_EQ(Named<QLabel>(page, "lblErrorCount").text(), QStringLiteral("2"));
    EXPECT_EQ(Named<QLabel>(page, "lblRepCount").text(), QStringLiteral("1"));
    EXPECT_EQ(Named<QLabel>(page, "lblError").text(), QStringLiteral("Ошибка: 74, Чек открыт"));
    EXPECT_TRUE(Named(page, "btnStart").isEnabled());
    EXPECT_FALSE(Named(page, "btnStop").isEnabled());
}

TEST_F(DriverPageTest, AWorkerThatCannotCreateTheDriverShowsTheErrorOnceAndEnds)
{
    // The maker throws while the worker creates its driver. The page must show exactly one error
    // carrying the message, end the run and re-enable Start.
    ZelfaFactory::setBuiltInControlMaker([]() -> std::shared_ptr<IZelfa50> { throw Exception(QStringLiteral("нет драйвера")); });
    TfmTest page;
    bool finished = false;
    QObject::connect(&page.Runner(), &TDriverWorker::Finished, &page, [&finished] { finished = true; });
    Click(page, "btnStart");
    ASSERT_TRUE(QTest::qWaitFor([&finished] { return finished; }, WaitTimeoutMs));
    ASSERT_EQ(prompts.errors().size(), 1);
    EXPECT_TRUE(prompts.errors().first().contains(QStringLiteral("нет драйвера"))) << prompts.errors().first().toStdString();
    EXPECT_TRUE(Named(page, "btnStart").isEnabled());
}

class EmulatedStress : public DriverPageTest
{
protected:
    EmulatedStress() : DriverPageTest(TestRegister::Emulated) {}
};

// A count of 0 runs until stopped. The 2 ms latency keeps the loop slow enough for Stop to land in
// the middle of a cycle.
TEST_F(EmulatedStress, SoakTestStoppedMidwayEndsCleanlyAndDisconnects)
{
    ASSERT_EQ(registerFiscalStorage(Driver()), 0) << "receipts need a registered storage";
    device->setLatency(std::chrono::milliseconds(2));
    TfmTest page;
    Named<QLineEdit>(page, "edtCount").setText(QStringLiteral("0"));
    bool finished = false;
    QObject::connect(&page.Runner(), &TDriverWorker::Finished, &page, [&finished] { finished = true; });
    Click(page, "btnStart");
    ASSERT_TRUE(QTest::qWaitFor([&page] { return page.Runner().Counts().repCount >= 2; }, WaitTimeoutMs)) << "a count of 0 never ends";
    Click(page, "btnStop");
    ASSERT_TRUE(QTest::qWaitFor([&finished] { return finished; }, WaitTimeoutMs));

    const TSoakTestCounts counts = page.Runner().Counts();
    EXPECT_EQ(counts.errCount, 0);
    EXPECT_EQ(Named<QLabel>(page, "lblRepCount").text(), QString::number(counts.repCount));
    EXPECT_FALSE(Driver().get_Connected()) << "the test ends with Disconnect";
    // Each cycle that was begun, including the one cut short, prints a cut line on the tape, so
    // the tape holds at least repCount of them.
    EXPECT_GE(tape().filter(QStringLiteral("отрезка")).size(), counts.repCount) << "every cycle begun cuts";
    EXPECT_TRUE(Named(page, "btnStart").isEnabled());
}

// The storage is registered and a shift opened first. The same page then runs 100 cycles twice,
// once with stop-on-error off and once on. Finished is reset before each run so that each wait
// covers its own run.
TEST_F(EmulatedStress, SoakRunOnARegisterWithAShiftOpenCountsNoErrorsWithStopOnErrorOffAndOn)
{
    ASSERT_EQ(registerFiscalStorage(Driver()), 0);
    ASSERT_EQ(Driver().OpenSession(), 0);
    TfmTest page;
    bool finished = false;
    QObject::connect(&page.Runner(), &TDriverWorker::Finished, &page, [&finished] { finished = true; });
    for (const bool stopOnError : {false, true}) {
        SCOPED_TRACE(stopOnError ? "stop on error" : "go on after errors");
        finished = false;
        Named<QLineEdit>(page, "edtCount").setText(QStringLiteral("100"));
        Named<QCheckBox>(page, "chkStopOnError").setChecked(stopOnError);
        Click(page, "btnStart");
        ASSERT_TRUE(QTest::qWaitFor([&finished] { return finished; }, WaitTimeoutMs));
        const TSoakTestCounts counts = page.Runner().Counts();
        EXPECT_EQ(counts.repCount, 100);
        EXPECT_EQ(counts.errCount, 0) << counts.resultCode << " " << counts.resultDescription.toStdString();
        EXPECT_EQ(Named<QLabel>(page, "lblErrorCount").text(), QStringLiteral("0"));
        EXPECT_TRUE(Named<QLabel>(page, "lblError").text().isEmpty());
    }
}

// Every third GetDeviceMetrics fails with 0x50. For example, after 9 commands there are exactly 3
// errors, whenever Stop arrives.
TEST_F(EmulatedStress, ConnectionTestCountsInjectedFaultsAndStopsOnOne)
{
    device->injectFaults(ZelfaOperation::GetDeviceMetrics, 0x50, 3);
    TfmConnectionTest page;
    bool finished = false;
    QObject::connect(&page.Runner(), &TDriverWorker::Finished, &page, [&finished] { finished = true; });
    Click(page, "btnStart");
    ASSERT_TRUE(QTest::qWaitFor([&page] { return page.Runner().Counts().errCount >= 3; }, WaitTimeoutMs));
    Click(page, "btnStop");
    ASSERT_TRUE(QTest::qWaitFor([&finished] { return finished; }, WaitTimeoutMs));
    TConnectionTestCounts counts = page.Runner().Counts();
    EXPECT_EQ(counts.errCount, counts.repCount / 3) << "every third command fails";

    // Faults are injected again for the second run. With the box checked, the third command fails
    // and ends the test at 3 repetitions and 1 error, keeping 0x50 as the result.
    finished = false;
    device->injectFaults(ZelfaOperation::GetDeviceMetrics, 0x50, 3);
    Named<QCheckBox>(page, "chbStopOnError").setChecked(true);
    Click(page, "btnStart");
    ASSERT_TRUE(QTest::qWaitFor([&finished] { return finished; }, WaitTimeoutMs));
    counts = page.Runner().Counts();
    EXPECT_EQ(counts.repCount, 3) << "the first failure ends the test";
    EXPECT_EQ(counts.errCount, 1);
    EXPECT_EQ(counts.resultCode, 0x50);
}

// FreeDriver succeeds while the worker is mid-run. The worker then carries on with a newly created
// driver for more than 5 further cycles without an error.
TEST_F(EmulatedStress, FreeingTheDriverWhileATestRunsWaitsForOneStepAndTheTestGoesOnWithANewOne)
{
    TfmConnectionTest page;
    bool finished = false;
    QObject::connect(&page.Runner(), &TDriverWorker::Finished, &page, [&finished] { finished = true; });
    Click(page, "btnStart");
    ASSERT_TRUE(QTest::qWaitFor([&page] { return page.Runner().Counts().repCount >= 5; }, WaitTimeoutMs));
    ASSERT_TRUE(FreeDriver());
    const int64_t atRelease = page.Runner().Counts().repCount;
    ASSERT_TRUE(QTest::qWaitFor([&page, atRelease] { return page.Runner().Counts().repCount > atRelease + 5; }, WaitTimeoutMs));
    EXPECT_EQ(page.Runner().Counts().errCount, 0);
    Click(page, "btnStop");
    ASSERT_TRUE(QTest::qWaitFor([&finished] { return finished; }, WaitTimeoutMs));
}

// Destroying the page stops its worker. After the events are processed, the fixture's driver is
// free again, so FreeDriver returns true rather than blocking.
TEST_F(EmulatedStress, DestroyingAPageWithARunningTestStopsItWithoutDeadlock)
{
    device->setLatency(std::chrono::milliseconds(1));
    auto page = std::make_unique<TfmTest>();
    Named<QLineEdit>(*page, "edtCount").setText(QStringLiteral("0"));
    Click(*page, "btnStart");
    ASSERT_TRUE(QTest::qWaitFor([&page] { return page->Runner().Counts().repCount >= 1; }, WaitTimeoutMs));
    page.reset();
    QCoreApplication::processEvents();
    EXPECT_TRUE(FreeDriver()) << "no transaction is left behind";
}

} // namespace
