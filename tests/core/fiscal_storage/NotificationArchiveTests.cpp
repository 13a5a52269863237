#include "core/fiscal_storage/FNNotificationArchive.h"

#include "driver/CRCUtils.h"
#include "driver/Exceptions.h"

#include <QFile>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

namespace {

// A notification whose bytes 3-4 carry the CRC of the rest.
QByteArray makeNotification(const QByteArray &head, const QByteArray &body)
{
    const uint16_t crc = CRCCITT16(head + body);
    QByteArray data = head;
    data.append(char(crc & 0xFF));
    data.append(char(crc >> 8));
    return data + body;
}

QByteArray tenBytes()
{
    return QByteArray::fromHex("00010203040506070809");
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

int32_t int32At(const QByteArray &bytes, qsizetype offset)
{
    return qFromLittleEndian<int32_t>(bytes.constData() + offset);
}

TFNNotificationArchive makeArchive(const QString &progName = QStringLiteral("ZV-DADEVIZ: Tavrix 1.0.0.1"))
{
    return TFNNotificationArchive(progName, QStringLiteral("0000000001019288"), QStringLiteral("9999078900001234"), 0x104);
}

QString messageOf(const std::function<void()> &action)
{
    try {
        action();
    } catch (const Exception &error) {
        return error.message();
    }
    return {};
}

} // namespace

TEST(Notification, StatusOfDataAsTheDriverMayHandIt)
{
    const QByteArray valid = makeNotification(QByteArray("\x01\x02", 2), tenBytes());
    QByteArray badBody = valid;
    badBody[6] = char(badBody[6] ^ 0x01);
    QByteArray badStored = valid;
    badStored[2] = char(badStored[2] ^ 0x80);
    const struct {
        const char *name;
        QByteArray data;
        TNotificationStatus status;
    } cases[] = {
        {"valid", valid, TNotificationStatus::Valid},
        {"header only", makeNotification(QByteArray("\xA0\x00", 2), {}), TNotificationStatus::Valid},
        {"empty", {}, TNotificationStatus::TooShort},
        {"shorter than header", valid.left(3), TNotificationStatus::TooShort},
        {"body changed", badBody, TNotificationStatus::BadCRC},
        {"stored checksum changed", badStored, TNotificationStatus::BadCRC},
        {"largest record", makeNotification("ab", QByteArray(MaxNotificationSize - 4, 'x')), TNotificationStatus::Valid},
        {"too large for record", makeNotification("ab", QByteArray(MaxNotificationSize - 3, 'x')), TNotificationStatus::TooLong},
    };
    for (const auto &c : cases)
        EXPECT_EQ(CheckNotification(c.data), c.status) << c.name;
}

TEST(Notification, CRCSkipsTheStoredChecksum)
{
    const QByteArray data = makeNotification(QByteArray("\x01\x02", 2), tenBytes());
    EXPECT_EQ(NotificationCRC(data), CRCCITT16(QByteArray("\x01\x02", 2) + tenBytes()));
    EXPECT_EQ(NotificationStoredCRC(data), NotificationCRC(data));
    QByteArray otherStored = data;
    otherStored[3] = char(otherStored[3] + 1);
    EXPECT_EQ(NotificationCRC(otherStored), NotificationCRC(data));
}

TEST(Notification, RecordIsTagLengthAndData)
{
    const QByteArray data = makeNotification("ab", "cdef");
    EXPECT_EQ(TNotification(1, data).GetData(), QByteArray::fromHex("C9000800") + data);
    EXPECT_THROW(TNotification(1, "abc").GetData(), Exception);
}

TEST(Notification, Int2ValueTLVTakesLowBytesLeastSignificantFirst)
{
    EXPECT_EQ(Int2ValueTLV(0x0102, 2), QByteArray::fromHex("0201"));
    EXPECT_EQ(Int2ValueTLV(0x1122334455667788ull, 8), QByteArray::fromHex("8877665544332211"));
    EXPECT_EQ(Int2ValueTLV(0x1FF, 1), QByteArray::fromHex("FF"));
    EXPECT_EQ(messageOf([] { Int2ValueTLV(1, 0); }), QStringLiteral("to large data"));
    EXPECT_EQ(messageOf([] { Int2ValueTLV(1, 9); }), QStringLiteral("to large data"));
}

TEST(NotificationArchive, OemCodePageIsAvailable)
{
    // Without ICU the title would be written as wrong bytes; fail here instead.
    EXPECT_TRUE(QStringEncoder("IBM866").isValid());
}

TEST(NotificationArchive, MatchesTheGoldenFileByteForByte)
{
    TFNNotificationArchive archive = makeArchive();
    QStringEncoder cp1251("windows-1251");
    archive.Add(7, makeNotification(QByteArray("\x01\x02", 2), tenBytes()));
    archive.Add(5, makeNotification(QByteArray("\xA0\x00", 2), cp1251.encode(QStringLiteral("Уведомление"))));
    archive.Add(9, makeNotification(QByteArray("\xFF\xFF", 2), {}));
    EXPECT_EQ(archive.DefaultFileName(), QStringLiteral("9999078900001234_7_9"));

    QTemporaryDir folder;
    const QString path = folder.filePath(archive.DefaultFileName() + '.' + NotificationArchiveSuffix);
    const TNotificationArchiveResult result = archive.SaveToFile(path);

    EXPECT_EQ(readFile(path), readFile(QStringLiteral(TAVRIX_TEST_DATA_DIR "/notification_archive.crpt2")));
    EXPECT_EQ(result.FileName, path);
    const QList<TNotificationConfirmation> expected = {
        {7, archive.Notifications().Items(0).CRC()},
        {5, archive.Notifications().Items(1).CRC()},
        {9, 0x0000},
    };
    EXPECT_EQ(result.Confirmations, expected);
}

TEST(NotificationArchive, HeaderOfOneNotification)
{
    TFNNotificationArchive archive = makeArchive(QString(300, QChar(u'Я')));
    archive.Add(42, makeNotification("ab", "cdefgh"));
    const QByteArray file = archive.Build();

    ASSERT_EQ(file.size(), 375 + 4 + 10);
    EXPECT_EQ(QStringDecoder("IBM866").decode(file.first(66)),
              QStringLiteral("Отчет о реализации маркированного товара") + QString(26, u' '));
    EXPECT_EQ(file.sliced(66, 256), QByteArray(256, '\x9F')) << "cut to 256, one OEM byte per character";
    EXPECT_EQ(file.sliced(322, 20), QByteArray("0000000001019288    "));
    EXPECT_EQ(file.sliced(342, 16), QByteArray("9999078900001234"));
    EXPECT_EQ(file.at(358), '\x04');
    EXPECT_EQ(int32At(file, 359), 42);
    EXPECT_EQ(int32At(file, 363), 42);
    EXPECT_EQ(int32At(file, 367), 1);
    QByteArray withoutCRC = file;
    withoutCRC.remove(371, 4);
    EXPECT_EQ(qFromLittleEndian<uint32_t>(file.constData() + 371), CRC32(withoutCRC));
}

TEST(NotificationArchive, BadCRCIsRefusedAndListedAsInvalid)
{
    TFNNotificationArchive archive = makeArchive();
    archive.Add(4, makeNotification("ab", "good"));
    QByteArray bad = makeNotification("ab", "data");
    bad[5] = 'X';
    EXPECT_EQ(messageOf([&] { archive.Add(5, bad); }), QStringLiteral("Notification 5: Invalid CRC"));
    EXPECT_EQ(messageOf([&] { archive.Add(6, "abc"); }).left(16), QStringLiteral("Notification 6: "));
    ASSERT_EQ(archive.Notifications().Count(), 3) << "refused items stay in the list";
    EXPECT_FALSE(archive.Notifications().Items(1).IsValid());

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("archive.crpt2"));
    const QString message = messageOf([&] { archive.SaveToFile(path); });
    EXPECT_TRUE(message.contains(QStringLiteral("Notification 5: Invalid CRC"))) << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("Notification 6: "))) << message.toStdString();
    EXPECT_FALSE(message.contains(QStringLiteral("Notification 4: ")));
    EXPECT_FALSE(QFile::exists(path));
}

