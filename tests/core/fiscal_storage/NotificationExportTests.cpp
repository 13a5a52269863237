#include "core/fiscal_storage/FNArchiveExport.h"

#include "driver/CRCUtils.h"
#include "driver/emulator/EmulatedRegister.h"
#include "driver/emulator/FiscalStorage.h"
#include "driver/emulator/Tlv.h"
#include "driver/Exceptions.h"
#include "driver/untDriver.h"
#include "tests/support/RecordingControl.h"
#include "tests/support/TestEnvironment.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

namespace {

struct ArchiveRecord
{
    QByteArray data;
};

// The archive read back as a consumer would: header counts and the records, with the CRC-32 checked.
struct ReadBackArchive
{
    int32_t first = 0;
    int32_t last = 0;
    int32_t count = 0;
    bool crcValid = false;
    QList<QByteArray> records;
};

ReadBackArchive readArchive(const QString &path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    ReadBackArchive archive;
    if (bytes.size() < 375)
        return archive;
    archive.first = qFromLittleEndian<int32_t>(bytes.constData() + 359);
    archive.last = qFromLittleEndian<int32_t>(bytes.constData() + 363);
    archive.count = qFromLittleEndian<int32_t>(bytes.constData() + 367);
    const uint32_t stored = qFromLittleEndian<uint32_t>(bytes.constData() + 371);
    const QByteArrayView view(bytes);
    archive.crcValid = CRC32(view.sliced(375), CRC32(view.first(371))) == stored;
    for (qsizetype offset = 375; offset + 4 <= bytes.size();) {
        EXPECT_EQ(qFromLittleEndian<uint16_t>(bytes.constData() + offset), 201);
        const uint16_t length = qFromLittleEndian<uint16_t>(bytes.constData() + offset + 2);
        archive.records.append(bytes.mid(offset + 4, length));
        offset += 4 + length;
    }
    return archive;
}

TProgressEvents quietEvents()
{
    TProgressEvents events;
    events.stopRequested = [] { return false; };
    return events;
}

// An emulated register holding three sale notifications, the second one longer than a read block.
class NotificationExportStory : public ::testing::Test
{
protected:
    void SetUp() override
    {
        device = fixture.createRegister();
        NotificationStore &store = device->model().notifications;
        for (const QByteArray &body : {QByteArray("first"), QByteArray(250, 'x'), QByteArray("third")})
            seeded.append(store.add(body).data);
        device->model().save();
        driver = std::make_unique<TDriver>(device);
    }

    std::size_t unconfirmed() { return device->model().notifications.unconfirmed().size(); }

