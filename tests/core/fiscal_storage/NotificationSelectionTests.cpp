#include "core/fiscal_storage/FNNotificationSelection.h"

#include <gtest/gtest.h>

#include <limits>

TEST(NotificationSelection, CountAndSkippingFromWhatTheFNHolds)
{
    const struct {
        const char *name;
        int32_t first, count;
        bool all;
        int32_t fnFirst, fnCount;
        int32_t expectedCount;
        int32_t firstAccepted;
    } cases[] = {
        {"FN starts earlier: 3 and 4 are skipped", 5, 10, false, 3, 20, 10, 5},
        {"FN starts later: count shrinks", 3, 10, false, 5, 20, 8, 3},
        {"all takes the FN's count", 5, 10, true, 3, 20, 20, std::numeric_limits<int32_t>::min()},
        {"nothing left", 1, 2, false, 10, 5, 0, 1},
        {"no underflow", std::numeric_limits<int32_t>::min(), 1, false, std::numeric_limits<int32_t>::max(), 0, 0,
         std::numeric_limits<int32_t>::min()},
        {"negative count typed", 1, -3, false, 1, 5, 0, 1},
    };
    for (const auto &c : cases) {
        TNotificationSelection selection(c.first, c.count, c.all);
        selection.Start(c.fnFirst, c.fnCount);
        EXPECT_EQ(selection.Count(), c.expectedCount) << c.name;
        EXPECT_TRUE(selection.Accepts(c.firstAccepted)) << c.name;
        if (c.firstAccepted > std::numeric_limits<int32_t>::min()) {
            EXPECT_FALSE(selection.Accepts(c.firstAccepted - 1)) << c.name;
        }
    }
}

TEST(NotificationSelection, CompleteWhenCountIsTaken)
{
    TNotificationSelection selection(5, 2, false);
    selection.Start(3, 10);
    EXPECT_FALSE(selection.IsComplete(1));
    EXPECT_TRUE(selection.IsComplete(2));

    TNotificationSelection none(1, 0, false);
    none.Start(1, 10);
    EXPECT_TRUE(none.IsComplete(0)) << "a count of 0 reads nothing";
}
