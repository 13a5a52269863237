#pragma once

#include <QtGlobal>

#include <cstdint>

// Which notifications an export takes: all the FN holds, or `count` of them from `first` on.
class TNotificationSelection final
{
public:
    TNotificationSelection(int32_t first, int32_t count, bool all);

    // Settles the count from what the FN reports when the reading begins.
    void Start(int32_t fnFirstNumber, int32_t fnCount);

    // Number of notifications to take; never negative.
    int32_t Count() const { return FCount; }
    // A notification numbered below the first asked for is read and skipped.
    bool Accepts(int32_t number) const { return FAll || number >= FFirst; }
    // Checked before each read, so a count of 0 reads nothing.
    bool IsComplete(qsizetype taken) const { return taken >= FCount; }

private:
    int32_t FFirst;
    int32_t FCount;
    bool FAll;
};
