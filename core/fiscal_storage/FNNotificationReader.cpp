#include "core/fiscal_storage/FNNotificationReader.h"

TNotificationBlockReader::TState TNotificationBlockReader::AddBlock(int32_t dataOffset, int32_t size, int32_t number,
                                                                    const QByteArray &block)
{
    if (FState != TState::Reading)
        return FState;
    // A read that starts in the middle of a notification has lost its beginning.
    const bool lostStart = FData.isEmpty() && dataOffset != 0;
    const bool noProgress = block.isEmpty();
    if (lostStart || noProgress || size <= 0 || FData.size() + block.size() > size) {
        FState = TState::Failed;
        return FState;
    }
    FNumber = number;
    FData += block;
    if (FData.size() == size)
        FState = TState::Complete;
    return FState;
}
