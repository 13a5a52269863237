#pragma once

#include "driver/emulator/StoreFileOwner.h"
#include "driver/emulator/StoreFileLocks.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>

#include <functional>
#include <optional>

class SqlStatement;
struct OpenConnection;
struct sqlite3;

// The emulated register's persistent state: an SQLite file, so that every program that creates the
// register sees the same device across runs. Each thread gets its own connection, as Qt Sql requires: it is
// opened, used, closed and removed by that thread only.
//
// Nothing is written to the file, or beside it, before it is known to be the register's and its state is known to
// load: the object first only reads (the constructor), and the file is claimed (its first writes) once the device
// model has loaded from it.
class EmulatorDatabase final
{
public:
    // The file in the user's data folder, or the one named by ZELFA_EMULATOR_DATABASE.
    static QString defaultPath();

    // Looks at the file before anything is written to it or beside it: what is in its place, whose it is, its layout,
    // and whether this program may write it. A path with no file gets an empty one, private from its first byte.
    // Throws Exception, naming the file and why, for a file that is not the register's or that it may not write;
    // EStoredFileError for a stamped file SQLite cannot read. The calling thread's connection then only reads, and a
    // file without the settings table reads as one without settings.
    explicit EmulatorDatabase(QString path);
    // Closes the calling thread's connection only.
    ~EmulatorDatabase();
    EmulatorDatabase(const EmulatorDatabase &) = delete;
    EmulatorDatabase &operator=(const EmulatorDatabase &) = delete;

    // The first writes, once the register's state has loaded from the file: makes the file private, stamps it, switches
    // it to WAL and adds the settings table. The calling thread's reading connection is closed for it (statements
    // prepared on it go too); every connection opened from then on writes. Throws Exception, naming the file or the
    // folder and why, when it cannot write them.
    void claim();
    bool claimed() const { return FRecognised; }
    // Whether the file carried the register's stamp when it was opened.
    bool stamped() const { return FOwnership == StoreFileOwner::Ownership::Stamped; }

    const QString &path() const { return FPath; }
    QSqlDatabase connection() const;
    // A statement prepared once on the calling thread's connection and kept for its life. Only for
    // statements that never run nested in themselves; a SELECT read only in part must be reset().
    SqlStatement &statement(const QString &sql) const;
    // The same on the connection a state part is handed: one that a database object opened on this thread.
    static SqlStatement &statement(const QSqlDatabase &db, const QString &sql);
    // Closes and removes every connection the calling thread has opened, of any database object; a worker
    // calls it (through ThreadResources) before its run() returns.
    static void releaseThreadConnections();

    // The layout of the records and tables this program writes, kept in the file: a file of an earlier one may lack
    // the records of parts added since, one of this layout lacks none. Raised when an older file needs moving or a table
    // is added: a file of this layout that carries the register's stamp has every table this layout reads.
    static constexpr int StoreLayout = 1;

    // The layout number the file carries (SQLite's user_version): 0 for a new file and for files of every
    // layout before it was kept. Throws Exception for a file of a newer layout, which a newer program wrote, and
    // EStoredRecordError for a number below 0.
    int layout() const;
    // Sets it; inside a write transaction it is written with the rest of that transaction.
    void setLayout(int layout);

    QVariant setting(const QString &name, const QVariant &fallback = {}) const;
    void setSetting(const QString &name, const QVariant &value);

    // Runs work inside one write transaction; rolls back and rethrows when it throws.
    void transaction(const std::function<void(QSqlDatabase &)> &work);
    // A write transaction on the calling thread's connection that holds the file's write lock from its
    // start, so writers in every process take turns (BEGIN IMMEDIATE, waiting out a busy database within
    // a bound).
    void beginWrite();
    void beginRead();
    void commit();

    // The calling thread's connection and a counter of the file's changes, by that connection or another, as
    // seen when the connection's transaction started (it is read inside one, or after one's commit): two equal
    // values mean no other connection wrote in between.
    struct DataVersion
    {
        QString connection;
        unsigned counter = 0;
        bool operator==(const DataVersion &) const = default;
    };
    DataVersion dataVersion() const;
    // Never throws: it runs while another error is on its way.
    void rollback() noexcept;

    // Throws Exception, naming the file, when the calling thread's connection finds its file moved or replaced under
    // its name (one stat).
    void refuseIfMoved() const;
    // The process's guard of the file (StoreFileLocks.h); null when it could not be made.
    StoreFileLocks *fileGuard() const;
    // Damage met in the file on the calling thread's connection: remembered by the process and noted for the other
    // programs (StoreFileLocks::noteDamage).
    StoreFileLocks::Damage noteDamage(const QString &message, const std::optional<QString> &resetId, bool writeNote = true);

private:
    // How the calling thread's connection opens the file: reading it alone (SQLite neither locks it nor looks at its
    // journals, so it makes none), reading it with its journals, reading it with a -wal but no -shm (the index of the
    // -wal in the connection's own memory, the file locked for the connection alone, no statement may write), or
    // writing.
    enum class Access { FileAlone, Reading, ReadingWithoutSharedMemory, Writing };

    // Every write (a write transaction, a setting) starts here: a file moved under its name, or one this process met
    // damage in, is not written.
    void refuseWrite(OpenConnection &open) const;
    static bool hasMoved(sqlite3 *handle);
    void createSchema();
    Access readingAccess(const StoreFileOwner::Header &header, const StoreFileOwner::Companions &companions);
    void reopen(Access access);
    void checkFolderWritable(const StoreFileOwner::Companions &companions) const;
    void makePrivate() const;
    OpenConnection &openConnection() const;
    void closeOwnConnection() noexcept;

    QString FPath;
    int FInstance;
    Access FAccess = Access::FileAlone;
    // What the constructor found, for the claim.
    StoreFileOwner::Ownership FOwnership = StoreFileOwner::Ownership::Empty;
    StoreFileIdentity FReadFile;
    // Set once the file is claimed: later connections check its stamp only.
    bool FRecognised = false;
};
