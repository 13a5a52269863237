#include "StoreFileLocks.h"

#include "driver/LogCategories.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <map>
#include <utility>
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

int openForReading(const QString &file)
{
    return ::open(QFile::encodeName(file).constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
}

} // namespace

struct StoreFileLocks::Registry
{
    std::mutex mutex;
    std::map<FileId, StoreFileLocks *> files;

    StoreFileLocks *find(const FileId &id) const
    {
        const auto found = files.find(id);
        return found == files.end() ? nullptr : found->second;
    }

    // The guard of the file, made when the file has none, with one more user; null when the file cannot be opened.
    StoreFileLocks *take(const QString &databaseFile)
    {
        struct stat named{};
        if (::stat(QFile::encodeName(databaseFile).constData(), &named) != 0)
            return nullptr;
        StoreFileLocks *guard = find({named.st_dev, named.st_ino});
        if (!guard) {
            // A descriptor is opened only for a file without a guard: one more closed later would drop the locks.
            const int descriptor = openForReading(databaseFile);
            struct stat opened{};
            if (descriptor < 0 || ::fstat(descriptor, &opened) != 0) {
                if (descriptor >= 0)
                    ::close(descriptor);
                return nullptr;
            }
            const FileId id{opened.st_dev, opened.st_ino};
            guard = find(id);
            if (guard) {
                guard->FAlsoOpen.push_back(descriptor);
            } else {
                guard = new StoreFileLocks(id, descriptor, QFileInfo(databaseFile).canonicalFilePath());
                files.emplace(id, guard);
            }
        }
        ++guard->FUsers;
        return guard;
    }
};

StoreFileLocks::Registry &StoreFileLocks::registry()
{
    // Never destroyed: a connection may still close while the program's statics go.
    static Registry *const files = new Registry;
    return *files;
}

std::shared_ptr<StoreFileLocks> StoreFileLocks::of(const QString &databaseFile)
{
    StoreFileLocks *guard = nullptr;
    {
        Registry &files = registry();
        const std::lock_guard lock(files.mutex);
        guard = files.take(databaseFile);
    }
    // Made outside the registry's lock: the release it calls when it cannot be made takes that lock.
    return guard ? std::shared_ptr<StoreFileLocks>(guard, &StoreFileLocks::release) : nullptr;
}

StoreFileLocks::StoreFileLocks(FileId id, int databaseDescriptor, QString databaseFile)
    : FId(id),
      FDatabaseDescriptor(databaseDescriptor),
      FDatabaseFile(std::move(databaseFile))
{
}

void StoreFileLocks::release(StoreFileLocks *locks)
{
    // Under the registry's mutex, so that a connection opening meanwhile either keeps this guard or finds its
    // descriptors already closed, never closed under its new locks.
    Registry &files = registry();
    const std::lock_guard lock(files.mutex);
    if (--locks->FUsers > 0)
        return;
    files.files.erase(locks->FId);
    delete locks;
}

StoreFileLocks::~StoreFileLocks()
{
    ::close(FDatabaseDescriptor);
    for (const int descriptor : FAlsoOpen)
        ::close(descriptor);
    if (FSharedMemoryDescriptor >= 0)
        ::close(FSharedMemoryDescriptor);
}

void StoreFileLocks::regain()
{
    const std::lock_guard lock(FLocking);
    if (FSharedMemoryDescriptor < 0)
        FSharedMemoryDescriptor = openForReading(FDatabaseFile + QStringLiteral("-shm"));
    // Taking a read lock the process already holds changes nothing.
    lockForReading(FDatabaseDescriptor, SharedFirst, SharedSize);
    if (FSharedMemoryDescriptor >= 0)
        lockForReading(FSharedMemoryDescriptor, SharedMemoryInUse, 1);
}

void StoreFileLocks::lockForReading(int descriptor, off_t start, off_t length)
{
    struct flock lock{};
    lock.l_type = F_RDLCK;
    lock.l_whence = SEEK_SET;
    lock.l_start = start;
    lock.l_len = length;
    // Another program holding it for writing is SQLite's to wait for.
    if (::fcntl(descriptor, F_SETLK, &lock) == 0 || errno == EAGAIN || errno == EACCES || FWarned)
        return;
    FWarned = true;
    qCWarning(lcStore, "Cannot take the locks on %s again: %s", qUtf8Printable(FDatabaseFile),
              qUtf8Printable(qt_error_string(errno)));
}
