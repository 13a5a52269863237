#pragma once

#include <QByteArray>

#include <cstdint>

// Joins the blocks of one notification as FNReadNotificationBlock hands them out (result 0 each).
// Every block must add bytes and none may run past the announced size, so a read always ends;
// Failed means the answers did not fit together (result 8, the end of the list, is the caller's).
class TNotificationBlockReader final
{
public:
    enum class TState { Reading, Complete, Failed };

    // The block with the driver's DataOffset, NotificationSize and NotificationNumber beside it.
    TState AddBlock(int32_t dataOffset, int32_t size, int32_t number, const QByteArray &block);

    TState State() const { return FState; }
    int32_t Number() const { return FNumber; }
    const QByteArray &Data() const { return FData; }

private:
    TState FState = TState::Reading;
    int32_t FNumber = 0;
    QByteArray FData;
};
