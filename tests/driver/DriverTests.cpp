#include "driver/Exceptions.h"
#include "driver/ZelfaFactory.h"
#include "driver/untDriver.h"
#include "tests/support/TestEnvironment.h"

#include <QDir>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {

class SharedDriver : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FreeDriver();
        ZelfaFactory::setLibraryPath({});
        ZelfaFactory::setBuiltInControlMaker([this] { return fixture.createRegister(); });
    }
    void TearDown() override
    {
        FreeDriver();
        ZelfaFactory::setLibraryPath({});
        ZelfaFactory::setBuiltInControlMaker({});
    }
    EmulatorFixture fixture;
};

} // namespace

TEST_F(SharedDriver, IsCreatedOnceAndRecreatedAfterFree)
{
    FreeDriver(); // with no object: nothing happens
    EXPECT_FALSE(DriverExists());
    TDriver *first = &Driver();
    EXPECT_EQ(&Driver(), first);
    EXPECT_TRUE(DriverExists());
    first->put_Department(5);

    FreeDriver();
    EXPECT_FALSE(DriverExists());
    // A new object starts from the driver's own state: Department is not a kept setting, Password is.
    Driver().put_Password(3);
    FreeDriver();
    EXPECT_EQ(Driver().get_Department(), 0);
    EXPECT_EQ(Driver().get_Password(), 3);
}

TEST_F(SharedDriver, CreationFailureIsPrefixedAndRetried)
{
    int attempts = 0;
    ZelfaFactory::setBuiltInControlMaker([&attempts]() -> std::shared_ptr<IZelfa50> {
        ++attempts;
        throw Exception(QStringLiteral("класс не зарегистрирован"));
    });
    for (int i = 0; i < 2; ++i) {
        try {
            Driver();
            FAIL() << "the driver was created";
        } catch (const Exception &e) {
            EXPECT_EQ(e.message(), QStringLiteral("Ошибка создания объекта драйвера: класс не зарегистрирован"));
        }
        EXPECT_FALSE(DriverExists());
    }
    EXPECT_EQ(attempts, 2);
}

TEST_F(SharedDriver, CheckIsSilentAbortOnAnyNonZeroResult)
{
    EXPECT_NO_THROW(TDriver::Check(0));
    EXPECT_THROW(TDriver::Check(80), EAbort);
    EXPECT_THROW(TDriver::Check(-1), EAbort);
}

TEST_F(SharedDriver, LibraryDriverLoadsBindsAndCalls)
{
    ZelfaFactory::setLibraryPath(QStringLiteral(TEST_DRIVER_LIBRARY));
    EXPECT_EQ(Driver().get_Password(), 7);
    Driver().put_Password(11);
    EXPECT_EQ(Driver().get_Password(), 11);
    EXPECT_EQ(Driver().Beep(), 42);
}

TEST_F(SharedDriver, MissingOrWrongLibraryGivesThePrefixedError)
{
    const QString notADriver = QStringLiteral(TEST_DRIVER_LIBRARY).replace(QStringLiteral("test_driver_library"), QStringLiteral("missing"));
    for (const QString &path : {notADriver, QDir::currentPath() + QStringLiteral("/no-such-driver.so")}) {
        ZelfaFactory::setLibraryPath(path);
        try {
            Driver();
            FAIL() << "created from " << path.toStdString();
        } catch (const Exception &e) {
            EXPECT_TRUE(e.message().startsWith(QStringLiteral("Ошибка создания объекта драйвера: "))) << e.what();
            EXPECT_TRUE(e.message().contains(path)) << e.what();
        }
    }
}

TEST_F(SharedDriver, TransactionLockHoldsOffOtherThreads)
{
    std::atomic<bool> workerInside{false};
    std::thread worker;
    {
        DriverTransaction transaction;
        worker = std::thread([&] {
            DriverTransaction inWorker;
            workerInside = true;
        });
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        EXPECT_FALSE(workerInside.load());
    }
    worker.join();
    EXPECT_TRUE(workerInside.load());
}
