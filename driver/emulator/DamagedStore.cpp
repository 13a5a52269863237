#include "DamagedStore.h"

#include "driver/Exceptions.h"
#include "driver/emulator/DeviceModel.h"
#include "driver/emulator/EmulatorDatabase.h"
#include "driver/emulator/ModelProfile.h"
#include "driver/emulator/SqlStatement.h"
#include "driver/emulator/StoreFileOwner.h"
#include "driver/emulator/StoreFileLocks.h"
#include "driver/emulator/StoredRecord.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <limits>
#include <utility>
#include <vector>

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
void buildFactory(const QString &file, const CarriedSettings &settings, qint64 revision, QRandomGenerator &random)
{
    EmulatorDatabase factory(file);
    factory.claim(); // a new, empty file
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

Exception notKept(const QString &keptName, const QString &reason)
{
    const QFileInfo kept(keptName);
    return Exception(QCoreApplication::translate("EmulatorStore",
                                                 "Копия повреждённой базы данных эмулятора ККТ не сохранена в папке "
                                                 "«%1» (%2): %3. Файл базы данных не изменён, эмулятор работает с ним, "
                                                 "как до сброса.")
                         .arg(kept.absolutePath(), kept.fileName(), reason));
}

Exception notReset(const QString &file, const QString &reason)
{
    return Exception(QCoreApplication::translate("EmulatorStore",
                                                 "Не удалось сбросить эмулятор ККТ в файле «%1»: %2. Файл не изменён.")
                         .arg(file, reason));
}

// Reads `size` bytes in pieces into a new private file.
void writeCopy(const QString &name, qint64 size, const std::function<bool(char *, int, qint64)> &read)
{
    constexpr qint64 Piece = 1 << 20;
    QSaveFile copy(name);
    if (!copy.open(QIODevice::WriteOnly) || !copy.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        throw notKept(name, copy.errorString());
    QByteArray buffer(int(std::min(Piece, std::max<qint64>(size, 1))), Qt::Uninitialized);
    for (qint64 offset = 0; offset < size; offset += Piece) {
        const int amount = int(std::min(Piece, size - offset));
        if (!read(buffer.data(), amount, offset))
            throw notKept(name, QCoreApplication::translate("EmulatorStore", "файл не читается"));
        if (copy.write(buffer.constData(), amount) != amount)
            throw notKept(name, copy.errorString());
    }
    if (!copy.commit())
        throw notKept(name, copy.errorString());
}

// Copies a file SQLite has open through its own handle: no descriptor of it is opened or closed here.
void copyThroughSqlite(sqlite3_file *file, const QString &name)
{
    sqlite3_int64 size = 0;
    if (file->pMethods->xFileSize(file, &size) != SQLITE_OK)
        throw notKept(name, QCoreApplication::translate("EmulatorStore", "файл не читается"));
    writeCopy(name, size, [file](char *buffer, int amount, qint64 offset) {
        return file->pMethods->xRead(file, buffer, amount, offset) == SQLITE_OK;
    });
}

// The -wal read by its name, where SQLite has not opened it: SQLite locks no byte of it, so its descriptor may close.
void copyByName(const QString &file, const QString &name)
{
    QFile source(file);
    if (!source.open(QIODevice::ReadOnly))
        throw notKept(name, source.errorString());
    writeCopy(name, source.size(), [&source](char *buffer, int amount, qint64 offset) {
        return source.seek(offset) && source.read(buffer, amount) == amount;
    });
}

// Keeps a byte copy of the file the connection has open and of its -wal under keptName (or the next free name); the
// -shm is left out: it is SQLite's index of the -wal, rebuilt from it. Throws Exception naming the folder and why.
QString keepCopy(sqlite3 *target, const QString &file, QString keptName)
{
    if (nameTaken(keptName))
        keptName = DamagedStore::keptName(file);
    sqlite3_file *database = nullptr;
    if (sqlite3_file_control(target, "main", SQLITE_FCNTL_FILE_POINTER, &database) != SQLITE_OK || !database
        || !database->pMethods)
        throw notKept(keptName, QCoreApplication::translate("EmulatorStore", "файл не открыт"));
    copyThroughSqlite(database, keptName);
    try {
        // Bytes 18 and 19 of the header say WAL mode: then the journal SQLite has open is the -wal.
        char header[20] = {};
        const bool walMode = database->pMethods->xRead(database, header, sizeof header, 0) == SQLITE_OK
                             && header[18] == 2 && header[19] == 2;
        sqlite3_file *wal = nullptr;
        sqlite3_int64 walSize = 0;
        if (walMode && sqlite3_file_control(target, "main", SQLITE_FCNTL_JOURNAL_POINTER, &wal) == SQLITE_OK && wal
            && wal->pMethods) {
            if (wal->pMethods->xFileSize(wal, &walSize) != SQLITE_OK || walSize > 0)
                copyThroughSqlite(wal, keptName + QStringLiteral("-wal"));
        } else if (QFileInfo(file + QStringLiteral("-wal")).size() > 0) {
            copyByName(file + QStringLiteral("-wal"), keptName + QStringLiteral("-wal"));
        }
    } catch (...) {
        QFile::remove(keptName);
        throw;
    }
    return keptName;
}

// A file whose header SQLite cannot read is emptied first: the backup needs a database to write into.
void emptyUnreadable(sqlite3 *target, const QString &file)
{
    sqlite3_db_config(target, SQLITE_DBCONFIG_RESET_DATABASE, 1, nullptr);
    const int result = sqlite3_exec(target, "VACUUM", nullptr, nullptr, nullptr);
    sqlite3_db_config(target, SQLITE_DBCONFIG_RESET_DATABASE, 0, nullptr);
    if (result != SQLITE_OK)
        throw notReset(file, QString::fromUtf8(sqlite3_errmsg(target)));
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

ResetResult resetInPlace(const QString &path, const QString &keptName, const MetDamage &met, QRandomGenerator &random)
{
    const QString file = StoreFileOwner::realFile(path);
    // The process's guard of the file lives while the connections below do: its descriptor is not closed under them.
    const StoreFileHold hold(file);
    const auto forget = [&] {
        if (hold.guard()) {
            DamageNote::drop(file, hold.guard()->identity());
            hold.guard()->forgetDamage();
        }
    };

    const RawConnection reader(file, SQLITE_OPEN_READONLY);
    const CarriedSettings settings = reader.failure().isEmpty() ? readableSettings(reader.handle()) : CarriedSettings();
    const std::optional<qint64> revision = reader.failure().isEmpty() ? readableRevision(reader.handle()) : std::nullopt;
    const qint64 stamp = revision && *revision < std::numeric_limits<qint64>::max() / 2
                             ? std::max(nowMicroseconds(), *revision + 1)
                             : nowMicroseconds();

    QTemporaryDir folder;
    if (!folder.isValid())
        throw notReset(file, folder.errorString());
    const QString factoryFile = folder.filePath(QStringLiteral("register.sqlite"));
    buildFactory(factoryFile, settings, stamp, random);
    const RawConnection source(factoryFile, SQLITE_OPEN_READONLY);
    const RawConnection target(file, SQLITE_OPEN_READWRITE);
    if (!source.failure().isEmpty())
        throw notReset(file, source.failure());
    if (!target.failure().isEmpty())
        throw notReset(file, target.failure());
    // Nothing of this connection folds the damaged -wal back, whatever happens below.
    sqlite3_db_config(target.handle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_wal_autocheckpoint(target.handle(), 0);

    auto backup = std::make_unique<Backup>(target.handle(), source.handle());
    int result = backup->step(0);
    QString kept;
    if (isDamagedStoreCode(result)) {
        // No program can read or write this file; its bytes are kept before it is emptied.
        backup.reset();
        kept = keepCopy(target.handle(), file, keptName);
        try {
            emptyUnreadable(target.handle(), file);
        } catch (...) {
            QFile::remove(kept);
            QFile::remove(kept + QStringLiteral("-wal"));
            throw;
        }
        backup = std::make_unique<Backup>(target.handle(), source.handle());
        result = backup->step(0);
    } else if (result == SQLITE_OK) {
        // The write lock is held: no program commits until the backup ends.
        const std::optional<QString> fileResetId =
            reader.failure().isEmpty() ? readableResetId(reader.handle()) : std::nullopt;
        if (met.resetId && fileResetId && *fileResetId != *met.resetId) {
            forget();
            return {ResetOutcome::AlreadyReset, {}};
        }
        kept = keepCopy(target.handle(), file, keptName);
    }
    if (result == SQLITE_OK)
        result = backup->step(-1);
    const int finished = backup->finish();
    if (result != SQLITE_DONE || finished != SQLITE_OK) {
        const QString reason = target.error();
        if (!kept.isEmpty()) {
            QFile::remove(kept);
            QFile::remove(kept + QStringLiteral("-wal"));
        }
        throw notReset(file, reason);
    }
    // A file in rollback-journal mode takes the journal mode of the register's files.
    sqlite3_exec(target.handle(), "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
    forget();
    return {ResetOutcome::Reset, kept};
}

} // namespace DamagedStore
