#pragma once

#include "driver/emulator/StoredRecord.h"

#include <QJsonObject>
#include <QString>

#include <vector>

class EmulatorDatabase;

// One thing the printer did, in the order it did it.
struct TapeEntry
{
    enum class Kind { Text, Feed, Cut, Graphics, Barcode };
    // Where a line went: the receipt ribbon, the journal (control) ribbon or the slip document.
    enum class Station { Receipt, Journal, Slip };
    // What a stored entry may hold: a font and the lines fed come in one byte of a command.
    static constexpr int MaxKind = static_cast<int>(Kind::Barcode);
    static constexpr int MaxStation = static_cast<int>(Station::Slip);
    static constexpr int MaxFont = 0xFF;
    static constexpr int MaxCount = 0xFF;

    Kind kind = Kind::Text;
    int font = 1;      // Text: the font number
    int count = 1;     // Feed: lines fed; Cut: 0 full, 1 partial
    QString text;      // Text: the line; Barcode: the data; Graphics: a short description
    Station station = Station::Receipt;

    bool operator==(const TapeEntry &) const = default;
    // One line for the settings dialog: "[1] text", "<подача 3>", "<отрезка>", ...
    QString display() const;
};

// The receipt paper. The newest entries ride in the tape's own record, which the state page holds and every
// write stores anyway; once they fill it they move, all together, to the tape's table. So a call that prints a
// line or two writes no page of the table. The stored tape keeps the newest lines only, as paper leaves the
// printer.
class PaperTape final : public StatePart
{
public:
    static constexpr int KeptEntries = 20000;
    // The oldest entries leave the stored tape in steps of this many ids; up to this many more are stored.
    static constexpr int TrimStep = 1000;
    // The newest entries move to the table when there are more than this many, or their text passes
    // NewestTextLimit characters: the record must leave the state page room for the other parts.
    static constexpr std::size_t NewestEntriesLimit = 24;
    static constexpr qsizetype NewestTextLimit = 400;

    void printLine(const QString &text, int font = 1, TapeEntry::Station station = TapeEntry::Station::Receipt);
    void feed(int lines, TapeEntry::Station station = TapeEntry::Station::Receipt);
    void cut(bool partial);
    void graphics(const QString &description);
    void barcode(const QString &data);

    // The entries not in the table yet, oldest first: what the record holds and what was printed since.
    const std::vector<TapeEntry> &newest() const { return FNewest; }
    // Takes back the newest entries from the given position on (what a report kept in memory printed).
    std::vector<TapeEntry> takeNewestFrom(std::size_t first);

    // The newest KeptEntries entries printed, oldest first. Throws EStoredRecordError naming the file when a
    // stored entry holds a number outside its range.
    std::vector<TapeEntry> entries(const EmulatorDatabase &database) const;

    QJsonObject toJson() const override;
    QByteArray record() const override;
    void fromJson(const QJsonObject &json) override;
    void saveRows(QSqlDatabase &db) override;
    static void createSchema(QSqlDatabase &db);
    static void clear(QSqlDatabase &db);

private:
    void add(TapeEntry entry);
    void forgetNewestText();
    bool newestOverflow() const;
    void appendToTable(QSqlDatabase &db);

    std::vector<TapeEntry> FNewest;
    // The record's text of the first FEntriesInText newest entries, comma-separated, grown as entries come: an
    // entry is written into the record once, not on every call until it moves to the table.
    mutable QByteArray FNewestText;
    mutable std::size_t FEntriesInText = 0;
};
