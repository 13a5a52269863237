/*
 * Turns SQLite failures into the driver's messages and exceptions, and keeps one prepared
 * statement that is bound, stepped and read without Qt SQL. A failure is classed by the primary
 * code in the low byte of the extended one. Busy gives a message naming the file, a damaged file
 * (corrupt, or not a database) throws StoredRecord::unreadableFile, and anything else throws
 * Exception with SQLite's or Qt's text. SqlStatement takes zero-based bind indexes, and run() and
 * next() reset the statement on every way out so it can be bound again.
 */
#include "SqlStatement.h"

#include "driver/Exceptions.h"
#include "driver/emulator/StoredRecord.h"

#include <QCoreApplication>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>

#include <sqlite3.h>

namespace {

// SQLITE_BUSY_SNAPSHOT, 517 (0x205), masks to 5, which is SQLITE_BUSY.
bool isBusy(int resultCode)
{
    // Extended codes (a busy recovery, a stale snapshot) carry the primary one in their low byte.
    return (resultCode & 0xFF) == SQLITE_BUSY;
}

QString fileNameOf(sqlite3 *db)
{
    // Empty for an in-memory or temporary database, and failureMessage then gives the message
    // without a file name.
    return QString::fromUtf8(sqlite3_db_filename(db, "main"));
}

// SQLite's words, with the file they are about: a store in memory has no name.
QString failureMessage(sqlite3 *db, const QString &detail)
{
    // db is null when the query ran on a driver that is not SQLite.
    const QString file = db ? fileNameOf(db) : QString();
    if (file.isEmpty())
        return QCoreApplication::translate("EmulatorStore", "База данных эмулятора ККТ: %1").arg(detail);
    return QCoreApplication::translate("EmulatorStore", "База данных эмулятора ККТ «%1»: %2").arg(file, detail);
}

QString busyMessage(sqlite3 *db)
{
    return QCoreApplication::translate("EmulatorStore",
                                       "ККТ использует другая программа: база данных эмулятора ККТ «%1» занята. "
                                       "Повторите операцию позже.")
        .arg(fileNameOf(db));
}

// The handle of a Qt SQL query's SQLite connection; none for another driver.
sqlite3 *handleOf(const QSqlQuery &query)
{
    return sqliteHandle(query.driver());
}

} // namespace

sqlite3 *sqliteHandle(const QSqlDriver *driver)
{
    const QVariant handle = driver ? driver->handle() : QVariant();
    // Qt's SQLite driver hands out its handle as a QVariant named sqlite3*. Only then is the
    // variant's data read as that pointer; any other type, or an invalid variant, gives null.
    return qstrcmp(handle.typeName(), "sqlite3*") == 0 ? *static_cast<sqlite3 *const *>(handle.constData()) : nullptr;
}

QString storeFailureMessage(sqlite3 *db)
{
    if (isBusy(sqlite3_extended_errcode(db)))
        return busyMessage(db);
    return failureMessage(db, QString::fromUtf8(sqlite3_errmsg(db)));
}

QString storeFailureMessage(const QSqlQuery &query)
{
    const QSqlError error = query.lastError();
    sqlite3 *db = handleOf(query);
    // nativeErrorCode() is text, so a non-numeric code reads as 0, which is neither busy nor
    // damaged. The busy message needs db for the file name.
    if (isBusy(error.nativeErrorCode().toInt()) && db)
        return busyMessage(db);
    return failureMessage(db, error.text());
}

