#include "core/fiscal_storage/FNNotificationSelection.h"

#include <algorithm>

TNotificationSelection::TNotificationSelection(int32_t first, int32_t count, bool all)
    : FFirst(first)
    , FCount(std::max(count, 0))
    , FAll(all)
{
}

void TNotificationSelection::Start(int32_t fnFirstNumber, int32_t fnCount)
{
    if (FAll) {
        FCount = std::max(fnCount, 0);
        return;
    }
    // Notifications below the FN's first one are gone: they shorten the count.
    if (FFirst < fnFirstNumber) {
        const int64_t reduced = int64_t(FCount) - (int64_t(fnFirstNumber) - FFirst);
        FCount = static_cast<int32_t>(std::max<int64_t>(reduced, 0));
    }
}
