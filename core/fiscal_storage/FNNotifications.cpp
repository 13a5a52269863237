/*
 * Checks and packs single sale notifications. Each carries a 16-bit CRC-CCITT at bytes 3-4,
 * computed over its other bytes. A valid one becomes an archive record of tag 201, a 16-bit length
 * and the data. TNotification recomputes its status from the data on every call, and
 * TNotifications keeps the notifications in read order.
 */
#include "core/fiscal_storage/FNNotifications.h"

#include "driver/CRCUtils.h"
#include "driver/Exceptions.h"

#include <QCoreApplication>
#include <QtEndian>

#include <algorithm>

QByteArray Int2ValueTLV(uint64_t value, int length)
{
    if (length < 1 || length > 8)
        throw Exception(QStringLiteral("to large data"));
    QByteArray result(length, '\0');
    // Least significant byte first: 201 with length 2 gives bytes C9h 00h.
    for (int i = 0; i < length; ++i)
        result[i] = static_cast<char>((value >> (8 * i)) & 0xFF);
    return result;
}

uint16_t NotificationCRC(const QByteArray &data)
{
    // Bytes 1-2 and 5 to the end; a short notification contributes what it has.
    const uint16_t head = CRCCITT16(QByteArrayView(data).first(std::min<qsizetype>(data.size(), 2)));
    // At 4 bytes or fewer nothing follows the checksum field, so only the first two bytes count.
    if (data.size() <= NotificationHeaderSize)
        return head;
    return CRCCITT16(QByteArrayView(data).sliced(NotificationHeaderSize), CRCCITT16Polynomial, head);
}

uint16_t NotificationStoredCRC(const QByteArray &data)
{
    if (data.size() < NotificationHeaderSize)
        return 0;
    return qFromLittleEndian<uint16_t>(data.constData() + 2);
}

TNotificationStatus CheckNotification(const QByteArray &data)
{
    // Length is checked first, so reading the stored CRC at offset 2 stays within the data.
    if (data.size() < NotificationHeaderSize)
        return TNotificationStatus::TooShort;
    if (data.size() > MaxNotificationSize)
        return TNotificationStatus::TooLong;
    if (NotificationStoredCRC(data) != NotificationCRC(data))
        return TNotificationStatus::BadCRC;
    return TNotificationStatus::Valid;
}

TNotification::TNotification(int32_t number, QByteArray data)
    : FNumber(number)
    , FData(std::move(data))
{
}

QString TNotification::ErrorText() const
{
    const char *reason = nullptr;
    switch (Status()) {
    case TNotificationStatus::Valid:
        return {};
    case TNotificationStatus::TooShort:
        reason = QT_TRANSLATE_NOOP("TNotification", "Notification %1: Invalid data, %2 bytes is shorter than the header");
        break;
    case TNotificationStatus::TooLong:
        reason = QT_TRANSLATE_NOOP("TNotification", "Notification %1: Invalid data, %2 bytes do not fit the record");
        break;
    case TNotificationStatus::BadCRC:
        // This text takes only the number; the other two also add the byte count.
        return QCoreApplication::translate("TNotification", "Notification %1: Invalid CRC").arg(FNumber);
    }
    return QCoreApplication::translate("TNotification", reason).arg(FNumber).arg(FData.size());
}

QByteArray TNotification::GetData() const
{
    if (!IsValid())
        throw Exception(ErrorText());
    QByteArray record = Int2ValueTLV(NotificationRecordTag, 2);
    // Validity keeps the size within 0xFFFF, so it fits two bytes; a 10-byte notification makes a
    // 14-byte record.
    record += Int2ValueTLV(static_cast<uint64_t>(FData.size()), 2);
    record += FData;
    return record;
}

TNotification &TNotifications::Add(int32_t number, QByteArray data)
{
    FItems.append(TNotification(number, std::move(data)));
    // The reference points into the list and may be invalidated by a later Add or Clear.
    return FItems.last();
}
