#include "NotifyThread.h"

#include "core/LogFile.h"
#include "driver/ThreadResources.h"

#include <QCoreApplication>

TNotifyThread::TNotifyThread(TNotifyEvent onExecute, QObject *parent)
    : QThread(parent), FOnExecute(std::move(onExecute))
{
}

TNotifyThread::~TNotifyThread()
{
    Stop();
}

void TNotifyThread::RequestStop()
{
    requestInterruption();
}

bool TNotifyThread::Terminated() const
{
    return isInterruptionRequested();
}

void TNotifyThread::Stop()
{
    RequestStop();
    // A thread cannot wait for itself; the owner's thread waits instead.
    if (QThread::currentThread() == this)
        return;
    wait();
    // Reading our own end flag makes the procedure's writes visible to thread checkers as well.
    [[maybe_unused]] const bool ended = Ended();
}

void TNotifyThread::Queue(std::function<void()> function)
{
    QMetaObject::invokeMethod(this, std::move(function), Qt::QueuedConnection);
}

void TNotifyThread::run()
{
    {
        // What the procedure opened on this thread is closed here, before wait() can return to the owner.
        const ThreadResourcesGuard releaseOnExit;
        execute();
    }
    FProcedureEnded.store(true, std::memory_order_release);
}

void TNotifyThread::execute()
{
    if (!FOnExecute)
        return;
    try {
        FOnExecute(*this);
    } catch (const std::exception &e) {
        FFatalException = std::current_exception();
        emit ExecuteFailed(ExceptionText(e));
    } catch (...) {
        FFatalException = std::current_exception();
        emit ExecuteFailed(QCoreApplication::translate("NotifyThread", "Неизвестная ошибка в рабочем потоке"));
    }
}
