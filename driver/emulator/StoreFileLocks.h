#pragma once

#include "driver/emulator/DamageNote.h"

#include <QString>

#include <atomic>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <vector>
#include <sys/types.h>

struct sqlite3;

// How every program of ours shares one register file: who may do what to its files, and which code keeps each rule.
// Nothing else of ours touches the register's files.
//
// Files. The register is one SQLite database in WAL mode, "<file>", with "<file>-wal" (the log of the writes not yet
// folded back into the file) and "<file>-shm" (SQLite's index of the -wal, rebuilt from it whenever it is missing).
// SQLite names both after the file's real name, every symbolic link resolved, and so do we: beside the real file sit
// only those two, the damage note "<file>.damage-met" (below) and the copies a reset kept,
// "<file>.damaged-<yyyyMMdd-HHmmss>" with their "-wal" (no -shm: SQLite rebuilds it when a copy is opened).
//
// Renames. No program of ours renames, moves or deletes the register's file, its -wal or its -shm: SQLite goes on in a
// file under its new name, and two programs would work in two registers. A reset writes the factory register over the
// same file (DamagedStore::resetInPlace, with SQLite's backup through its own locks and log); a healthy register is
// reset by a write transaction like any call. So no -wal is ever left without its database by us: one found without
// it, or beside an empty file, was left by a file moved or deleted by hand, or is another program's. A file moved or
// replaced under a running program is told by SQLITE_FCNTL_HAS_MOVED, asked at the start of every write
// (EmulatorDatabase::beginWrite) and before a question about damage: the program says so, writes nothing, and never
// offers to reset the file that now has the name.
//
// Locks. SQLite's locks are POSIX record locks: a process loses every lock it holds on a file as soon as any code in it
// closes any descriptor of that file, and other programs then take it for gone (they reset the -shm it still uses or,
// believing themselves the last, fold back and delete the -wal). So no code of ours opens and closes the database file
// or its -shm: a copy of the file is read through SQLite's own handle (SQLITE_FCNTL_FILE_POINTER), and our only
// descriptors of them are this class's, closed once no connection of the process has the file open. SQLite locks no
// byte of the -wal file itself (its locks are bytes of the -shm). Each process holds:
//   - SQLite's own locks, per connection: in WAL mode a read lock on the database file's shared range and one on the
//     -shm's "in use" byte (128) for the connection's life, a read mark (-shm bytes 123 to 127) during each read
//     transaction, and the write lock (-shm byte 120) during each write transaction, so that writers take turns.
//   - Ours (this class): the same two read locks as open-file-description locks on descriptors of our own, taken once
//     the first connection has the file in WAL mode and released just before the process's last connection to the
//     file closes. No close of another descriptor drops them, and they conflict with every other process's POSIX
//     locks (and with this process's own), so the file never looks unused while the process uses it.
//   - During a reset: SQLite's write lock, taken by the backup's first step (which copies nothing) and held to its
//     end. The kept copy of the file and its -wal is read while it is held: no program writes between the copy and the
//     factory pages, and the copy stays as it was when the reset ended.
//
// Folding back. The last connection of all programs to close folds the -wal back into the file and deletes the -wal and
// -shm, as SQLite does; releasing our locks first lets the process's last connection see whether it is the last. Not so
// for a file found damaged, until the user has chosen: a process that met damage in it commits nothing more to it (a
// commit hook on each of its connections, and EmulatorDatabase::beginWrite refuses the write with the damage), none of
// its connections folds back as it closes, and the last connection of every process leaves the -wal in place while a
// damage note names the file. A file refused when it is read is not folded back either (EmulatorDatabase).
//
// The damage note, "<file>.damage-met" (DamageNote), mode 0600 like the register's files, is written by a program that
// meets damage stopping every call, at a call or at its start, before it asks about a reset. It names the file by the
// device and inode of the descriptor this class holds, never by whatever the name leads to now, then holds the
// message; it is read only when it is a small regular file. A start that finds it reads the register (its state, the
// first document waiting for the OFD, SQLite's quick check) and asks only if the damage is still there, else it drops
// the note. A reset drops it too. A reset asked for once another program has reset the file (its revision record
// carries the id of each reset) writes nothing.
//
// The end of damage. The damage a program met ends for it once the file it met it in was reset (the reset id changed)
// or reads whole again (a backup restored over it), whether or not a note was written: its next call finds that out,
// is not done and says so (ResultCodes::RegisterReset), and the program works again as before the damage: commits go
// through, and each connection that held back the -wal checkpoints again, set back by its own thread at its next write
// or at its close (SQLite's settings of a connection are not changed under another thread). A program drops only the
// note of the damage it met. Every program, damaged or not, learns of a reset at its first call that reads the stored
// device after it: the reset id rides on the revision every such call reads.
//
// Releases. Programs of different releases must not use one register at once: an earlier release drops its locks when
// it closes a descriptor of the file, so the last program of this one may fold back and delete the journal while the
// earlier program still works in it; and an earlier release's reset renamed the file.
class StoreFileLocks final
{
public:
    // The guard of the database file at this path, shared by the process's connections to it, with one more user:
    // take it before the connection opens the file and leave() it when the connection closes. Null when the file
    // is not a regular file or cannot be opened.
    static StoreFileLocks *join(const QString &databaseFile);

