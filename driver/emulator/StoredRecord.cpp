/*
 * Reads the JSON records of the emulator's saved state and writes them back, failing with
 * EStoredRecordError whose message names the field and why it was refused. The readers fetch a
 * field by key, check its JSON type and range, and throw on the first mismatch; the `…Within`
 * functions return nothing instead, and the matching `refuse…` function then throws the message
 * for that same value. Writer builds one compact JSON object by appending bytes directly, in the
 * same forms the readers accept: amounts as quoted scaled integers, bytes as hex, times through
 * isoText.
 */
#include "StoredRecord.h"

#include "driver/InputText.h"
#include "driver/emulator/SqlStatement.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QLocale>
#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <utility>

namespace {

// The prefix every message of EStoredRecordError begins with, telling whether the emulator failed
// to start, failed one command, or fails every command.
QString stoppedText(EStoredRecordError::Stopped stopped)
{
    switch (stopped) {
    case EStoredRecordError::Stopped::Start: return QCoreApplication::translate("EmulatorStore", "Эмулятор ККТ не запущен: ");
    case EStoredRecordError::Stopped::Call:
        return QCoreApplication::translate("EmulatorStore", "Эмулятор ККТ не выполнил команду: ");
    case EStoredRecordError::Stopped::EveryCall:
        return QCoreApplication::translate("EmulatorStore", "Эмулятор ККТ не выполняет команды: ");
    }
    // Reached only for a value outside the three enumerators; the message is then the reason
    // alone.
    return {};
}

} // namespace

// The reason is kept apart from the prefix so that restate() can later give the same reason under
// another prefix.
EStoredRecordError::EStoredRecordError(Stopped stopped, const QString &reason)
    : Exception(stoppedText(stopped) + reason), FReason(reason)
{
}

// An error built with an empty reason keeps its message as it is.
void EStoredRecordError::restate(Stopped stopped)
{
    if (!FReason.isEmpty())
        setMessage(stoppedText(stopped) + FReason);
}

namespace StoredRecord {

namespace {

[[noreturn]] void fail(const QString &detail)
{
    throw EStoredRecordError(detail);
}

QString name(const char *what)
{
    return QString::fromUtf8(what);
}

// A field named by its key, as the messages about it show it.
QString keyed(const char *key)
{
    // Puts the key in «» quotes, as every message shows a key.
    return QStringLiteral("«%1»").arg(name(key));
}

// The messages about a stored value name it as `what` gives it: by its key, or in the user's words.
[[noreturn]] void notAnInteger(const QString &what)
{
    fail(QCoreApplication::translate("EmulatorStore", "%1 не является целым числом").arg(what));
}

[[noreturn]] void outOfRange(const QString &what, const QString &value, const QString &minimum, const QString &maximum)
{
    fail(QCoreApplication::translate("EmulatorStore", "%1 = %2 вне диапазона %3..%4").arg(what, value, minimum, maximum));
}

// Only a missing key is refused here: a key present with a null value comes back as null and is
// judged by the caller's type check.
QJsonValue field(const QJsonObject &json, const char *key)
{
    const QJsonValue value = json.value(QLatin1String(key));
    if (value.isUndefined())
        fail(QCoreApplication::translate("EmulatorStore", "нет поля «%1»").arg(name(key)));
    return value;
}

} // namespace

// Both malformed text and a document whose top level is an array fail; the parse message carries
// Qt's error text and the byte offset.
QJsonObject parse(const QByteArray &text)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    if (error.error != QJsonParseError::NoError)
        fail(QCoreApplication::translate("EmulatorStore", "неверный JSON (%1, позиция %2)")
                 .arg(error.errorString())
                 .arg(error.offset));
    if (!document.isObject())
        fail(QCoreApplication::translate("EmulatorStore", "запись не является объектом JSON"));
    return document.object();
}

QJsonObject object(const QJsonValue &value, const char *what)
{
    if (!value.isObject())
        fail(QCoreApplication::translate("EmulatorStore", "«%1» не является объектом").arg(name(what)));
    return value.toObject();
}

QJsonArray array(const QJsonObject &json, const char *key)
{
    const QJsonValue value = field(json, key);
    if (!value.isArray())
        fail(QCoreApplication::translate("EmulatorStore", "поле «%1» не является массивом").arg(name(key)));
    return value.toArray();
}

