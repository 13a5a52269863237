/*
 * Shared test helpers: environment variables restored on scope exit, an emulated register on a
 * temporary SQLite file, a fixture that pairs that register with the typed driver, and tools that
 * reach the same file as another program would. EmulatorFixture::options feeds every register the
 * fixture creates, so all of them share one database file and read the fixture's clock member. The
 * connection helpers each open a Qt connection under a fresh UUID name and remove it after use.
 * AnsweredQuestion installs a static hook on EmulatedRegister that points back at the object, so
 * it must outlive the calls it answers.
 */
#include "TestEnvironment.h"

#include "driver/RNMUtils.h"
#include "driver/TavrixLib_TLB.h"

#include <QFile>
#include <QSqlDatabase>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QSqlQuery>
#include <QUuid>

TEnvironmentVariable::TEnvironmentVariable(const char *name)
    : FName(name)
    , FOldValue(qgetenv(name))
{
}

// Delegates first so the old value is captured before qputenv overwrites it; in the other order
// the destructor would restore the test's own value.
TEnvironmentVariable::TEnvironmentVariable(const char *name, const QByteArray &value)
    : TEnvironmentVariable(name)
{
    qputenv(name, value);
}

TEnvironmentVariable::~TEnvironmentVariable()
{
    // A null old value stands for a variable that was unset at construction, and it is unset again
    // rather than set to an empty value.
    if (FOldValue.isNull())
        qunsetenv(FName);
    else
        qputenv(FName, FOldValue);
}

// Default construction creates the QTemporaryDir, whose folder holds the database and is removed
// with the fixture.
EmulatorFixture::EmulatorFixture() = default;

QString EmulatorFixture::databasePath() const
{
    // Each fixture has its own temporary folder, so the file name can be fixed.
    return FFolder.filePath(QStringLiteral("register.sqlite"));
}

EmulatorOptions EmulatorFixture::options() const
{
    EmulatorOptions options;
    options.databasePath = databasePath();
    // The lambda captures the fixture and reads clock at each call, so a test that later moves
    // clock changes what every register of this fixture sees; the fixture must outlive those
    // registers.
    options.clock = [this] { return clock; };
    options.seed = 20261201;
    return options;
}

std::shared_ptr<EmulatedRegister> EmulatorFixture::createRegister() const
{
    return std::make_shared<EmulatedRegister>(options());
}

QString validTestRNM()
{
    // Built from the shared TestINN and TestKKTSerial, the same values registerFiscalStorage puts
    // into the driver.
    return GenerateRNM(QStringLiteral("1"), QLatin1String(TestINN), QLatin1String(TestKKTSerial));
}

int32_t registerFiscalStorage(TZelfa &driver)
{
    // FNBuildRegistrationReport takes no arguments, so the registration data is put on the driver
    // as properties first.
    driver.put_INN(QLatin1String(TestINN));
    driver.put_KKTRegistrationNumber(validTestRNM());
    driver.put_TaxType(1);
    driver.put_WorkMode(0);
    return driver.FNBuildRegistrationReport();
}

// fixture is declared before device and driver, so it is constructed first and createRegister can
// use its folder; the driver wraps the same register the test reaches through device.
EmulatedRegisterTest::EmulatedRegisterTest()
    : device(fixture.createRegister()),
      driver(std::make_unique<TZelfa>(device))
{
}

// Defined here, where TZelfa is complete, because the header only forward-declares it and
// unique_ptr needs the full type to delete it.
EmulatedRegisterTest::~EmulatedRegisterTest() = default;

