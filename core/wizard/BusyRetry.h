#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

namespace wizard {

// The register answers 80 (printing the previous command) or 75 (command buffer full) while busy.
constexpr bool IsBusyResult(int32_t resultCode) { return resultCode == 80 || resultCode == 75; }

// Waits between two tries of a busy operation; returns false when the wait was cancelled.
using BusyPause = std::function<bool(std::chrono::milliseconds)>;

// The pause the program uses: runs the event loop for the pause, so the window stays responsive.
bool ResponsivePause(std::chrono::milliseconds pause);
// Ends the responsive pauses that run now and any that start before the flag is cleared again.
void SetBusyWaitsCancelled(bool cancelled);

// How long a busy register is asked again: 1200 tries 50 ms apart, about a minute in all.
struct BusyRetry
{
    std::chrono::milliseconds pause{50};
    int maxAttempts = 1200;
    BusyPause wait = ResponsivePause;
};

// Calls the operation until it answers something other than busy or the tries run out; returns the
// last result. Throws EAbort when the wait was cancelled.
int32_t CallWhileBusy(const std::function<int32_t()> &operation, const BusyRetry &retry);

} // namespace wizard