// Refuses an array whose element count differs from `size`, naming both counts, e.g. 3 elements
// where 4 are needed.
QJsonArray array(const QJsonObject &json, const char *key, qsizetype size)
{
    QJsonArray result = array(json, key);
    if (result.size() != size)
        fail(QCoreApplication::translate("EmulatorStore", "в поле «%1» %2 элементов вместо %3")
                 .arg(name(key))
                 .arg(result.size())
                 .arg(size));
    return result;
}

namespace {

// Doubles hold integers exactly only up to 2^53; the stored counters stay far below it.
std::optional<qint64> wholeNumber(const QJsonValue &value)
{
    // Any non-number gives NaN here, and NaN fails the trunc test below; 3.5 fails it too, and
    // 1e16 fails the 2^53 bound.
    const double number = value.toDouble(std::numeric_limits<double>::quiet_NaN());
    if (!value.isDouble() || std::trunc(number) != number || std::fabs(number) > 9007199254740992.0)
        return std::nullopt;
    return static_cast<qint64>(number);
}

// The reader takes blanks around a number a person typed; moneyText writes none, so any is damage.
std::optional<Currency> storedAmount(const QJsonValue &value)
{
    const QString scaledText = value.toString();
    const std::optional<qint64> scaled = value.isString() ? ReadInteger(scaledText) : std::nullopt;
    // ReadInteger accepts blanks around the digits, so the trimmed length is compared as well: "
    // 150" parses but is refused.
    if (!scaled || scaledText.trimmed().size() != scaledText.size())
        return std::nullopt;
    return Currency::fromScaled(*scaled);
}

} // namespace

// Gives nothing both for a value that is not a whole number and for one outside [minimum,
// maximum]; refuseInteger then tells which.
std::optional<qint64> integerWithin(const QJsonValue &value, qint64 minimum, qint64 maximum)
{
    const std::optional<qint64> number = wholeNumber(value);
    if (!number || *number < minimum || *number > maximum)
        return std::nullopt;
    return number;
}

// Always throws, and reports any whole number as out of range without checking the bounds again,
// so it is meant only for a value integerWithin has already refused.
void refuseInteger(const QJsonValue &value, const QString &what, qint64 minimum, qint64 maximum)
{
    const std::optional<qint64> number = wholeNumber(value);
    if (!number)
        notAnInteger(what);
    outOfRange(what, QString::number(*number), QString::number(minimum), QString::number(maximum));
}

// Hands the key to the general overload as a callable that gives its «»-quoted name for the
// messages.
qint64 integer(const QJsonValue &value, const char *what, qint64 minimum, qint64 maximum)
{
    return integer(value, minimum, maximum, [what] { return keyed(what); });
}

qint64 integer(const QJsonObject &json, const char *key, qint64 minimum, qint64 maximum)
{
    return integer(field(json, key), key, minimum, maximum);
}

// The SQL counterpart of integerWithin: nothing for a column that does not hold an integer, or for
// one outside the bounds.
std::optional<qint64> columnWithin(const SqlStatement &row, int column, qint64 minimum, qint64 maximum)
{
    if (!row.isInteger(column))
        return std::nullopt;
    const qint64 value = row.integer(column);
    if (value < minimum || value > maximum)
        return std::nullopt;
    return value;
}

// Like refuseInteger, it assumes columnWithin has already refused the column; an integer is always
// reported as out of range.
void refuseColumn(const SqlStatement &row, int column, const QString &what, qint64 minimum, qint64 maximum)
{
    if (!row.isInteger(column))
        notAnInteger(what);
    outOfRange(what, QString::number(row.integer(column)), QString::number(minimum), QString::number(maximum));
}

// The out-of-range message shows the scaled integer and the bounds as amounts, through
// Currency::toString.
void refuseMoneyColumn(const SqlStatement &row, int column, const QString &what, Currency minimum, Currency maximum)
{
    if (!row.isInteger(column))
        notAnInteger(what);
    outOfRange(what, Currency::fromScaled(row.integer(column)).toString(), minimum.toString(), maximum.toString());
}

bool boolean(const QJsonObject &json, const char *key)
{
    const QJsonValue value = field(json, key);
    if (!value.isBool())
        fail(QCoreApplication::translate("EmulatorStore", "поле «%1» не является логическим").arg(name(key)));
    return value.toBool();
}

double number(const QJsonObject &json, const char *key)
{
    const QJsonValue value = field(json, key);
    // A JSON integer also counts as a number here; only other types and non-finite values are
    // refused.
    if (!value.isDouble() || !std::isfinite(value.toDouble()))
        fail(QCoreApplication::translate("EmulatorStore", "поле «%1» не является числом").arg(name(key)));
    return value.toDouble();
}

