#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <concepts>

class QSqlDriver;
class QSqlQuery;
struct sqlite3;
struct sqlite3_stmt;

// The SQLite handle behind a Qt SQL connection's driver; null for another driver or a connection not open.
sqlite3 *sqliteHandle(const QSqlDriver *driver);

// What the store says of a failed statement: a lock that another program held past the wait names the file
// and says so; any other failure is SQLite's own text.
QString storeFailureMessage(sqlite3 *db);
// The same for a Qt SQL query on a connection of the store.
QString storeFailureMessage(const QSqlQuery &query);
// True for SQLite's result codes that say the file is damaged or is not a database at all.
bool isDamagedStoreCode(int resultCode);
// Throws the failure of the last statement on db: a damaged file as EStoredFileError naming it, so that the
// register offers its reset as for a damaged record; any other failure as Exception with storeFailureMessage.
[[noreturn]] void throwStoreFailure(sqlite3 *db);
// The same for a Qt SQL query on a connection of the store.
[[noreturn]] void throwStoreFailure(const QSqlQuery &query);
// Throws as above when the query failed on a damaged file; returns for any other failure.
void throwIfDamaged(const QSqlQuery &query);

// One statement kept prepared on a connection's SQLite handle: values bound by index (0 for the first
// placeholder), stepped, read by column, reset for the next run. The hot paths of the emulator's store run
// through it; Qt SQL would format a placeholder name and build a QVariant for every value.
class SqlStatement final
{
public:
    // Throws Exception when the text does not prepare.
    SqlStatement(sqlite3 *db, const QString &sql);
    ~SqlStatement();
    SqlStatement(const SqlStatement &) = delete;
    SqlStatement &operator=(const SqlStatement &) = delete;

    template <std::integral Integer>
    SqlStatement &bind(int index, Integer value)
    {
        return bindInteger(index, static_cast<qint64>(value));
    }
    SqlStatement &bindInteger(int index, qint64 value);
    // Texts and bytes are copied by SQLite; a null one binds NULL, as Qt SQL binds it.
    SqlStatement &bind(int index, const QString &text);
    SqlStatement &bindText(int index, QByteArrayView utf8);
    SqlStatement &bindBlob(int index, const QByteArray &bytes);
    SqlStatement &bindNull(int index);

    // Runs a statement that returns no rows (or whose rows are not wanted) and resets it.
    void run();
    // Steps to the next row; false, with the statement reset, after the last one. A caller that stops
    // before the end calls reset().
    bool next();
    void reset() noexcept;

    bool isNull(int column) const;
    bool isInteger(int column) const;
    qint64 integer(int column) const;
    QString text(int column) const;
    QByteArray bytes(int column) const;

    // The rows the last statement on this connection inserted, changed or deleted.
    int changes() const;
    // The row id of the last row inserted on this statement's connection.
    qint64 lastInsertId() const;
    // The connection's last result code (SQLITE_BUSY is 5).
    int errorCode() const;

private:
    [[noreturn]] void fail() const;

    sqlite3 *FDb;
    sqlite3_stmt *FStatement = nullptr;
};

// Reads every row of a kept statement and resets it, also when reading throws.
template <typename Row>
void forEachRow(SqlStatement &statement, Row &&row)
{
    struct Reset
    {
        SqlStatement &statement;
        ~Reset() { statement.reset(); }
    } reset{statement};
    while (statement.next())
        row(statement);
}