    StoreFileLocks(const StoreFileLocks &) = delete;
    StoreFileLocks &operator=(const StoreFileLocks &) = delete;

    // Takes the locks unless they are held: the database file's shared range and the -shm's "in use" byte, for
    // reading. Only for a connection that has read the file in WAL mode (its -shm exists). Never throws.
    void hold();
    // A connection of the process to the file: once damage is met in the file, its commits are refused.
    void watch(sqlite3 *connection);
    // Closes a user's connection (null for a user without one) by calling closeConnection; before the process's last
    // connection to the file closes, the locks go, so that SQLite's close sees whether another program still uses the
    // file, and it folds nothing back into a file found damaged.
    void leave(sqlite3 *connection, const std::function<void()> &closeConnection);

    StoreFileIdentity identity() const { return FId; }
    // Its full name, every symbolic link resolved.
    const QString &fileName() const { return FDatabaseFile; }

    // Damage met in the file by this process, as above.
    struct Damage
    {
        QString message;
        // The id of the last reset as the model read it with the damaged state; none when it could not be read.
        std::optional<QString> resetId;
        QString noteFile; // empty when no note was written
        // The file it was met in; zero when none was open.
        StoreFileIdentity file;
        // The message and the note it was written to.
        QString text() const;
    };
    // Remembers damage met on the connection (null: none open), and notes it for the other programs unless the file
    // has moved. Damage met earlier stays as it was: its reset id is the one of the state before any later reset.
    Damage noteDamage(sqlite3 *connection, const QString &message, const std::optional<QString> &resetId,
                      bool writeNote = true);
    std::optional<Damage> damage() const;
    // At the start of a write on the connection: throws EStoredFileError with the damage met while its note is in place
    // (or none could be written). A note dropped since (another program reset the file, or a start found it whole) ends
    // it. A connection that met damage since ended is first set back to work as before it (restoreAfterDamage).
    void refuseWriteAfterDamage(sqlite3 *connection);
    // The damage met in the file has ended for this process (the file was reset, or reads whole again): commits go
    // through again, and each connection that met it checkpoints again, set back on its own thread at its next write or
    // at its close. The note is left to whoever drops it.
    void forgetDamage();
    // The damage note that names this file.
    std::optional<DamageNote::Note> note() const;

private:
    struct Registry
    {
        std::mutex mutex;
        std::map<StoreFileIdentity, StoreFileLocks *> files;
    };
    static Registry &registry();
    static int refuseCommit(void *guard);
    // Under the registry's mutex: a connection that held back the -wal for damage since ended folds it back again, as
    // SQLite does by default.
    void restoreAfterDamage(sqlite3 *connection);
    void endDamage();

    StoreFileLocks(StoreFileIdentity id, int databaseDescriptor, QString databaseFile);
    ~StoreFileLocks();
    static bool setLock(int descriptor, short type, off_t start, off_t length);
    void unlock();
    void warn();

    const StoreFileIdentity FId;
    const int FDatabaseDescriptor;
    // Its full name, every symbolic link resolved, after which SQLite names the -wal and -shm.
    const QString FDatabaseFile;
    // The registry's, under its mutex: how many connections hold the guard, descriptors of this file opened while it
    // was replaced under its name, whether the locks are held, and the damage met.
    int FUsers = 0;
    std::vector<int> FAlsoOpen;
    int FSharedMemoryDescriptor = -1;
    bool FHeld = false;
    bool FWarned = false;
    std::optional<Damage> FDamage;
    // The connections noteDamage set to hold back the -wal (no automatic checkpoint, none at their close), each set
    // back by its own thread once the damage has ended.
    std::set<sqlite3 *> FHoldingBack;
    // Read by the commit hook of every connection, without the mutex.
    std::atomic<bool> FDamageMet{false};
    // Read at every write without the mutex: the damage ended while a connection still holds back the -wal.
    std::atomic<bool> FRestorePending{false};
};

// A user of the process's guard of a file without a connection, for as long as it lives: what the process learnt of the
// file lasts while a register is built on it and asked about, and connections opened meanwhile keep their locks.
class StoreFileHold final
{
public:
    explicit StoreFileHold(const QString &databaseFile)
        : FGuard(StoreFileLocks::join(databaseFile))
    {
    }
    ~StoreFileHold()
    {
        if (FGuard)
            FGuard->leave(nullptr, [] {});
    }
    StoreFileHold(const StoreFileHold &) = delete;
    StoreFileHold &operator=(const StoreFileHold &) = delete;

    // Null when the file could not be joined.
    StoreFileLocks *guard() const { return FGuard; }

private:
    StoreFileLocks *FGuard;
};
