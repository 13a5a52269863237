/*
 * Tests three device helpers against a RecordingControl, which logs each property put and method
 * call as a text line and answers with scripted values and results. The helpers are the SD card
 * transfer, the firmware-update confirmation with its warnings, and the formatting of the IBM
 * status report. The planning functions for size limits, the closing block and progress are
 * checked on tables of cases. The fixture tests then run WriteSDCardFile through a TDriver and
 * read the BlockData puts back from the log. failureOf turns the program's Exception into its
 * message, so a test can compare error texts in a single expression.
 */
#include "core/devices/FirmwareWarnings.h"
#include "core/devices/IBMStatusReport.h"
#include "core/devices/SDCardTransfer.h"
#include "driver/Exceptions.h"
#include "driver/untDriver.h"
#include "tests/support/RecordingControl.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The message of the program's own error that the work ends with; empty when it ends normally.
QString failureOf(const std::function<void()> &work)
{
    // Only the program's Exception type is caught here; any other exception reaches gtest.
    try {
        work();
    } catch (const Exception &e) {
        return e.message();
    }
    return {};
}

// ---------------------------------------------------------------------------------------------------------
// SD card

TEST(SDCardPlan, FileSizesAgainstTheTypesMinimumAndTheUpperBound)
{
    struct Case
    {
        int32_t type;
        qint64 size;
        bool accepted;
    };
    // A loader needs at least 0x7000 bytes and firmware at least 0x78000; MaxFileSize itself is
    // accepted and one byte more is refused.
    const Case cases[] = {
        {SDCard::Loader, 0x7000, true},           {SDCard::Loader, 0x6FFF, false},
        {SDCard::Firmware, 0x78000, true},        {SDCard::Firmware, 0x77FFF, false},
        {SDCard::Firmware, 0x7000, false},        {SDCard::Loader, SDCard::MaxFileSize, true},
        {SDCard::Loader, SDCard::MaxFileSize + 1, false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(SDCard::FileSizeAccepted(c.type, c.size), c.accepted) << c.type << " " << c.size;
}

TEST(SDCardPlan, ClosingBlockOnlyAfterAFileLongerThanItsMinimum)
{
    struct Case
    {
        int32_t type;
        qint64 size;
        bool softVersionD3;
        bool closing;
    };
    // A closing block is needed only when the file is longer than its type's minimum, and D.3
    // software drops it after a loader but not after firmware: a 0x7001-byte loader needs one
    // unless softVersionD3, while 0x78001 bytes of firmware need one even with D.3.
    const Case cases[] = {
        {SDCard::Loader, 0x7000, false, false},   {SDCard::Loader, 0x7001, false, true},
        {SDCard::Loader, 0x7001, true, false},    {SDCard::Firmware, 0x78000, false, false},
        {SDCard::Firmware, 0x78001, true, true},
    };
    for (const Case &c : cases)
        EXPECT_EQ(SDCard::NeedsClosingBlock(c.type, c.size, c.softVersionD3), c.closing) << c.type << " " << c.size;
}

// Progress is 100 * (position + 1) / size with integer division, held at 99 while any byte
// remains: 128 of 1000 gives 12, 999 of 1000 and 128 of 129 would compute 100 but stay at 99, and
// an empty file is 100 at once.
TEST(SDCardPlan, ProgressCountsTheNextBytesPositionAndIs100OnlyOnceEveryByteIsSent)
{
    EXPECT_EQ(SDCard::ProgressPercent(128, 1000), 12);   // 100 * 129 / 1000
    EXPECT_EQ(SDCard::ProgressPercent(999, 1000), 99);   // 100 * 1000 / 1000, one byte still to go
    EXPECT_EQ(SDCard::ProgressPercent(1000, 1000), 100);
    EXPECT_EQ(SDCard::ProgressPercent(128, 129), 99);
    EXPECT_EQ(SDCard::ProgressPercent(0, 0), 100);
}

class SDCardTransfer : public ::testing::Test
{
protected:
    SDCardTransfer()
    {
        // A version other than D.3 is the default, so loaders here get the closing block unless a
        // test sets another version.
        control->setValue(QStringLiteral("ECRSoftVersion"), QStringLiteral("C.4"));
    }

    // Writes the pattern i % 251, so that neighbouring blocks differ; each call overwrites the
    // same image.bin in the temporary folder.
    QString file(qint64 size)
    {
        const QString name = folder.filePath(QStringLiteral("image.bin"));
        QFile f(name);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        QByteArray data(size, Qt::Uninitialized);
        for (qint64 i = 0; i < size; ++i)
            data[i] = static_cast<char>(i % 251);
        f.write(data);
        return name;
    }
    // The BlockData puts in order.
    QStringList blocks() const
    {
        QStringList result;
        // mid(14) drops the 14-character "put BlockData=" prefix, so an empty entry is the closing
        // block.
        for (const QString &line : control->putsAndCalls())
            if (line.startsWith(QStringLiteral("put BlockData=")))
                result << line.mid(14);
        return result;
    }

    QTemporaryDir folder;
    std::shared_ptr<RecordingControl> control = std::make_shared<RecordingControl>();
    TDriver driver{control};
    QList<int> progress;
    // Only setProgress is set; stopRequested keeps its default until a test assigns it.
    TSDCardEvents events{.setProgress = [this](int percent) { progress << percent; }};
};

TEST_F(SDCardTransfer, LoaderOneByteOverItsMinimumEndsWithAOneByteBlockAndTheClosingBlock)
{
    // The control also answers FileType with the same type that the call passes.
    control->setValue(QStringLiteral("FileType"), SDCard::Loader);
    WriteSDCardFile(driver, file(0x7001), SDCard::Loader, events);
    const QStringList sent = blocks();
    // 0x7001 bytes in 128-byte blocks make 0x7000 / 128 = 224 full blocks, then a block holding
    // the last byte, then the empty closing block: 226 in all.
    ASSERT_EQ(sent.size(), 0x7000 / 128 + 2);
    EXPECT_EQ(sent[0].size(), 128);
    EXPECT_EQ(sent[sent.size() - 2].size(), 1);
    EXPECT_TRUE(sent.last().isEmpty()) << "the closing block";
    // Progress starts at 0 and rises without ever going back, up to 100.
    EXPECT_EQ(progress.first(), 0);
    EXPECT_EQ(progress.last(), 100);
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
}

TEST_F(SDCardTransfer, RegisterD3TakesNoClosingBlockAfterALoader)
{
    control->setValue(QStringLiteral("ECRSoftVersion"), QStringLiteral("D.3.12"));
    control->setValue(QStringLiteral("FileType"), SDCard::Loader);
    WriteSDCardFile(driver, file(0x7001), SDCard::Loader, events);
    // Without the closing block, 224 full blocks and the one-byte block remain, 225 in all, and
    // the last of them is not empty.
    EXPECT_EQ(blocks().size(), 0x7000 / 128 + 1);
    EXPECT_FALSE(blocks().last().isEmpty());
}

TEST_F(SDCardTransfer, TooShortFirmwareIsRefusedBeforeAnyBlock)
{
    control->setValue(QStringLiteral("FileType"), SDCard::Firmware);
    const QString name = file(0x77FFF);
    // The size is checked before the first LoadBlockOnSDCard, so a refused file leaves no block
    // and no call in the log.
    EXPECT_EQ(failureOf([&] { WriteSDCardFile(driver, name, SDCard::Firmware, events); }), QStringLiteral("Invalid file size"));
    EXPECT_TRUE(blocks().isEmpty());
    EXPECT_FALSE(control->putsAndCalls().contains(QStringLiteral("call LoadBlockOnSDCard")));
}

TEST_F(SDCardTransfer, FileAboveTheUpperBoundIsRefusedUnread)
{
    control->setValue(QStringLiteral("FileType"), SDCard::Firmware);
    const QString name = folder.filePath(QStringLiteral("huge.bin"));
    QFile huge(name);
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
    // resize creates a sparse file just past MaxFileSize, so the refusal is tested without writing
    // that many bytes.
    ASSERT_TRUE(huge.resize(SDCard::MaxFileSize + 1)); // sparse: nothing is written
    huge.close();
    EXPECT_EQ(failureOf([&] { WriteSDCardFile(driver, name, SDCard::Firmware, events); }), QStringLiteral("Invalid file size"));
    EXPECT_TRUE(blocks().isEmpty());
}

TEST_F(SDCardTransfer, StopEndsAfterTheCurrentBlock)
{
    control->setValue(QStringLiteral("FileType"), SDCard::Loader);
    // A stop request that is always true still lets exactly one block go out, so the request is
    // checked after each block is sent.
    events.stopRequested = [] { return true; };
    const QString name = file(0x7000);
    EXPECT_EQ(failureOf([&] { WriteSDCardFile(driver, name, SDCard::Loader, events); }), QStringLiteral("Операция отменена"));
    EXPECT_EQ(blocks().size(), 1);
}

TEST_F(SDCardTransfer, FailedBlockEndsTheTransferSilently)
{
    control->setValue(QStringLiteral("FileType"), SDCard::Loader);
    // The results 0, 0, 51 make the third LoadBlockOnSDCard fail; the transfer stops there with
    // EAbort after three BlockData puts.
    control->scriptResults(QStringLiteral("LoadBlockOnSDCard"), {0, 0, 51});
    EXPECT_THROW(WriteSDCardFile(driver, file(0x7000), SDCard::Loader, events), EAbort);
    EXPECT_EQ(blocks().size(), 3);
}

// ---------------------------------------------------------------------------------------------------------
// Firmware warnings

TEST(FirmwareWarnings, PortRules)
{
    struct Case
    {
        int32_t port;
        int32_t tableResult;
        int64_t value;
        std::optional<TFirmwareWarning> warning;
    };
    // Port 0 gives NoDfuOnPort; port 3 gives NoDfuUseUsbOrCard when the value is 1 or the table
    // result is 93, NoDfuUseCardMenu when both are 0, and no warning when the table result is
    // negative; ports 1 and 2 do not warn in these cases.
    const Case cases[] = {
        {0, 0, 0, TFirmwareWarning::NoDfuOnPort},
        {3, 0, 1, TFirmwareWarning::NoDfuUseUsbOrCard},
        {3, 93, 0, TFirmwareWarning::NoDfuUseUsbOrCard},
        {3, 0, 0, TFirmwareWarning::NoDfuUseCardMenu},
        {3, -1, 0, std::nullopt},
        {1, 0, 0, std::nullopt},
        {2, 0, 5, std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(FirmwareUpdate::PortWarning(c.port, c.tableResult, c.value), c.warning) << c.port << " " << c.tableResult;
}

TEST(FirmwareWarnings, FNVersionAndShiftRules)
{
    // Both lowercase spellings of fn 1.2 pass, while uppercase "FN 1.2", version 1.1 and an empty
    // string all warn, so the match is case sensitive.
    const std::pair<const char *, bool> versions[] = {
        {"fn 1.2 debug", false}, {"x_fn_v_1_2", false}, {"FN 1.2", true}, {"fn 1.1", true}, {"", true}};
    for (const auto &[version, warns] : versions)
        EXPECT_EQ(FirmwareUpdate::FNVersionNeedsWarning(QString::fromUtf8(version)), warns) << version;
    // 4, the mode the confirmation tests below set through ECRMode, needs no shift warning; 2
    // needs one.
    EXPECT_FALSE(FirmwareUpdate::ShiftNeedsWarning(4));
    EXPECT_TRUE(FirmwareUpdate::ShiftNeedsWarning(2));
}

TEST(FirmwareWarnings, TextsKeepTheirQuotesAndLineBreaks)
{
    // The warning texts are made of lines joined by CR LF, so each check splits on CR LF and
    // compares one line with its quotes intact.
    EXPECT_EQ(FirmwareUpdate::WarningText(TFirmwareWarning::NoDfuUseUsbOrCard).split(QStringLiteral("\r\n"))[3],
              QStringLiteral("и прошейте через меню \"10. Сервис - SD-Карта\"."));
    EXPECT_EQ(FirmwareUpdate::WarningText(TFirmwareWarning::NoDfuUseCardMenu).split(QStringLiteral("\r\n"))[1],
              QStringLiteral("Прошейте через меню \"10. Сервис - SD-Карта"));
    const QStringList fn = FirmwareUpdate::WarningText(TFirmwareWarning::FNVersion).split(QStringLiteral("\r\n"));
    ASSERT_EQ(fn.size(), 6);
    EXPECT_EQ(fn[1], QStringLiteral("несовместима c прошивкой для ФФД 1.2.")) << "the c is Latin";
    // The third line keeps its trailing space.
    EXPECT_TRUE(fn[2].endsWith(QLatin1Char(' ')));
    EXPECT_EQ(FirmwareUpdate::WarningText(TFirmwareWarning::ShiftOpen), QStringLiteral("Смена не закрыта. Продолжить?"));
}

TEST(FirmwareWarnings, MainBoardPortAsksTheTableAndADeclineEnds)
{
    auto control = std::make_shared<RecordingControl>();
    TDriver driver(control);
    // Port 3 with a zero table value, mode 4 and fn 1.2 leave only the card-menu warning, so
    // exactly one question is asked.
    control->setValue(QStringLiteral("PortNumber"), 3);
    control->setValue(QStringLiteral("ValueOfFieldInteger"), 0);
    control->setValue(QStringLiteral("ECRMode"), 4);
    control->setValue(QStringLiteral("FNSoftVersion"), QStringLiteral("fn 1.2"));
    QStringList asked;
    EXPECT_FALSE(FirmwareUpdate::ConfirmFirmwareUpdate(driver, [&](const QString &text) {
        asked << text;
        return false;
    }));
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked[0], FirmwareUpdate::WarningText(TFirmwareWarning::NoDfuUseCardMenu));
    // The status is read first, then table 14 row 1 field 1 is read to decide the port warning;
    // after the decline nothing more is sent.
    EXPECT_EQ(control->putsAndCalls(), QStringList({"call GetECRStatus", "put TableNumber=14", "put RowNumber=1",
                                                    "put FieldNumber=1", "call ReadTable"}));
}

TEST(FirmwareWarnings, NegativeResultEndsSilentlyAndPositiveSkipsThePortCheck)
{
    auto control = std::make_shared<RecordingControl>();
    TDriver driver(control);
    control->setValue(QStringLiteral("ECRMode"), 4);
    control->setValue(QStringLiteral("FNSoftVersion"), QStringLiteral("fn 1.2"));
    int questions = 0;
    const auto count = [&](const QString &) { return ++questions, true; };

    // A GetECRStatus result of -1 ends the confirmation with false before any question.
    control->scriptResults(QStringLiteral("GetECRStatus"), {-1});
    EXPECT_FALSE(FirmwareUpdate::ConfirmFirmwareUpdate(driver, count));
    EXPECT_EQ(questions, 0);

    // A positive first status result skips the port check entirely, so the answer is true without
    // any question.
    control->scriptResults(QStringLiteral("GetECRStatus"), {1, 0});
    EXPECT_TRUE(FirmwareUpdate::ConfirmFirmwareUpdate(driver, count)) << "port 0 would have warned";
    EXPECT_EQ(questions, 0);
}

// ---------------------------------------------------------------------------------------------------------
// IBM status

TEST(IBMStatusReport, BitLinesMarkTheSetBits)
{
    TIBMStatus status;
    // 0x81 sets bits 0 and 7 of byte 1, so 1.0 and 1.7 are marked [x] and bits 1 to 6 show [ ]
    // with their BitText.
    status.statusBytes[0] = 0x81;
    const QStringList lines = IBMStatus::ShortReport(status);
    EXPECT_TRUE(lines.contains(QStringLiteral("1.0 [x] Command complete")));
    EXPECT_TRUE(lines.contains(QStringLiteral("1.7 [x] Command reject")));
    for (int bit = 1; bit < 7; ++bit)
        EXPECT_TRUE(lines.contains(QStringLiteral("1.%1 [ ] %2").arg(bit).arg(IBMStatus::BitText(1, bit)))) << bit;
    // The header of each byte shows its value in decimal and in hex: 0x81 is 129.
    EXPECT_TRUE(lines.contains(QStringLiteral("Байт состояния 1: 129 = 0x81h")));
    EXPECT_TRUE(lines.contains(QStringLiteral("    Contains the current line count")));
    // A bit whose BitText is empty, such as byte 4 bit 0, gets no line.
    EXPECT_FALSE(lines.contains(QStringLiteral("4.0 [ ] ")));
    // The byte sections are divided by a line of 37 dashes.
    EXPECT_TRUE(lines.contains(QString(37, QLatin1Char('-'))));
}

TEST(IBMStatusReport, LongReportPadsValuesAndFormatsTheShiftStart)
{
    TIBMStatus status;
    status.operatorNumber = 30;
    status.sessionDate = {5, 3, 0x119}; // only the low byte of each counts
    status.sessionTime = {9, 7, 2};
    // 0b01010 is 10, shown as "Флаги: 10"; its two set bits mark two flag lines and leave
    // "Сериализована" unmarked.
    status.flags = 0b01010;
    const QStringList lines = IBMStatus::LongReport(status);
    // Values are padded to 11 columns before the caption: "30" gets 9 spaces, an 8-character date
    // gets 3.
    EXPECT_EQ(lines[0], QStringLiteral("30         Номер оператора"));
    // The year byte is 0x119 & 0xFF = 0x19 = 25, printed with two digits.
    EXPECT_TRUE(lines.contains(QStringLiteral("05.03.25   Дата начала открытой смены")));
    EXPECT_TRUE(lines.contains(QStringLiteral("09:07:02   Время начала открытой смены")));
    EXPECT_TRUE(lines.contains(QStringLiteral("Флаги: 10")));
    EXPECT_TRUE(lines.contains(QStringLiteral("[ ] Сериализована")));
    EXPECT_TRUE(lines.contains(QStringLiteral("[x] Фискализирована")));
    EXPECT_TRUE(lines.contains(QStringLiteral("[x] Смена открыта")));
}

TEST(IBMStatusReport, BitTextsOfTheTable)
{
    EXPECT_EQ(IBMStatus::BitText(7, 3), QStringLiteral("Cash drawer status"));
    EXPECT_EQ(IBMStatus::BitText(8, 2), QStringLiteral("Fiscal offline mode"));
    EXPECT_EQ(IBMStatus::BitText(3, 7), QStringLiteral("Command complete"));
    // Bits that have no description give an empty text.
    EXPECT_TRUE(IBMStatus::BitText(4, 0).isEmpty());
    EXPECT_TRUE(IBMStatus::BitText(6, 0).isEmpty());
}

} // namespace
