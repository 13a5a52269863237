#include "DamagedStore.h"

#include "driver/Exceptions.h"
#include "driver/emulator/DeviceModel.h"
#include "driver/emulator/EmulatorDatabase.h"
#include "driver/emulator/KeptCopy.h"
#include "driver/emulator/ModelProfile.h"
#include "driver/emulator/SqlStatement.h"
#include "driver/emulator/StoreFileOwner.h"
#include "driver/emulator/StoreFileLocks.h"
#include "driver/emulator/StoredRecord.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSqlDriver>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <limits>
#include <memory>
#include <utility>
#include <vector>
#include <sys/stat.h>

namespace {

using StoredRecord::ensure;

const QString Companions[] = {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")};

using CarriedSettings = std::vector<std::pair<QString, QVariant>>;

bool nameTaken(const QString &name)
{
    for (const QString &suffix : Companions)
        if (QFileInfo::exists(name + suffix))
            return true;
    return false;
}

// A connection of SQLite's own, for the steps Qt's driver does not offer. Closed as it goes out of scope, which is
// safe for the locks: SQLite keeps a process's descriptors of a file open while another of its connections has locks.
class RawConnection final
{
public:
    RawConnection(const QString &file, int flags)
    {
        if (sqlite3_open_v2(QFile::encodeName(file).constData(), &FHandle, flags, nullptr) != SQLITE_OK)
            FFailure = FHandle ? QString::fromUtf8(sqlite3_errmsg(FHandle)) : QStringLiteral("out of memory");
        else
            sqlite3_busy_timeout(FHandle, 5000);
        StoreFileOwner::treatAsData(FHandle);
    }
    ~RawConnection() { sqlite3_close_v2(FHandle); }
    RawConnection(const RawConnection &) = delete;
    RawConnection &operator=(const RawConnection &) = delete;

    sqlite3 *handle() const { return FHandle; }
    // Empty when it opened.
    const QString &failure() const { return FFailure; }
    QString error() const { return QString::fromUtf8(sqlite3_errmsg(FHandle)); }

private:
    sqlite3 *FHandle = nullptr;
    QString FFailure;
};

// SQLite's backup of the factory file onto the register's file: its first step takes the register file's write lock
// and holds it to the end.
class Backup final
{
public:
    Backup(sqlite3 *target, sqlite3 *source)
        : FTarget(target),
          FBackup(sqlite3_backup_init(target, "main", source, "main"))
    {
    }
    ~Backup() { finish(); }
    Backup(const Backup &) = delete;
    Backup &operator=(const Backup &) = delete;

    // SQLITE_OK while pages are left, SQLITE_DONE after the last; the backup's failure otherwise.
    int step(int pages) { return FBackup ? sqlite3_backup_step(FBackup, pages) : sqlite3_errcode(FTarget); }
    // Ends it: a backup not done leaves the file as it was.
    int finish() { return FBackup ? sqlite3_backup_finish(std::exchange(FBackup, nullptr)) : SQLITE_OK; }

private:
    sqlite3 *FTarget;
    sqlite3_backup *FBackup;
};

qint64 nowMicroseconds()
{
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// The damaged file's settings; none when any row of them cannot be read, so that a new register never starts on half
// of them.
CarriedSettings readableSettings(sqlite3 *db)
{
    CarriedSettings settings;
    try {
        SqlStatement query(db, QStringLiteral("SELECT name, value FROM settings"));
        while (query.next())
            if (!query.isNull(1))
                settings.emplace_back(query.text(0),
                                      query.isInteger(1) ? QVariant(query.integer(1)) : QVariant(query.text(1)));
    } catch (const Exception &) {
        settings.clear();
    }
    return settings;
}

// The damaged file's revision counter, when it can be read.
std::optional<qint64> readableRevision(sqlite3 *db)
{
    try {
        SqlStatement query(db, QStringLiteral("SELECT version FROM device_state WHERE part = 'revision' "
                                              "AND typeof(version) = 'integer' AND version >= 0"));
        if (query.next()) {
            const qint64 revision = query.integer(0);
            query.reset();
            return revision;
        }
    } catch (const Exception &) {
    }
    return std::nullopt;
}

// The file's reset id (DeviceModel::resetId); none when it cannot be read.
std::optional<QString> readableResetId(sqlite3 *db)
{
    try {
        SqlStatement query(db, QStringLiteral("SELECT json FROM device_state WHERE part = 'revision'"));
        QString id;
        if (query.next()) {
            id = query.isNull(0) ? QString() : query.text(0);
            query.reset();
        }
        return id;
    } catch (const Exception &) {
        return std::nullopt;
    }
}

// A factory register with the carried settings, every part and the revision record stamped with revision: past every
// revision another program has read from the damaged file, so that each reloads every part at its next call.
void buildFactory(EmulatorDatabase &factory, const CarriedSettings &settings, qint64 revision, QRandomGenerator &random)
{
    QString profile;
    factory.transaction([&](QSqlDatabase &) {
        for (const auto &[name, value] : settings) {
            factory.setSetting(name, value);
            if (name == QLatin1String("Profile"))
                profile = value.toString();
        }
    });
    DeviceModel model(factory, ModelProfile::byKey(profile), random);
    model.load();
    factory.transaction([&](QSqlDatabase &db) {
        QSqlQuery query(db);
        query.prepare(QStringLiteral("UPDATE device_state SET version = ?"));
        query.addBindValue(revision);
        ensure(query.exec(), query);
        // The reset's own id, which a program that met the damage compares before it resets the file again.
        query.prepare(QStringLiteral("UPDATE device_state SET json = ? WHERE part = 'revision'"));
        query.addBindValue(QStringLiteral("{\"reset\":%1}").arg(revision));
        ensure(query.exec(), query);
    });
}

// The cause of the last failure on db in words: the system's own for a failed read or write (a full disk, say), in
// the user's language; SQLite's text otherwise.
QString failureCause(sqlite3 *db, int result)
{
    const int primary = result & 0xff;
    const int error = sqlite3_system_errno(db);
    if ((primary == SQLITE_IOERR || primary == SQLITE_FULL || primary == SQLITE_CANTOPEN) && error != 0)
        return qt_error_string(error);
    return QString::fromUtf8(sqlite3_errstr(result));
}

Exception notReset(const QString &file, const QString &reason)
{
    return Exception(QCoreApplication::translate("EmulatorStore",
                                                 "Не удалось сбросить эмулятор ККТ в файле «%1»: %2. Сброс отменён, "
                                                 "данные в файле остались прежними.")
                         .arg(file, reason));
}

// A file other than the one the damage was met in now has the register's name: it is not the user's to reset.
Exception replacedSinceMet(const QString &path)
{
    return Exception(QCoreApplication::translate("EmulatorStore",
                                                 "Файл базы данных эмулятора ККТ «%1» перемещён или заменён другим "
                                                 "файлом после того, как в нём нашлось повреждение. Эмулятор не "
                                                 "сбросил файл, который теперь лежит на этом месте, и ничего в него не "
                                                 "записал; перезапустите программу.")
                         .arg(path));
}

Exception knownUnderSeveralNames(const QString &path, nlink_t names)
{
    return Exception(QCoreApplication::translate("EmulatorStore",
                                                 "Файл базы данных эмулятора ККТ «%1» известен под %2 именами "
                                                 "(жёсткие ссылки), и эмулятор его не сбросил: файл не изменён, копия "
                                                 "не сохранена. Оставьте у файла одно имя.")
                         .arg(path)
                         .arg(names));
}

// Throws unless the file at path is the one the damage was met in (when that is known) and has no other name: a reset
// writes only the file the user was asked about.
void checkSameFile(const QString &path, const StoreFileIdentity &met)
{
    struct stat now{};
    if (::stat(QFile::encodeName(StoreFileOwner::realFile(path)).constData(), &now) != 0
        || (met != StoreFileIdentity{} && StoreFileIdentity{now.st_dev, now.st_ino} != met))
        throw replacedSinceMet(path);
    if (now.st_nlink != 1)
        throw knownUnderSeveralNames(path, now.st_nlink);
}

// The same, and that the file the connection has open still has the name.
void checkSameFile(sqlite3 *target, const QString &path, const StoreFileIdentity &met)
{
    int moved = 0;
    if (sqlite3_file_control(target, "main", SQLITE_FCNTL_HAS_MOVED, &moved) != SQLITE_OK || moved)
        throw replacedSinceMet(path);
    checkSameFile(path, met);
}

// The page size SQLite gives the register's file as it opens it: the one its header says, when SQLite takes that one
// (a power of two from 512 to 65536), its default otherwise. The backup writes a file in WAL mode only in pages of it.
int pageSizeOf(sqlite3 *target)
{
    sqlite3_file *database = nullptr;
    unsigned char header[18] = {};
    if (sqlite3_file_control(target, "main", SQLITE_FCNTL_FILE_POINTER, &database) == SQLITE_OK && database
        && database->pMethods && database->pMethods->xRead(database, header, sizeof header, 0) == SQLITE_OK) {
        const int size = header[16] << 8 | header[17] << 16;
        if (size >= 512 && size <= 65536 && (size & (size - 1)) == 0)
            return size;
    }
    return 4096;
}

void execute(sqlite3 *db, const QString &sql)
{
    if (sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, nullptr) != SQLITE_OK)
        throwStoreFailure(db);
}

// Copies the database attached as "built" into the empty main database of db, which has a page size of its own:
// its tables with their rows, then its indexes, triggers and views, and its owner stamp and layout number.
void copyBuilt(sqlite3 *db)
{
    execute(db, QStringLiteral("BEGIN"));
    QStringList tables;
    QStringList tablesMade;
    QStringList afterRows;
    {
        SqlStatement schema(db, QStringLiteral("SELECT type, name, sql FROM built.sqlite_master WHERE sql IS NOT NULL"));
        while (schema.next()) {
            if (schema.text(0) != QLatin1String("table")) {
                afterRows << schema.text(2);
            } else if (!schema.text(1).startsWith(QLatin1String("sqlite_"))) {
                tablesMade << schema.text(2);
                tables << schema.text(1);
            }
        }
    }
    for (const QString &sql : tablesMade)
        execute(db, sql);
    for (const QString &table : tables)
        execute(db, QStringLiteral("INSERT INTO main.\"%1\" SELECT * FROM built.\"%1\"").arg(table));
    for (const QString &sql : afterRows)
        execute(db, sql);
    for (const char *pragma : {"user_version", "application_id"}) {
        SqlStatement value(db, QStringLiteral("PRAGMA built.%1").arg(QLatin1String(pragma)));
        const qint64 number = value.next() ? value.integer(0) : 0;
        value.reset();
        execute(db, QStringLiteral("PRAGMA main.%1 = %2").arg(QLatin1String(pragma)).arg(number));
    }
    execute(db, QStringLiteral("COMMIT"));
}

// The factory register, built in memory: a reset killed at any moment leaves nothing of it anywhere. It is held in the
// page size of the file it is written over.
class FactoryRegister final
{
public:
    FactoryRegister(const CarriedSettings &settings, qint64 revision, int pageSize, QRandomGenerator &random)
        : FPages(QStringLiteral(":memory:"), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)
    {
        if (!FPages.failure().isEmpty())
            throw Exception(FPages.failure());
        EmulatorDatabase built(QStringLiteral(":memory:"));
        buildFactory(built, settings, revision, random);
        sqlite3_int64 size = 0;
        unsigned char *bytes = sqlite3_serialize(sqliteHandle(built.connection().driver()), "main", &size, 0);
        if (!bytes)
            throw Exception(QString::fromUtf8(sqlite3_errstr(SQLITE_NOMEM)));
        execute(FPages.handle(), QStringLiteral("PRAGMA page_size = %1").arg(pageSize));
        execute(FPages.handle(), QStringLiteral("ATTACH ':memory:' AS built"));
        if (sqlite3_deserialize(FPages.handle(), "built", bytes, size, size,
                                SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_READONLY)
            != SQLITE_OK)
            throwStoreFailure(FPages.handle());
        copyBuilt(FPages.handle());
        execute(FPages.handle(), QStringLiteral("DETACH built"));
    }
    sqlite3 *handle() const { return FPages.handle(); }

private:
    RawConnection FPages;
};

// SQLite's write lock on the register's file, taken by the backup's first step (which copies nothing) and held until
// the factory pages are in. A file whose header SQLite cannot read is taken as an empty database
// (SQLITE_DBCONFIG_RESET_DATABASE), so that its lock is had all the same and its bytes are copied under it.
class FactoryPagesWrite final
{
public:
    FactoryPagesWrite(sqlite3 *target, sqlite3 *source, const QString &path)
        : FTarget(target)
    {
        FBackup = std::make_unique<Backup>(target, source);
        int result = FBackup->step(0);
        if (isDamagedStoreCode(result)) {
            FBackup.reset();
            sqlite3_db_config(target, SQLITE_DBCONFIG_RESET_DATABASE, 1, nullptr);
            FBackup = std::make_unique<Backup>(target, source);
            result = FBackup->step(0);
        }
        if (result != SQLITE_OK) {
            const int finished = FBackup->finish();
            throw notReset(path, failureCause(target, finished != SQLITE_OK ? finished : result));
        }
    }
    ~FactoryPagesWrite() { sqlite3_db_config(FTarget, SQLITE_DBCONFIG_RESET_DATABASE, 0, nullptr); }
    FactoryPagesWrite(const FactoryPagesWrite &) = delete;
    FactoryPagesWrite &operator=(const FactoryPagesWrite &) = delete;

    // Writes the factory pages and commits them; on a failure the file's data stays as it was (the backup rolls back)
    // and the cause is thrown.
    void write(const QString &path)
    {
        const int result = FBackup->step(-1);
        const int finished = FBackup->finish();
        if (result != SQLITE_DONE || finished != SQLITE_OK)
            throw notReset(path, failureCause(FTarget, result != SQLITE_DONE && result != SQLITE_OK ? result : finished));
        sqlite3_db_config(FTarget, SQLITE_DBCONFIG_RESET_DATABASE, 0, nullptr);
    }

private:
    sqlite3 *FTarget;
    std::unique_ptr<Backup> FBackup;
};

// Whether the first bytes of the file itself, not of its -wal, are a header every program reads.
bool headerReadableOnDisk(sqlite3 *target)
{
    sqlite3_file *database = nullptr;
    char header[20] = {};
    return sqlite3_file_control(target, "main", SQLITE_FCNTL_FILE_POINTER, &database) == SQLITE_OK && database
           && database->pMethods && database->pMethods->xRead(database, header, sizeof header, 0) == SQLITE_OK
           && std::memcmp(header, "SQLite format 3", 16) == 0;
}

// Folds the factory pages back from the -wal into the file itself, waiting out readers for the busy timeout. Where a
// reader keeps them from the file while its own header cannot be read, no program would open it: throws, saying
// what the file holds now and where the copy is.
void foldBack(sqlite3 *target, const QString &path, const QString &kept)
{
    int logged = 0;
    int folded = 0;
    const int result = sqlite3_wal_checkpoint_v2(target, "main", SQLITE_CHECKPOINT_FULL, &logged, &folded);
    if ((result == SQLITE_OK && folded >= logged) || headerReadableOnDisk(target))
        return;
    throw Exception(QCoreApplication::translate("EmulatorStore",
                                                "Эмулятор ККТ в файле «%1» сброшен в заводское состояние, копия "
                                                "повреждённого файла сохранена как «%2». Заводское состояние пока "
                                                "записано только в журнал «%1-wal»: другая программа читает файл, и "
                                                "начало файла осталось повреждённым. Закройте программы, работающие с "
                                                "файлом, и запустите эмулятор снова.")
                        .arg(path, kept));
}

} // namespace

namespace DamagedStore {

QString keptName(const QString &path)
{
    const QString stem = StoreFileOwner::realFile(path) + QStringLiteral(".damaged-")
                         + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString name = stem;
    for (int number = 2; nameTaken(name); ++number)
        name = stem + QLatin1Char('-') + QString::number(number);
    return name;
}

void readWhatCallsNeed(EmulatorDatabase &database, const DeviceModel &model)
{
    const FiscalStorage &fiscal = model.fiscal;
    if (fiscal.unsentCount() > 0)
        (void)fiscal.documentDate(database, fiscal.firstUnsentDocument());
    QStringList problems;
    SqlStatement &check = database.statement(QStringLiteral("PRAGMA quick_check"));
    while (check.next())
        if (check.text(0) != QLatin1String("ok"))
            problems << check.text(0);
    if (!problems.isEmpty())
        throw StoredRecord::unreadableFile(database.path(), problems.join(QStringLiteral("; ")));
}

std::optional<QString> damageIn(const QString &path)
{
    try {
        EmulatorDatabase database(path);
        // The model draws nothing while it only reads.
        QRandomGenerator unused;
        DeviceModel model(database, ModelProfile::byKey(database.setting(QStringLiteral("Profile")).toString()), unused);
        model.load();
        database.beginRead();
        try {
            readWhatCallsNeed(database, model);
        } catch (...) {
            database.rollback();
            throw;
        }
        database.rollback();
        return std::nullopt;
    } catch (const Exception &e) {
        return e.message();
    }
}

ResetResult resetInPlace(const QString &path, const QString &keptName, const MetDamage &met, QRandomGenerator &random)
{
    const QString file = StoreFileOwner::realFile(path);
    // Told before any connection opens what has the name now; told again under the write lock, where it counts.
    checkSameFile(path, met.file);
    // The process's guard of the file lives while the connections below do: its descriptor is not closed under them.
    const StoreFileHold hold(file);

    const RawConnection reader(file, SQLITE_OPEN_READONLY);
    const CarriedSettings settings = reader.failure().isEmpty() ? readableSettings(reader.handle()) : CarriedSettings();
    const std::optional<qint64> revision = reader.failure().isEmpty() ? readableRevision(reader.handle()) : std::nullopt;
    const qint64 stamp = revision && *revision < std::numeric_limits<qint64>::max() / 2
                             ? std::max(nowMicroseconds(), *revision + 1)
                             : nowMicroseconds();
    const RawConnection target(file, SQLITE_OPEN_READWRITE);
    if (!target.failure().isEmpty())
        throw notReset(file, target.failure());
    const FactoryRegister factory(settings, stamp, pageSizeOf(target.handle()), random);
    // Nothing of this connection folds the damaged -wal back, whatever happens below.
    sqlite3_db_config(target.handle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_wal_autocheckpoint(target.handle(), 0);

    FactoryPagesWrite write(target.handle(), factory.handle(), file);
    // The write lock is held: no program commits until the factory pages are in. Only the file the damage was met in,
    // and only while the damage is still there, is written.
    checkSameFile(target.handle(), path, met.file);
    const std::optional<QString> fileResetId =
        reader.failure().isEmpty() ? readableResetId(reader.handle()) : std::nullopt;
    if (!damageIn(file) || (met.resetId && fileResetId && *fileResetId != *met.resetId)) {
        // Whole again (another program reset it, or a backup came back): the damage note is not this program's to drop.
        if (hold.guard())
            hold.guard()->forgetDamage();
        return {ResetOutcome::AlreadyReset, {}};
    }
    const QString kept =
        KeptCopy::keep(target.handle(), file, nameTaken(keptName) ? DamagedStore::keptName(file) : keptName);
    try {
        write.write(file);
    } catch (...) {
        KeptCopy::remove(kept);
        throw;
    }
    // A file in rollback-journal mode takes the journal mode of the register's files.
    sqlite3_exec(target.handle(), "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
    if (hold.guard()) {
        DamageNote::drop(file, hold.guard()->identity());
        hold.guard()->forgetDamage();
    }
    foldBack(target.handle(), file, kept);
    return {ResetOutcome::Reset, kept};
}
} // namespace DamagedStore
