#include "EmulatorDatabase.h"

#include "driver/Exceptions.h"
#include "driver/LogCategories.h"
#include "driver/ThreadResources.h"
#include "driver/emulator/SqlStatement.h"
#include "driver/emulator/StoreFileLocks.h"
#include "driver/emulator/StoredRecord.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QUrl>

#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <memory>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>
#include <fcntl.h>
#include <unistd.h>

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

// Written back in this program's layout, a newer file's records would lose what the newer one keeps in them.
void checkLayout(const QString &path, qint64 layout)
{
    if (layout < 0)
        throw StoredRecord::unreadableFile(
            path, QCoreApplication::translate("EmulatorStore", "номер формата файла %1 меньше нуля").arg(layout));
    if (layout > EmulatorDatabase::StoreLayout)
        throw Exception(QCoreApplication::translate("EmulatorStore",
                                                    "База данных эмулятора ККТ «%1» записана более новой версией "
                                                    "программы (формат %2, эта версия читает форматы до %3). Файл не "
                                                    "изменён; откройте его более новой версией программы или укажите "
                                                    "другой файл.")
                            .arg(path)
                            .arg(layout)
                            .arg(EmulatorDatabase::StoreLayout));
}

// SQLite's name of the file for a connection that only reads: a URI, with the file's name escaped.
QString readingName(const QString &path, bool fileAlone)
{
    return QStringLiteral("file:%1?%2")
        .arg(QString::fromLatin1(QUrl::toPercentEncoding(QFileInfo(path).absoluteFilePath(), "/")),
             fileAlone ? QStringLiteral("immutable=1") : QStringLiteral("mode=ro"));
}

// Whether this process may make files in the folder: SQLite makes the file's journals there.
bool folderWritable(const QString &folder, int *error)
{
    if (::faccessat(AT_FDCWD, QFile::encodeName(folder).constData(), W_OK | X_OK, AT_EACCESS) == 0)
        return true;
    *error = errno;
    return false;
}

