#pragma once

#include "core/fiscal_storage/FNNotifications.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <cstdint>

// Layout of the sale-notification archive header (all integers little-endian).
namespace NotificationArchiveLayout {
inline constexpr qsizetype TitleSize = 66;
inline constexpr qsizetype ProgNameSize = 256;
inline constexpr qsizetype RNMSize = 20;
inline constexpr qsizetype FNSerialSize = 16;
inline constexpr qsizetype CRCOffset = 371;
inline constexpr qsizetype HeaderSize = 375;
}

// The archive file's suffix, proposed by the save dialog.
inline constexpr char NotificationArchiveSuffix[] = "crpt2";

// What the page sends back to the FN once the file is safely on disk.
struct TNotificationConfirmation
{
    int32_t Number = 0;
    uint16_t CheckSum = 0;
    friend bool operator==(const TNotificationConfirmation &, const TNotificationConfirmation &) = default;
};

struct TNotificationArchiveResult
{
    QString FileName;
    QList<TNotificationConfirmation> Confirmations;
};

// Collects the notifications read from the FN and writes them as one sale-notification archive.
class TFNNotificationArchive final
{
public:
    // The RNM and FN serial are byte strings carried as text, one character per byte.
    TFNNotificationArchive(QString progName, QString rnm, QString fnSerial, uint32_t ffdVersion);

    const TNotifications &Notifications() const { return FNotifications; }

    // Adds the notification; one that is not valid stays in the list and raises "Notification N: ...".
    void Add(int32_t number, QByteArray data);

    // FN serial, first and last notification number, joined by "_" (without the suffix).
    QString DefaultFileName() const;

    // The whole file. Raises when the list is empty or holds a notification that is not valid.
    QByteArray Build() const;

    // Writes Build() atomically; an existing file is replaced only when the new one is complete.
    TNotificationArchiveResult SaveToFile(const QString &fileName) const;

private:
    QString FProgName;
    QString FRNM;
    QString FFNSerial;
    uint32_t FFFDVersion;
    TNotifications FNotifications;
};
