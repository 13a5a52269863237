#include "EmulatorDatabase.h"

#include "driver/Exceptions.h"
#include "driver/LogCategories.h"
#include "driver/ThreadResources.h"
#include "driver/emulator/SqlStatement.h"
#include "driver/emulator/StoreFileLocks.h"
#include "driver/emulator/StoreFileMarks.h"
#include "driver/emulator/StoredRecord.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>

#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

// A statement's text is looked up on every call that runs it: its length and a few characters spread over it tell
// the few dozen kept texts apart at a fraction of a full hash, and equal hashes are still compared whole.
struct SqlTextHash
{
    std::size_t operator()(const QString &sql) const noexcept
    {
        constexpr qsizetype Samples = 16;
        const qsizetype size = sql.size();
        std::size_t hash = static_cast<std::size_t>(size);
        const qsizetype step = std::max<qsizetype>(1, size / Samples);
        for (qsizetype i = 0; i < size; i += step)
            hash = hash * 31 + sql.at(i).unicode();
        return hash;
    }
};

// One connection this thread opened to one database object, with the statements every call runs kept
// prepared on its SQLite handle: preparing BEGIN, COMMIT and the revision read again on each call costs as
// much as running them.
struct OpenConnection final
{
    int instance = 0;
    QString name;
    QSqlDatabase db;
    sqlite3 *handle = nullptr;
    std::unordered_map<QString, std::unique_ptr<SqlStatement>, SqlTextHash> statements;
    // Joined before the file is opened, left as the connection closes.
    StoreFileLocks *locks = nullptr;

    SqlStatement &statement(const QString &sql);

    void close()
    {
        statements.clear();
        db = QSqlDatabase();
        const auto closeHandle = [this] {
            {
                QSqlDatabase handle = QSqlDatabase::database(name, false);
                handle.close();
            }
            QSqlDatabase::removeDatabase(name);
        };
        if (locks)
            std::exchange(locks, nullptr)->leave(handle, closeHandle);
        else
            closeHandle();
    }
};

namespace {

std::atomic<int> NextInstance{1};
std::atomic<quint64> NextThread{1};

// The connections the current thread has opened. Plain bookkeeping: a thread_local destructor runs after
// QThread::wait() has returned, so it must make no Qt SQL call; the thread closes its connections itself
// before it ends.
struct ThreadConnections final
{
    // Thread ids are reused once a thread has ended, so every thread gets a serial of its own.
    const quint64 serial = NextThread.fetch_add(1);
    std::vector<std::unique_ptr<OpenConnection>> open;

    OpenConnection *find(int instance) const
    {
        for (const auto &connection : open)
            if (connection->instance == instance)
                return connection.get();
        return nullptr;
    }

    ~ThreadConnections()
    {
        if (!open.empty())
            qCWarning(lcStore, "A thread ended without releasing %lld emulator database connection(s)",
                     static_cast<long long>(open.size()));
        // Leaked on purpose: closing them here would be a Qt SQL call after the thread has ended.
        for (auto &connection : open)
            (void)connection.release();
    }
};

thread_local ThreadConnections CurrentThreadConnections;

Exception movedFile(const QString &path)
{
    return Exception(QCoreApplication::translate("EmulatorStore",
                                                 "Файл базы данных эмулятора ККТ «%1» перемещён или заменён другим "
                                                 "файлом после того, как эмулятор его открыл. Эмулятор ничего в него не "
                                                 "записал и не сбрасывает файл, который теперь лежит на этом месте; "
                                                 "перезапустите программу.")
                         .arg(path));
}

} // namespace

using StoredRecord::ensure;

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
      FInstance(NextInstance.fetch_add(1))
{
    QDir().mkpath(QFileInfo(FPath).absolutePath());
    // The file holds passwords: it is private from its first byte, and SQLite gives its -wal and -shm
    // files the mode of the database file. An empty file is an empty database.
    QFile file(FPath);
    if (!file.exists())
        file.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    file.close();
    try {
        createSchema();
    } catch (...) {
        // No destructor runs for an object that was not made: its connection goes now.
        closeOwnConnection();
        throw;
    }
}

