/*
 * Exercises the emulated register's peripheral commands through the driver: parsing of raw hex
 * exchanges, the SD-card file built block by block, drawer and presenter sensors, the IBM-style
 * status, ping, firmware update runs and the loader version. sendBytes and sendBlock wrap the
 * driver's pattern of setting properties and then calling. The fixture's clock serves as the
 * register's time, so moving it forward changes what the register reports. Calling createRegister
 * again on the same fixture reopens the stored register, which is how the tests simulate a
 * restart.
 */
#include "driver/DeviceLimits.h"
#include "driver/TavrixLib_TLB.h"
#include "driver/emulator/EmulatedRegister.h"
#include "driver/emulator/ResultCodes.h"
#include "tests/support/TestEnvironment.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

int32_t sendBytes(TZelfa &driver, const QString &text)
{
    // With BinaryConversion set to 1, TransferBytes is taken as hex text, which the RawExchange
    // cases depend on.
    driver.put_BinaryConversion(1);
    driver.put_TransferBytes(text);
    return driver.ExchangeBytes();
}

int32_t sendBlock(TZelfa &driver, int32_t fileType, int32_t block, const QByteArray &data)
{
    driver.put_FileType(fileType);
    driver.put_BlockNumber(block);
    // fromLatin1 maps each byte to one character, so the block length the register checks equals
    // the byte count of data.
    driver.put_BlockData(QString::fromLatin1(data));
    return driver.LoadBlockOnSDCard();
}

TEST(RawExchange, MalformedHexIsRefusedWithTheRegistersError)
{
    EmulatorFixture fixture;
    TZelfa driver(fixture.createRegister());
    // Each string breaks a different rule: empty or blank, an odd digit count, a lone digit in a
    // group, a non-hex digit, a comma, a sign, a tab, a trailing 0x and non-ASCII digits.
    const char *const malformed[] = {"", "   ", "1", "10 1", "10 1E 0", "1G", "10,1E", "-1 00", "+1", "10\t1E", "10 1E 00 00 0x", "١٠"};
    for (const char *text : malformed) {
        EXPECT_EQ(sendBytes(driver, QString::fromUtf8(text)), ResultCodes::InvalidParameters) << text;
        EXPECT_EQ(driver.get_ResultCodeDescription(), QStringLiteral("Некорректные параметры в команде")) << text;
    }
    EXPECT_EQ(sendBytes(driver, QStringLiteral("101E000000")), 0) << "pairs without blanks";
    EXPECT_EQ(sendBytes(driver, QStringLiteral(" 10 1e 00 00 00 ")), 0) << "blanks around and lower case";
}

TEST(SDCardStore, BlocksGoInOrderAndSurviveARestart)
{
    EmulatorFixture fixture;
    TZelfa driver(fixture.createRegister());
    const QByteArray block(128, '\xA5');
    // The SD-card protocol as traced here: block 0 with data opens a file, each next block must be
    // one above the last, and block 0 without data closes the file; a close with no open file is
    // WrongOperation.
    EXPECT_EQ(sendBlock(driver, 0, 1, block), ResultCodes::InvalidParameters) << "a file starts with block 0";
    EXPECT_EQ(sendBlock(driver, 0, 0, {}), ResultCodes::WrongOperation) << "nothing to close";
    ASSERT_EQ(sendBlock(driver, 0, 0, block), 0);
    ASSERT_EQ(sendBlock(driver, 0, 1, block), 0);
    EXPECT_EQ(sendBlock(driver, 0, 3, block), ResultCodes::InvalidParameters) << "block 2 is missing";
    // 128 bytes fit in one block, so 129 is refused, and the open file is left unchanged.
    EXPECT_EQ(sendBlock(driver, 0, 2, QByteArray(129, 'x')), ResultCodes::InvalidParameters) << "longer than a block";
    EXPECT_EQ(sendBlock(driver, 5, 0, block), ResultCodes::InvalidParameters) << "neither loader nor firmware";

    TZelfa restarted(fixture.createRegister());
    // Block 2 continues the blocks 0 and 1 written before the restart, and a one-byte last block
    // is accepted.
    ASSERT_EQ(sendBlock(restarted, 0, 2, QByteArray(1, 'z')), 0) << "the card keeps its file across a restart";
    ASSERT_EQ(sendBlock(restarted, 0, 0, {}), 0);
    EXPECT_EQ(sendBlock(restarted, 0, 3, block), ResultCodes::InvalidParameters) << "a closed file takes no more blocks";
    EXPECT_EQ(sendBlock(restarted, 0, 0, {}), ResultCodes::WrongOperation) << "closed already";
}

