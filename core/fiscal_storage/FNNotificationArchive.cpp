/*
 * Assembles the sale-notification archive: a fixed-size header followed by each notification's
 * tagged record. Add checks each notification as it arrives, and Build checks the whole list again
 * before it lays out the header and a CRC32 over the file. SaveToFile writes Build's bytes through
 * QSaveFile and only then returns the numbers and checksums that the caller confirms to the FN.
 */
#include "core/fiscal_storage/FNNotificationArchive.h"

#include "driver/CRCUtils.h"
#include "driver/Exceptions.h"

#include <QCoreApplication>
#include <QSaveFile>
#include <QStringEncoder>
#include <QtEndian>

namespace {

const char ArchiveTitle[] = "Отчет о реализации маркированного товара";

class NotificationArchiveTexts final
{
    Q_DECLARE_TR_FUNCTIONS(TFNNotificationArchive)
};

// Pads with blanks or cuts, so every header field keeps its exact size.
QByteArray fitBytes(QByteArray bytes, qsizetype size)
{
    if (bytes.size() > size)
        bytes.truncate(size);
    else
        bytes.append(size - bytes.size(), ' ');
    return bytes;
}

QByteArray toOem(const QString &text, qsizetype size)
{
    // The text fields are written in the IBM866 code page; when it is unavailable, this raises
    // rather than writing other bytes.
    QStringEncoder encoder("IBM866");
    if (!encoder.isValid())
        throw Exception(NotificationArchiveTexts::tr("Кодировка IBM866 недоступна: файл не может быть записан"));
    // The text is cut or padded to size characters first, then to size bytes, in case the byte
    // count differs.
    QByteArray bytes = encoder.encode(text.leftJustified(size, QLatin1Char(' '), true));
    return fitBytes(std::move(bytes), size);
}

template <typename T>
void appendLittleEndian(QByteArray &buffer, T value)
{
    char bytes[sizeof(T)];
    qToLittleEndian(value, bytes);
    buffer.append(bytes, sizeof(T));
}

} // namespace

TFNNotificationArchive::TFNNotificationArchive(QString progName, QString rnm, QString fnSerial, uint32_t ffdVersion)
    : FProgName(std::move(progName))
    , FRNM(std::move(rnm))
    , FFNSerial(std::move(fnSerial))
    , FFFDVersion(ffdVersion)
{
}

void TFNNotificationArchive::Add(int32_t number, QByteArray data)
{
    const TNotification &notification = FNotifications.Add(number, std::move(data));
    if (!notification.IsValid())
        throw Exception(notification.ErrorText());
}

QString TFNNotificationArchive::DefaultFileName() const
{
    // With no notifications only the serial remains; serial "9999" with notifications 5 to 7 gives
    // "9999_5_7".
    if (FNotifications.Count() == 0)
        return FFNSerial;
    return QStringLiteral("%1_%2_%3")
        .arg(FFNSerial)
        .arg(FNotifications.Items(0).Number())
        .arg(FNotifications.Items(FNotifications.Count() - 1).Number());
}

QByteArray TFNNotificationArchive::Build() const
{
    using namespace NotificationArchiveLayout;
    if (FNotifications.Count() == 0)
        throw Exception(NotificationArchiveTexts::tr("Нет ни одного уведомления"));
    // Every invalid notification is reported at once, one line each, before any byte is built.
    QStringList errors;
    for (const TNotification &notification : FNotifications) {
        if (!notification.IsValid())
            errors.append(notification.ErrorText());
    }
    if (!errors.isEmpty())
        throw Exception(errors.join(QLatin1Char('\n')));

    QByteArray file;
    file += toOem(QString::fromUtf8(ArchiveTitle), TitleSize);
    file += toOem(FProgName, ProgNameSize);
    file += fitBytes(FRNM.toLatin1(), RNMSize);
    file += fitBytes(FFNSerial.toLatin1(), FNSerialSize);
    // The text fields take 66 + 256 + 20 + 16 bytes, and this version byte brings the total to
    // 359. The three counts reach 371, and the CRC's four bytes end the 375-byte header.
    file += static_cast<char>(FFFDVersion & 0xFF);
    appendLittleEndian<int32_t>(file, FNotifications.Items(0).Number());
    appendLittleEndian<int32_t>(file, FNotifications.Items(FNotifications.Count() - 1).Number());
    appendLittleEndian<int32_t>(file, static_cast<int32_t>(FNotifications.Count()));
    appendLittleEndian<uint32_t>(file, 0);
    Q_ASSERT(file.size() == HeaderSize);
    for (const TNotification &notification : FNotifications)
        file += notification.GetData();

    // The checksum covers every byte except its own field.
    const QByteArrayView bytes(file);
    // The CRC of the first 371 bytes seeds the one over the records, so bytes 371-374 are skipped.
    const uint32_t crc = CRC32(bytes.sliced(HeaderSize), CRC32(bytes.first(CRCOffset)));
    qToLittleEndian(crc, file.data() + CRCOffset);
    return file;
}

TNotificationArchiveResult TFNNotificationArchive::SaveToFile(const QString &fileName) const
{
    const QByteArray bytes = Build();
    QSaveFile file(fileName);
    // Nothing is opened until Build has succeeded, and the confirmations below exist only once
    // commit has put the complete file in place.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        throw Exception(NotificationArchiveTexts::tr("Не удалось записать файл \"%1\": %2").arg(fileName, file.errorString()));
    }
    TNotificationArchiveResult result;
    result.FileName = fileName;
    for (const TNotification &notification : FNotifications)
        result.Confirmations.append({notification.Number(), notification.CRC()});
    return result;
}
