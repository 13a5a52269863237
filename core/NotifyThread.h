#pragma once

#include <QString>
#include <QThread>

#include <atomic>
#include <exception>
#include <functional>

// Runs one procedure of a page on a thread of its own. The procedure polls Terminated(); it reaches the
// user-interface thread only through Queue() or queued signals, never by blocking on it, so stopping the
// thread from that thread cannot deadlock. An exception that ends the procedure is kept and reported
// through the queued ExecuteFailed signal. The thread's driver resources are released before run() returns.
// Destroying the object stops the thread and waits for it.
class TNotifyThread final : public QThread
{
    Q_OBJECT

public:
    using TNotifyEvent = std::function<void(TNotifyThread &sender)>;

    // Created not started; the creator starts it with start() and owns it.
    explicit TNotifyThread(TNotifyEvent onExecute, QObject *parent = nullptr);
    ~TNotifyThread() override;

    // Asks the procedure to stop; it ends at its next poll of Terminated().
    void RequestStop();
    bool Terminated() const;
    // RequestStop, then wait until the procedure has ended.
    void Stop();
    // The procedure has ended, and what it wrote is visible to the caller. Qt's own end-of-thread signalling
    // happens inside Qt, where thread checkers cannot see it; this flag is ours.
    bool Ended() const { return FProcedureEnded.load(std::memory_order_acquire); }

    // Runs the function on the thread that owns this object (the user-interface thread) without waiting
    // for it; dropped if the object is destroyed before it runs.
    void Queue(std::function<void()> function);

    // The exception that ended the procedure; null while it runs or when it ended normally.
    std::exception_ptr FatalException() const { return Ended() ? FFatalException : nullptr; }

signals:
    // Emitted from the worker; connections to objects of the user-interface thread are queued.
    void ExecuteFailed(const QString &message);

protected:
    void run() override;

private:
    void execute();

    TNotifyEvent FOnExecute;
    std::exception_ptr FFatalException;
    std::atomic<bool> FProcedureEnded{false};
};
