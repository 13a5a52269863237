#pragma once

#include "core/wizard/ThreadString.h"

#include <QDateTime>
#include <QString>

#include <atomic>
#include <cstdint>

namespace wizard {

// Milliseconds of a monotonic clock, wrapping at 32 bits as the system tick count does.
uint32_t GetTickCount();

// The progress of one run of a background task: written by the worker, polled by the page's timer.
// Texts go through locks, the plain values are atomics, so either thread may read them at any time.
class TTaskState final
{
public:
    TTaskState() = default;
    TTaskState(const TTaskState &) = delete;
    TTaskState &operator=(const TTaskState &) = delete;

    void Start(int32_t itemCount);
    // Raises Exception "Операция отменена" once a stop was requested or the run ended.
    void CheckStopFlag() const;
    void Stop(const QString &text, bool succeeded);
    void Success();
    void Fail(const QString &errorText);
    void UserCancel();
    void Reset() { FStopFlag = false; }
    void StepProgress(int32_t count) { FItemNumber += count; }
    void UpdateItemNumber(int32_t itemNumber) { FItemNumber = itemNumber; }
    void IncErrorCount(int32_t count) { FErrorCount += count; }
    void UpdateErrorCount(int32_t errorCount) { FErrorCount = errorCount; }
    void UpdateTickCount(uint32_t value) { FTickCount = value; }
    void UpdateDataSize(int32_t dataSize);

    QString Text() const { return FText.Value(); }
    void SetText(const QString &text) { FText.SetValue(text); }
    QString FailedInfo() const { return FFailedInfo.Value(); }
    QString SuccessText() const { return FSuccessText.Value(); }
    void SetSuccessText(const QString &text) { FSuccessText.SetValue(text); }

    bool IsRunning() const { return FIsRunning; }
    bool Completed() const { return FCompleted; }
    bool Succeeded() const { return FSucceeded; }
    bool StopFlag() const { return FStopFlag; }
    bool UserCancelled() const { return FUserCancelled; }
    int32_t DataSize() const { return FDataSize; }
    int32_t DataSpeed() const { return FDataSpeed; }
    int32_t ItemNumber() const { return FItemNumber; }
    int32_t ItemCount() const { return FItemCount; }
    int32_t ErrorCount() const { return FErrorCount; }
    uint32_t TickCount() const { return FTickCount; }
    QDateTime StartTime() const { return QDateTime::fromMSecsSinceEpoch(FStartTime); }

    int32_t Percents() const;
    // Milliseconds left at the pace so far; 0 while nothing can be estimated.
    int64_t TimeRemain() const;
    uint32_t TimeElapsed() const { return GetTickCount() - FTickCount; }

private:
    TThreadString FText;
    std::atomic<int32_t> FDataSize{0};
    std::atomic<bool> FStopFlag{false};
    std::atomic<bool> FCompleted{false};
    std::atomic<int32_t> FItemNumber{0};
    std::atomic<int32_t> FItemCount{0};
    std::atomic<int64_t> FStartTime{0};
    std::atomic<bool> FSucceeded{false};
    std::atomic<int32_t> FDataSpeed{0};
    std::atomic<uint32_t> FTickCount{0};
    std::atomic<bool> FIsRunning{false};
    std::atomic<int32_t> FErrorCount{0};
    TThreadString FFailedInfo;
    std::atomic<bool> FUserCancelled{false};
    TThreadString FSuccessText;
};

} // namespace wizard
