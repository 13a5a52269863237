/*
 * Tests the process-wide driver object. Driver() creates it through ZelfaFactory on first use and
 * returns the same instance until FreeDriver. DriverTransaction holds a lock that keeps other
 * threads out, and freeing waits for a transaction open on another thread. The fixture frees any
 * existing object and points the factory's built-in control maker at an emulated register from
 * EmulatorFixture, then undoes both after each test so no driver carries over. Per-thread database
 * connections are counted through QSqlDatabase connection names.
 */
#include "driver/Exceptions.h"
#include "driver/ThreadResources.h"
#include "driver/ZelfaFactory.h"
#include "driver/untDriver.h"
#include "tests/support/TestEnvironment.h"

#include <QDir>
#include <QSemaphore>
#include <QSqlDatabase>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {

class SharedDriver : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Freeing first ensures the maker set next is used by a fresh object rather than one left
        // by an earlier test.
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
    // Every attempt throws. The failure leaves no object behind, so the second Driver() call calls
    // the maker again and meets the same prefixed error.
    ZelfaFactory::setBuiltInControlMaker([&attempts]() -> std::shared_ptr<IZelfa50> {
        ++attempts;
        throw Exception(QStringLiteral("класс не зарегистрирован"));
    });
    for (int i = 0; i < 2; ++i) {
        try {
            Driver();
            FAIL() << "the driver was created";
        } catch (const Exception &e) {
            EXPECT_EQ(e.message(), QStringLiteral("Не удалось создать объект драйвера: класс не зарегистрирован"));
        }
        EXPECT_FALSE(DriverExists());
    }
    EXPECT_EQ(attempts, 2);
}

// Any non-zero result, negative ones included, becomes EAbort; only 0 passes.
TEST_F(SharedDriver, CheckIsSilentAbortOnAnyNonZeroResult)
{
    EXPECT_NO_THROW(TDriver::Check(0));
    EXPECT_THROW(TDriver::Check(80), EAbort);
    EXPECT_THROW(TDriver::Check(-1), EAbort);
}

TEST_F(SharedDriver, LibraryDriverLoadsBindsAndCalls)
{
    // The Password of 7 and the Beep result of 42 come from the loaded library, which shows the
    // calls go through it.
    ZelfaFactory::setLibraryPath(QStringLiteral(TEST_DRIVER_LIBRARY));
    EXPECT_EQ(Driver().get_Password(), 7);
    Driver().put_Password(11);
    EXPECT_EQ(Driver().get_Password(), 11);
    EXPECT_EQ(Driver().Beep(), 42);
}

TEST_F(SharedDriver, MissingOrWrongLibraryGivesThePrefixedError)
{
    // Renaming the library in its path gives a missing file beside it; the second path is a
    // missing file in the working directory.
    const QString notADriver = QStringLiteral(TEST_DRIVER_LIBRARY).replace(QStringLiteral("test_driver_library"), QStringLiteral("missing"));
    for (const QString &path : {notADriver, QDir::currentPath() + QStringLiteral("/no-such-driver.so")}) {
        ZelfaFactory::setLibraryPath(path);
        // A library that does not load is a driver not installed, as the wizard tells its user.
        try {
            Driver();
            FAIL() << "created from " << path.toStdString();
        } catch (const EDriverNotInstalled &e) {
            EXPECT_TRUE(e.message().startsWith(QStringLiteral("Не удалось создать объект драйвера: "))) << e.what();
            EXPECT_TRUE(e.message().contains(path)) << e.what();
        }
    }
}

// The worker's transaction blocks while this one is alive, so after 50 ms it has not entered. It
// gets in once this scope ends, and join waits for that.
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

TEST_F(SharedDriver, FreeingWaitsForAWorkerAndNeverDestroysTheRegisterOnIt)
{
    std::atomic<std::thread::id> destroyedOn;
    ZelfaFactory::setBuiltInControlMaker([&] {
        std::shared_ptr<EmulatedRegister> device = fixture.createRegister();
        EmulatedRegister *raw = device.get();
        // The control pointer owns nothing. The deleter captures device, so the emulator lives
        // until the last owner of the control lets go, and the deleter records which thread that
        // was.
        return std::shared_ptr<IZelfa50>(raw, [&destroyedOn, device](IZelfa50 *) mutable {
            destroyedOn = std::this_thread::get_id();
            device.reset();
        });
    });
    ASSERT_EQ(Driver().GetECRStatus(), 0); // the register and this thread's connection

    QSemaphore workerHolds;
    QSemaphore registerFreed;
    int32_t resultWhileFreeing = -1;
    qsizetype connectionsWhileHeld = 0;
    qsizetype connectionsAfterFree = 0;
    qsizetype connectionsAfterRelease = 0;
    std::thread worker([&] {
        {
            DriverTransaction transaction;
            transaction.driver().GetECRStatus(); // opens the worker's own connection
            connectionsWhileHeld = QSqlDatabase::connectionNames().size();
            workerHolds.release();
            // FreeDriver has taken the object away and waits for this transaction.
            while (DriverExists())
                QThread::yieldCurrentThread();
            // The worker's transaction keeps its driver usable after Driver() no longer has an
            // object.
            resultWhileFreeing = transaction.driver().GetECRStatus();
        }
        registerFreed.acquire();
        connectionsAfterFree = QSqlDatabase::connectionNames().size();
        // Each thread closes its own database connection. The worker's stays open after the free
        // until it releases its thread resources.
        ThreadResources::releaseCurrentThread();
        connectionsAfterRelease = QSqlDatabase::connectionNames().size();
    });
    workerHolds.acquire();

    // FreeDriver returns true only after the worker's transaction ends, and the register's deleter
    // runs on this thread, not on the worker.
    EXPECT_TRUE(FreeDriver());
    EXPECT_EQ(destroyedOn.load(), std::this_thread::get_id());
    registerFreed.release();
    worker.join();

    EXPECT_EQ(resultWhileFreeing, 0);
    EXPECT_EQ(connectionsAfterFree, connectionsWhileHeld - 1) << "only the freeing thread's connection is closed";
    EXPECT_EQ(connectionsAfterRelease, connectionsAfterFree - 1) << "the worker closes its own connection";
}

TEST_F(SharedDriver, FreeingInsideATransactionOfTheSameThreadIsRefused)
{
    TDriver *held = nullptr;
    {
        DriverTransaction transaction;
        held = &transaction.driver();
        // Freeing from inside this thread's own transaction returns false instead of waiting on a
        // transaction that could not end, and leaves the same object in place.
        EXPECT_FALSE(FreeDriver());
        EXPECT_TRUE(DriverExists());
    }
    EXPECT_EQ(&Driver(), held);
    EXPECT_TRUE(FreeDriver());
    EXPECT_FALSE(DriverExists());
}
