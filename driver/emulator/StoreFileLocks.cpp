#include "StoreFileLocks.h"

#include "driver/LogCategories.h"
#include "driver/emulator/StoredRecord.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <chrono>
#include <thread>
#include <utility>
#include <sqlite3.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Where every SQLite's unix locking protocol puts the locks a connection holds while it is open in WAL mode: a
// read lock on the database file's shared range (past the pending and reserved bytes at 1 GiB), and a read lock
// on the -shm file's "in use" byte, the one after its eight lock bytes (120 to 127) behind the wal-index header.
constexpr off_t PendingByte = 0x40000000;
constexpr off_t SharedFirst = PendingByte + 2;
constexpr off_t SharedSize = 510;
constexpr off_t SharedMemoryInUse = 120 + 8;
// SQLite's own threshold of an automatic checkpoint, in pages of the -wal.
constexpr int DefaultAutocheckpointPages = 1000;

// Never blocks: a FIFO put in the file's place is not waited on.
int openForReading(const QString &file)
{
    return ::open(QFile::encodeName(file).constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
}

} // namespace

StoreFileLocks::Registry &StoreFileLocks::registry()
{
    // Never destroyed: a connection may still close while the program's statics go.
    static Registry *const files = new Registry;
    return *files;
}

StoreFileLocks *StoreFileLocks::join(const QString &databaseFile)
{
    Registry &files = registry();
    const std::lock_guard lock(files.mutex);
    const auto find = [&](const StoreFileIdentity &id) {
        const auto found = files.files.find(id);
        return found == files.files.end() ? nullptr : found->second;
    };
    struct stat named{};
    if (::stat(QFile::encodeName(databaseFile).constData(), &named) != 0 || !S_ISREG(named.st_mode))
        return nullptr;
    StoreFileLocks *guard = find({named.st_dev, named.st_ino});
    if (!guard) {
        // A descriptor is opened only for a file without a guard: one more closed later would drop SQLite's locks.
        const int descriptor = openForReading(databaseFile);
        struct stat opened{};
        if (descriptor < 0 || ::fstat(descriptor, &opened) != 0 || !S_ISREG(opened.st_mode)) {
            if (descriptor >= 0)
                ::close(descriptor);
            return nullptr;
        }
        const StoreFileIdentity id{opened.st_dev, opened.st_ino};
        guard = find(id);
        if (guard) {
            guard->FAlsoOpen.push_back(descriptor);
        } else {
            guard = new StoreFileLocks(id, descriptor, QFileInfo(databaseFile).canonicalFilePath());
            files.files.emplace(id, guard);
        }
    }
    ++guard->FUsers;
    return guard;
}

StoreFileLocks::StoreFileLocks(StoreFileIdentity id, int databaseDescriptor, QString databaseFile)
    : FId(id),
      FDatabaseDescriptor(databaseDescriptor),
      FDatabaseFile(std::move(databaseFile))
{
}

StoreFileLocks::~StoreFileLocks()
{
    // Only once no connection of the process has the file open: these closes drop the process's POSIX locks.
    ::close(FDatabaseDescriptor);
    for (const int descriptor : FAlsoOpen)
        ::close(descriptor);
    if (FSharedMemoryDescriptor >= 0)
        ::close(FSharedMemoryDescriptor);
}

