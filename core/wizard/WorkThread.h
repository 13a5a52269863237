#pragma once

#include "core/wizard/TaskState.h"

#include <QObject>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>

class TNotifyThread;

namespace wizard {

// A background task of a page: runs DoExecute on a worker thread and reports its end on the thread that
// owns the task (the user-interface thread) through a queued signal. The worker never touches a widget
// and never waits for the user-interface thread, so Stop may wait for it without locking up.
class TWorkThread : public QObject
{
    Q_OBJECT

public:
    using TCompletedEvent = std::function<void(TWorkThread &sender)>;

    explicit TWorkThread(QString name = {}, QObject *parent = nullptr);
    // The worker must already be stopped: DoExecute uses the subclass, whose members are gone by now.
    ~TWorkThread() override;

    QString Name() const { return FName; }
    bool Started() const { return FStarted; }
    TTaskState &State() { return FState; }
    const TTaskState &State() const { return FState; }
    void SetOnCompleted(TCompletedEvent onCompleted) { FOnCompleted = std::move(onCompleted); }

    // Starts a run; waits for the worker of the previous run first.
    virtual void Execute();
    // Marks the run stopped, cancels it and waits for the worker; the completion step then runs at once.
    void Stop();
    virtual void Cancel();

protected:
    // The work, on the worker thread; an exception it raises fails the run with its message.
    virtual void DoExecute() {}
    // Called first thing by the destructor of each final subclass: stops a running worker and waits for
    // it, without running the completion handler of an owner that is going away.
    void StopBeforeDestruction();

private:
    // Runs on the owner's thread once the worker of the given run has ended; later calls do nothing.
    void Completed(int run);

    std::atomic<bool> FStarted{false};
    std::unique_ptr<TNotifyThread> FThread;
    TCompletedEvent FOnCompleted;
    TTaskState FState;
    QString FName;
    int FRun = 0;
};

} // namespace wizard