TEST(NotificationArchive, OversizedNotificationFailsBeforeAnythingIsWritten)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("archive.crpt2"));
    QFile existing(path);
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.write("previous export");
    existing.close();

    TFNNotificationArchive archive = makeArchive();
    EXPECT_THROW(archive.Add(1, makeNotification("ab", QByteArray(MaxNotificationSize, 'x'))), Exception);
    EXPECT_THROW(archive.SaveToFile(path), Exception);
    EXPECT_EQ(readFile(path), QByteArray("previous export"));
}

TEST(NotificationArchive, EmptyListIsAnErrorAndWritesNothing)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("archive.crpt2"));
    EXPECT_EQ(messageOf([&] { makeArchive().SaveToFile(path); }), QStringLiteral("Нет ни одного уведомления"));
    EXPECT_FALSE(QFile::exists(path));
}

TEST(NotificationArchive, UnwritableTargetRaisesAndSendsNoConfirmations)
{
    TFNNotificationArchive archive = makeArchive();
    archive.Add(1, makeNotification("ab", "cd"));
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("missing/archive.crpt2"));
    const QString message = messageOf([&] { archive.SaveToFile(path); });
    EXPECT_TRUE(message.contains(path)) << message.toStdString();
    EXPECT_FALSE(QFile::exists(path));
}
