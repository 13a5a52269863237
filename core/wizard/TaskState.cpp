/*
 * Tracks the progress of one run of a background task. Start resets every counter and flag, and
 * the worker steps the counts and ends the run through Success, Fail or UserCancel, each of which
 * goes through Stop and sets the stop flag. The polling side derives percent, speed and time left
 * from the atomics.
 */
#include "core/wizard/TaskState.h"

#include "driver/Exceptions.h"

#include <QElapsedTimer>

namespace wizard {

namespace {

QString CancelledText()
{
    return QStringLiteral("Операция отменена");
}

} // namespace

uint32_t GetTickCount()
{
    // The static is initialised once, on the first call, so ticks count from then. The cast wraps
    // at 2^32 ms.
    static const QElapsedTimer clock = [] {
        QElapsedTimer started;
        started.start();
        return started;
    }();
    return static_cast<uint32_t>(clock.elapsed());
}

void TTaskState::Start(int32_t itemCount)
{
    FDataSize = 0;
    FDataSpeed = 0;
    FItemNumber = 0;
    FErrorCount = 0;
    FStartTime = QDateTime::currentMSecsSinceEpoch();
    FCompleted = false;
    FSucceeded = false;
    FStopFlag = false;
    FUserCancelled = false;
    FTickCount = GetTickCount();
    FIsRunning = true;
    FItemCount = itemCount;
    // The failure text is cleared; Text and SuccessText are kept from the previous run.
    FFailedInfo.SetValue({});
}

void TTaskState::CheckStopFlag() const
{
    if (FStopFlag)
        throw Exception(CancelledText());
}

void TTaskState::Stop(const QString &text, bool succeeded)
{
    SetText(text);
    // From here on, CheckStopFlag raises until Reset or Start clears the flag.
    FStopFlag = true;
    FCompleted = true;
    FSucceeded = succeeded;
    FIsRunning = false;
    if (!succeeded)
        FFailedInfo.SetValue(text);
}

void TTaskState::Success()
{
    Stop(SuccessText(), true);
}

void TTaskState::Fail(const QString &errorText)
{
    Stop(QStringLiteral("Ошибка"), false);
    // Replaces the "Ошибка" that Stop stored with the error text itself.
    FFailedInfo.SetValue(errorText);
}

void TTaskState::UserCancel()
{
    Stop(CancelledText(), false);
    FUserCancelled = true;
    FFailedInfo.SetValue(QStringLiteral("Операция отменена пользователем"));
}

void TTaskState::UpdateDataSize(int32_t dataSize)
{
    FDataSize += dataSize;
    // Unsigned subtraction still gives the elapsed time across a wrap. Only whole seconds count:
    // 5000 after 2.5 s gives 2 s and a speed of 2500; under one second the speed is left as it
    // was.
    const uint32_t seconds = (GetTickCount() - FTickCount) / 1000;
    if (seconds != 0)
        FDataSpeed = static_cast<int32_t>(FDataSize / static_cast<int64_t>(seconds));
}

int32_t TTaskState::Percents() const
{
    const int32_t count = FItemCount;
    if (count <= 0)
        return 0;
    // The product is 64-bit: 3 of 8 gives 37.
    return static_cast<int32_t>(static_cast<int64_t>(FItemNumber) * 100 / count);
}

int64_t TTaskState::TimeRemain() const
{
    if (!FIsRunning || FItemCount <= 0)
        return 0;
    const int32_t percents = Percents();
    if (percents <= 0)
        return 0;
    const int64_t elapsed = TimeElapsed();
    // For example, 30000 ms elapsed at 25% gives 120000 - 30000 = 90000 ms left.
    return elapsed * 100 / percents - elapsed;
}

} // namespace wizard
