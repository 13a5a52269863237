/*
 * Drives the driver's logical-device list, device search, port locks, exchange parameters, the
 * Connected property and the print-server connection against an emulated register, with no page
 * involved. Each test builds an EmulatorFixture and creates TDriver objects from
 * fixture.createRegister(). A second driver made from the same fixture stands for a restart, so
 * anything it reads back shows what the first driver stored on the register's side. Results are
 * compared as raw int32 codes through the constants below.
 */
#include "driver/untDriver.h"
#include "tests/support/TestEnvironment.h"

#include <gtest/gtest.h>

namespace {

constexpr int32_t InvalidParameters = 0x33;
constexpr int32_t PortBusy = -3;
constexpr int32_t NoConnection = -1;
constexpr int32_t AccumulationOverflow = 0x4C;

// Fills every logical-device property and calls AddLD, returning its result code. On success the
// driver's LDNumber holds the number given to the new device, which the tests read straight after.
int32_t addDevice(TDriver &driver, const QString &name, int32_t comNumber, int32_t baudRate)
{
    driver.put_LDName(name);
    driver.put_LDComNumber(comNumber);
    driver.put_LDBaudrate(baudRate);
    driver.put_LDComputerName(QStringLiteral("localhost"));
    driver.put_LDTimeout(150);
    return driver.AddLD();
}

// Numbers are handed out 1, 2, 3. Deleting number 1 leaves 2 and 3, and number 2 is then renamed,
// moved to port 12 at rate 5 and made active, all before the restart.
TEST(LogicalDevices, SurviveARestartWithTheirParametersAndTheActiveOne)
{
    EmulatorFixture fixture;
    {
        TDriver driver(fixture.createRegister());
        ASSERT_EQ(addDevice(driver, QStringLiteral("Касса 1"), 3, 4), 0);
        EXPECT_EQ(driver.get_LDNumber(), 1);
        ASSERT_EQ(addDevice(driver, QStringLiteral("Касса 2"), 7, 6), 0);
        EXPECT_EQ(driver.get_LDNumber(), 2);
        ASSERT_EQ(addDevice(driver, QStringLiteral("Касса 3"), 9, 2), 0);
        EXPECT_EQ(driver.get_LDCount(), 3);

        driver.put_LDNumber(1);
        ASSERT_EQ(driver.DeleteLD(), 0);
        EXPECT_EQ(driver.get_LDCount(), 2);

        driver.put_LDNumber(2);
        driver.put_LDName(QStringLiteral("Склад"));
        driver.put_LDComNumber(12);
        driver.put_LDBaudrate(5);
        driver.put_LDComputerName(QStringLiteral("host2"));
        driver.put_LDTimeout(300);
        ASSERT_EQ(driver.SetParamLD(), 0);
        driver.put_LDNumber(2);
        ASSERT_EQ(driver.SetActiveLD(), 0);
        EXPECT_EQ(driver.get_ComNumber(), 12) << "the driver connects through the active device";
        EXPECT_EQ(driver.get_BaudRate(), 5);
    }

    // The restarted driver sees only what was stored. The list keeps its order: index 0 is device
    // 2, as edited, and index 1 is device 3. Device 2 is still the active one.
    TDriver restarted(fixture.createRegister());
    ASSERT_EQ(restarted.GetCountLD(), 0);
    EXPECT_EQ(restarted.get_LDCount(), 2);
    restarted.put_LDIndex(0);
    ASSERT_EQ(restarted.EnumLD(), 0);
    EXPECT_EQ(restarted.get_LDNumber(), 2);
    EXPECT_EQ(restarted.get_LDName(), QStringLiteral("Склад"));
    EXPECT_EQ(restarted.get_LDComNumber(), 12);
    EXPECT_EQ(restarted.get_LDBaudrate(), 5);
    EXPECT_EQ(restarted.get_LDComputerName(), QStringLiteral("host2"));
    EXPECT_EQ(restarted.get_LDTimeout(), 300);
    restarted.put_LDIndex(1);
    ASSERT_EQ(restarted.EnumLD(), 0);
    EXPECT_EQ(restarted.get_LDName(), QStringLiteral("Касса 3"));
    ASSERT_EQ(restarted.GetActiveLD(), 0);
    EXPECT_EQ(restarted.get_LDNumber(), 2);
    EXPECT_EQ(restarted.get_ComNumber(), 12) << "the active device's port is the driver's setting";

    // Device 1 was deleted, yet the next number is 4 and not 1. Numbers come after the largest
    // ever given, never from a freed slot.
    ASSERT_EQ(addDevice(restarted, QStringLiteral("Касса 4"), 1, 6), 0);
    EXPECT_EQ(restarted.get_LDNumber(), 4) << "a number is never given twice";
}

// Each bad field fails AddLD on its own: an empty name, port 0 and rate index 10 all give
// InvalidParameters and add nothing. On an empty list, every lookup by number or by index fails
// the same way.
TEST(LogicalDevices, RefuseWhatTheyCannotHold)
{
    EmulatorFixture fixture;
    TDriver driver(fixture.createRegister());
    EXPECT_EQ(addDevice(driver, QString(), 1, 6), InvalidParameters) << "no name";
    EXPECT_EQ(addDevice(driver, QStringLiteral("x"), 0, 6), InvalidParameters) << "no such port";
    EXPECT_EQ(addDevice(driver, QStringLiteral("x"), 1, 10), InvalidParameters) << "no such rate";
    EXPECT_EQ(driver.get_LDCount(), 0);
    driver.put_LDNumber(1);
    EXPECT_EQ(driver.GetParamLD(), InvalidParameters);
    EXPECT_EQ(driver.DeleteLD(), InvalidParameters);
    EXPECT_EQ(driver.GetActiveLD(), InvalidParameters);
    driver.put_LDIndex(0);
    EXPECT_EQ(driver.EnumLD(), InvalidParameters);

    // Deleting the active device clears the active choice, so GetActiveLD fails instead of
    // pointing at a number that no longer exists.
    ASSERT_EQ(addDevice(driver, QStringLiteral("x"), 1, 6), 0);
    driver.put_LDNumber(1);
    ASSERT_EQ(driver.SetActiveLD(), 0);
    ASSERT_EQ(driver.DeleteLD(), 0);
    EXPECT_EQ(driver.GetActiveLD(), InvalidParameters) << "the deleted device is not active any more";
}

// A stored device numbered with the largest number leaves none for the next: the number no longer wraps.
TEST(LogicalDevices, ANumberPastTheLargestIsRefused)
{
    EmulatorFixture fixture;
    const auto device = fixture.createRegister();
    // The list is written straight into the register's LogicalDevices setting as JSON. Its only
    // device holds 2147483647, the largest int32, so no later number fits.
    device->database().setSetting(QStringLiteral("LogicalDevices"),
                                  QStringLiteral("[{\"number\": 2147483647, \"name\": \"x\", \"comNumber\": 1, "
                                                 "\"baudRate\": 6, \"computerName\": \"\", \"timeout\": 100}]"));
    TDriver driver(device);
    EXPECT_EQ(addDevice(driver, QStringLiteral("y"), 1, 6), AccumulationOverflow);
    EXPECT_EQ(driver.get_LDCount(), 1);
}

// The emulated register answers only on port 5 at rate index 3, while the driver starts on port 1
// at rate index 6. The first status query must therefore fail before FindDevice tries each line
// and settles on the right one.
TEST(FindDevice, FindsTheRegisterOnItsOwnPortAndRateAndKeepsThem)
{
    EmulatorFixture fixture;
    {
        const auto device = fixture.createRegister();
        device->setDeviceLine(5, 3);
        TDriver driver(device);
        driver.put_ComNumber(1);
        driver.put_BaudRate(6);
        EXPECT_EQ(driver.GetShortECRStatus(), NoConnection) << "nothing answers there";
        ASSERT_EQ(driver.FindDevice(), 0);
        EXPECT_EQ(driver.get_ComNumber(), 5);
        EXPECT_EQ(driver.get_BaudRate(), 3);
        EXPECT_TRUE(driver.get_Connected());
        EXPECT_EQ(driver.GetShortECRStatus(), 0);
    }
    // A restarted driver starts on port 5 at rate 3, so FindDevice stores the line it found as the
    // driver's own setting.
    TDriver restarted(fixture.createRegister());
    EXPECT_EQ(restarted.get_ComNumber(), 5) << "the found line is the driver's setting";
    EXPECT_EQ(restarted.get_BaudRate(), 3);
}

// Two drivers on one register stand for two programs. The holder locks the register's port, so the
// searcher can neither lock it nor find the device there.
TEST(FindDevice, SkipsAPortAnotherProgramHoldsUntilTheAdministratorReleasesIt)
{
    EmulatorFixture fixture;
    TDriver holder(fixture.createRegister());
    TDriver searcher(fixture.createRegister());
    const int32_t devicePort = fixture.createRegister()->deviceComNumber();
    holder.put_ComNumber(devicePort);
    ASSERT_EQ(holder.LockPort(), 0);
    searcher.put_ComNumber(devicePort);
    EXPECT_EQ(searcher.LockPort(), PortBusy);
    EXPECT_EQ(searcher.FindDevice(), NoConnection);

    // AdminUnlockPort, called from the searcher, breaks the holder's lock. The search then
    // succeeds and the searcher takes the lock. AdminUnlockPorts frees every lock, so the holder
    // can lock again afterwards.
    ASSERT_EQ(searcher.AdminUnlockPort(), 0);
    EXPECT_EQ(searcher.FindDevice(), 0);
    EXPECT_EQ(searcher.LockPort(), 0);
    EXPECT_EQ(holder.LockPort(), PortBusy) << "the port is the searcher's now";
    ASSERT_EQ(holder.AdminUnlockPorts(), 0);
    EXPECT_EQ(holder.LockPort(), 0);
}

// PortNumber 0 picks the serial interface. SetExchangeParam moves the device itself to rate 4, so
// a Connect at rate 6 finds nothing. Only after the rate is set back to 4 do GetExchangeParam's
// reads come back.
TEST(ExchangeParameters, SerialRateMovesTheDeviceAndReadsBack)
{
    EmulatorFixture fixture;
    const auto device = fixture.createRegister();
    TDriver driver(device);
    driver.put_PortNumber(0);
    driver.put_BaudRate(4);
    driver.put_Timeout(50);
    driver.put_TCPPort(4146);
    ASSERT_EQ(driver.SetExchangeParam(), 0);
    EXPECT_EQ(device->deviceBaudRate(), 4);
    driver.put_BaudRate(6);
    EXPECT_EQ(driver.Connect(), NoConnection) << "the device listens at the new rate only";
    driver.put_BaudRate(4);
    ASSERT_EQ(driver.GetExchangeParam(), 0);
    EXPECT_EQ(driver.get_BaudRate(), 4);
    EXPECT_EQ(driver.get_Timeout(), 50);
    EXPECT_EQ(driver.get_TCPPort(), 4146);

    // PortNumber 7 is refused on read. For SetExchangeParam, PortNumber 128 and rate 12 are set
    // together, so the test does not show which of the two is refused.
    driver.put_PortNumber(7);
    EXPECT_EQ(driver.GetExchangeParam(), InvalidParameters) << "no such interface";
    driver.put_PortNumber(128);
    driver.put_BaudRate(12);
    EXPECT_EQ(driver.SetExchangeParam(), InvalidParameters);
}

// Setting Connected to true connects and puts the outcome in ResultCode. ECRInput holds the bytes
// of the last answer, which shows which status query Connect sent.
TEST(Connection, ConnectedPropertyConnectsAndStatusCommandAndFNCheckAreHonoured)
{
    EmulatorFixture fixture;
    TDriver driver(fixture.createRegister());
    driver.put_Connected(true);
    EXPECT_EQ(driver.get_ResultCode(), 0);
    EXPECT_TRUE(driver.get_Connected());
    driver.put_Connected(false);
    EXPECT_FALSE(driver.get_Connected());

    driver.put_StatusCommand(2);
    ASSERT_EQ(driver.Connect(), 0);
    EXPECT_TRUE(driver.get_ECRInput().startsWith(QStringLiteral("02 05 11"))) << "the full status";
    driver.put_StatusCommand(1);
    driver.put_CheckFMConnection(true);
    ASSERT_EQ(driver.Connect(), 0);
    EXPECT_TRUE(driver.get_ECRInput().startsWith(QStringLiteral("02 06 FF 01"))) << "the storage is asked last";

    // Moving to a port nothing answers on makes setting Connected fail with NoConnection, and the
    // property stays false.
    driver.put_ComNumber(driver.get_ComNumber() + 1);
    driver.put_Connected(true);
    EXPECT_EQ(driver.get_ResultCode(), NoConnection);
    EXPECT_FALSE(driver.get_Connected());
}

// ServerConnect is refused for any computer name other than localhost, and ServerConnected follows
// each connect and disconnect.
TEST(PrintServer, ConnectsOnlyToThisComputer)
{
    EmulatorFixture fixture;
    TDriver driver(fixture.createRegister());
    driver.put_ComputerName(QStringLiteral("far-away-host.invalid"));
    EXPECT_EQ(driver.ServerConnect(), NoConnection);
    EXPECT_FALSE(driver.get_ServerConnected());
    driver.put_ComputerName(QStringLiteral("localhost"));
    ASSERT_EQ(driver.ServerConnect(), 0);
    EXPECT_TRUE(driver.get_ServerConnected());
    ASSERT_EQ(driver.ServerDisconnect(), 0);
    EXPECT_FALSE(driver.get_ServerConnected());
}

} // namespace
