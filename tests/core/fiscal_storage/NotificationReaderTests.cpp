#include "core/fiscal_storage/FNNotificationReader.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct TBlock
{
    int32_t offset, size, number;
    QByteArray data;
};

} // namespace

TEST(NotificationBlockReader, BlocksTable)
{
    using TState = TNotificationBlockReader::TState;
    const struct {
        const char *name;
        std::vector<TBlock> blocks;
        TState state;
        QByteArray data;
    } cases[] = {
        {"one block", {{0, 4, 7, "abcd"}}, TState::Complete, "abcd"},
        {"two blocks", {{0, 6, 7, "abc"}, {3, 6, 7, "def"}}, TState::Complete, "abcdef"},
        {"first block not at the start", {{3, 6, 7, "def"}}, TState::Failed, ""},
        {"empty block makes no progress", {{0, 6, 7, "abc"}, {3, 6, 7, ""}}, TState::Failed, "abc"},
        {"runs past the size", {{0, 4, 7, "abc"}, {3, 4, 7, "de"}}, TState::Failed, "abc"},
        {"no size", {{0, 0, 7, "a"}}, TState::Failed, ""},
        {"still reading", {{0, 6, 7, "abc"}}, TState::Reading, "abc"},
        {"blocks after the end are ignored", {{0, 2, 7, "ab"}, {2, 4, 7, "cd"}}, TState::Complete, "ab"},
    };
    for (const auto &c : cases) {
        TNotificationBlockReader reader;
        for (const TBlock &block : c.blocks)
            reader.AddBlock(block.offset, block.size, block.number, block.data);
        EXPECT_EQ(reader.State(), c.state) << c.name;
        EXPECT_EQ(reader.Data(), c.data) << c.name;
    }
}
