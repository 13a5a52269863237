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
    if (!ok)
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

void PaperTape::printLine(const QString &text, int font, TapeEntry::Station station)
{
    checkPrintable(text);
    FPending.push_back({TapeEntry::Kind::Text, font, 1, text, station});
}

std::vector<TapeEntry> PaperTape::takePendingFrom(std::size_t first)
{
    if (first >= FPending.size())
        return {};
    const auto begin = FPending.begin() + static_cast<std::ptrdiff_t>(first);
    std::vector<TapeEntry> taken(begin, FPending.end());
    FPending.erase(begin, FPending.end());
    return taken;
}

void PaperTape::feed(int lines, TapeEntry::Station station)
{
    FPending.push_back({TapeEntry::Kind::Feed, 0, lines, {}, station});
}

void PaperTape::cut(bool partial)
{
    FPending.push_back({TapeEntry::Kind::Cut, 0, partial ? 1 : 0, {}});
}

void PaperTape::graphics(const QString &description)
{
    FPending.push_back({TapeEntry::Kind::Graphics, 0, 1, description});
}

void PaperTape::barcode(const QString &data)
{
    FPending.push_back({TapeEntry::Kind::Barcode, 0, 1, data});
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

void PaperTape::appendPending(QSqlDatabase &db)
{
    if (FPending.empty())
        return;
    qint64 newest = 0;
    for (std::size_t first = 0; first < FPending.size(); first += EntriesPerInsert) {
        const std::size_t count = std::min(EntriesPerInsert, FPending.size() - first);
        SqlStatement &insert = EmulatorDatabase::statement(db, insertOf(count));
        for (std::size_t i = 0; i < count; ++i) {
            const TapeEntry &entry = FPending[first + i];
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
    const auto appended = static_cast<qint64>(FPending.size());
    FPending.clear();
    // The last id inserted is the newest entry. Paper leaves the printer a length at a time: when the ids pass
    // a multiple of TrimStep, everything more than the kept entries below the newest goes, as a range of the key
    // and without reading the table back. Between two trims a call touches the tape's newest page only.
    if (newest / TrimStep == (newest - appended) / TrimStep)
        return;
    const qint64 oldestKept = newest - KeptEntries + 1;
    if (oldestKept <= 1)
        return;
    EmulatorDatabase::statement(db, QStringLiteral("DELETE FROM tape WHERE id < ?")).bind(0, oldestKept).run();
}

std::vector<TapeEntry> PaperTape::entries(const EmulatorDatabase &database) const
{
    std::vector<TapeEntry> result;
    QSqlQuery query(database.connection());
    // The newest kept entries: older ones still stored wait for the next trim.
    query.prepare(QStringLiteral("SELECT kind, font, count, text, station FROM "
                                 "(SELECT * FROM tape ORDER BY id DESC LIMIT ?) ORDER BY id"));
    query.addBindValue(KeptEntries);
    ensureTape(query.exec(), query);
    while (query.next())
        result.push_back({static_cast<TapeEntry::Kind>(query.value(0).toInt()), query.value(1).toInt(),
                          query.value(2).toInt(), query.value(3).toString(),
                          static_cast<TapeEntry::Station>(query.value(4).toInt())});
    result.insert(result.end(), FPending.begin(), FPending.end());
    return result;
}