QString text(const QJsonValue &value, const char *what)
{
    if (!value.isString())
        fail(QCoreApplication::translate("EmulatorStore", "%1 не является строкой").arg(keyed(what)));
    return value.toString();
}

QString text(const QJsonObject &json, const char *key)
{
    return text(field(json, key), key);
}

// Accepts only the quoted, blank-free scaled integer that moneyText and Writer::money write.
std::optional<Currency> moneyWithin(const QJsonValue &value, Currency minimum, Currency maximum)
{
    const std::optional<Currency> result = storedAmount(value);
    if (!result || *result < minimum || *result > maximum)
        return std::nullopt;
    return result;
}

// Always throws, telling apart a non-string, a string that is no amount, and an amount outside the
// bounds, in that order.
void refuseMoney(const QJsonValue &value, const QString &what, Currency minimum, Currency maximum)
{
    if (!value.isString())
        fail(QCoreApplication::translate("EmulatorStore", "%1 не является строкой").arg(what));
    const std::optional<Currency> result = storedAmount(value);
    if (!result)
        fail(QCoreApplication::translate("EmulatorStore", "%1 не является суммой").arg(what));
    outOfRange(what, result->toString(), minimum.toString(), maximum.toString());
}

Currency money(const QJsonValue &value, const char *what, Currency minimum, Currency maximum)
{
    return money(value, minimum, maximum, [what] { return keyed(what); });
}

Currency money(const QJsonObject &json, const char *key, Currency minimum, Currency maximum)
{
    return money(field(json, key), key, minimum, maximum);
}

QByteArray hex(const QJsonObject &json, const char *key)
{
    const QString value = text(json, key);
    const auto isHexDigit = [](char16_t c) {
        return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
    };
    // Upper- and lower-case digits are both accepted, and an empty string passes as no bytes;
    // "abc" is refused for its odd length before any digit is looked at.
    if (value.size() % 2 != 0 || !std::all_of(value.cbegin(), value.cend(), [&](QChar c) { return isHexDigit(c.unicode()); }))
        fail(QCoreApplication::translate("EmulatorStore", "поле «%1» не является шестнадцатеричной строкой")
                 .arg(name(key)));
    return QByteArray::fromHex(value.toLatin1());
}

QDateTime dateTime(const QJsonObject &json, const char *key)
{
    const QString value = text(json, key);
    // An empty string stands for no time and gives an invalid QDateTime rather than an error.
    if (value.isEmpty())
        return {};
    const QDateTime result = QDateTime::fromString(value, Qt::ISODate);
    if (!result.isValid())
        fail(QCoreApplication::translate("EmulatorStore", "поле «%1» не является датой и временем").arg(name(key)));
    return result;
}

QDate date(const QJsonObject &json, const char *key)
{
    const QString value = text(json, key);
    // As in dateTime, an empty string gives a null QDate rather than an error.
    if (value.isEmpty())
        return {};
    const QDate result = QDate::fromString(value, Qt::ISODate);
    if (!result.isValid())
        fail(QCoreApplication::translate("EmulatorStore", "поле «%1» не является датой").arg(name(key)));
    return result;
}

// The scaled integer as bare decimal digits, with no sign padding or blanks, so storedAmount reads
// it back.
QString moneyText(Currency amount)
{
    return QString::number(static_cast<qlonglong>(amount.scaled()));
}

QString isoText(const QDateTime &value)
{
    const QDate date = value.date();
    const QTime time = value.time();
    // Qt writes nothing for an invalid time and knows the rules for years outside four digits.
    if (!value.isValid() || date.year() < 0 || date.year() > 9999)
        return value.toString(Qt::ISODate);
    // The longest text written is 25 characters: 19 for date and time and 6 for an offset such as
    // "+03:00".
    char text[32];
    int length = 0;
    // Writes `value` as exactly `digits` digits, filling from the right, so 7 with 2 digits gives
    // "07"; seconds are the last field, and milliseconds are never written.
    const auto put = [&](int value, int digits) {
        for (int i = digits - 1; i >= 0; --i, value /= 10)
            text[length + i] = static_cast<char>('0' + value % 10);
        length += digits;
    };
    const auto mark = [&](char c) { text[length++] = c; };
    put(date.year(), 4);
    mark('-');
    put(date.month(), 2);
    mark('-');
    put(date.day(), 2);
    mark('T');
    put(time.hour(), 2);
    mark(':');
    put(time.minute(), 2);
    mark(':');
    put(time.second(), 2);
    if (value.timeSpec() == Qt::UTC) {
        mark('Z');
    } else if (value.timeSpec() == Qt::OffsetFromUTC) {
        // The offset is written in whole minutes: -12600 seconds gives 210 minutes, written
        // "-03:30". A local time gets no suffix at all.
        const int offset = value.offsetFromUtc();
        const int minutes = std::abs(offset) / 60;
        mark(offset < 0 ? '-' : '+');
        put(minutes / 60, 2);
        mark(':');
        put(minutes % 60, 2);
    }
    return QString::fromLatin1(text, length);
}