TEST(SDCardStore, FormatCommandThroughTheRawExchangeErasesTheCard)
{
    EmulatorFixture fixture;
    TZelfa driver(fixture.createRegister());
    ASSERT_EQ(sendBlock(driver, 1, 0, QByteArray(128, '1')), 0);
    // The format command is sent as a raw frame, and its reply is read back from TransferBytes;
    // after it the open file no longer exists, so block 1 and a close are both refused.
    ASSERT_EQ(sendBytes(driver, QStringLiteral("FE 04 1E 00 00 00")), 0);
    EXPECT_EQ(driver.get_TransferBytes(), QStringLiteral("FE 04 00"));
    EXPECT_EQ(sendBlock(driver, 1, 1, QByteArray(128, '2')), ResultCodes::InvalidParameters) << "the file is gone";
    EXPECT_EQ(sendBlock(driver, 1, 0, {}), ResultCodes::WrongOperation);
}

TEST(Peripherals, DrawerOpensForAWhileAndShowsInBothStatuses)
{
    EmulatorFixture fixture;
    TZelfa driver(fixture.createRegister());
    // Drawer number 2 is refused and opens nothing, so the status that follows still shows the
    // drawer shut.
    driver.put_DrawerNumber(2);
    EXPECT_EQ(driver.OpenDrawer(), ResultCodes::InvalidParameters);
    ASSERT_EQ(driver.GetECRStatus(), 0);
    EXPECT_FALSE(driver.get_IsDrawerOpen());

    driver.put_DrawerNumber(1);
    ASSERT_EQ(driver.OpenDrawer(), 0);
    ASSERT_EQ(driver.GetECRStatus(), 0);
    EXPECT_TRUE(driver.get_IsDrawerOpen());
    ASSERT_EQ(driver.GetShortIBMStatus(), 0);
    // In the short IBM status, bit 0x08 of byte 7 mirrors the same open drawer that GetECRStatus
    // reports.
    EXPECT_EQ(driver.get_IBMStatusByte7() & 0x08, 0x08) << "cash drawer status bit";

    // Thirty seconds on the fixture clock is enough for the emulator to report the drawer shut
    // again.
    fixture.clock = fixture.clock.addSecs(30);
    ASSERT_EQ(driver.GetECRStatus(), 0);
    EXPECT_FALSE(driver.get_IsDrawerOpen()) << "the cashier has shut it";
}

TEST(Peripherals, PresenterHoldsOrHandsOutThroughTheShutter)
{
    EmulatorFixture fixture;
    TZelfa driver(fixture.createRegister());
    const auto output = [&](int type) {
        driver.put_ReceiptOutputType(type);
        return driver.OutputReceipt();
    };
    const auto sensors = [&] {
        EXPECT_EQ(driver.GetECRStatus(), 0);
        return std::make_pair(driver.get_PresenterIn(), driver.get_PresenterOut());
    };
    // Output types as traced: 1 keeps the receipt inside (in, not out), 2 sets both sensors, 0
    // hands it out (out only), and 3 is refused.
    ASSERT_EQ(output(1), 0);
    EXPECT_EQ(sensors(), std::make_pair(true, false));
    ASSERT_EQ(output(2), 0);
    EXPECT_EQ(sensors(), std::make_pair(true, true));
    ASSERT_EQ(output(0), 0);
    EXPECT_EQ(sensors(), std::make_pair(false, true));
    EXPECT_EQ(output(3), ResultCodes::InvalidParameters);

    // Once the shutter is closed, handing out fails with NotInMode and holding inside still works,
    // until OpenScreen allows handing out again.
    ASSERT_EQ(driver.CloseScreen(), 0);
    EXPECT_EQ(output(0), ResultCodes::NotInMode) << "the shutter is closed";
    EXPECT_EQ(output(1), 0) << "keeping it inside needs no shutter";
    ASSERT_EQ(driver.OpenScreen(), 0);
    EXPECT_EQ(output(0), 0);
}

