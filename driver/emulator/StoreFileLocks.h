#pragma once

#include <QString>

#include <memory>
#include <mutex>
#include <vector>
#include <sys/types.h>

// SQLite's locks are POSIX record locks: a process loses every lock it holds on a file as soon as any code in it
// closes any descriptor of that file. A program that lost them looks gone to the others: the next one to open the
// file resets the -shm it still uses, and one that closes believing itself the last deletes its journal. So the
// process keeps a guard per store file that takes again, before each transaction, the read locks SQLite holds
// for a connection's whole life. The guard's descriptors are closed only once the process's last connection to
// the file has closed, since closing them earlier would itself drop the locks.
class StoreFileLocks final
{
public:
    // The guard of the database file at this path, shared by the process's connections to the file. Take it
    // before the connection opens the file and keep it until the connection has closed; null when the file
    // cannot be opened.
    static std::shared_ptr<StoreFileLocks> of(const QString &databaseFile);

    ~StoreFileLocks();
    StoreFileLocks(const StoreFileLocks &) = delete;
    StoreFileLocks &operator=(const StoreFileLocks &) = delete;

    // Takes again, for reading, the shared range of the database file and the -shm file's "in use" byte. Only
    // for a connection that has read the file (its -shm is mapped). A lock another program holds for writing
    // is left to SQLite; nothing here throws.
    void regain();

private:
    struct FileId
    {
        dev_t device = 0;
        ino_t inode = 0;
        auto operator<=>(const FileId &) const = default;
    };
    struct Registry;
    static Registry &registry();

    StoreFileLocks(FileId id, int databaseDescriptor, QString databaseFile);
    static void release(StoreFileLocks *locks);
    void lockForReading(int descriptor, off_t start, off_t length);

    const FileId FId;
    const int FDatabaseDescriptor;
    // Its full name, every symbolic link resolved, after which SQLite names the -shm.
    const QString FDatabaseFile;
    // The registry's, under its mutex: how many connections hold the guard, and descriptors of this file opened
    // while it was replaced under its name, kept open since closing them would drop the locks.
    int FUsers = 0;
    std::vector<int> FAlsoOpen;
    std::mutex FLocking;
    // Opened at the first transaction, once SQLite has made the file; -1 until then.
    int FSharedMemoryDescriptor = -1;
    bool FWarned = false;
};