// Translates the title only at lookup; QT_TRANSLATE_NOOP just marks the texts for the translation
// tools. A key not in the table is shown as it stands.
QString recordTitle(const QString &record)
{
    static constexpr struct
    {
        const char *key;
        const char *title;
    } Titles[] = {
        {"shift", QT_TRANSLATE_NOOP("EmulatorStore", "состояние смены")},
        {"receipt", QT_TRANSLATE_NOOP("EmulatorStore", "открытый документ")},
        {"registers", QT_TRANSLATE_NOOP("EmulatorStore", "регистры")},
        {"tables", QT_TRANSLATE_NOOP("EmulatorStore", "таблицы ККТ")},
        {"fiscal", QT_TRANSLATE_NOOP("EmulatorStore", "фискальный накопитель")},
        {"notifications", QT_TRANSLATE_NOOP("EmulatorStore", "уведомления о реализации")},
        {"service", QT_TRANSLATE_NOOP("EmulatorStore", "сервисные настройки")},
        {"wares", QT_TRANSLATE_NOOP("EmulatorStore", "база товаров")},
        {"zReportBuffer", QT_TRANSLATE_NOOP("EmulatorStore", "буфер Z-отчётов")},
        {"norbix", QT_TRANSLATE_NOOP("EmulatorStore", "платежи Norbix")},
        {"legacyMemory", QT_TRANSLATE_NOOP("EmulatorStore", "фискальная память и ЭКЛЗ")},
        {"dumpStream", QT_TRANSLATE_NOOP("EmulatorStore", "выгрузка дампа")},
        {"firmwareUpdate", QT_TRANSLATE_NOOP("EmulatorStore", "обновление прошивки")},
        {"tape", QT_TRANSLATE_NOOP("EmulatorStore", "лента")},
        {"print_buffer", QT_TRANSLATE_NOOP("EmulatorStore", "буфер печати")},
        {"revision", QT_TRANSLATE_NOOP("EmulatorStore", "версия состояния")},
    };
    for (const auto &entry : Titles) {
        if (record == QLatin1String(entry.key))
            return QCoreApplication::translate("EmulatorStore", entry.title);
    }
    return record;
}

// The message for a record that cannot be read at start-up, telling the user that the file was not
// changed and that a factory reset is in the emulator's settings.
EStoredRecordError unreadable(const QString &fileName, const QString &record, const QString &detail)
{
    return EStoredRecordError(
        EStoredRecordError::Stopped::Start,
        QCoreApplication::translate("EmulatorStore",
                                    "в базе данных «%1» не читается запись «%2» (%3). "
                                    "Файл не изменён; сбросить эмулятор к заводскому состоянию можно в его настройках.")
            .arg(fileName, recordTitle(record), detail));
}

// The same message for a whole database file, raised as EStoredFileError.
EStoredFileError unreadableFile(const QString &fileName, const QString &detail)
{
    return EStoredFileError(
        EStoredRecordError::Stopped::Start,
        QCoreApplication::translate("EmulatorStore",
                                    "база данных «%1» не читается (%2). "
                                    "Файл не изменён; сбросить эмулятор к заводскому состоянию можно в его настройках.")
            .arg(fileName, detail));
}

// Passes the query to throwStoreFailure when `ok` is false; otherwise does nothing.
void ensure(bool ok, const QSqlQuery &query)
{
    if (!ok)
        throwStoreFailure(query);
}

QString compact(const QJsonObject &json)
{
    return QString::fromUtf8(QJsonDocument(json).toJson(QJsonDocument::Compact));
}

