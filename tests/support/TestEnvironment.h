#pragma once

#include "driver/emulator/EmulatedRegister.h"

#include <QByteArray>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <utility>

class QProcess;
class QSqlDatabase;
class TZelfa;

// How long a test waits for what a worker or the event loop brings about (QTest::qWaitFor): it only
// bounds a failing test, so it is generous enough for a loaded machine and the sanitizer builds.
inline constexpr int WaitTimeoutMs = 20000;

// An environment variable set, or only kept, while it lives: its old value, or its absence, comes back.
class TEnvironmentVariable final
{
public:
    explicit TEnvironmentVariable(const char *name);
    TEnvironmentVariable(const char *name, const QByteArray &value);
    ~TEnvironmentVariable();
    TEnvironmentVariable(const TEnvironmentVariable &) = delete;
    TEnvironmentVariable &operator=(const TEnvironmentVariable &) = delete;

private:
    const char *FName;
    QByteArray FOldValue;
};

// An emulated register on a temporary database with a fixed clock and seed, for repeatable tests.
class EmulatorFixture
{
public:
    EmulatorFixture();
    EmulatorOptions options() const;
    // A new register object on the same database, as a second program or a restart would see it.
    std::shared_ptr<EmulatedRegister> createRegister() const;
    QString databasePath() const;

    QDateTime clock = QDateTime(QDate(2026, 12, 1), QTime(10, 0));

private:
    QTemporaryDir FFolder;
};

// The INN and serial the test registrations use, and a registration number valid for them.
inline constexpr const char *TestINN = "7704211201";
inline constexpr const char *TestKKTSerial = "0000000000012345";
QString validTestRNM();

// Registers the fiscal storage through the driver, as the FN registration page would; returns the result.
int32_t registerFiscalStorage(TZelfa &driver);

// The bytes of a file; none when it cannot be read.
QByteArray fileBytes(const QString &path);

// The damaged-state question answered by `answer` while it lives; keeps the questions asked.
class AnsweredQuestion final
{
public:
    explicit AnsweredQuestion(std::function<bool(const QString &question)> answer);
    ~AnsweredQuestion();
    AnsweredQuestion(const AnsweredQuestion &) = delete;
    AnsweredQuestion &operator=(const AnsweredQuestion &) = delete;

    const QStringList &asked() const { return FAsked; }

private:
    QStringList FAsked;
};
// The same answer to every question.
std::function<bool(const QString &)> always(bool answer);

// Reads a child's output until `done` holds for it, for a minute at most; false when the child ended first.
bool readUntil(QProcess &child, QByteArray &output, const std::function<bool(const QByteArray &)> &done);
// The same until the output holds `text`.
bool readUntil(QProcess &child, QByteArray &output, const char *text);

// Runs a child test of this test program, with these variables added to its environment, its output and errors merged.
void startChildTest(QProcess &process, const char *test, std::initializer_list<std::pair<const char *, QString>> variables);

// Runs work on the database file through a connection of its own, as another program would; the connection is
// closed before returning.
void onOwnConnection(const QString &path, const std::function<void(QSqlDatabase &)> &work);
// Runs SQL on the database file through a connection of its own.
void execOnFile(const QString &path, const QStringList &statements);
// The first column of the first row a query gives on its own connection to the file; -1 when it gives none.
qint64 numberOnFile(const QString &path, const QString &statement);

// Damages the record of a part so that every program reads it at its next call: it is stamped with the next revision.
void damageRecordForEveryProgram(const QString &path, const char *part);

// Fills the first page of a table of a register's file with bytes no page starts with, as a failing disk would:
// SQLite then finds the file malformed. The file's -wal is folded into it first, so that the page is the one read.
void overwriteTablePage(const QString &databasePath, const char *table);

// A register on a temporary database and the typed binding on it.
class EmulatedRegisterTest : public ::testing::Test
{
protected:
    EmulatedRegisterTest();
    ~EmulatedRegisterTest() override;
    // Registers the fiscal storage and opens a shift, as receipts need.
    void openShift();

    EmulatorFixture fixture;
    std::shared_ptr<EmulatedRegister> device;
    std::unique_ptr<TZelfa> driver;
};