void EmulatedRegisterTest::openShift()
{
    // A failing ASSERT_ returns from openShift only, not from the calling test.
    ASSERT_EQ(registerFiscalStorage(*driver), 0);
    ASSERT_EQ(driver->OpenSession(), 0);
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened and an empty file both give an empty array.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void startChildTest(QProcess &process, const char *test, std::initializer_list<std::pair<const char *, QString>> variables)
{
    // Starts from the current environment so the child inherits everything else; insert replaces a
    // variable that is already there.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const auto &[name, value] : variables)
        environment.insert(QLatin1String(name), value);
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    // The child is this same test binary narrowed to one test by --gtest_filter; the call only
    // starts it, and readUntil collects its merged output.
    process.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=") + QLatin1String(test)});
}

void onOwnConnection(const QString &path, const std::function<void(QSqlDatabase &)> &work)
{
    // A fresh UUID name keeps this connection apart from every other named connection in the
    // process.
    const QString name = QUuid::createUuid().toString();
    {
        // The handle lives in the inner scope so that it is destroyed before removeDatabase; Qt
        // warns when a connection is removed while a handle still refers to it.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        if (db.open())
            work(db);
        else
            ADD_FAILURE() << "cannot open " << path.toStdString();
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
}

void execOnFile(const QString &path, const QStringList &statements)
{
    onOwnConnection(path, [&](QSqlDatabase &db) {
        QSqlQuery query(db);
        // ASSERT_TRUE returns from the lambda only, so the first failing statement skips the rest
        // while onOwnConnection still closes the connection.
        for (const QString &statement : statements)
            ASSERT_TRUE(query.exec(statement)) << statement.toStdString();
    });
}

qint64 numberOnFile(const QString &path, const QString &statement)
{
    // -1 remains when the query fails or returns no row, so a stored value of -1 cannot be told
    // apart.
    qint64 number = -1;
    onOwnConnection(path, [&](QSqlDatabase &db) {
        QSqlQuery query(db);
        if (query.exec(statement) && query.next())
            number = query.value(0).toLongLong();
    });
    return number;
}

void overwriteTablePage(const QString &databasePath, const char *table)
{
    qint64 page = 0;
    qint64 pageSize = 0;
    const QString name = QUuid::createUuid().toString();
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(databasePath);
        if (db.open()) {
            QSqlQuery query(db);
            // TRUNCATE also empties the -wal file, so no newer copy of the page is left there to
            // hide the overwritten one.
            query.exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
            // rootpage counts from 1, so the page starts at (page - 1) * pageSize; with 4096-byte
            // pages, page 3 starts at byte 8192.
            if (query.exec(QStringLiteral("SELECT rootpage FROM sqlite_master WHERE name = '%1'").arg(QLatin1String(table)))
                && query.next())
                page = query.value(0).toLongLong();
            if (query.exec(QStringLiteral("PRAGMA page_size")) && query.next())
                pageSize = query.value(0).toLongLong();
        }
        // The connection is closed and removed before the file is opened for writing, so no
        // connection of this process still has the file open.
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    // Page 1 holds the schema itself; requiring a larger number also catches a missing table,
    // where page stays 0.
    ASSERT_GT(page, 1) << "no table " << table << " in " << databasePath.toStdString();
    QFile file(databasePath);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.seek((page - 1) * pageSize));
    // Exactly one page is written, from its first byte to its last.
    ASSERT_EQ(file.write(QByteArray(pageSize, '\xA5')), pageSize);
}

AnsweredQuestion::AnsweredQuestion(std::function<bool(const QString &question)> answer)
{
    // The lambda captures this, so the object must stay where it is, which is why copying is
    // deleted. Each question is recorded before the answer is computed.
    EmulatedRegister::setDamagedStateQuestion([this, answer = std::move(answer)](const QString &question) {
        FAsked << question;
        return answer(question);
    });
}

AnsweredQuestion::~AnsweredQuestion()
{
    // An empty function replaces the recording one, so no later call reaches this destroyed
    // object.
    EmulatedRegister::setDamagedStateQuestion({});
}

std::function<bool(const QString &)> always(bool answer)
{
    return [answer](const QString &) { return answer; };
}

bool readUntil(QProcess &child, QByteArray &output, const std::function<bool(const QByteArray &)> &done)
{
    QElapsedTimer waited;
    waited.start();
    while (!done(output)) {
        // Stops after 60 s, or once the child has ended and nothing is left to read; output still
        // buffered from a finished child is drained first.
        if (waited.elapsed() > 60000 || (child.state() == QProcess::NotRunning && child.bytesAvailable() == 0))
            return false;
        // Waits at most 100 ms, so the deadline and done are checked again often even when the
        // child is silent.
        child.waitForReadyRead(100);
        output += child.readAll();
    }
    return true;
}

bool readUntil(QProcess &child, QByteArray &output, const char *text)
{
    // The text is searched for in all output read so far, so a phrase split across two reads is
    // still found.
    return readUntil(child, output, [text](const QByteArray &read) { return read.contains(text); });
}

void damageRecordForEveryProgram(const QString &path, const char *part)
{
    // In one IMMEDIATE transaction the revision counter goes up by one and the part is stamped
    // with that new value, so other programs see both changes together. The stored JSON is cut
    // short, so parsing it fails.
    execOnFile(path, {QStringLiteral("BEGIN IMMEDIATE"),
                      QStringLiteral("UPDATE device_state SET version = version + 1 WHERE part = 'revision'"),
                      QStringLiteral("UPDATE device_state SET json = '{\"broken\": tru', version = (SELECT version "
                                     "FROM device_state WHERE part = 'revision') WHERE part = '%1'")
                          .arg(QLatin1String(part)),
                      QStringLiteral("COMMIT")});
}
