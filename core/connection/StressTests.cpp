/*
 * Runs the connection and soak tests on a worker thread, plus helpers that turn counts into
 * figures and pick the status command. TDriverWorker starts one TNotifyThread per run, and each
 * step holds a DriverTransaction only for its own driver call. Both runners update a counts struct
 * under their mutex while the user-interface thread copies it through Counts(). The queued
 * finished signal reaches WorkerEnded on the owner's thread. Unless the worker failed, WorkerEnded
 * calls Disconnect there before emitting Finished. A runner's destructor stops the worker first,
 * because the loop captures this.
 */
#include "core/connection/StressTests.h"

#include "core/LogFile.h"
#include "core/NotifyThread.h"
#include "driver/untDriver.h"

#include <QElapsedTimer>
#include <QRandomGenerator>

TConnectionTestFigures ConnectionTestFigures(const TConnectionTestCounts &counts)
{
    TConnectionTestFigures figures;
    // All figures use integer division except errorPercent. With 2500 ms, 50 commands and 5
    // errors, this gives 2 seconds, 20 commands per second, 50 ms per command and 10 percent.
    figures.seconds = counts.elapsedMs / 1000;
    if (counts.elapsedMs > 0)
        figures.commandsPerSecond = counts.repCount * 1000 / counts.elapsedMs;
    if (counts.repCount > 0) {
        figures.errorPercent = static_cast<double>(counts.errCount) * 100.0 / static_cast<double>(counts.repCount);
        figures.msPerCommand = counts.elapsedMs / counts.repCount;
    }
    return figures;
}

TStatusQuery StatusQueryOf(bool checkFM, bool useShortStatus)
{
    if (checkFM)
        return TStatusQuery::FNStatus;
    return useShortStatus ? TStatusQuery::ShortStatus : TStatusQuery::DeviceMetrics;
}

int32_t RunStatusQuery(TDriver &driver, TStatusQuery query)
{
    // DeviceMetrics breaks out to the call after the switch, and any value outside the enum ends
    // up there too.
    switch (query) {
    case TStatusQuery::FNStatus: return driver.FNGetStatus();
    case TStatusQuery::ShortStatus: return driver.GetShortECRStatus();
    case TStatusQuery::DeviceMetrics: break;
    }
    return driver.GetDeviceMetrics();
}

int64_t TimePrinting(TDriver &driver, const QString &line, int lineCount)
{
    driver.put_StringForPrinting(line);
    // The timer starts after the line is set, so only printing and the cut are timed. A nonzero
    // PrintString result ends the loop early, but the cut still runs.
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < lineCount; ++i)
        if (driver.PrintString() != 0)
            break;
    driver.put_CutType(true);
    driver.CutCheck();
    return timer.elapsed();
}

QString RandomTestLine(QRandomGenerator &random)
{
    constexpr int MaxLength = 40;
    constexpr char16_t FirstCharacter = u'А';
    constexpr int CharacterCount = 20;
    // bounded(40) gives 0 to 39. The offset bounded(20) spans 20 consecutive code points starting
    // at FirstCharacter.
    const int length = static_cast<int>(random.bounded(MaxLength));
    QString line;
    line.reserve(length);
    for (int i = 0; i < length; ++i)
        line.append(QChar(static_cast<char16_t>(FirstCharacter + random.bounded(CharacterCount))));
    return line;
}

// ------------------------------------------------------------------------------ the worker

TDriverWorker::TDriverWorker(QObject *parent)
    : QObject(parent)
{
}

TDriverWorker::~TDriverWorker()
{
    StopAndWait();
}

void TDriverWorker::StopAndWait()
{
    FStopFlag = true;
    if (FThread)
        FThread->Stop();
}

bool TDriverWorker::StartLoop(std::function<void()> loop)
{
    if (FRunning)
        return false;
    // Destroying the previous thread object runs its Stop(), which waits for it, before the new
    // one replaces it.
    FThread.reset();
    FStopFlag = false;
    // Set before start() so Running() is true at once; a second StartLoop returns false until
    // WorkerEnded clears it.
    FRunning = true;
    FThread = std::make_unique<TNotifyThread>([loop = std::move(loop)](TNotifyThread &) { loop(); });
    // Both connections are queued, so Failed and WorkerEnded run on this object's thread. finished
    // comes after run() has set the end flag, so Ended() is already true by the time WorkerEnded
    // runs.
    connect(FThread.get(), &TNotifyThread::ExecuteFailed, this, &TDriverWorker::Failed, Qt::QueuedConnection);
    connect(FThread.get(), &QThread::finished, this, &TDriverWorker::WorkerEnded, Qt::QueuedConnection);
    FThread->start();
    return true;
}

int32_t TDriverWorker::Step(const std::function<int32_t(TDriver &)> &step)
{
    // The transaction lives only for this one call, so the user-interface thread can take the
    // driver between steps.
    const DriverTransaction transaction;
    return step(transaction.driver());
}

void TDriverWorker::WorkerEnded()
{
    // A late signal of an earlier run is not this run's end.
    if (!FThread || !FThread->Ended())
        return;
    // Cleared before Disconnect so Running() is false even if Disconnect throws.
    FRunning = false;
    // A worker that failed has had its error shown; the driver that failed it is not asked again.
    if (FThread->FatalException()) {
        emit Finished();
        return;
    }
    try {
        const DriverTransaction transaction;
        // Runs on the owner's thread after the worker has ended, so it never overlaps a step.
        transaction.driver().Disconnect();
    } catch (const std::exception &e) {
        // This runs from the event loop: the error is reported like the worker's own, never thrown on.
        emit Failed(ExceptionText(e));
    }
    emit Finished();
}