void StoreFileLocks::hold()
{
    const std::lock_guard lock(registry().mutex);
    if (FHeld)
        return;
    if (FSharedMemoryDescriptor < 0)
        FSharedMemoryDescriptor = openForReading(FDatabaseFile + QStringLiteral("-shm"));
    if (FSharedMemoryDescriptor < 0) {
        warn();
        return;
    }
    // Another program opening the file holds the in-use byte for writing only while it sets up its -shm.
    constexpr int Tries = 100;
    for (int attempt = 1; attempt <= Tries; ++attempt) {
        if (setLock(FDatabaseDescriptor, F_RDLCK, SharedFirst, SharedSize)
            && setLock(FSharedMemoryDescriptor, F_RDLCK, SharedMemoryInUse, 1)) {
            FHeld = true;
            return;
        }
        if (errno != EAGAIN && errno != EACCES)
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    warn();
    unlock();
}

void StoreFileLocks::warn()
{
    if (!std::exchange(FWarned, true))
        qCWarning(lcStore, "Cannot hold the locks on %s: %s", qUtf8Printable(FDatabaseFile),
                  qUtf8Printable(qt_error_string(errno)));
}

void StoreFileLocks::watch(sqlite3 *connection)
{
    sqlite3_commit_hook(connection, &StoreFileLocks::refuseCommit, this);
}

int StoreFileLocks::refuseCommit(void *guard)
{
    // Non-zero turns the commit into a rollback.
    return static_cast<const StoreFileLocks *>(guard)->FDamageMet.load() ? 1 : 0;
}

void StoreFileLocks::leave(sqlite3 *connection, const std::function<void()> &closeConnection)
{
    Registry &files = registry();
    {
        // Under the registry's mutex, so that a connection opening meanwhile either keeps this guard and its locks, or
        // joins a new one once this one's descriptors are closed.
        const std::lock_guard lock(files.mutex);
        if (connection && (FDamage || (FUsers == 1 && DamageNote::read(FDatabaseFile, FId))))
            sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        else if (connection)
            restoreAfterDamage(connection);
        if (FHoldingBack.erase(connection) && FHoldingBack.empty())
            FRestorePending = false;
        if (FUsers == 1 && FHeld)
            unlock();
        closeConnection();
        if (--FUsers > 0)
            return;
        files.files.erase(FId);
    }
    delete this;
}

void StoreFileLocks::unlock()
{
    // Unlocked, not closed: closing a descriptor would drop the process's POSIX locks, which SQLite's close needs.
    setLock(FDatabaseDescriptor, F_UNLCK, SharedFirst, SharedSize);
    if (FSharedMemoryDescriptor >= 0)
        setLock(FSharedMemoryDescriptor, F_UNLCK, SharedMemoryInUse, 1);
    FHeld = false;
}

bool StoreFileLocks::setLock(int descriptor, short type, off_t start, off_t length)
{
    // Locks of the open file description: no close of another descriptor of the file drops them.
    struct flock lock{};
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    lock.l_start = start;
    lock.l_len = length;
    return ::fcntl(descriptor, F_OFD_SETLK, &lock) == 0;
}

QString StoreFileLocks::Damage::text() const
{
    return noteFile.isEmpty() ? message : message + QLatin1Char(' ') + DamageNote::describe(noteFile);
}

StoreFileLocks::Damage StoreFileLocks::noteDamage(sqlite3 *connection, const QString &message,
                                                  const std::optional<QString> &resetId, bool writeNote)
{
    const std::lock_guard lock(registry().mutex);
    if (connection) {
        sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        sqlite3_wal_autocheckpoint(connection, 0);
        FHoldingBack.insert(connection);
    }
    if (!FDamage)
        FDamage = Damage{message, resetId, {}, FId};
    FDamageMet = true;
    // A note in place (this program's, or another's that met the damage too) is left as it is.
    if (const std::optional<DamageNote::Note> note = DamageNote::read(FDatabaseFile, FId))
        FDamage->noteFile = note->fileName;
    else if (writeNote && DamageNote::write(FDatabaseFile, FId, FDamage->message))
        FDamage->noteFile = DamageNote::fileName(FDatabaseFile);
    return *FDamage;
}

std::optional<StoreFileLocks::Damage> StoreFileLocks::damage() const
{
    const std::lock_guard lock(registry().mutex);
    return FDamage;
}

void StoreFileLocks::refuseWriteAfterDamage(sqlite3 *connection)
{
    if (!FDamageMet.load() && !FRestorePending.load())
        return;
    const std::lock_guard lock(registry().mutex);
    if (FDamage && !FDamage->noteFile.isEmpty() && !DamageNote::read(FDatabaseFile, FId))
        endDamage();
    if (FDamage)
        throw EStoredFileError(FDamage->text());
    restoreAfterDamage(connection);
}

void StoreFileLocks::restoreAfterDamage(sqlite3 *connection)
{
    if (FDamage || !FHoldingBack.erase(connection))
        return;
    sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    sqlite3_wal_autocheckpoint(connection, DefaultAutocheckpointPages);
    FRestorePending = !FHoldingBack.empty();
}

void StoreFileLocks::forgetDamage()
{
    const std::lock_guard lock(registry().mutex);
    endDamage();
}

void StoreFileLocks::endDamage()
{
    FDamage.reset();
    FDamageMet = false;
    // Other threads' connections are set back by their own threads: SQLite's settings of a connection in use are not
    // changed under it.
    FRestorePending = !FHoldingBack.empty();
}

std::optional<DamageNote::Note> StoreFileLocks::note() const
{
    return DamageNote::read(FDatabaseFile, FId);
}
