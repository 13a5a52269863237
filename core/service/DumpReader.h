#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>

class TNotifyThread;

// Downloads the blocks of a requested dump on a worker thread. Each block is one GetData under the
// driver's transaction lock; a download that was not refused ends with InterruptDataStream. Finished
// reaches the user-interface thread once the worker has ended (done, stopped or failed). The counters and
// the bytes may be read at any time: a view of a download still running gets the blocks received so far.
class TDumpReader final : public QObject
{
    Q_OBJECT
public:
    explicit TDumpReader(QObject *parent = nullptr);
    ~TDumpReader() override;

    // Starts reading blocks 1..blockCount of the dump just requested; refused (false) while a worker runs.
    bool Start(int32_t blockCount);
    // The worker ends before its next block.
    void RequestStop() { FStopFlag = true; }
    // A worker has been started and its end has not been delivered yet.
    bool Reading() const { return FReading; }

    int32_t BlockNumber() const { return FBlockNumber; }
    QByteArray Dump() const;
    // The refused block's result and description; 0 when the download was complete or stopped.
    int32_t ResultCode() const { return FResultCode; }
    QString ResultCodeDescription() const;

signals:
    void Finished();

private:
    void Execute(int32_t blockCount);
    void WorkerEnded();

    std::unique_ptr<TNotifyThread> FThread;
    mutable std::mutex FDataLock;
    QByteArray FDump;
    QString FResultCodeDescription;
    std::atomic<int32_t> FBlockNumber = 0;
    std::atomic<int32_t> FResultCode = 0;
    std::atomic_bool FStopFlag = false;
    bool FReading = false;
};