// ------------------------------------------------------------------------------ connection test

bool TConnectionTestRunner::Start(bool checkFM, bool useShortStatus, bool stopOnError)
{
    if (Running())
        return false;
    {
        const std::lock_guard lock(FCountsMutex);
        // Reset before the worker starts, so the first Counts() of the run shows zeros.
        FCounts = {};
    }
    FUseShortStatus = useShortStatus;
    // The loop captures this; ~TConnectionTestRunner stops and waits before FCounts and the mutex
    // go away.
    return StartLoop([this, checkFM, stopOnError] { Execute(checkFM, stopOnError); });
}

TConnectionTestCounts TConnectionTestRunner::Counts() const
{
    const std::lock_guard lock(FCountsMutex);
    return FCounts;
}

void TConnectionTestRunner::Execute(bool checkFM, bool stopOnError)
{
    QElapsedTimer timer;
    timer.start();
    while (!StopRequested()) {
        // Re-derived on every pass, so SetUseShortStatus changes the next command; checkFM was
        // fixed at Start.
        const TStatusQuery query = StatusQueryOf(checkFM, FUseShortStatus);
        const int32_t result = Step([query](TDriver &driver) { return RunStatusQuery(driver, query); });
        {
            const std::lock_guard lock(FCountsMutex);
            // All four fields change under one lock, so a Counts() copy never mixes two commands.
            // resultCode holds the last result, and elapsedMs counts from the start of the loop.
            ++FCounts.repCount;
            FCounts.errCount += result != 0 ? 1 : 0;
            FCounts.resultCode = result;
            FCounts.elapsedMs = timer.elapsed();
        }
        // The failing command has already been counted when the test ends.
        if (result != 0 && stopOnError)
            return;
    }
}

// ------------------------------------------------------------------------------ soak test

bool TSoakTestRunner::Start(int64_t totalCount, bool stopOnError)
{
    if (Running())
        return false;
    {
        const std::lock_guard lock(FCountsMutex);
        FCounts = {};
    }
    return StartLoop([this, totalCount, stopOnError] { Execute(totalCount, stopOnError); });
}

TSoakTestCounts TSoakTestRunner::Counts() const
{
    const std::lock_guard lock(FCountsMutex);
    return FCounts;
}

void TSoakTestRunner::Execute(int64_t totalCount, bool stopOnError)
{
    // A generator of this worker's own, seeded from the global one and used only on this thread.
    QRandomGenerator random(QRandomGenerator::global()->generate());
    while (!StopRequested()) {
        int64_t cycle = 0;
        {
            const std::lock_guard lock(FCountsMutex);
            // The cycle is counted before it runs, so a stop in mid-cycle still counts it. With
            // totalCount 3, the test returns after cycle 3; 0 never matches, so it runs until
            // stopped.
            cycle = ++FCounts.repCount;
        }
        if (!RunCycle(stopOnError, random) || cycle == totalCount)
            return;
    }
}

bool TSoakTestRunner::RunCycle(bool stopOnError, QRandomGenerator &random)
{
    // Without stopOnError, failures are only counted by RecordedStep and the cycle carries on.
    const auto failed = [stopOnError](int32_t result) { return result != 0 && stopOnError; };
    for (int i = 0; i < LinesPerCycle && !StopRequested(); ++i) {
        const QString line = RandomTestLine(random);
        const int32_t result = RecordedStep([&line](TDriver &driver) {
            driver.put_StringForPrinting(line);
            return driver.PrintString();
        });
        // Leaves the line loop only; the cut below still runs.
        if (failed(result))
            break;
        // The wait's result is neither recorded nor checked, since it goes through Step rather
        // than RecordedStep.
        Step([](TDriver &driver) { return driver.WaitForPrinting(); });
    }
    const int32_t cut = RecordedStep([](TDriver &driver) {
        driver.put_CutType(true);
        return driver.CutCheck();
    });
    if (failed(cut))
        return false;
    Step([](TDriver &driver) { return driver.WaitForPrinting(); });
    // Sixteen registers, 193 to 208. A failure ends the register loop, but the receipt is still
    // opened.
    for (int32_t number = FirstRegister; number <= LastRegister && !StopRequested(); ++number) {
        const int32_t result = RecordedStep([number](TDriver &driver) {
            driver.put_RegisterNumber(number);
            return driver.GetCashReg();
        });
        if (failed(result))
            break;
    }
    const int32_t opened = RecordedStep([](TDriver &driver) {
        driver.put_CheckType(0);
        return driver.OpenCheck();
    });
    // Stopped here, the receipt stays open, as it would on the device.
    if (failed(opened) || StopRequested())
        return false;
    // A failed cancel ends the test when stopOnError is set.
    return !failed(RecordedStep([](TDriver &driver) { return driver.CancelCheck(); }));
}

int32_t TSoakTestRunner::RecordedStep(const std::function<int32_t(TDriver &)> &step)
{
    return Step([this, &step](TDriver &driver) {
        const int32_t result = step(driver);
        // Read inside the same transaction as the step, so the description belongs to this result.
        // The driver call stays outside the mutex.
        const QString description = result != 0 ? driver.get_ResultCodeDescription() : QString();
        const std::lock_guard lock(FCountsMutex);
        // Every recorded step sets resultCode, even a successful one, while resultDescription
        // keeps the text of the last failure.
        FCounts.resultCode = result;
        if (result != 0) {
            FCounts.resultDescription = description;
            ++FCounts.errCount;
        }
        return result;
    });
}