TEST(Peripherals, IBMStatusFollowsTheShiftAndTheCash)
{
    EmulatorFixture fixture;
    TZelfa driver(fixture.createRegister());
    ASSERT_EQ(driver.GetIBMStatus(), 0);
    // Mask 0x0B keeps three flag bits. Before registration only 0x01 is set; after registration
    // and an open shift all three are set.
    EXPECT_EQ(driver.get_IBMFlags() & 0x0B, 0x01) << "serialized only";
    ASSERT_EQ(registerFiscalStorage(driver), 0);
    ASSERT_EQ(driver.OpenSession(), 0);
    driver.put_Summ1(Currency::fromScaled(1500000));
    ASSERT_EQ(driver.CashIncome(), 0);
    ASSERT_EQ(driver.GetIBMStatus(), 0);
    EXPECT_EQ(driver.get_Summ1(), Currency::fromScaled(1500000));
    EXPECT_EQ(driver.get_IBMFlags() & 0x0B, 0x0B) << "fiscalized, shift open";
    // The session hour and day come from the fixture clock at the time the shift opened.
    EXPECT_EQ(driver.get_IBMSessionHour(), fixture.clock.time().hour());
    EXPECT_EQ(driver.get_IBMSessionDay(), fixture.clock.date().day());
    EXPECT_EQ(driver.get_IBMStatusByte1() & 0x01, 0x01);
}

TEST(Peripherals, PingAnswersFromTheRegistersNetwork)
{
    EmulatorFixture fixture;
    TZelfa driver(fixture.createRegister());
    // An empty URL is refused before any ping is tried.
    driver.put_URL(QString());
    EXPECT_EQ(driver.Ping(), ResultCodes::InvalidParameters);
    driver.put_URL(QStringLiteral("ofd.example"));
    ASSERT_EQ(driver.Ping(), 0);
    EXPECT_EQ(driver.get_PingResult(), 0);
    EXPECT_GT(driver.get_PingTime(), 0);

    // Writing 0 to table 21, row 1, field 3 turns the network off. Ping itself still answers 0,
    // and the failure shows only in PingResult.
    driver.put_TableNumber(21);
    driver.put_RowNumber(1);
    driver.put_FieldNumber(3);
    driver.put_ValueOfFieldInteger(0);
    ASSERT_EQ(driver.WriteTable(), 0);
    ASSERT_EQ(driver.Ping(), 0);
    EXPECT_NE(driver.get_PingResult(), 0) << "the network is switched off";
}

class FirmwareUpdateRun : public ::testing::Test
{
protected:
    // Every test starts with a firmware file of the smallest allowed size at fileName.
    FirmwareUpdateRun() { EXPECT_TRUE(writeFile(fileName, DeviceLimits::FirmwareMinBytes)); }
    // A file of the size, sparse: the register must judge it by its size before reading it.
    static bool writeFile(const QString &name, qint64 size)
    {
        QFile file(name);
        return file.open(QIODevice::WriteOnly) && file.resize(size);
    }
    // Every status the driver shows until the update leaves 1, with a bound on the polls.
    QStringList pollToEnd()
    {
        QStringList seen;
        // Stops at the first status other than 1, or after 100 polls, so an update that never ends
        // fails the test instead of hanging it.
        for (int poll = 0; poll < 100; ++poll) {
            const int32_t status = driver.get_UpdateFirmwareStatus();
            seen << QStringLiteral("%1, %2").arg(status).arg(driver.get_UpdateFirmwareStatusMessage());
            if (status != 1)
                break;
        }
        return seen;
    }

