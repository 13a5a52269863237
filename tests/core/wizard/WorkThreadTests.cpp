/*
 * Checks the worker-thread task base. A subclass supplies DoExecute, Execute runs it off the main
 * thread, and the callback given to SetOnCompleted is expected to run once per run on the
 * application's main thread. Separate tests cover a run that succeeds, a run whose work throws,
 * Stop while the worker loops, destroying a running task, and the progress and cancel bookkeeping
 * of TTaskState on its own. Both test subclasses call StopBeforeDestruction in their own
 * destructors, and one test checks that this ends the worker before any subclass member dies.
 * QTest::qWaitFor spins the event loop while it waits, which is how queued completions reach the
 * test.
 */
#include "core/wizard/WorkThread.h"

#include "driver/Exceptions.h"
#include "tests/support/TestEnvironment.h"

#include <QCoreApplication>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>

using namespace wizard;

namespace {

// A task whose work the test decides; it records where its completion ran.
class ScriptedTask final : public TWorkThread
{
public:
    // The work lambda gets the task's state, so each test scripts progress, outcome or stop
    // handling inside the worker.
    explicit ScriptedTask(std::function<void(TTaskState &)> work) : FWork(std::move(work))
    {
        // The completion compares the current thread with the application object's thread; tests
        // read the result only after qWaitFor has seen the completion count change.
        SetOnCompleted([this](TWorkThread &) {
            ++completions;
            completedOnUIThread = QThread::currentThread() == QCoreApplication::instance()->thread();
        });
    }
    // Stops the worker while FWork is still alive, because DoExecute calls FWork on the worker
    // thread.
    ~ScriptedTask() override { StopBeforeDestruction(); }

    // Counted rather than flagged, so a second run or a duplicate completion shows up as a
    // different number.
    int completions = 0;
    bool completedOnUIThread = false;
    // Atomic because the worker thread sets it while the test thread polls it.
    std::atomic<bool> workerStarted{false};

protected:
    // The flag is set before the work, so a test that waits on it knows the worker has really
    // entered DoExecute before it calls Stop.
    void DoExecute() override
    {
        workerStarted = true;
        FWork(State());
    }

private:
    std::function<void(TTaskState &)> FWork;
};

} // namespace

// Start(1) then StepProgress(1) is 1 of 1 item, so Percents must read 100 once the run has
// completed.
TEST(WorkThread, FinishedRunCompletesOnTheUserInterfaceThread)
{
    ScriptedTask task([](TTaskState &state) {
        state.Start(1);
        state.StepProgress(1);
        state.SetSuccessText(QStringLiteral("готово"));
        state.Success();
    });
    task.Execute();
    // Started is expected to be true as soon as Execute returns, before the worker has finished.
    EXPECT_TRUE(task.Started());
    ASSERT_TRUE(QTest::qWaitFor([&] { return task.completions == 1; }, WaitTimeoutMs));
    EXPECT_TRUE(task.completedOnUIThread);
    EXPECT_FALSE(task.Started());
    EXPECT_TRUE(task.State().Succeeded());
    EXPECT_EQ(task.State().Text(), QStringLiteral("готово"));
    EXPECT_EQ(task.State().Percents(), 100);

    // A second run on the same task.
    task.Execute();
    ASSERT_TRUE(QTest::qWaitFor([&] { return task.completions == 2; }, WaitTimeoutMs));
}

// The exception escapes the work after Start; the run must end completed but not succeeded, with
// the generic error text and the exception's message as the failed info.
TEST(WorkThread, ExceptionOfTheWorkFailsTheRunOnTheUserInterfaceThread)
{
    ScriptedTask task([](TTaskState &state) {
        state.Start(1);
        throw Exception(QStringLiteral("Сбой обмена"));
    });
    task.Execute();
    ASSERT_TRUE(QTest::qWaitFor([&] { return task.completions == 1; }, WaitTimeoutMs));
    EXPECT_TRUE(task.completedOnUIThread);
    EXPECT_FALSE(task.State().Succeeded());
    EXPECT_TRUE(task.State().Completed());
    EXPECT_EQ(task.State().Text(), QStringLiteral("Ошибка"));
    EXPECT_EQ(task.State().FailedInfo(), QStringLiteral("Сбой обмена"));
}

// The worker only leaves its loop when it sees the stop flag, so the run can end only through
// Stop.
TEST(WorkThread, StopWhileRunningEndsTheWorkerAndCompletesOnce)
{
    ScriptedTask task([](TTaskState &state) {
        while (!state.StopFlag())
            QThread::msleep(2);
    });
    task.Execute();
    // Waiting for the worker to start makes Stop meet a running loop, not a worker that has not
    // begun yet.
    ASSERT_TRUE(QTest::qWaitFor([&] { return task.workerStarted.load(); }, WaitTimeoutMs));
    task.Stop();
    EXPECT_FALSE(task.Started());
    EXPECT_EQ(task.completions, 1) << "the completion runs while Stop returns";
    EXPECT_FALSE(task.State().Succeeded());
    EXPECT_EQ(task.State().FailedInfo(), QStringLiteral("Операция прервана"));
    // Delivers any completion the worker queued; the count must stay 1, so a run completes only
    // once even when Stop has already completed it.
    QCoreApplication::processEvents();
    EXPECT_EQ(task.completions, 1) << "the queued completion finds the run finished";

    task.Stop(); // nothing runs: a second stop does nothing
    EXPECT_EQ(task.completions, 1);
}

