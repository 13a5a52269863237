#include "PrintingState.h"

#include "driver/emulator/EmulatorDatabase.h"
#include "driver/emulator/StoredRecord.h"

#include <QSqlQuery>

using StoredRecord::ensure;

namespace {

PrintBufferLine lineOf(const QSqlQuery &query)
{
    return {query.value(0).toString(), query.value(1).toInt(), static_cast<TapeEntry::Station>(query.value(2).toInt()),
            query.value(3).toBool()};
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
    QSqlQuery &query = FDatabase.statement(sql);
    ensure(query.exec(), query);
    const int result = query.next() ? query.value(0).toInt() : 0;
    query.finish();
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
    QSqlQuery &insert = FDatabase.statement(
        QStringLiteral("INSERT INTO print_buffer (text, font, station, printed) VALUES (?, ?, ?, ?)"));
    insert.addBindValue(line.text);
    insert.addBindValue(line.font);
    insert.addBindValue(static_cast<int>(line.station));
    insert.addBindValue(line.printed);
    ensure(insert.exec(), insert);
    const int excess = size() - Capacity;
    if (excess <= 0)
        return;
    QSqlQuery &trim = FDatabase.statement(QStringLiteral(
        "DELETE FROM print_buffer WHERE seq IN (SELECT seq FROM print_buffer WHERE printed ORDER BY seq LIMIT ?)"));
    trim.addBindValue(excess);
    ensure(trim.exec(), trim);
}

std::vector<PrintBufferLine> PrintBuffer::takeUnprinted()
{
    std::vector<PrintBufferLine> lines;
    QSqlQuery &select = FDatabase.statement(
        QStringLiteral("SELECT text, font, station, printed FROM print_buffer WHERE NOT printed ORDER BY seq"));
    ensure(select.exec(), select);
    while (select.next()) {
        lines.push_back(lineOf(select));
        lines.back().printed = true;
    }
    select.finish();
    if (lines.empty())
        return lines;
    QSqlQuery &mark = FDatabase.statement(QStringLiteral("UPDATE print_buffer SET printed = 1 WHERE NOT printed"));
    ensure(mark.exec(), mark);
    return lines;
}

void PrintBuffer::dropUnprinted()
{
    QSqlQuery &drop = FDatabase.statement(QStringLiteral("DELETE FROM print_buffer WHERE NOT printed"));
    ensure(drop.exec(), drop);
}

void PrintBuffer::clear()
{
    QSqlQuery &drop = FDatabase.statement(QStringLiteral("DELETE FROM print_buffer"));
    ensure(drop.exec(), drop);
}

std::optional<PrintBufferLine> PrintBuffer::line(int index) const
{
    if (index < 0)
        return std::nullopt;
    QSqlQuery &select = FDatabase.statement(
        QStringLiteral("SELECT text, font, station, printed FROM print_buffer ORDER BY seq LIMIT 1 OFFSET ?"));
    select.addBindValue(index);
    ensure(select.exec(), select);
    std::optional<PrintBufferLine> found;
    if (select.next())
        found = lineOf(select);
    select.finish();
    return found;
}
