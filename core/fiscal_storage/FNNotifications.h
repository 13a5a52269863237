#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <cstdint>

// Bytes 1-2 and the notification's own checksum at bytes 3-4 (little-endian).
inline constexpr qsizetype NotificationHeaderSize = 4;
// The archive record stores the length in 16 bits.
inline constexpr qsizetype MaxNotificationSize = 0xFFFF;
// Archive record tag of a sale notification.
inline constexpr uint16_t NotificationRecordTag = 201;

enum class TNotificationStatus {
    Valid,
    TooShort, // no room for its own header and checksum
    TooLong,  // does not fit the record's 16-bit length
    BadCRC,   // stored checksum differs from the computed one
};

// The low `length` bytes of `value`, least significant first; raises "to large data" outside 1-8.
QByteArray Int2ValueTLV(uint64_t value, int length);

// CRC16-CCITT over the notification without its checksum bytes 3-4.
uint16_t NotificationCRC(const QByteArray &data);
// The checksum the notification carries at bytes 3-4; 0 when it is too short to carry one.
uint16_t NotificationStoredCRC(const QByteArray &data);
TNotificationStatus CheckNotification(const QByteArray &data);

// One sale notification exactly as read from the FN.
class TNotification final
{
public:
    TNotification(int32_t number, QByteArray data);

    int32_t Number() const { return FNumber; }
    const QByteArray &Data() const { return FData; }
    uint16_t CRC() const { return NotificationCRC(FData); }
    TNotificationStatus Status() const { return CheckNotification(FData); }
    bool IsValid() const { return Status() == TNotificationStatus::Valid; }
    // Why the notification is refused, "Notification N: ..."; empty when it is valid.
    QString ErrorText() const;
    // The archive record: tag 201, 16-bit length, data. Raises for a notification that is not valid.
    QByteArray GetData() const;

private:
    int32_t FNumber;
    QByteArray FData;
};

// The notifications of one export, in the order they were read.
class TNotifications final
{
public:
    TNotification &Add(int32_t number, QByteArray data);
    void Clear() { FItems.clear(); }

    qsizetype Count() const { return FItems.size(); }
    const TNotification &Items(qsizetype index) const { return FItems.at(index); }
    QList<TNotification>::const_iterator begin() const { return FItems.cbegin(); }
    QList<TNotification>::const_iterator end() const { return FItems.cend(); }

private:
    QList<TNotification> FItems;
};
