#pragma once

#include <QObject>
#include <QString>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>

class QRandomGenerator;
class TDriver;
class TNotifyThread;

// ------------------------------------------------------------------------------ connection test

// What the connection test has counted so far; one consistent copy.
struct TConnectionTestCounts
{
    int64_t repCount = 0;
    int64_t errCount = 0;
    int64_t elapsedMs = 0;
    int32_t resultCode = 0;
};

// The figures its labels show.
struct TConnectionTestFigures
{
    int64_t commandsPerSecond = 0;
    double errorPercent = 0;
    int64_t seconds = 0;
    int64_t msPerCommand = 0;
};

// Before the first command or the first millisecond there is nothing to divide by: those figures are 0.
TConnectionTestFigures ConnectionTestFigures(const TConnectionTestCounts &counts);

// The status command the test repeats: the FN's status wins over the short one, the device metrics are last.
enum class TStatusQuery { FNStatus, ShortStatus, DeviceMetrics };
TStatusQuery StatusQueryOf(bool checkFM, bool useShortStatus);
int32_t RunStatusQuery(TDriver &driver, TStatusQuery query);

// Prints the line up to lineCount times, stopping at the first failure, then cuts whatever happened;
// returns the milliseconds it all took.
int64_t TimePrinting(TDriver &driver, const QString &line, int lineCount);

// A line of 0 to 39 characters, each drawn from the twenty Cyrillic capitals А to У (bytes C0h to D3h of the
// Windows Cyrillic code page), which the register can print.
QString RandomTestLine(QRandomGenerator &random);

// Runs one loop of driver calls on a worker thread. The loop takes the driver's transaction for one step
// at a time, so the user interface waits at most one step. Finished is delivered on the owner's thread after
// the worker has ended, once the driver's Disconnect has been called there; a worker still running when the
// object is destroyed is stopped and waited for (its Finished is dropped). Each runner stops its worker in
// its own destructor, before the members the loop uses are gone.
class TDriverWorker : public QObject
{
    Q_OBJECT
public:
    explicit TDriverWorker(QObject *parent = nullptr);
    ~TDriverWorker() override;

    // The worker ends at its next check, after the driver call under way.
    void RequestStop() { FStopFlag = true; }
    bool Running() const { return FRunning; }

signals:
    void Finished();
    // An error of the program's own (no driver object, a failed dispatch) that ended the worker.
    void Failed(const QString &message);

protected:
    // Starts the loop on a new worker; nothing when one is running.
    bool StartLoop(std::function<void()> loop);
    bool StopRequested() const { return FStopFlag; }
    // Runs one step under the driver's transaction and returns its result.
    static int32_t Step(const std::function<int32_t(TDriver &)> &step);
    // Stops the worker and waits for it; the worker never waits for this thread, so this cannot deadlock.
    void StopAndWait();

private:
    void WorkerEnded();

    std::unique_ptr<TNotifyThread> FThread;
    std::atomic_bool FStopFlag = false;
    bool FRunning = false;
};

// Repeats a status command as fast as the link allows and counts the failures.
class TConnectionTestRunner final : public TDriverWorker
{
    Q_OBJECT
public:
    using TDriverWorker::TDriverWorker;
    ~TConnectionTestRunner() override { StopAndWait(); }

    // The FN status stays fixed for the run; the short status may change while it runs.
    bool Start(bool checkFM, bool useShortStatus, bool stopOnError);
    void SetUseShortStatus(bool value) { FUseShortStatus = value; }
    TConnectionTestCounts Counts() const;

private:
    void Execute(bool checkFM, bool stopOnError);

    std::atomic_bool FUseShortStatus = false;
    mutable std::mutex FCountsMutex;
    TConnectionTestCounts FCounts;
};

// ------------------------------------------------------------------------------ soak test

struct TSoakTestCounts
{
    int64_t repCount = 0;
    int64_t errCount = 0;
    int32_t resultCode = 0;
    QString resultDescription;
};

// Cycles of ten random lines, a cut, the cash registers 193 to 208, and a receipt opened and cancelled.
class TSoakTestRunner final : public TDriverWorker
{
    Q_OBJECT
public:
    static constexpr int LinesPerCycle = 10;
    static constexpr int32_t FirstRegister = 193;
    static constexpr int32_t LastRegister = 208;

    using TDriverWorker::TDriverWorker;
    ~TSoakTestRunner() override { StopAndWait(); }

    // A total that the cycle count never equals (0 or less) runs until stopped.
    bool Start(int64_t totalCount, bool stopOnError);
    TSoakTestCounts Counts() const;

private:
    void Execute(int64_t totalCount, bool stopOnError);
    // The cycle; false when the test ends in it.
    bool RunCycle(bool stopOnError, QRandomGenerator &random);
    // The step's result becomes the last result; a failure is counted with the driver's description.
    int32_t RecordedStep(const std::function<int32_t(TDriver &)> &step);

    mutable std::mutex FCountsMutex;
    TSoakTestCounts FCounts;
};
