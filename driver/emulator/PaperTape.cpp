#include "PaperTape.h"

#include "driver/Exceptions.h"
#include "driver/emulator/EmulatorDatabase.h"
#include "driver/emulator/PrintableText.h"
#include "driver/emulator/SqlStatement.h"

#include <QCoreApplication>
#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>
#include <array>

namespace {

void ensureTape(bool ok, const QSqlQuery &query)
{
    if (ok)
        return;
    throwIfDamaged(query);
    throw Exception(
        QCoreApplication::translate("EmulatorStore", "Лента эмулятора ККТ: %1").arg(query.lastError().text()));
}

} // namespace

QString TapeEntry::display() const
{
    if (station != Station::Receipt) {
        TapeEntry onReceipt = *this;
        onReceipt.station = Station::Receipt;
        const QString prefix = station == Station::Journal ? QCoreApplication::translate("PaperTape", "КЛ ")
                                                           : QCoreApplication::translate("PaperTape", "ПД ");
        return prefix + onReceipt.display();
    }
    switch (kind) {
    case Kind::Text: return QStringLiteral("[%1] %2").arg(font).arg(text);
    case Kind::Feed: return QCoreApplication::translate("PaperTape", "<подача %1>").arg(count);
    case Kind::Cut:
        return count ? QCoreApplication::translate("PaperTape", "<неполная отрезка>")
                     : QCoreApplication::translate("PaperTape", "<отрезка>");
    case Kind::Graphics: return QCoreApplication::translate("PaperTape", "<графика: %1>").arg(text);
    case Kind::Barcode: return QCoreApplication::translate("PaperTape", "<штрих-код: %1>").arg(text);
    }
    return text;
}

void PaperTape::add(TapeEntry entry)
{
    FNewest.push_back(std::move(entry));
    touch();
}

void PaperTape::printLine(const QString &text, int font, TapeEntry::Station station)
{
    checkPrintable(text);
    add({TapeEntry::Kind::Text, font, 1, text, station});
}

std::vector<TapeEntry> PaperTape::takeNewestFrom(std::size_t first)
{
    if (first >= FNewest.size())
        return {};
    const auto begin = FNewest.begin() + static_cast<std::ptrdiff_t>(first);
    std::vector<TapeEntry> taken(begin, FNewest.end());
    FNewest.erase(begin, FNewest.end());
    forgetNewestText();
    touch();
    return taken;
}

void PaperTape::feed(int lines, TapeEntry::Station station)
{
    add({TapeEntry::Kind::Feed, 0, lines, {}, station});
}

void PaperTape::cut(bool partial)
{
    add({TapeEntry::Kind::Cut, 0, partial ? 1 : 0, {}});
}

void PaperTape::graphics(const QString &description)
{
    add({TapeEntry::Kind::Graphics, 0, 1, description});
}

void PaperTape::barcode(const QString &data)
{
    add({TapeEntry::Kind::Barcode, 0, 1, data});
}

void PaperTape::forgetNewestText()
{
    FNewestText.clear();
    FEntriesInText = 0;
}

// Each entry is [kind, font, count, station, text]: the record is written on every call that prints.
QByteArray PaperTape::record() const
{
    for (; FEntriesInText < FNewest.size(); ++FEntriesInText) {
        const TapeEntry &entry = FNewest[FEntriesInText];
        if (FEntriesInText > 0)
            FNewestText.append(',');
        FNewestText.append('[');
        for (const int value : {static_cast<int>(entry.kind), entry.font, entry.count, static_cast<int>(entry.station)}) {
            StoredRecord::appendInteger(FNewestText, value);
            FNewestText.append(',');
        }
        StoredRecord::appendString(FNewestText, entry.text);
        FNewestText.append(']');
    }
    QByteArray text;
    text.reserve(FNewestText.size() + 16);
    return text.append("{\"newest\":[").append(FNewestText).append("]}");
}

QJsonObject PaperTape::toJson() const
{
    return StoredRecord::parse(record());
}