void EmulatorDatabase::makePrivate() const
{
    // A file made before it was kept private, and the companions SQLite made from it, lose their group and
    // other bits; no bit is added, so a file the user made read-only stays so (Qt's "user" bits say what this
    // process may do, which for root includes writing it). A file of another user or on a read-only file system
    // keeps its mode: that is the owner's to decide.
    constexpr QFileDevice::Permissions OwnerAccess =
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
    constexpr QFileDevice::Permissions OthersAccess = QFileDevice::ReadGroup | QFileDevice::WriteGroup
                                                     | QFileDevice::ExeGroup | QFileDevice::ReadOther
                                                     | QFileDevice::WriteOther | QFileDevice::ExeOther;
    for (const QString &suffix : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")}) {
        const QFileDevice::Permissions mode = QFile::permissions(FPath + suffix);
        if (mode & OthersAccess)
            QFile::setPermissions(FPath + suffix, mode & OwnerAccess);
    }
}

EmulatorDatabase::~EmulatorDatabase()
{
    closeOwnConnection();
}

void EmulatorDatabase::closeOwnConnection() noexcept
{
    // Other threads' connections are theirs to close (releaseThreadConnections at the end of their run).
    auto &open = CurrentThreadConnections.open;
    const auto mine = std::find_if(open.begin(), open.end(), [this](const auto &c) { return c->instance == FInstance; });
    if (mine != open.end()) {
        (*mine)->close();
        open.erase(mine);
    }
}

void EmulatorDatabase::releaseThreadConnections()
{
    auto open = std::exchange(CurrentThreadConnections.open, {});
    for (const auto &connection : open)
        connection->close();
}

QSqlDatabase EmulatorDatabase::connection() const
{
    return openConnection().db;
}

OpenConnection &EmulatorDatabase::openConnection() const
{
    if (OpenConnection *open = CurrentThreadConnections.find(FInstance))
        return *open;
    static const bool releaserAdded = (ThreadResources::addReleaser(&EmulatorDatabase::releaseThreadConnections), true);
    Q_UNUSED(releaserAdded);
    auto open = std::make_unique<OpenConnection>();
    open->instance = FInstance;
    open->name = QStringLiteral("emulator-%1-%2").arg(FInstance).arg(CurrentThreadConnections.serial);
    open->db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), open->name);
    open->db.setDatabaseName(FPath);
    open->db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
    open->locks = StoreFileLocks::join(FPath);
    if (!open->db.open()) {
        const QString reason = open->db.lastError().text();
        open->close();
        throw Exception(
            QCoreApplication::translate("EmulatorStore", "Не удалось открыть базу данных эмулятора ККТ «%1»: %2")
                .arg(FPath, reason));
    }
    // Qt's SQLite driver hands out the handle it opened; the kept statements run on it directly.
    open->handle = sqliteHandle(open->db.driver());
    if (!open->handle) {
        open->close();
        throw Exception(QCoreApplication::translate(
                            "EmulatorStore", "Не удалось открыть базу данных эмулятора ККТ «%1»: нет соединения SQLite")
                            .arg(FPath));
    }
    // A file refused when it is read is left as it came, its -wal too; a file found the register's is folded back by
    // the last program to close it, as SQLite does.
    if (sqlite3_db_config(open->handle, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, FRecognised ? 0 : 1, nullptr) != SQLITE_OK) {
        const QString reason = QString::fromUtf8(sqlite3_errmsg(open->handle));
        open->close();
        throw Exception(QCoreApplication::translate("EmulatorStore", "Не удалось открыть базу данных эмулятора ККТ «%1»: %2")
                            .arg(FPath, reason));
    }
    if (open->locks)
        open->locks->watch(open->handle);
    OpenConnection &added = *CurrentThreadConnections.open.emplace_back(std::move(open));
    QSqlQuery(added.db).exec(QStringLiteral("PRAGMA synchronous=NORMAL"));
    // The constructor's connection reads the file before it may write; every later one finds it the register's,
    // in WAL mode, and joins the process's hold on it.
    if (FRecognised) {
        try {
            StoreFileMarks::checkPlace(FPath);
            StoreFileMarks::checkMarked(added.handle, FPath);
        } catch (...) {
            added.close();
            CurrentThreadConnections.open.pop_back();
            throw;
        }
        if (added.locks)
            added.locks->hold();
    }
    return added;
}

