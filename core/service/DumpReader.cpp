/*
 * Downloads a dump on a worker thread and hands the result back to the owner's thread. Start
 * resets the shared state and launches Execute, which appends each block under FDataLock while the
 * atomics report progress. WorkerEnded is queued to the owner's thread; it clears FReading and
 * emits Finished.
 */
#include "core/service/DumpReader.h"

#include "core/NotifyThread.h"
#include "driver/untDriver.h"

TDumpReader::TDumpReader(QObject *parent)
    : QObject(parent)
{
}

TDumpReader::~TDumpReader()
{
    // The flag is set before the thread is told to stop, so Execute leaves its loop at its next
    // block check.
    FStopFlag = true;
    if (FThread)
        FThread->Stop();
}

bool TDumpReader::Start(int32_t blockCount)
{
    if (FReading)
        return false;
    // FReading is false here, so any earlier worker's end has been delivered and its thread object
    // can be dropped.
    FThread.reset();
    {
        const std::lock_guard lock(FDataLock);
        FDump.clear();
        FResultCodeDescription.clear();
    }
    FBlockNumber = 0;
    FResultCode = 0;
    FStopFlag = false;
    FReading = true;
    FThread = std::make_unique<TNotifyThread>([this, blockCount](TNotifyThread &) { Execute(blockCount); });
    // Queued, so WorkerEnded runs on this object's thread rather than on the worker.
    connect(FThread.get(), &QThread::finished, this, &TDumpReader::WorkerEnded, Qt::QueuedConnection);
    FThread->start();
    return true;
}

QByteArray TDumpReader::Dump() const
{
    const std::lock_guard lock(FDataLock);
    return FDump;
}

QString TDumpReader::ResultCodeDescription() const
{
    const std::lock_guard lock(FDataLock);
    return FResultCodeDescription;
}

void TDumpReader::Execute(int32_t blockCount)
{
    for (int32_t block = 1; block <= blockCount; ++block) {
        if (FStopFlag || FThread->Terminated())
            break;
        DriverTransaction transaction;
        TDriver &driver = transaction.driver();
        const int32_t result = driver.GetData();
        if (result != 0) {
            const QString description = driver.get_ResultCodeDescription();
            {
                const std::lock_guard lock(FDataLock);
                FResultCodeDescription = description;
            }
            FResultCode = result;
            break;
        }
        // One character per byte: a block string of 16 characters adds 16 bytes.
        const QByteArray bytes = driver.get_DataBlock().toLatin1();
        {
            const std::lock_guard lock(FDataLock);
            FDump.append(bytes);
        }
        FBlockNumber = block;
    }
    // Complete and stopped downloads both close the stream. A refused block skips this, and so
    // does a blockCount of 0 or less only when no refusal happened.
    if (FResultCode == 0) {
        DriverTransaction transaction;
        transaction.driver().InterruptDataStream();
    }
}

void TDumpReader::WorkerEnded()
{
    // A late end signal of an earlier worker is not this one's end.
    if (!FThread || !FThread->Ended())
        return;
    FReading = false;
    emit Finished();
}
