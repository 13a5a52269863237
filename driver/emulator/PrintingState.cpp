/*
 * Keeps the print buffer as rows of the print_buffer table, ordered by seq, each with its text,
 * font, station and printed flag. Lines go in through append, the held-back ones come out through
 * takeUnprinted, which marks them printed, and reads by position go through line. Stored font and
 * station values are range-checked as they are read, so a damaged row stops the call with an error
 * that names the store file.
 */
#include "PrintingState.h"

#include "driver/emulator/EmulatorDatabase.h"
#include "driver/emulator/SqlStatement.h"
#include "driver/emulator/StoredRecord.h"

#include <QCoreApplication>
#include <QSqlQuery>

using StoredRecord::ensure;

namespace {

// A stored line whose font or station is outside its range stops the call, naming the file.
PrintBufferLine lineOf(const EmulatorDatabase &database, const SqlStatement &row)
{
    using StoredRecord::columnInteger;
    try {
        // Column 1 is the font, from 0 to MaxFont. The label lambda builds its text only when the
        // value is out of range.
        const auto font = static_cast<int>(columnInteger(row, 1, 0, TapeEntry::MaxFont, [] {
            return QCoreApplication::translate("EmulatorStore", "шрифт");
        }));
        const auto station = static_cast<TapeEntry::Station>(columnInteger(row, 2, 0, TapeEntry::MaxStation, [] {
            return QCoreApplication::translate("EmulatorStore", "станция печати");
        }));
        return {row.text(0), font, station, row.integer(3) != 0};
    } catch (const EStoredRecordError &e) {
        // The range error is rethrown as an unreadable-store error naming the file and the
        // print_buffer table.
        throw StoredRecord::unreadable(database.path(), QStringLiteral("print_buffer"), e.message());
    }
}

} // namespace

void PrintBuffer::createSchema(QSqlDatabase &db)
{
    QSqlQuery query(db);
    ensure(query.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS print_buffer (seq INTEGER PRIMARY KEY, text TEXT NOT NULL, "
                                     "font INTEGER NOT NULL, station INTEGER NOT NULL, printed INTEGER NOT NULL)")),
           query);
}

void PrintBuffer::clear(QSqlDatabase &db)
{
    QSqlQuery query(db);
    ensure(query.exec(QStringLiteral("DELETE FROM print_buffer")), query);
}

int PrintBuffer::count(const QString &sql) const
{
    int result = 0;
    // The first column of the last row wins; with no rows the count stays 0.
    forEachRow(FDatabase.statement(sql), [&](const SqlStatement &row) { result = static_cast<int>(row.integer(0)); });
    return result;
}

int PrintBuffer::size() const
{
    return count(QStringLiteral("SELECT COUNT(*) FROM print_buffer"));
}

int PrintBuffer::printedCount() const
{
    return count(QStringLiteral("SELECT COUNT(*) FROM print_buffer WHERE printed"));
}

void PrintBuffer::append(const PrintBufferLine &line)
{
    FDatabase.statement(QStringLiteral("INSERT INTO print_buffer (text, font, station, printed) VALUES (?, ?, ?, ?)"))
        .bind(0, line.text)
        .bind(1, line.font)
        .bind(2, static_cast<int>(line.station))
        .bind(3, line.printed)
        .run();
    // Only printed lines are dropped, oldest first: at 4100 lines, 4 go. Unprinted lines are never
    // dropped here, so the buffer can stay above Capacity when fewer printed lines exist.
    const int excess = size() - Capacity;
    if (excess <= 0)
        return;
    FDatabase
        .statement(QStringLiteral(
            "DELETE FROM print_buffer WHERE seq IN (SELECT seq FROM print_buffer WHERE printed ORDER BY seq LIMIT ?)"))
        .bind(0, excess)
        .run();
}

std::vector<PrintBufferLine> PrintBuffer::takeUnprinted()
{
    std::vector<PrintBufferLine> lines;
    SqlStatement &select = FDatabase.statement(
        QStringLiteral("SELECT text, font, station, printed FROM print_buffer WHERE NOT printed ORDER BY seq"));
    forEachRow(select, [&](const SqlStatement &row) {
        lines.push_back(lineOf(FDatabase, row));
        // The returned copies already say printed, which matches the rows after the update below.
        lines.back().printed = true;
    });
    // When nothing is held back, the update is skipped.
    if (lines.empty())
        return lines;
    FDatabase.statement(QStringLiteral("UPDATE print_buffer SET printed = 1 WHERE NOT printed")).run();
    return lines;
}

void PrintBuffer::dropUnprinted()
{
    FDatabase.statement(QStringLiteral("DELETE FROM print_buffer WHERE NOT printed")).run();
}

void PrintBuffer::clear()
{
    FDatabase.statement(QStringLiteral("DELETE FROM print_buffer")).run();
}

std::optional<PrintBufferLine> PrintBuffer::line(int index) const
{
    // The index counts from 0; a negative index, or one past the last line, gives no line.
    if (index < 0)
        return std::nullopt;
    SqlStatement &select = FDatabase.statement(
        QStringLiteral("SELECT text, font, station, printed FROM print_buffer ORDER BY seq LIMIT 1 OFFSET ?"));
    std::optional<PrintBufferLine> found;
    forEachRow(select.bind(0, index), [&](const SqlStatement &row) { found = lineOf(FDatabase, row); });
    return found;
}