SqlStatement &OpenConnection::statement(const QString &sql)
{
    const auto found = statements.find(sql);
    if (found != statements.end())
        return *found->second;
    return *statements.emplace(sql, std::make_unique<SqlStatement>(handle, sql)).first->second;
}

SqlStatement &EmulatorDatabase::statement(const QString &sql) const
{
    return openConnection().statement(sql);
}

SqlStatement &EmulatorDatabase::statement(const QSqlDatabase &db, const QString &sql)
{
    // The driver object tells the connections apart without copying their names.
    const QSqlDriver *driver = db.driver();
    for (const auto &connection : CurrentThreadConnections.open)
        if (connection->db.driver() == driver)
            return connection->statement(sql);
    throw Exception(QCoreApplication::translate("EmulatorStore",
                                                "База данных эмулятора ККТ: соединение «%1» открыто не этим потоком")
                        .arg(db.connectionName()));
}

void EmulatorDatabase::createSchema()
{
    const auto unwritable = [this](const QString &reason) {
        return Exception(QCoreApplication::translate("EmulatorStore", "Нельзя записать базу данных эмулятора ККТ «%1»: %2")
                             .arg(FPath, reason));
    };
    // What is in the file's place, whose the file is, and its layout are read before anything can write to it.
    StoreFileMarks::checkPlace(FPath);
    OpenConnection &open = openConnection();
    const StoreFileMarks::Ownership ownership = StoreFileMarks::recognise(open.handle, FPath);
    (void)layout();
    makePrivate();
    // The mode bits decide, before any write: a process of root could write a file its owner made read-only.
    if (QFileInfo::exists(FPath) && !(QFile::permissions(FPath) & QFileDevice::WriteOwner))
        throw unwritable(QCoreApplication::translate("EmulatorStore", "файл доступен только для чтения"));
    QSqlQuery query(open.db);
    // The first write: a file or folder the program may not write fails here, and the message names it.
    if (!query.exec(QStringLiteral("PRAGMA journal_mode=WAL"))) {
        throwIfDamaged(query);
        throw unwritable(query.lastError().text());
    }
    const bool walMode = query.next() && query.value(0).toString() == QLatin1String("wal");
    query.finish();
    if (!query.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS settings (name TEXT PRIMARY KEY, value)"))
        || (ownership == StoreFileMarks::Ownership::Unmarked
            && !query.exec(QStringLiteral("PRAGMA application_id = %1").arg(StoreFileMarks::ApplicationId)))) {
        throwIfDamaged(query);
        throw unwritable(query.lastError().text());
    }
    // Locks held on a file in rollback-journal mode would keep every writer, this process too, from committing.
    if (walMode && open.locks)
        open.locks->hold();
    sqlite3_db_config(open.handle, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    FRecognised = true;
}

int EmulatorDatabase::layout() const
{
    SqlStatement &query = statement(QStringLiteral("PRAGMA user_version"));
    int layout = 0;
    forEachRow(query, [&](const SqlStatement &row) { layout = static_cast<int>(row.integer(0)); });
    if (layout < 0)
        throw StoredRecord::unreadableFile(
            FPath, QCoreApplication::translate("EmulatorStore", "номер формата файла %1 меньше нуля").arg(layout));
    // Written back in this program's layout, its records would lose what the newer one keeps in them.
    if (layout > StoreLayout)
        throw Exception(QCoreApplication::translate("EmulatorStore",
                                                    "База данных эмулятора ККТ «%1» записана более новой версией "
                                                    "программы (формат %2, эта версия читает форматы до %3). Файл не "
                                                    "изменён; откройте его более новой версией программы или укажите "
                                                    "другой файл.")
                            .arg(FPath)
                            .arg(layout)
                            .arg(StoreLayout));
    return layout;
}

void EmulatorDatabase::setLayout(int layout)
{
    // A pragma takes no bound value; the number is ours, never outside input.
    QSqlQuery query(connection());
    ensure(query.exec(QStringLiteral("PRAGMA user_version = %1").arg(layout)), query);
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
    refuseWrite(openConnection());
    QSqlQuery query(connection());
    query.prepare(QStringLiteral("INSERT INTO settings (name, value) VALUES (?, ?) "
                                 "ON CONFLICT(name) DO UPDATE SET value = excluded.value"));
    query.addBindValue(name);
    query.addBindValue(value);
    ensure(query.exec(), query);
}

void EmulatorDatabase::transaction(const std::function<void(QSqlDatabase &)> &work)
{
    QSqlDatabase db = connection();
    beginWrite();
    try {
        work(db);
        commit();
    } catch (...) {
        rollback();
        throw;
    }
}

void EmulatorDatabase::beginWrite()
{
    // Each try already waits the connection's busy timeout; a few tries bound the wait.
    constexpr int Tries = 3;
    OpenConnection &open = openConnection();
    refuseWrite(open);
    SqlStatement &begin = open.statement(QStringLiteral("BEGIN IMMEDIATE"));
    for (int attempt = 1;; ++attempt) {
        try {
            begin.run();
            return;
        } catch (const Exception &) {
            if (begin.errorCode() != SQLITE_BUSY || attempt == Tries)
                throw;
        }
    }
}

void EmulatorDatabase::beginRead()
{
    statement(QStringLiteral("BEGIN")).run();
}

void EmulatorDatabase::commit()
{
    statement(QStringLiteral("COMMIT")).run();
}

EmulatorDatabase::DataVersion EmulatorDatabase::dataVersion() const
{
    const OpenConnection &open = openConnection();
    unsigned counter = 0;
    if (sqlite3_file_control(open.handle, "main", SQLITE_FCNTL_DATA_VERSION, &counter) != SQLITE_OK)
        throw Exception(QCoreApplication::translate("EmulatorStore", "База данных эмулятора ККТ: %1")
                            .arg(QString::fromUtf8(sqlite3_errmsg(open.handle))));
    return {open.name, counter};
}

void EmulatorDatabase::rollback() noexcept
{
    try {
        statement(QStringLiteral("ROLLBACK")).run();
    } catch (const std::exception &) {
        // Nothing to roll back without a connection, or no transaction open.
    }
}

void EmulatorDatabase::refuseWrite(OpenConnection &open) const
{
    // One stat of the name per write; see StoreFileLocks.h.
    if (hasMoved(open.handle))
        throw movedFile(FPath);
    if (open.locks)
        open.locks->refuseWriteAfterDamage();
}

void EmulatorDatabase::refuseIfMoved() const
{
    if (hasMoved(openConnection().handle))
        throw movedFile(FPath);
}

bool EmulatorDatabase::hasMoved(sqlite3 *handle)
{
    int moved = 0;
    return sqlite3_file_control(handle, "main", SQLITE_FCNTL_HAS_MOVED, &moved) == SQLITE_OK && moved != 0;
}

StoreFileLocks *EmulatorDatabase::fileGuard() const
{
    return openConnection().locks;
}

StoreFileLocks::Damage EmulatorDatabase::noteDamage(const QString &message, const std::optional<QString> &resetMark)
{
    OpenConnection &open = openConnection();
    if (!open.locks) {
        sqlite3_db_config(open.handle, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        return {message, resetMark, {}};
    }
    return open.locks->noteDamage(open.handle, message, resetMark, !hasMoved(open.handle));
}
