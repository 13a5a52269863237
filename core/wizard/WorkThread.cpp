#include "core/wizard/WorkThread.h"

#include "core/NotifyThread.h"
#include "driver/Exceptions.h"

namespace wizard {

namespace {

QString FailureText(const std::exception_ptr &failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const Exception &error) {
        return error.message();
    } catch (const std::exception &error) {
        return QString::fromLocal8Bit(error.what());
    } catch (...) {
        return QStringLiteral("Неизвестная ошибка");
    }
}

} // namespace

TWorkThread::TWorkThread(QString name, QObject *parent) : QObject(parent), FName(std::move(name)) {}

TWorkThread::~TWorkThread()
{
    Q_ASSERT_X(!FThread || FThread->Ended(), "~TWorkThread", "a subclass destructor must stop its worker");
    // Only a subclass that forgot to stop gets here with a running worker; better late than never.
    StopBeforeDestruction();
    FThread.reset();
}

void TWorkThread::StopBeforeDestruction()
{
    // The owner is going away: its completion handler must not run any more.
    FOnCompleted = {};
    Stop();
}

void TWorkThread::Execute()
{
    FThread.reset();
    // Started is set here, not by the worker, so that a Stop right after Execute finds the run.
    FStarted = true;
    const int run = ++FRun;
    FThread = std::make_unique<TNotifyThread>([this](TNotifyThread &) { DoExecute(); });
    connect(FThread.get(), &QThread::finished, this, [this, run] { Completed(run); }, Qt::QueuedConnection);
    FThread->start();
}

void TWorkThread::Stop()
{
    if (!FStarted)
        return;
    FState.Stop(QStringLiteral("Операция прервана"), false);
    Cancel();
    if (FThread)
        FThread->Stop();
    Completed(FRun);
}

void TWorkThread::Cancel()
{
    FState.SetText(QStringLiteral("Операция отменяется..."));
    if (FThread)
        FThread->wait();
}

void TWorkThread::Completed(int run)
{
    if (run != FRun || !FStarted || !FThread || !FThread->Ended())
        return;
    FStarted = false;
    if (const std::exception_ptr failure = FThread->FatalException())
        FState.Fail(FailureText(failure));
    if (FOnCompleted)
        FOnCompleted(*this);
}

} // namespace wizard