bool isDamagedStoreCode(int resultCode)
{
    // Extended codes (a damaged index, a damaged sequence) carry the primary one in their low byte.
    const int primary = resultCode & 0xFF;
    // SQLITE_CORRUPT_INDEX, 779 (0x30B), masks to 11, which is SQLITE_CORRUPT.
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

void throwStoreFailure(sqlite3 *db)
{
    if (isDamagedStoreCode(sqlite3_extended_errcode(db)))
        throw StoredRecord::unreadableFile(fileNameOf(db), QString::fromUtf8(sqlite3_errmsg(db)));
    throw Exception(storeFailureMessage(db));
}

void throwIfDamaged(const QSqlQuery &query)
{
    const QSqlError error = query.lastError();
    sqlite3 *db = handleOf(query);
    // SQLite's own words say what is wrong; Qt's part only says which step failed.
    if (db && isDamagedStoreCode(error.nativeErrorCode().toInt()))
        throw StoredRecord::unreadableFile(fileNameOf(db), error.databaseText());
}

void throwStoreFailure(const QSqlQuery &query)
{
    // Damage is checked first, so a damaged file surfaces as unreadableFile rather than as a plain
    // Exception.
    throwIfDamaged(query);
    throw Exception(storeFailureMessage(query));
}

SqlStatement::SqlStatement(sqlite3 *db, const QString &sql)
    : FDb(db)
{
    const QByteArray text = sql.toUtf8();
    // The byte length is passed, so SQLite need not scan for a terminator, and
    // SQLITE_PREPARE_PERSISTENT marks the statement as kept for reuse.
    if (sqlite3_prepare_v3(db, text.constData(), static_cast<int>(text.size()), SQLITE_PREPARE_PERSISTENT, &FStatement,
                           nullptr)
        != SQLITE_OK) {
        // A throwing constructor runs no destructor, so the statement is finalized here, and
        // finalizing null does nothing.
        sqlite3_finalize(FStatement);
        FStatement = nullptr;
        fail();
    }
}

SqlStatement::~SqlStatement()
{
    sqlite3_finalize(FStatement);
}

void SqlStatement::fail() const
{
    throwStoreFailure(FDb);
}

SqlStatement &SqlStatement::bindInteger(int index, qint64 value)
{
    // SQLite numbers placeholders from 1, so index 0 binds the first.
    if (sqlite3_bind_int64(FStatement, index + 1, value) != SQLITE_OK)
        fail();
    return *this;
}

SqlStatement &SqlStatement::bind(int index, const QString &text)
{
    if (text.isNull())
        return bindNull(index);
    // Qt's UTF-8 conversion is much quicker than SQLite's own from UTF-16; the file stores UTF-8 either way.
    // An empty text stays a text, not NULL.
    const QByteArray utf8 = text.toUtf8();
    // A null data pointer would bind NULL, so an empty text passes a pointer to an empty literal
    // instead. SQLITE_TRANSIENT makes SQLite copy the bytes before utf8 goes out of scope.
    if (sqlite3_bind_text(FStatement, index + 1, utf8.isNull() ? "" : utf8.constData(), static_cast<int>(utf8.size()),
                          SQLITE_TRANSIENT)
        != SQLITE_OK)
        fail();
    return *this;
}

SqlStatement &SqlStatement::bindText(int index, QByteArrayView utf8)
{
    if (utf8.isNull())
        return bindNull(index);
    if (sqlite3_bind_text(FStatement, index + 1, utf8.data(), static_cast<int>(utf8.size()), SQLITE_TRANSIENT) != SQLITE_OK)
        fail();
    return *this;
}

SqlStatement &SqlStatement::bindBlob(int index, const QByteArray &bytes)
{
    if (bytes.isNull())
        return bindNull(index);
    if (sqlite3_bind_blob(FStatement, index + 1, bytes.constData(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT)
        != SQLITE_OK)
        fail();
    return *this;
}

SqlStatement &SqlStatement::bindNull(int index)
{
    if (sqlite3_bind_null(FStatement, index + 1) != SQLITE_OK)
        fail();
    return *this;
}

void SqlStatement::run()
{
    int result = SQLITE_ROW;
    // Rows are stepped past and dropped, and result starts at SQLITE_ROW only to enter the loop.
    while (result == SQLITE_ROW)
        result = sqlite3_step(FStatement);
    if (result != SQLITE_DONE) {
        // The reset comes before fail(), which throws and never returns.
        sqlite3_reset(FStatement);
        fail();
    }
    sqlite3_reset(FStatement);
}

bool SqlStatement::next()
{
    const int result = sqlite3_step(FStatement);
    if (result == SQLITE_ROW)
        return true;
    // Reset on both the end and an error, so the statement can be bound again either way.
    sqlite3_reset(FStatement);
    if (result != SQLITE_DONE)
        fail();
    return false;
}

void SqlStatement::reset() noexcept
{
    sqlite3_reset(FStatement);
}

bool SqlStatement::isNull(int column) const
{
    return sqlite3_column_type(FStatement, column) == SQLITE_NULL;
}

bool SqlStatement::isInteger(int column) const
{
    return sqlite3_column_type(FStatement, column) == SQLITE_INTEGER;
}

qint64 SqlStatement::integer(int column) const
{
    return sqlite3_column_int64(FStatement, column);
}

QString SqlStatement::text(int column) const
{
    const auto *data = static_cast<const char16_t *>(sqlite3_column_text16(FStatement, column));
    // The byte count is taken after the text, as SQLite requires, so it measures the UTF-16 form.
    // It is halved to char16_t units: 10 bytes give 5 characters.
    return QString::fromUtf16(data, sqlite3_column_bytes16(FStatement, column) / qsizetype(sizeof(char16_t)));
}

QByteArray SqlStatement::bytes(int column) const
{
    const auto *data = static_cast<const char *>(sqlite3_column_blob(FStatement, column));
    // Count after pointer, as SQLite requires; a zero-length blob gives no bytes.
    return QByteArray(data, sqlite3_column_bytes(FStatement, column));
}

int SqlStatement::changes() const
{
    // This counts for the whole connection, so any statement run on it since replaces the number.
    return sqlite3_changes(FDb);
}

qint64 SqlStatement::lastInsertId() const
{
    return sqlite3_last_insert_rowid(FDb);
}

int SqlStatement::errorCode() const
{
    // This is the primary code, not the extended one that isBusy and isDamagedStoreCode mask.
    return sqlite3_errcode(FDb);
}
