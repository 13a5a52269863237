#pragma once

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
class EmulatorDatabase final
{
public:
    // The file in the user's data folder, or the one named by ZELFA_EMULATOR_DATABASE.
    static QString defaultPath();

    explicit EmulatorDatabase(QString path);
    // Closes the calling thread's connection only.
    ~EmulatorDatabase();
    EmulatorDatabase(const EmulatorDatabase &) = delete;
    EmulatorDatabase &operator=(const EmulatorDatabase &) = delete;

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
    // the records of parts added since, one of this layout lacks none. Raised when an older file needs moving.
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
    StoreFileLocks::Damage noteDamage(const QString &message, const std::optional<QString> &resetMark);

private:
    // Every write (a write transaction, a setting) starts here: a file moved under its name, or one this process met
    // damage in, is not written.
    void refuseWrite(OpenConnection &open) const;
    static bool hasMoved(sqlite3 *handle);
    void createSchema();
    void makePrivate() const;
    OpenConnection &openConnection() const;
    void closeOwnConnection() noexcept;

    QString FPath;
    int FInstance;
    // Set once the constructor has found the file the register's: later connections check its mark only.
    bool FRecognised = false;
};
