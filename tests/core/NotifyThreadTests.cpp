/*
 * Checks TNotifyThread, a QThread that runs a given procedure. With no procedure it ends at once.
 * An exception thrown by the procedure is kept and reported through ExecuteFailed on the
 * application thread. Completions queued from the worker run when the application thread processes
 * events. Stop and destruction make Terminated true and wait for the worker to end.
 */
#include "core/NotifyThread.h"
#include "driver/Exceptions.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTest>

#include "tests/support/QtPrinters.h"
#include "tests/support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>

namespace {

} // namespace

TEST(NotifyThread, WithoutAProcedureFinishesAtOnce)
{
    TNotifyThread thread(nullptr);
    EXPECT_FALSE(thread.isRunning());
    thread.start();
    EXPECT_TRUE(thread.wait(2000));
    EXPECT_FALSE(thread.FatalException());
}

TEST(NotifyThread, AnExceptionIsKeptAndReportedOnTheUserInterfaceThread)
{
    TNotifyThread thread([](TNotifyThread &) { throw Exception(QStringLiteral("Ошибка чтения документа")); });
    QString reported;
    QThread *reportedOn = nullptr;
    QObject receiver;
    QObject::connect(&thread, &TNotifyThread::ExecuteFailed, &receiver, [&](const QString &message) {
        reported = message;
        reportedOn = QThread::currentThread();
    });
    thread.start();
    // qWaitFor processes events, which lets the queued ExecuteFailed delivery reach the receiver.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !reported.isEmpty(); }, WaitTimeoutMs));
    EXPECT_EQ(reported, QStringLiteral("Ошибка чтения документа"));
    EXPECT_EQ(reportedOn, QCoreApplication::instance()->thread());
    thread.wait();
    ASSERT_TRUE(thread.FatalException());
    EXPECT_THROW(std::rethrow_exception(thread.FatalException()), Exception);
}

TEST(NotifyThread, StoppingWhileCompletionsAreQueuedDoesNotDeadlock)
{
    std::atomic<int> iterations{0};
    int delivered = 0;
    auto thread = std::make_unique<TNotifyThread>([&](TNotifyThread &self) {
        while (!self.Terminated()) {
            ++iterations;
            self.Queue([&delivered] { ++delivered; });
            QThread::msleep(1);
        }
    });
    thread->start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return delivered > 3; }, WaitTimeoutMs));
    // The worker keeps queueing while the owner waits for it: no event loop runs meanwhile.
    thread->Stop();
    EXPECT_TRUE(thread->isFinished());
    const int before = delivered;
    // Freed while completions may still be pending, so processing events afterwards must not touch
    // the freed object.
    thread.reset();
    QCoreApplication::processEvents();
    EXPECT_EQ(delivered, before); // completions queued for a freed thread object are dropped
    EXPECT_GT(iterations.load(), 3);
}

TEST(NotifyThread, DestroyingARunningThreadStopsAndWaitsForIt)
{
    std::atomic<bool> ended{false};
    {
        TNotifyThread thread([&](TNotifyThread &self) {
            while (!self.Terminated())
                QThread::msleep(1);
            // The 20 ms delay after Terminated turns true makes the check fail if the destructor
            // returned without waiting.
            QThread::msleep(20);
            ended = true;
        });
        thread.start();
        // Gives the worker time to enter its loop before the scope ends and the destructor runs.
        QThread::msleep(10);
    }
    EXPECT_TRUE(ended.load());
}