// Stop right after Execute may arrive before the worker enters DoExecute, and Started must still
// be false afterwards; the task is then run again and destroyed mid-run.
TEST(WorkThread, StopRightAfterExecuteAndDestroyingARunningTaskDoNotHang)
{
    auto task = std::make_unique<ScriptedTask>([](TTaskState &state) {
        while (!state.StopFlag())
            QThread::msleep(2);
    });
    task->Execute();
    task->Stop();
    EXPECT_FALSE(task->Started());
    task->Execute();
    ASSERT_TRUE(QTest::qWaitFor([&] { return task->workerStarted.load(); }, WaitTimeoutMs));
    task.reset(); // waits for the worker, which ends at its stop flag
}

namespace {

// Marks, in a flag outside the object, whether the member holding it is still alive.
class LifeMark final
{
public:
    // Sets the caller's flag on construction and clears it on destruction; the flag lives in the
    // test, so it can be read after the object is gone.
    explicit LifeMark(std::atomic<bool> &alive) : FAlive(alive) { FAlive = true; }
    ~LifeMark() { FAlive = false; }
    // Not copyable, so only one mark ever writes to a given flag.
    LifeMark(const LifeMark &) = delete;
    LifeMark &operator=(const LifeMark &) = delete;

private:
    std::atomic<bool> &FAlive;
};

// A task whose worker uses a member of its own after the stop flag, as a real task finishes its step.
class TaskWithMember final : public TWorkThread
{
public:
    // FMember is declared first, so it is built first and the flag is already true before the task
    // can run.
    TaskWithMember(std::atomic<bool> &memberAlive, std::atomic<bool> &memberAliveAtWorkerEnd)
        : FMember(memberAlive), FMemberAlive(memberAlive), FMemberAliveAtWorkerEnd(memberAliveAtWorkerEnd)
    {
    }
    ~TaskWithMember() override { StopBeforeDestruction(); }

    std::atomic<bool> workerStarted{false};

protected:
    // Records the member's liveness only after the stop flag is seen. If the worker were ended
    // only by the base destructor, FMember would already be destroyed and false would be recorded.
    void DoExecute() override
    {
        workerStarted = true;
        while (!State().StopFlag())
            QThread::yieldCurrentThread();
        FMemberAliveAtWorkerEnd = FMemberAlive.load();
    }

private:
    LifeMark FMember;
    std::atomic<bool> &FMemberAlive;
    std::atomic<bool> &FMemberAliveAtWorkerEnd;
};

} // namespace

// reset runs ~TaskWithMember, whose StopBeforeDestruction must join the worker before the members
// are destroyed. Afterwards the member's own flag must read false.
TEST(WorkThread, DestroyingASubclassWhileItsWorkerRunsStopsTheWorkerBeforeAnyMemberDies)
{
    std::atomic<bool> memberAlive{false};
    std::atomic<bool> memberAliveAtWorkerEnd{false};
    auto task = std::make_unique<TaskWithMember>(memberAlive, memberAliveAtWorkerEnd);
    task->Execute();
    ASSERT_TRUE(QTest::qWaitFor([&] { return task->workerStarted.load(); }, WaitTimeoutMs));
    task.reset();
    EXPECT_TRUE(memberAliveAtWorkerEnd.load()) << "the worker outlived a member of its task";
    EXPECT_FALSE(memberAlive.load());
}

// With Start(4), one step is 1/4 = 25 percent, and TimeRemain stays 0 while no item is done.
TEST(TaskState, ProgressAndOutcomes)
{
    TTaskState state;
    state.Start(4);
    EXPECT_TRUE(state.IsRunning());
    EXPECT_EQ(state.Percents(), 0);
    EXPECT_EQ(state.TimeRemain(), 0) << "nothing done, nothing to estimate";
    state.StepProgress(1);
    EXPECT_EQ(state.Percents(), 25);
    // Sets the item count outright rather than adding to it: 3 of 4 gives 75, not (1 + 3) of 4.
    state.UpdateItemNumber(3);
    EXPECT_EQ(state.Percents(), 75);
    EXPECT_NO_THROW(state.CheckStopFlag());

    // UserCancel ends the run and sets both a short text and a longer failed info; after it,
    // CheckStopFlag must throw an Exception carrying the short text.
    state.UserCancel();
    EXPECT_FALSE(state.IsRunning());
    EXPECT_TRUE(state.UserCancelled());
    EXPECT_EQ(state.Text(), QStringLiteral("Операция отменена"));
    EXPECT_EQ(state.FailedInfo(), QStringLiteral("Операция отменена пользователем"));
    try {
        state.CheckStopFlag();
        ADD_FAILURE() << "a stopped run must raise";
    } catch (const Exception &error) {
        EXPECT_EQ(error.message(), QStringLiteral("Операция отменена"));
    }
    // Reset clears the stop flag, so CheckStopFlag passes again.
    state.Reset();
    EXPECT_NO_THROW(state.CheckStopFlag());

    // Start(0) has no steps to divide by; Percents must read 0, and the earlier cancel must not
    // carry over into the new run.
    state.Start(0);
    EXPECT_FALSE(state.UserCancelled());
    EXPECT_TRUE(state.FailedInfo().isEmpty());
    EXPECT_EQ(state.Percents(), 0) << "no steps planned";
}
