#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QVariant>

#include <functional>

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
    // Closes and removes every connection the calling thread has opened, of any database object; a worker
    // calls it (through ThreadResources) before its run() returns.
    static void releaseThreadConnections();

    QVariant setting(const QString &name, const QVariant &fallback = {}) const;
    void setSetting(const QString &name, const QVariant &value);

    // Changes whenever another connection commits to the file (SQLite's data_version).
    qint64 dataVersion() const;

    // Runs work inside one write transaction; rolls back and rethrows when it throws.
    void transaction(const std::function<void(QSqlDatabase &)> &work);
    // A write transaction that holds the file's write lock from its start, so writers in every process take
    // turns (BEGIN IMMEDIATE, waiting out a busy database within a bound).
    static void beginWrite(QSqlDatabase &db);
    static void commit(QSqlDatabase &db);
    // Never throws: it runs while another error is on its way.
    static void rollback(QSqlDatabase &db) noexcept;

private:
    void createSchema();
    QString connectionName() const;

    QString FPath;
    QString FConnectionPrefix;
};
