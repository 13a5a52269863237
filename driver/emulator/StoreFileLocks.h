#pragma once

#include <QString>

#include <functional>
#include <map>
#include <mutex>
#include <vector>
#include <sys/types.h>

// SQLite's locks are POSIX record locks: a process loses every lock it holds on a file as soon as any code in it
// closes any descriptor of that file, and then looks gone to every other SQLite client, which resets the -shm it
// still uses or, believing itself the last, deletes its journal. So the process holds the same read locks SQLite
// holds for a connection's life as open-file-description locks on descriptors of its own: no close of another
// descriptor drops them, and they conflict with every other process's POSIX locks. They are taken once the first
// connection has the file in WAL mode and released just before the process's last connection to the file closes,
// so that the truly last program folds the journal back and removes it, as SQLite does.
class StoreFileLocks final
{
public:
    // The guard of the database file at this path, shared by the process's connections to it, with one more user:
    // take it before the connection opens the file and leave() it when the connection closes. Null when the file
    // cannot be opened.
    static StoreFileLocks *join(const QString &databaseFile);

    StoreFileLocks(const StoreFileLocks &) = delete;
    StoreFileLocks &operator=(const StoreFileLocks &) = delete;

    // Takes the locks unless they are held: the database file's shared range and the -shm's "in use" byte, for
    // reading. Only for a connection that has read the file in WAL mode (its -shm exists). Never throws.
    void hold();
    // Closes a user's connection by calling closeConnection; before the process's last connection to the file
    // closes, the locks go, so that SQLite's close sees whether another program still uses the file.
    void leave(const std::function<void()> &closeConnection);

private:
    struct FileId
    {
        dev_t device = 0;
        ino_t inode = 0;
        auto operator<=>(const FileId &) const = default;
    };
    struct Registry
    {
        std::mutex mutex;
        std::map<FileId, StoreFileLocks *> files;
    };
    static Registry &registry();

    StoreFileLocks(FileId id, int databaseDescriptor, QString databaseFile);
    ~StoreFileLocks();
    static bool setLock(int descriptor, short type, off_t start, off_t length);
    void unlock();
    void warn();

    const FileId FId;
    const int FDatabaseDescriptor;
    // Its full name, every symbolic link resolved, after which SQLite names the -shm.
    const QString FDatabaseFile;
    // The registry's, under its mutex: how many connections hold the guard, descriptors of this file opened while it
    // was replaced under its name, and whether the locks are held.
    int FUsers = 0;
    std::vector<int> FAlsoOpen;
    int FSharedMemoryDescriptor = -1;
    bool FHeld = false;
    bool FWarned = false;
};