    EmulatorFixture fixture;
    QTemporaryDir folder;
    std::shared_ptr<EmulatedRegister> device;
    std::unique_ptr<TDriver> driver;
    QList<QByteArray> seeded;
};

TEST_F(NotificationExportStory, ExportsReadsBackAndConfirmsAfterTheFileIsWritten)
{
    const QString path = folder.filePath(QStringLiteral("notifications.crpt2"));
    QString proposed;
    std::size_t unconfirmedWhileChoosing = 0;
    TNotificationExport exporter(*driver, quietEvents());
    const auto outcome = exporter.Run(1, 1, true, [&](const QString &name) {
        proposed = name;
        unconfirmedWhileChoosing = unconfirmed();
        return path;
    });

    EXPECT_EQ(outcome, TNotificationExport::TOutcome::Saved);
    EXPECT_TRUE(proposed.endsWith(QStringLiteral("_1_3"))) << proposed.toStdString();
    EXPECT_EQ(unconfirmedWhileChoosing, 3u);
    const ReadBackArchive archive = readArchive(path);
    EXPECT_TRUE(archive.crcValid);
    EXPECT_EQ(archive.first, 1);
    EXPECT_EQ(archive.last, 3);
    EXPECT_EQ(archive.count, 3);
    EXPECT_EQ(archive.records, seeded);
    EXPECT_EQ(unconfirmed(), 0u);

    // The FN has nothing left to hand out: a second export reads nothing and writes nothing.
    bool asked = false;
    EXPECT_EQ(exporter.Run(1, 1, true, [&](const QString &) { asked = true; return path; }),
              TNotificationExport::TOutcome::NothingRead);
    EXPECT_FALSE(asked);
}

TEST_F(NotificationExportStory, AFailingWriteConfirmsNothing)
{
    TNotificationExport exporter(*driver, quietEvents());
    const QString unwritable = folder.filePath(QStringLiteral("missing/folder/n.crpt2"));
    EXPECT_THROW(exporter.Run(1, 1, true, [&](const QString &) { return unwritable; }), Exception);
    EXPECT_FALSE(QFile::exists(unwritable));
    EXPECT_EQ(unconfirmed(), 3u);
}

TEST_F(NotificationExportStory, CancellingTheDialogConfirmsNothing)
{
    TNotificationExport exporter(*driver, quietEvents());
    EXPECT_EQ(exporter.Run(1, 1, true, [](const QString &) { return QString(); }),
              TNotificationExport::TOutcome::Cancelled);
    EXPECT_EQ(unconfirmed(), 3u);
}

TEST_F(NotificationExportStory, ARangeSkipsTheEarlierOnesAndConfirmsOnlyWhatWasSaved)
{
    const QString path = folder.filePath(QStringLiteral("range.crpt2"));
    TNotificationExport exporter(*driver, quietEvents());
    ASSERT_EQ(exporter.Run(2, 1, false, [&](const QString &) { return path; }), TNotificationExport::TOutcome::Saved);
    const ReadBackArchive archive = readArchive(path);
    EXPECT_EQ(archive.first, 2);
    EXPECT_EQ(archive.last, 2);
    EXPECT_EQ(archive.records, QList<QByteArray>{seeded.at(1)});
    ASSERT_EQ(unconfirmed(), 2u);
    EXPECT_EQ(device->model().notifications.unconfirmed().front().number, 1);
}

TEST_F(NotificationExportStory, StopEndsTheConfirmationsWithTheUsersMessage)
{
    const QString path = folder.filePath(QStringLiteral("stopped.crpt2"));
    TProgressEvents events = quietEvents();
    int position = 0;
    events.setPosition = [&](int value, const QString &) { position = value; };
    // Stop once the three reads and the first confirmation are done.
    events.stopRequested = [&] { return position >= 4; };
    TNotificationExport exporter(*driver, events);
    try {
        exporter.Run(1, 1, true, [&](const QString &) { return path; });
        FAIL() << "the export went on after the stop";
    } catch (const Exception &e) {
        EXPECT_EQ(e.message(), QStringLiteral("Прервано пользователем"));
    }
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_EQ(unconfirmed(), 2u);
}

TEST_F(NotificationExportStory, TheRegisterConfirmsOnlyAMatchingChecksum)
{
    const StoredNotification first = device->model().notifications.unconfirmed().front();
    driver->put_NotificationNumber(first.number);
    driver->put_CheckSum(CRCCITT16(first.data.left(2) + first.data.mid(4)) ^ 1);
    EXPECT_NE(driver->FNConfirmNotificationRead(), 0);
    driver->put_CheckSum(CRCCITT16(first.data.left(2) + first.data.mid(4)));
    EXPECT_EQ(driver->FNConfirmNotificationRead(), 0);
    EXPECT_EQ(driver->FNConfirmNotificationRead(), 8); // already gone
    EXPECT_EQ(unconfirmed(), 2u);
}

TEST(NotificationStoreTests, AReceiptWithMarkedGoodsLeavesAValidNotification)
{
    NotificationStore store;
    FiscalDocument receipt;
    receipt.type = FiscalDocumentType::Receipt;
    receipt.number = 7;
    receipt.tlv = Tlv::encode(1059, Tlv::text(1030, QStringLiteral("Товар")) + Tlv::encode(1162, QByteArray::fromHex("0005") + QByteArray("code")));
    store.noteDocument(receipt);
    FiscalDocument plain = receipt;
    plain.tlv = Tlv::encode(1059, Tlv::text(1030, QStringLiteral("Товар")));
    store.noteDocument(plain);

    ASSERT_EQ(store.unconfirmed().size(), 1u);
    const QByteArray data = store.unconfirmed().front().data;
    EXPECT_EQ(CheckNotification(data), TNotificationStatus::Valid);
    EXPECT_TRUE(data.contains(QByteArray("code")));
}

// A driver that hands out the same complete notification forever must not keep the export reading.
TEST(NotificationExportBounds, AnAnswerThatDoesNotAdvanceEndsTheReading)
{
    const QByteArray body("same");
    QByteArray data("\x04\x00\x00\x00", 4);
    const uint16_t crc = CRCCITT16(data.left(2) + body);
    data[2] = char(crc & 0xFF);
    data[3] = char(crc >> 8);
    data += body;
    auto control = std::make_shared<RecordingControl>();
    control->setValue(QStringLiteral("NotificationCount"), 1000000);
    control->setValue(QStringLiteral("NotificationNumber"), 5);
    control->setValue(QStringLiteral("NotificationSize"), int(data.size()));
    control->setValue(QStringLiteral("DataOffset"), 0);
    control->setValue(QStringLiteral("DataBlock"), QString::fromLatin1(data));
    TDriver driver(control);
    TFNNotificationArchive archive(QStringLiteral("test"), QStringLiteral("1"), QStringLiteral("2"), 4);
    TNotificationExport exporter(driver, quietEvents());
    EXPECT_EQ(exporter.Read(archive, 1, 1, true), 1);
    EXPECT_EQ(archive.Notifications().Count(), 1);
    EXPECT_EQ(control->log().count(QStringLiteral("call FNReadNotificationBlock")), 2);
}

TEST(FNArchiveReaderTests, ReadsEachDocumentThenHasTheDriverSaveTheFile)
{
    auto control = std::make_shared<RecordingControl>();
    TDriver driver(control);
    QList<int> positions;
    TProgressEvents events = quietEvents();
    events.setPosition = [&](int position, const QString &) { positions.append(position); };
    TFNArchiveReader reader(driver, events);
    bool started = false;
    ASSERT_TRUE(reader.Read(3, 5, [&] { started = true; }));
    reader.Save(QStringLiteral("/tmp/a.txt"), 2, true);
    EXPECT_TRUE(started);
    EXPECT_EQ(positions, QList<int>({0, 1, 2, 3, 4})) << "the save is the last step";
    EXPECT_EQ(control->putsAndCalls(),
              QStringList({"call ResetECR", "call FNBeginReadArchive", "put DocumentNumber=3", "call FNReadArchiveItem",
                           "put DocumentNumber=4", "call FNReadArchiveItem", "put DocumentNumber=5",
                           "call FNReadArchiveItem", "put FileName=/tmp/a.txt.txt", "put FNArchiveType=1",
                           "put MarkingOnly=true", "call FNSaveArchive"}));
}

TEST(FNArchiveReaderTests, StopsOnRequestAndRefusesAReversedRange)
{
    auto control = std::make_shared<RecordingControl>();
    TDriver driver(control);
    TProgressEvents events = quietEvents();
    int reads = 0;
    events.processEvents = [&] { ++reads; };
    events.stopRequested = [&] { return reads >= 1; };
    TFNArchiveReader reader(driver, events);
    EXPECT_FALSE(reader.Read(1, 10, {}));
    EXPECT_EQ(control->log().count(QStringLiteral("call FNReadArchiveItem")), 1);
    EXPECT_THROW(reader.Read(5, 4, {}), Exception);
}

// Rounded down: 100% only once the last step is done, for 200 steps or two billion.
TEST(FNArchiveReaderTests, PercentTextRoundsDownTo100OnlyAtTheEnd)
{
    struct Case
    {
        int64_t part;
        int64_t whole;
        const char *text;
    };
    const Case cases[] = {
        {1, 3, "33%"},     {2, 3, "66%"},       {0, 0, "0%"},           {0, 200, "0%"},
        {199, 200, "99%"}, {200, 200, "100%"},  {999, 1000, "99%"},     {1000, 1000, "100%"},
        {2147483646, 2147483647, "99%"},        {2147483647, 2147483647, "100%"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(PercentText(c.part, c.whole), QString::fromLatin1(c.text)) << c.part << " of " << c.whole;
}

} // namespace

TEST_F(NotificationExportStory, TheHeaderCarriesTheRegistersFNSerial)
{
    ASSERT_EQ(driver->FNGetStatus(), 0);
    driver->put_TableNumber(18);
    driver->put_RowNumber(1);
    driver->put_FieldNumber(4);
    ASSERT_EQ(driver->ReadTable(), 0);
    const QString tableSerial = driver->get_ValueOfFieldString();

    const TNotificationArchiveHeader header = ReadNotificationArchiveHeader(*driver);
    EXPECT_EQ(header.FNSerial, tableSerial);
    EXPECT_EQ(header.FNSerial, device->model().fiscal.serial());
}
