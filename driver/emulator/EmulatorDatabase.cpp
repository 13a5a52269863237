#include "EmulatorDatabase.h"

#include "driver/Exceptions.h"
#include "driver/ThreadResources.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>

#include <atomic>
#include <utility>

namespace {

std::atomic<int> NextInstance{1};
std::atomic<quint64> NextThread{1};

// The connections the current thread has opened. Thread ids are reused once a thread has ended, so every
// thread gets a serial of its own. Plain bookkeeping: a thread_local destructor runs after QThread::wait()
// has returned, so it must make no Qt SQL call; the thread closes its connections itself before it ends.
struct ThreadConnections final
{
    const quint64 serial = NextThread.fetch_add(1);
    QStringList names;

    ~ThreadConnections()
    {
        if (!names.isEmpty())
            qWarning("A thread ended without releasing %lld emulator database connection(s)",
                     static_cast<long long>(names.size()));
    }
};

thread_local ThreadConnections CurrentThreadConnections;

void closeConnection(const QString &name)
{
    {
        QSqlDatabase db = QSqlDatabase::database(name, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
}

void ensure(bool ok, const QSqlQuery &query)
{
    if (!ok)
        throw Exception(QStringLiteral("База данных эмулятора ККТ: %1").arg(query.lastError().text()));
}

} // namespace

QString EmulatorDatabase::defaultPath()
{
    const QString fromEnvironment = qEnvironmentVariable("ZELFA_EMULATOR_DATABASE");
    if (!fromEnvironment.isEmpty())
        return fromEnvironment;
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
                           + QStringLiteral("/VELMAR-M/Zelfa");
    return folder + QStringLiteral("/EmulatedRegister.sqlite");
}

EmulatorDatabase::EmulatorDatabase(QString path)
    : FPath(std::move(path)),
      FConnectionPrefix(QStringLiteral("emulator-%1-").arg(NextInstance.fetch_add(1)))
{
    QDir().mkpath(QFileInfo(FPath).absolutePath());
    // The file holds passwords: it is private from its first byte, and SQLite gives its -wal and -shm
    // files the mode of the database file. An empty file is an empty database.
    QFile file(FPath);
    if (!file.exists())
        file.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    file.close();
    createSchema();
}

EmulatorDatabase::~EmulatorDatabase()
{
    // Other threads' connections are theirs to close (releaseThreadConnections at the end of their run).
    const QString name = connectionName();
    if (CurrentThreadConnections.names.removeOne(name))
        closeConnection(name);
}

void EmulatorDatabase::releaseThreadConnections()
{
    const QStringList names = std::exchange(CurrentThreadConnections.names, {});
    for (const QString &name : names)
        closeConnection(name);
}

QString EmulatorDatabase::connectionName() const
{
    return FConnectionPrefix + QString::number(CurrentThreadConnections.serial);
}

QSqlDatabase EmulatorDatabase::connection() const
{
    const QString name = connectionName();
    if (CurrentThreadConnections.names.contains(name))
        return QSqlDatabase::database(name);
    static const bool releaserAdded = (ThreadResources::addReleaser(&EmulatorDatabase::releaseThreadConnections), true);
    Q_UNUSED(releaserAdded);
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
    CurrentThreadConnections.names << name;
    db.setDatabaseName(FPath);
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
    if (!db.open())
        throw Exception(QStringLiteral("Не удалось открыть базу данных эмулятора ККТ «%1»: %2")
                            .arg(FPath, db.lastError().text()));
    QSqlQuery pragma(db);
    pragma.exec(QStringLiteral("PRAGMA journal_mode=WAL"));
    pragma.exec(QStringLiteral("PRAGMA synchronous=NORMAL"));
    return db;
}

void EmulatorDatabase::createSchema()
{
    QSqlDatabase db = connection();
    QSqlQuery query(db);
    ensure(query.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS settings (name TEXT PRIMARY KEY, value)")), query);
}

QVariant EmulatorDatabase::setting(const QString &name, const QVariant &fallback) const
{
    QSqlQuery query(connection());
    query.prepare(QStringLiteral("SELECT value FROM settings WHERE name = ?"));
    query.addBindValue(name);
    ensure(query.exec(), query);
    return query.next() ? query.value(0) : fallback;
}

void EmulatorDatabase::setSetting(const QString &name, const QVariant &value)
{
    QSqlQuery query(connection());
    query.prepare(QStringLiteral("INSERT INTO settings (name, value) VALUES (?, ?) "
                                 "ON CONFLICT(name) DO UPDATE SET value = excluded.value"));
    query.addBindValue(name);
    query.addBindValue(value);
    ensure(query.exec(), query);
}

qint64 EmulatorDatabase::dataVersion() const
{
    QSqlQuery query(connection());
    ensure(query.exec(QStringLiteral("PRAGMA data_version")), query);
    return query.next() ? query.value(0).toLongLong() : -1;
}

void EmulatorDatabase::transaction(const std::function<void(QSqlDatabase &)> &work)
{
    QSqlDatabase db = connection();
    beginWrite(db);
    try {
        work(db);
        commit(db);
    } catch (...) {
        rollback(db);
        throw;
    }
}

void EmulatorDatabase::beginWrite(QSqlDatabase &db)
{
    // Each try already waits the connection's busy timeout; a few tries bound the wait.
    constexpr int Tries = 3;
    const QString sqliteBusy = QStringLiteral("5");
    QSqlQuery query(db);
    for (int attempt = 1;; ++attempt) {
        if (query.exec(QStringLiteral("BEGIN IMMEDIATE")))
            return;
        if (query.lastError().nativeErrorCode() != sqliteBusy || attempt == Tries)
            ensure(false, query);
    }
}

void EmulatorDatabase::commit(QSqlDatabase &db)
{
    QSqlQuery query(db);
    ensure(query.exec(QStringLiteral("COMMIT")), query);
}

void EmulatorDatabase::rollback(QSqlDatabase &db) noexcept
{
    QSqlQuery query(db);
    query.exec(QStringLiteral("ROLLBACK"));
}
