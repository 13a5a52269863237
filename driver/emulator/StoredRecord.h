#pragma once

#include "driver/Currency.h"
#include "driver/Exceptions.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>

#include <optional>

class QSqlDatabase;
class QSqlQuery;
class SqlStatement;

// A record read back from the emulator's database that does not hold what its part needs.
class EStoredRecordError : public Exception
{
public:
    using Exception::Exception;

    // What the damage stopped: the register's start, the one call that met it, or every call.
    enum class Stopped { Start, Call, EveryCall };
    // Damage that stops the register: the message says what it stopped, then `reason`.
    EStoredRecordError(Stopped stopped, const QString &reason);
    // Says what the damage stopped where a running register met it; a message that does not say it stays.
    void restate(Stopped stopped);

private:
    // What is wrong, after the words of what was stopped; empty for a message that does not say it.
    QString FReason;
};

// The database file itself cannot be read: SQLite found it damaged or not a database. Its message names the file
// already; a part that meets it while loading passes it on as it is.
class EStoredFileError final : public EStoredRecordError
{
public:
    using EStoredRecordError::EStoredRecordError;
};

// A stored state that a call would use or extend, which an earlier release's calls accepted and this release's
// refuse (an open receipt whose subtotal went below zero, a composite tag past its length, text with control
// characters). The state loads; the call is refused with ResultCodes::WrongOperation and this message, naming
// what is wrong, and changes nothing. The calls that clear the state (a cancel) still work.
class EStoredStateRefused final : public Exception
{
public:
    using Exception::Exception;
};

// Strict readers for stored records: a missing field or a wrong type throws EStoredRecordError naming it, by its
// key, or in the user's words where a reader takes a `what` that gives them ("операционный регистр 148 «Резерв»");
// a number outside its bound is named with the value and the bound. `what()` is called only for the message, so that
// reading builds no text.
namespace StoredRecord {

QJsonObject parse(const QByteArray &text);
QJsonObject object(const QJsonValue &value, const char *what);
QJsonArray array(const QJsonObject &json, const char *key);
// An array of exactly `size` elements.
QJsonArray array(const QJsonObject &json, const char *key, qsizetype size);
qint64 integer(const QJsonValue &value, const char *what, qint64 minimum, qint64 maximum);
qint64 integer(const QJsonObject &json, const char *key, qint64 minimum, qint64 maximum);
// A JSON integer within minimum..maximum, or nothing for anything else.
std::optional<qint64> integerWithin(const QJsonValue &value, qint64 minimum, qint64 maximum);
// The error for a value that integerWithin refused, naming it as `what`.
[[noreturn]] void refuseInteger(const QJsonValue &value, const QString &what, qint64 minimum, qint64 maximum);
template <typename What>
qint64 integer(const QJsonValue &value, qint64 minimum, qint64 maximum, What &&what)
{
    if (const std::optional<qint64> result = integerWithin(value, minimum, maximum))
        return *result;
    refuseInteger(value, what(), minimum, maximum);
}

// An integer column of a table's row within minimum..maximum, read as the integer SQLite keeps: the value as it is, or
// nothing when the column holds anything else (text, a real, a blob, null, a number outside).
std::optional<qint64> columnWithin(const SqlStatement &row, int column, qint64 minimum, qint64 maximum);
// The error for a column that columnWithin refused, naming it as `what` and saying what it holds.
[[noreturn]] void refuseColumn(const SqlStatement &row, int column, const QString &what, qint64 minimum, qint64 maximum);
// The one reader of a table's integer columns.
template <typename What>
qint64 columnInteger(const SqlStatement &row, int column, qint64 minimum, qint64 maximum, What &&what)
{
    if (const std::optional<qint64> value = columnWithin(row, column, minimum, maximum))
        return *value;
    refuseColumn(row, column, what(), minimum, maximum);
}
// The same for a column of money, kept as its scaled value; the message shows amounts.
[[noreturn]] void refuseMoneyColumn(const SqlStatement &row, int column, const QString &what, Currency minimum,
                                    Currency maximum);
template <typename What>
Currency columnMoney(const SqlStatement &row, int column, Currency minimum, Currency maximum, What &&what)
{
    if (const std::optional<qint64> value = columnWithin(row, column, minimum.scaled(), maximum.scaled()))
        return Currency::fromScaled(*value);
    refuseMoneyColumn(row, column, what(), minimum, maximum);
}

bool boolean(const QJsonObject &json, const char *key);
double number(const QJsonObject &json, const char *key);
QString text(const QJsonValue &value, const char *what);
QString text(const QJsonObject &json, const char *key);
// Money is kept as the decimal text of its scaled value, which a JSON number could not hold exactly; it is read
// within minimum..maximum.
Currency money(const QJsonValue &value, const char *what, Currency minimum, Currency maximum);
Currency money(const QJsonObject &json, const char *key, Currency minimum, Currency maximum);
std::optional<Currency> moneyWithin(const QJsonValue &value, Currency minimum, Currency maximum);
[[noreturn]] void refuseMoney(const QJsonValue &value, const QString &what, Currency minimum, Currency maximum);
template <typename What>
Currency money(const QJsonValue &value, Currency minimum, Currency maximum, What &&what)
{
    if (const std::optional<Currency> result = moneyWithin(value, minimum, maximum))
        return *result;
    refuseMoney(value, what(), minimum, maximum);
}
QByteArray hex(const QJsonObject &json, const char *key);
// ISO text; an empty text is a date that was never set.
QDateTime dateTime(const QJsonObject &json, const char *key);
QDate date(const QJsonObject &json, const char *key);

QString moneyText(Currency amount);
// A date and time as QDateTime::toString(Qt::ISODate) writes it ("2026-12-01T10:00:00", then "Z" or "+03:00"
// for a time in UTC or at an offset), without its general formatter.
QString isoText(const QDateTime &value);
// The user's words for a stored record, by the key it is stored under ("shift"); a key not listed is given as it is.
QString recordTitle(const QString &record);
// The error that stops the register: the record `record` of the database file cannot be read, for `detail`.
EStoredRecordError unreadable(const QString &fileName, const QString &record, const QString &detail);
// The same when the file itself cannot be read, for `detail`.
EStoredFileError unreadableFile(const QString &fileName, const QString &detail);
// Throws the database error of a failed statement (throwStoreFailure).
void ensure(bool ok, const QSqlQuery &query);
QString compact(const QJsonObject &json);

// A record written straight as compact JSON text, for the parts written on every receipt: building a
// QJsonObject and serialising it costs more than the database write it feeds. Keys are plain ASCII names.
class Writer final
{
public:
    Writer();
    Writer &text(const char *key, const QString &value);
    Writer &integer(const char *key, qint64 value);
    // A finite number, written as QJsonDocument writes it; anything else is null.
    Writer &number(const char *key, double value);
    Writer &boolean(const char *key, bool value);
    Writer &money(const char *key, Currency amount);
    Writer &hex(const char *key, const QByteArray &bytes);
    // A value that is JSON text already (an array or object written before).
    Writer &json(const char *key, QByteArrayView value);
    // The object's text; the writer is empty afterwards.
    QByteArray take();

private:
    Writer &key(const char *name);