// Writes `text` as a quoted JSON string. Bytes of 0x80 and above, the parts of multi-byte UTF-8
// characters, pass through unchanged.
void appendString(QByteArray &out, const QString &text)
{
    static constexpr char Digits[] = "0123456789abcdef";
    out.append('"');
    const QByteArray utf8 = text.toUtf8();
    // Runs of bytes that need no escape go in whole.
    qsizetype plainFrom = 0;
    for (qsizetype i = 0; i < utf8.size(); ++i) {
        const char c = utf8[i];
        const auto byte = static_cast<unsigned char>(c);
        // Only a quote, a backslash or a control byte below 0x20 ends a plain run.
        if (c != '"' && c != '\\' && byte >= 0x20)
            continue;
        out.append(utf8.constData() + plainFrom, i - plainFrom);
        plainFrom = i + 1;
        // A quote or backslash is written with a backslash before it.
        if (byte >= 0x20) {
            const char escaped[] = {'\\', c};
            out.append(escaped, 2);
        } else {
            const char escaped[] = {'\\', 'u', '0', '0', Digits[byte >> 4], Digits[byte & 0xF]};
            out.append(escaped, 6);
        }
    }
    out.append(utf8.constData() + plainFrom, utf8.size() - plainFrom);
    out.append('"');
}

namespace {

} // namespace

// The longest 64-bit integer text, "-9223372036854775808", is 20 characters, so to_chars never
// runs out of room here.
void appendInteger(QByteArray &out, qint64 value)
{
    char digits[24];
    const auto [end, error] = std::to_chars(std::begin(digits), std::end(digits), value);
    Q_UNUSED(error); // 24 characters hold every 64-bit integer
    out.append(digits, end - digits);
}

Writer::Writer()
{
    // A record is a few hundred bytes: one allocation, no growing.
    FText.reserve(512);
}

// Each value writer calls this first, so the keys come out in the order of the calls; the first
// one opens the object.
Writer &Writer::key(const char *name)
{
    // One append per key: `,"name":` (or `{"name":` first).
    const char opening = FText.isEmpty() ? '{' : ',';
    char text[64];
    const std::size_t length = std::strlen(name);
    // A name longer than 60 bytes cannot fit the stack buffer with its four marks, so it is
    // appended piece by piece; "shift" as the first key gives the 9 bytes `{"shift":`.
    if (length > sizeof text - 4) {
        FText.append(opening).append('"').append(name).append("\":", 2);
        return *this;
    }
    text[0] = opening;
    text[1] = '"';
    std::memcpy(text + 2, name, length);
    text[length + 2] = '"';
    text[length + 3] = ':';
    FText.append(text, static_cast<qsizetype>(length + 4));
    return *this;
}

Writer &Writer::text(const char *name, const QString &value)
{
    key(name);
    appendString(FText, value);
    return *this;
}

Writer &Writer::integer(const char *name, qint64 value)
{
    appendInteger(key(name).FText, value);
    return *this;
}

// A non-finite value is written as null, since JSON has no infinity or NaN; others use the
// shortest text that reads back as the same double.
Writer &Writer::number(const char *name, double value)
{
    key(name).FText.append(std::isfinite(value) ? QByteArray::number(value, 'g', QLocale::FloatingPointShortest)
                                                : QByteArrayLiteral("null"));
    return *this;
}

Writer &Writer::boolean(const char *name, bool value)
{
    key(name).FText.append(value ? QByteArrayView("true") : QByteArrayView("false"));
    return *this;
}

// The amount goes in quotes as its scaled integer, the form storedAmount requires.
Writer &Writer::money(const char *name, Currency amount)
{
    appendInteger(key(name).FText.append('"'), amount.scaled());
    FText.append('"');
    return *this;
}

// Always lower-case hex, which hex() reads back along with upper case.
Writer &Writer::hex(const char *name, const QByteArray &bytes)
{
    key(name).FText.append('"').append(bytes.toHex()).append('"');
    return *this;
}

// The value is appended unchecked, so it must already be a whole JSON value.
Writer &Writer::json(const char *name, QByteArrayView value)
{
    key(name).FText.append(value);
    return *this;
}

// Closes the object and empties the writer, so the next key starts a new object with '{'; a writer
// given no key yields "{}".
QByteArray Writer::take()
{
    if (FText.isEmpty())
        FText.append('{');
    FText.append('}');
    return std::exchange(FText, {});
}

} // namespace StoredRecord

// The record of a state part is its toJson() object as compact JSON, the same form compact() gives
// as text.
QByteArray StatePart::record() const
{
    return QJsonDocument(toJson()).toJson(QJsonDocument::Compact);
}
