#include "driver/TavrixLib_TLB.h"
#include "driver/emulator/ResultCodes.h"
#include "tests/support/TestEnvironment.h"

#include <QCoreApplication>
#include <QProcess>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>

namespace {

// Set by the parent for the child half: the database whose port the child locks.
constexpr const char *PortLockChildDatabaseVariable = "ZELFA_PORT_LOCK_TEST_CHILD_DATABASE";

// Marks the child's answers among what else it writes to stderr (Qt's warnings).
constexpr const char *AnswerPrefix = "port lock answer: ";

// The child's answer to one request: its result code on a line of its own on stderr.
int32_t childAnswer(QProcess &child, const QByteArray &request)
{
    child.write(request + '\n');
    child.waitForBytesWritten(5000);
    child.setReadChannel(QProcess::StandardError);
    for (;;) {
        while (!child.canReadLine())
            if (!child.waitForReadyRead(30000))
                return ResultCodes::NoConnection;
        const QByteArray line = child.readLine().trimmed();
        if (line.startsWith(AnswerPrefix))
            return line.mid(qsizetype(std::strlen(AnswerPrefix))).toInt();
    }
}

// A driver of its own on the fixture's register, set to the port the register sits on.
std::unique_ptr<TZelfa> programOnDevicePort(const std::shared_ptr<EmulatedRegister> &device)
{
    auto driver = std::make_unique<TZelfa>(device);
    driver->put_ComNumber(device->deviceComNumber());
    return driver;
}

// Starts the other program of these tests on the fixture's database.
void startOtherProgram(QProcess &other, const EmulatorFixture &fixture)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QLatin1String(PortLockChildDatabaseVariable), fixture.databasePath());
    other.setProcessEnvironment(environment);
    other.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=PortLocksChild.*")});
}

} // namespace

// The other program: locks the port on "lock", unlocks on "unlock", and on "exit" ends at once, as a killed
// program would, without giving anything back.
TEST(PortLocksChild, LocksThePortOfTheParentsRegister)
{
    const QString path = qEnvironmentVariable(PortLockChildDatabaseVariable);
    if (path.isEmpty())
        GTEST_SKIP() << "run by the PortLocks tests of another program";
    EmulatorOptions options;
    options.databasePath = path;
    const std::unique_ptr<TZelfa> driver = programOnDevicePort(std::make_shared<EmulatedRegister>(options));
    for (std::string request; std::getline(std::cin, request);) {
        if (request == "exit")
            std::_Exit(0);
        const int32_t result = request == "lock" ? driver->LockPort() : driver->UnlockPort();
        std::fprintf(stderr, "%s%d\n", AnswerPrefix, result);
        std::fflush(stderr);
    }
}

TEST(PortLocks, AnotherProgramsLockHoldsUntilItUnlocksExitsOrTheAdministratorFreesIt)
{
    EmulatorFixture fixture;
    const std::unique_ptr<TZelfa> driver = programOnDevicePort(fixture.createRegister());
    QProcess other;
    startOtherProgram(other, fixture);
    ASSERT_TRUE(other.waitForStarted());

    ASSERT_EQ(childAnswer(other, "lock"), 0);
    EXPECT_EQ(driver->LockPort(), ResultCodes::PortBusy);
    ASSERT_EQ(childAnswer(other, "unlock"), 0);
    EXPECT_EQ(driver->LockPort(), 0);
    EXPECT_EQ(childAnswer(other, "lock"), ResultCodes::PortBusy) << "the other way round as well";

    ASSERT_EQ(driver->UnlockPort(), 0);
    ASSERT_EQ(childAnswer(other, "lock"), 0);
    EXPECT_EQ(driver->LockPort(), ResultCodes::PortBusy);
    ASSERT_EQ(driver->AdminUnlockPort(), 0);
    EXPECT_EQ(driver->LockPort(), 0) << "the administrator took the other program's lock away";
    ASSERT_EQ(driver->UnlockPort(), 0);

    ASSERT_EQ(childAnswer(other, "lock"), 0);
    other.write("exit\n");
    ASSERT_TRUE(other.waitForFinished(30000));
    EXPECT_EQ(driver->LockPort(), 0) << "a lock of a program that ended is free";
}

// Within one program each driver object holds its own locks, and one that is freed holds none.
TEST(PortLocks, ADriverObjectThatIsFreedHoldsNoPort)
{
    EmulatorFixture fixture;
    const std::unique_ptr<TZelfa> first = programOnDevicePort(fixture.createRegister());
    std::unique_ptr<TZelfa> second = programOnDevicePort(fixture.createRegister());
    ASSERT_EQ(second->LockPort(), 0);
    EXPECT_EQ(second->LockPort(), 0) << "locking again what it holds";
    EXPECT_EQ(first->LockPort(), ResultCodes::PortBusy);
    second.reset();
    EXPECT_EQ(first->LockPort(), 0);
}

// A driver object that is freed gives its port back to other programs at once, not when its program ends.
TEST(PortLocks, AnotherProgramGetsThePortOnceTheHoldingDriverIsFreed)
{
    EmulatorFixture fixture;
    std::unique_ptr<TZelfa> driver = programOnDevicePort(fixture.createRegister());
    QProcess other;
    startOtherProgram(other, fixture);
    ASSERT_TRUE(other.waitForStarted());

    ASSERT_EQ(driver->LockPort(), 0);
    EXPECT_EQ(childAnswer(other, "lock"), ResultCodes::PortBusy);
    driver.reset();
    EXPECT_EQ(childAnswer(other, "lock"), 0);
    const std::unique_ptr<TZelfa> restarted = programOnDevicePort(fixture.createRegister());
    EXPECT_EQ(restarted->LockPort(), ResultCodes::PortBusy) << "the other program holds it now";

    other.write("exit\n");
    ASSERT_TRUE(other.waitForFinished(30000));
}