    EmulatorFixture fixture;
    std::shared_ptr<EmulatedRegister> device = fixture.createRegister();
    TZelfa driver{device};
    QTemporaryDir folder;
    QString fileName = folder.filePath(QStringLiteral("upd_app.bin"));
};

TEST_F(FirmwareUpdateRun, XmodemOnTheSerialLineRunsToTheEnd)
{
    // Method 1: a second start while a run is going is WrongOperation, the run passes 50%, ends in
    // status 2, and after that there is nothing to cancel.
    driver.put_UpdateFirmwareMethod(1);
    driver.put_FileName(fileName);
    ASSERT_EQ(driver.UpdateFirmware(), 0);
    EXPECT_EQ(driver.UpdateFirmware(), ResultCodes::WrongOperation) << "one update at a time";
    const QStringList seen = pollToEnd();
    EXPECT_TRUE(seen.contains(QStringLiteral("1, Запись прошивки: 50%"))) << seen.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(seen.last(), QStringLiteral("2, Прошивка обновлена"));
    EXPECT_EQ(driver.CancelFirmwareUpdate(), ResultCodes::WrongOperation) << "nothing runs any more";
}

TEST_F(FirmwareUpdateRun, DfuFailsOnTheSerialLineAndCancelStopsARunningUpdate)
{
    driver.put_UpdateFirmwareMethod(0);
    driver.put_FileName(fileName);
    ASSERT_EQ(driver.UpdateFirmware(), 0);
    EXPECT_EQ(pollToEnd().last(), QStringLiteral("4, Устройство DFU не найдено"));

    // On USB, DFU starts and stays in status 1 until it is cancelled; the next poll then shows
    // status 3 alone.
    device->model().peripherals.linkPortOverride = 1; // USB
    ASSERT_EQ(driver.UpdateFirmware(), 0);
    EXPECT_EQ(driver.get_UpdateFirmwareStatus(), 1);
    ASSERT_EQ(driver.CancelFirmwareUpdate(), 0);
    EXPECT_EQ(pollToEnd(), QStringList{QStringLiteral("3, Обновление прервано")});
}

TEST_F(FirmwareUpdateRun, MissingFileFileOfAWrongSizeOrUnknownMethodIsRefused)
{
    driver.put_UpdateFirmwareMethod(1);
    driver.put_FileName(folder.filePath(QStringLiteral("missing.bin")));
    EXPECT_EQ(driver.UpdateFirmware(), ResultCodes::InvalidParameters);
    // Zero bytes, one byte under the minimum and one over the maximum are each refused; the files
    // are sparse, so the large one takes no real disk space.
    for (const qint64 size : {qint64(0), DeviceLimits::FirmwareMinBytes - 1, DeviceLimits::FirmwareMaxBytes + 1}) {
        const QString wrongSize = folder.filePath(QStringLiteral("size%1.bin").arg(size));
        ASSERT_TRUE(writeFile(wrongSize, size));
        driver.put_FileName(wrongSize);
        EXPECT_EQ(driver.UpdateFirmware(), ResultCodes::InvalidParameters) << size;
    }
    driver.put_FileName(fileName);
    // Method 2 is refused with a valid file, and the update status stays 0.
    driver.put_UpdateFirmwareMethod(2);
    EXPECT_EQ(driver.UpdateFirmware(), ResultCodes::InvalidParameters);
    EXPECT_EQ(driver.get_UpdateFirmwareStatus(), 0);
}

TEST(Peripherals, LoaderVersionDependsOnTheModel)
{
    EmulatorFixture fixture;
    auto device = fixture.createRegister();
    TZelfa driver(device);
    ASSERT_EQ(driver.ReadLoaderVersion(), 0);
    const QString current = driver.get_LoaderVersion();
    EXPECT_FALSE(current.isEmpty());
    // The same device under the legacy profile reports a different loader version.
    device->setProfile(ModelProfile::legacy());
    ASSERT_EQ(driver.ReadLoaderVersion(), 0);
    EXPECT_NE(driver.get_LoaderVersion(), current);
}

} // namespace