    QByteArray FText;
};

// A JSON string literal of text, quotes included.
void appendString(QByteArray &out, const QString &text);
// An integer as JSON writes it.
void appendInteger(QByteArray &out, qint64 value);

// A JSON array of the records that writeRecord makes of each of items, for Writer::json.
template<typename Items, typename WriteRecord>
QByteArray arrayOf(const Items &items, WriteRecord writeRecord)
{
    QByteArray text(1, '[');
    for (const auto &item : items) {
        if (text.size() > 1)
            text.append(',');
        text.append(writeRecord(item));
    }
    text.append(']');
    return text;
}

} // namespace StoredRecord

// One part of the device's stored state: a record in the state table, plus rows of its own for what grows.
// Mutators call touch(); the model writes a part, and bumps its version, only when it changed.
class StatePart
{
public:
    StatePart() = default;
    StatePart(const StatePart &) = default;
    // Replacing a whole part (a reset) is a change of it.
    StatePart &operator=(const StatePart &)
    {
        FChanged = true;
        return *this;
    }
    virtual ~StatePart() = default;

    virtual QJsonObject toJson() const = 0;
    // The record as it is stored: toJson() as compact UTF-8 text.
    virtual QByteArray record() const;
    // Throws EStoredRecordError when the record is not what this part writes.
    virtual void fromJson(const QJsonObject &json) = 0;
    // The part's rows beside its record: read after fromJson, written in the same transaction as it.
    virtual void loadRows(QSqlDatabase &) {}
    virtual void saveRows(QSqlDatabase &) {}

    bool changed() const { return FChanged; }
    void markChanged() { FChanged = true; }
    void markSaved() { FChanged = false; }

protected:
    void touch() { FChanged = true; }

private:
    bool FChanged = false;
};
