/*
 * Retries a register call while it answers busy, pausing between tries. By default the pause runs
 * a local event loop, and a process-wide flag can cancel the pauses that run now and later ones.
 */
#include "core/wizard/BusyRetry.h"

#include "driver/Exceptions.h"

#include <QEventLoop>
#include <QTimer>

#include <atomic>

namespace wizard {

namespace {

std::atomic<bool> busyWaitsCancelled{false};

} // namespace

int32_t CallWhileBusy(const std::function<int32_t()> &operation, const BusyRetry &retry)
{
    int32_t result = operation();
    // The first call counts as a try, so maxAttempts 1 means no retry. Without a wait function the
    // tries follow each other with no pause.
    for (int attempt = 1; IsBusyResult(result) && attempt < retry.maxAttempts; ++attempt) {
        if (retry.wait && !retry.wait(retry.pause))
            throw EAbort();
        result = operation();
    }
    return result;
}

bool ResponsivePause(std::chrono::milliseconds pause)
{
    // The flag is checked before the loop and again after it, so a cancel set during the pause
    // also ends the retries.
    if (busyWaitsCancelled)
        return false;
    QEventLoop loop;
    QTimer::singleShot(pause, &loop, &QEventLoop::quit);
    loop.exec();
    return !busyWaitsCancelled;
}

void SetBusyWaitsCancelled(bool cancelled)
{
    busyWaitsCancelled = cancelled;
}

} // namespace wizard