void PaperTape::fromJson(const QJsonObject &json)
{
    using namespace StoredRecord;
    FNewest.clear();
    forgetNewestText();
    for (const QJsonValue &value : array(json, "newest")) {
        const QJsonArray entry = value.isArray() ? value.toArray() : QJsonArray();
        if (entry.size() != 5)
            throw EStoredRecordError(
                QCoreApplication::translate("EmulatorStore", "запись ленты не является массивом из 5 элементов"));
        FNewest.push_back({static_cast<TapeEntry::Kind>(integer(entry[0], "kind", 0, TapeEntry::MaxKind)),
                           static_cast<int>(integer(entry[1], "font", 0, TapeEntry::MaxFont)),
                           static_cast<int>(integer(entry[2], "count", 0, TapeEntry::MaxCount)),
                           text(entry[4], "text"),
                           static_cast<TapeEntry::Station>(integer(entry[3], "station", 0, TapeEntry::MaxStation))});
    }
}

void PaperTape::createSchema(QSqlDatabase &db)
{
    // Ids are the order of printing. Only the oldest entries are ever deleted (or all of them), so a plain
    // row id keeps growing, without the extra write per line that a sequence table costs.
    const QString columns = QStringLiteral("kind INTEGER NOT NULL, font INTEGER, count INTEGER, text TEXT, "
                                           "station INTEGER NOT NULL DEFAULT 0");
    QSqlQuery query(db);
    ensureTape(query.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS tape (id INTEGER PRIMARY KEY, %1)").arg(columns)),
               query);
    // A tape written before lines knew their station holds receipt lines only.
    ensureTape(query.exec(QStringLiteral("SELECT COUNT(*) FROM pragma_table_info('tape') WHERE name = 'station'")), query);
    if (query.next() && query.value(0).toInt() == 0)
        ensureTape(query.exec(QStringLiteral("ALTER TABLE tape ADD COLUMN station INTEGER NOT NULL DEFAULT 0")), query);
    // A tape of an older file numbers its entries through the sequence table: it moves, as it is, into a
    // table that does not.
    ensureTape(query.exec(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE name = 'tape' AND sql LIKE '%AUTOINCREMENT%'")),
               query);
    if (!query.next() || query.value(0).toInt() == 0)
        return;
    ensureTape(query.exec(QStringLiteral("CREATE TABLE tape_moved (id INTEGER PRIMARY KEY, %1)").arg(columns)), query);
    ensureTape(query.exec(QStringLiteral("INSERT INTO tape_moved (id, kind, font, count, text, station) "
                                         "SELECT id, kind, font, count, text, station FROM tape")),
               query);
    ensureTape(query.exec(QStringLiteral("DROP TABLE tape")), query);
    ensureTape(query.exec(QStringLiteral("ALTER TABLE tape_moved RENAME TO tape")), query);
}

void PaperTape::clear(QSqlDatabase &db)
{
    QSqlQuery query(db);
    ensureTape(query.exec(QStringLiteral("DELETE FROM tape")), query);
}

namespace {

// Lines go in several to a statement: a statement's own cost is most of a short line's.
constexpr std::size_t EntriesPerInsert = 8;

// The insert of `entries` entries (1 to EntriesPerInsert), five values each.
const QString &insertOf(std::size_t entries)
{
    static const std::array<QString, EntriesPerInsert> statements = [] {
        std::array<QString, EntriesPerInsert> made;
        QString values = QStringLiteral("(?, ?, ?, ?, ?)");
        for (QString &statement : made) {
            statement = QStringLiteral("INSERT INTO tape (kind, font, count, text, station) VALUES ") + values;
            values += QStringLiteral(", (?, ?, ?, ?, ?)");
        }
        return made;
    }();
    return statements[entries - 1];
}

} // namespace

bool PaperTape::newestOverflow() const
{
    qsizetype text = 0;
    for (const TapeEntry &entry : FNewest)
        text += entry.text.size();
    return FNewest.size() > NewestEntriesLimit || text > NewestTextLimit;
}

void PaperTape::saveRows(QSqlDatabase &db)
{
    if (newestOverflow())
        appendToTable(db);
}

void PaperTape::appendToTable(QSqlDatabase &db)
{
    qint64 newest = 0;
    for (std::size_t first = 0; first < FNewest.size(); first += EntriesPerInsert) {
        const std::size_t count = std::min(EntriesPerInsert, FNewest.size() - first);
        SqlStatement &insert = EmulatorDatabase::statement(db, insertOf(count));
        for (std::size_t i = 0; i < count; ++i) {
            const TapeEntry &entry = FNewest[first + i];
            const int at = static_cast<int>(i) * 5;
            insert.bind(at, static_cast<int>(entry.kind))
                .bind(at + 1, entry.font)
                .bind(at + 2, entry.count)
                .bind(at + 3, entry.text)
                .bind(at + 4, static_cast<int>(entry.station));
        }
        insert.run();
        newest = insert.lastInsertId();
    }
    const auto appended = static_cast<qint64>(FNewest.size());
    FNewest.clear();
    forgetNewestText();
    // The last id inserted is the newest entry. Paper leaves the printer a length at a time: when the ids pass
    // a multiple of TrimStep, everything more than the kept entries below the newest goes, as a range of the key
    // and without reading the table back. Between two trims an append touches the table's newest page only.
    if (newest / TrimStep == (newest - appended) / TrimStep)
        return;
    const qint64 oldestKept = newest - KeptEntries + 1;
    if (oldestKept <= 1)
        return;
    EmulatorDatabase::statement(db, QStringLiteral("DELETE FROM tape WHERE id < ?")).bind(0, oldestKept).run();
}

std::vector<TapeEntry> PaperTape::entries(const EmulatorDatabase &database) const
{
    // The newest entries a call printed may pass the kept length by themselves.
    if (FNewest.size() >= static_cast<std::size_t>(KeptEntries))
        return {FNewest.end() - KeptEntries, FNewest.end()};
    std::vector<TapeEntry> result;
    // The newest kept entries: older ones still stored wait for the next trim.
    SqlStatement &query = database.statement(QStringLiteral("SELECT kind, font, count, text, station FROM "
                                                            "(SELECT * FROM tape ORDER BY id DESC LIMIT ?) ORDER BY id"));
    query.bind(0, KeptEntries - static_cast<int>(FNewest.size()));
    // An empty font or count, which older files may hold, reads as 0.
    const auto column = [](const SqlStatement &row, int index, int maximum, auto what) {
        return row.isNull(index) ? 0 : static_cast<int>(StoredRecord::columnInteger(row, index, 0, maximum, what));
    };
    try {
        forEachRow(query, [&](const SqlStatement &row) {
            const int kind = column(row, 0, TapeEntry::MaxKind,
                                    [] { return QCoreApplication::translate("EmulatorStore", "вид записи ленты"); });
            const int font =
                column(row, 1, TapeEntry::MaxFont, [] { return QCoreApplication::translate("EmulatorStore", "шрифт"); });
            const int count = column(row, 2, TapeEntry::MaxCount, [] {
                return QCoreApplication::translate("EmulatorStore", "число строк подачи или вид отрезки");
            });
            const int station = column(row, 4, TapeEntry::MaxStation,
                                       [] { return QCoreApplication::translate("EmulatorStore", "станция печати"); });
            result.push_back({static_cast<TapeEntry::Kind>(kind), font, count, row.text(3),
                              static_cast<TapeEntry::Station>(station)});
        });
    } catch (const EStoredFileError &) {
        throw;
    } catch (const EStoredRecordError &e) {
        throw StoredRecord::unreadable(database.path(), QStringLiteral("tape"), e.message());
    }
    result.insert(result.end(), FNewest.begin(), FNewest.end());
    return result;
}