// The authorizer of a connection that may write but only reads the file: every statement that would change the
// file itself is refused as it is prepared; its temporary schema stays writable.
int refuseWritesToTheFile(void *, int action, const char *first, const char *second, const char *database,
                          const char *)
{
    const auto isMain = [](const char *name) { return name && qstrcmp(name, "main") == 0; };
    switch (action) {
    case SQLITE_INSERT:
    case SQLITE_UPDATE:
    case SQLITE_DELETE:
        // SQLite asks about its own schema table as it declares a table-valued function (json_each, a pragma's
        // table); no statement may write that table itself, defensive mode sees to it.
        if (qstrcmp(first, "sqlite_master") == 0 || qstrcmp(first, "sqlite_schema") == 0)
            return SQLITE_OK;
        return isMain(database) ? SQLITE_DENY : SQLITE_OK;
    case SQLITE_CREATE_TABLE:
    case SQLITE_CREATE_INDEX:
    case SQLITE_CREATE_TRIGGER:
    case SQLITE_CREATE_VIEW:
    case SQLITE_DROP_TABLE:
    case SQLITE_DROP_INDEX:
    case SQLITE_DROP_TRIGGER:
    case SQLITE_DROP_VIEW:
    case SQLITE_CREATE_VTABLE:
    case SQLITE_DROP_VTABLE:
        return isMain(database) ? SQLITE_DENY : SQLITE_OK;
    case SQLITE_ALTER_TABLE: return isMain(first) ? SQLITE_DENY : SQLITE_OK;
    case SQLITE_PRAGMA: {
        // The pragmas that write the file: those that set a number or mode kept in it, and those that fold or vacuum.
        static const QByteArrayList SetInTheFile = {"application_id", "user_version",  "schema_version",
                                                    "journal_mode",   "auto_vacuum",   "page_size",
                                                    "writable_schema"};
        static const QByteArrayList WriteAlways = {"wal_checkpoint", "incremental_vacuum", "optimize"};
        const QByteArray pragma = QByteArray(first).toLower();
        return WriteAlways.contains(pragma) || (second && SetInTheFile.contains(pragma)) ? SQLITE_DENY : SQLITE_OK;
    }
    case SQLITE_ANALYZE:
    case SQLITE_REINDEX:
    case SQLITE_ATTACH:
    case SQLITE_DETACH: return SQLITE_DENY;
    default: return SQLITE_OK;
    }
}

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
    // The journals are SQLite's, beside the real file; the connection that claims the file looked at them as it opened.
    const QString file = StoreFileOwner::realFile(FPath);
    for (const QString &name : {file, file + QStringLiteral("-wal"), file + QStringLiteral("-shm")}) {
        const QFileDevice::Permissions mode = QFile::permissions(name);
        if (mode & OthersAccess)
            QFile::setPermissions(name, mode & OwnerAccess);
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
    // SQLite looks at the journals beside the file as the connection first reads it: whatever another program put
    // there since the start is looked at first.
    if (FPath != QLatin1String(":memory:"))
        StoreFileOwner::checkCompanionsBeside(StoreFileOwner::realFile(FPath));
    auto open = std::make_unique<OpenConnection>();
    open->instance = FInstance;
    open->name = QStringLiteral("emulator-%1-%2").arg(FInstance).arg(CurrentThreadConnections.serial);
    open->db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), open->name);
    if (FAccess == Access::Writing || FAccess == Access::ReadingWithoutSharedMemory) {
        open->db.setDatabaseName(FPath);
        open->db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
    } else {
        open->db.setDatabaseName(readingName(FPath, FAccess == Access::FileAlone));
        open->db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000;QSQLITE_OPEN_READONLY;QSQLITE_OPEN_URI"));
    }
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
    // The file is data, before anything of it is read; who folds the -wal back at a close, and when nobody does:
    // StoreFileLocks.h.
    if (!StoreFileOwner::treatAsData(open->handle)
        || sqlite3_db_config(open->handle, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, FRecognised ? 0 : 1, nullptr) != SQLITE_OK) {
        const QString reason = QString::fromUtf8(sqlite3_errmsg(open->handle));
        open->close();
        throw Exception(QCoreApplication::translate("EmulatorStore", "Не удалось открыть базу данных эмулятора ККТ «%1»: %2")
                            .arg(FPath, reason));
    }
    if (open->locks)
        open->locks->watch(open->handle);
    OpenConnection &added = *CurrentThreadConnections.open.emplace_back(std::move(open));
    // Set before the first read: SQLite then keeps the -wal's index in memory and never makes a -shm. The connection
    // may write, so that it can lock the file for itself: nothing of it writes to the file, while the stand-ins of
    // a file of an earlier layout still go into its temporary schema.
    if (FAccess == Access::ReadingWithoutSharedMemory) {
        sqlite3_set_authorizer(added.handle, &refuseWritesToTheFile, nullptr);
        QSqlQuery pragmas(added.db);
        if (!pragmas.exec(QStringLiteral("PRAGMA locking_mode = EXCLUSIVE"))) {
            const QString reason = pragmas.lastError().text();
            pragmas.finish();
            added.close();
            CurrentThreadConnections.open.pop_back();
            throw Exception(
                QCoreApplication::translate("EmulatorStore", "Не удалось открыть базу данных эмулятора ККТ «%1»: %2")
                    .arg(FPath, reason));
        }
    }
    // It reads the schema: not before the pragmas above.
    QSqlQuery(added.db).exec(QStringLiteral("PRAGMA synchronous=NORMAL"));
    // The constructor's connection reads the file before it may write; every one after the claim finds it the
    // register's, in WAL mode, and joins the process's hold on it.
    if (FRecognised) {
        try {
            StoreFileOwner::checkPlace(FPath);
            StoreFileOwner::checkStamped(added.handle, FPath);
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
    using namespace StoreFileOwner;
    if (FPath == QLatin1String(":memory:")) {
        // A store in memory is no file: nothing lies in its place or beside it, and it is its connection's own.
        FAccess = Access::Writing;
        SqlStatement(openConnection().handle, QStringLiteral("CREATE TABLE settings (name TEXT PRIMARY KEY, value)")).run();
        FRecognised = true;
        return;
    }
    // What is in the file's place and what lies beside it are read before SQLite opens the file: its first read of
    // the file would roll back a journal left beside it, or delete one beside an empty file, and make a -wal and -shm
    // beside a file in WAL mode.
    checkPlace(FPath);
    const QString file = realFile(FPath);
    // Before a new file is made too: a refusal leaves nothing behind.
    checkCompanionsBeside(file);
    // SQLite opens a file it may not write for reading alone, and then leaves an empty -wal and a -shm beside it
    // (another user's file, a read-only mount) before the first write fails: it is refused before it is opened.
    if (QFileInfo::exists(file)) {
        checkWritable(FPath);
    } else {
        checkBeforeMaking(FPath, companionsOf(file));
        QDir().mkpath(QFileInfo(file).absolutePath());
        // The file holds passwords: it is private from its first byte, and SQLite gives its -wal and -shm files the mode
        // of the database file. An empty file is an empty database.
        const int made = ::open(QFile::encodeName(file).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW,
                                S_IRUSR | S_IWUSR);
        if (made < 0 && errno != EEXIST)
            throw Exception(QCoreApplication::translate("EmulatorStore",
                                                        "Не удалось создать файл базы данных эмулятора ККТ «%1» в "
                                                        "папке «%2»: %3.")
                                .arg(FPath, QFileInfo(file).absolutePath(), qt_error_string(errno)));
        if (made >= 0)
            ::close(made); // a new file, which no connection has open yet
    }
    FAccess = Access::FileAlone;
    OpenConnection *open = &openConnection();
    const Header header = readHeader(open->handle);
    const Companions companions = companionsOf(file);
    // A file whose header no longer says SQLite is another program's, unless a damage note names it: then it is the
    // register's own file, damaged since a program met it.
    if (header.size > 0 && !header.sqlite && DamageNote::read(file, identityOf(file)))
        throw StoredRecord::unreadableFile(
            FPath, QCoreApplication::translate("EmulatorStore", "заголовок файла повреждён: это не база данных SQLite"));
    checkBeforeReading(FPath, header, companions);
    // The header in the file is the whole database's only while no -wal holds a newer first page (a reset writes one).
    if (header.stamp == Stamp && !companions.walHoldsData())
        checkLayout(FPath, header.layout);
    reopen(readingAccess(header, companions));
    open = &openConnection();
    FOwnership = recognise(open->handle, FPath, header);
    (void)layout();
    checkFolderWritable(companions);
    // A file without the settings table reads as one without settings, until the claim adds it.
    SqlStatement settings(open->handle, QStringLiteral("SELECT COUNT(*) FROM main.sqlite_schema WHERE name = 'settings'"));
    if (settings.next() && settings.integer(0) == 0)
        SqlStatement(open->handle, QStringLiteral("CREATE TEMP TABLE settings (name TEXT PRIMARY KEY, value)")).run();
    FReadFile = identityOf(FPath);
}

EmulatorDatabase::Access EmulatorDatabase::readingAccess(const StoreFileOwner::Header &header,
                                                         const StoreFileOwner::Companions &companions)
{
    using namespace StoreFileOwner;
    // An empty file holds nothing to read, and SQLite's first read of one deletes the journals beside it.
    if (header.size == 0)
        return Access::FileAlone;
    if (companions.journalHoldsData()) {
        // The register's own file with a transaction a program did not finish (others are refused before): SQLite rolls
        // it back at the first read of a connection that may write, which every program must before it reads.
        reopen(Access::Writing);
        SqlStatement(openConnection().handle, QStringLiteral("SELECT COUNT(*) FROM sqlite_schema")).run();
        return Access::Reading;
    }
    if (header.walMode || companions.walHoldsData()) {
        // With both journals there, SQLite reads through them and makes none; without data in the -wal, the file alone
        // is the whole database.
        if (companions.wal >= 0 && companions.sharedMemory)
            return Access::Reading;
        if (!companions.walHoldsData())
            return Access::FileAlone;
        // Data in a -wal without its -shm, which any other connection would make to read it. One that locks the file
        // for itself needs a descriptor it may write, which the start made sure of.
        return Access::ReadingWithoutSharedMemory;
    }
    // A file in rollback-journal mode is read under SQLite's locks and gets no journal for it; an empty -wal beside it
    // would be opened, and a -shm made for it, and an empty -journal might be deleted.
    return companions.wal >= 0 || companions.journal >= 0 ? Access::FileAlone : Access::Reading;
}

void EmulatorDatabase::reopen(Access access)
{
    if (access == FAccess)
        return;
    // Closed through SQLite, which keeps the descriptor open while another connection of the process holds a lock.
    closeOwnConnection();
    FAccess = access;
}

void EmulatorDatabase::checkFolderWritable(const StoreFileOwner::Companions &companions) const
{
    // The claim makes the -wal and -shm beside the file (and a rollback journal to switch an older file to WAL).
    const QString folder = QFileInfo(StoreFileOwner::realFile(FPath)).absolutePath();
    int error = 0;
    if ((companions.wal < 0 || !companions.sharedMemory) && !folderWritable(folder, &error))
        throw Exception(QCoreApplication::translate("EmulatorStore",
                                                    "Нельзя записать базу данных эмулятора ККТ «%1»: в папку «%2» "
                                                    "нельзя записывать (%3), а SQLite создаёт в ней журналы файла. "
                                                    "Файл не изменён; разрешите запись в папку или укажите файл в "
                                                    "другой папке.")
                            .arg(FPath, folder, qt_error_string(error)));
}

void EmulatorDatabase::claim()
{
    if (FRecognised)
        return;
    const auto unwritable = [this](const QString &reason) {
        return Exception(QCoreApplication::translate("EmulatorStore", "Нельзя записать базу данных эмулятора ККТ «%1»: %2")
                             .arg(FPath, reason));
    };
    reopen(Access::Writing);
    // The file at the path is the one that was read: another may have taken its name meanwhile.
    StoreFileOwner::checkPlace(FPath);
    if (StoreFileOwner::identityOf(FPath) != FReadFile)
        throw Exception(QCoreApplication::translate("EmulatorStore",
                                                    "Файл базы данных эмулятора ККТ «%1» заменён другим, пока эмулятор "
                                                    "его читал. Файл не изменён; перезапустите программу.")
                            .arg(FPath));
    makePrivate();
    OpenConnection &open = openConnection();
    QSqlQuery query(open.db);
    const auto fail = [&] {
        throwIfDamaged(query);
        StoreFileOwner::Companions none;
        checkFolderWritable(none);
        throw unwritable(query.lastError().text());
    };
    if (FOwnership == StoreFileOwner::Ownership::Stamped) {
        StoreFileOwner::checkStamped(open.handle, FPath);
    } else if (!query.exec(QStringLiteral("PRAGMA application_id = %1").arg(StoreFileOwner::Stamp))) {
        // Stamped first: in an empty or rollback-journal file the stamp lands in the file itself.
        fail();
    }
    if (!query.exec(QStringLiteral("PRAGMA journal_mode=WAL")))
        fail();
    const bool walMode = query.next() && query.value(0).toString() == QLatin1String("wal");
    query.finish();
    if (!query.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS settings (name TEXT PRIMARY KEY, value)")))
        fail();
    // The process holds its locks only on a file in WAL mode: StoreFileLocks.h.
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
    checkLayout(FPath, layout);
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
    // Before the claim the settings may be a stand-in that the reading connection takes with it.
    if (!FRecognised)
        throw std::logic_error("A setting written to the emulator's database before the file was claimed");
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
        open.locks->refuseWriteAfterDamage(open.handle);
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

StoreFileLocks::Damage EmulatorDatabase::noteDamage(const QString &message, const std::optional<QString> &resetId,
                                                   bool writeNote)
{
    OpenConnection &open = openConnection();
    if (!open.locks) {
        sqlite3_db_config(open.handle, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        return {message, resetId, {}};
    }
    return open.locks->noteDamage(open.handle, message, resetId, writeNote && !hasMoved(open.handle));
}
