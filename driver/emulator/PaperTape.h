#pragma once

#include <QJsonObject>
#include <QString>

#include <vector>

class EmulatorDatabase;
class QSqlDatabase;

// One thing the printer did, in the order it did it.
struct TapeEntry
{
    enum class Kind { Text, Feed, Cut, Graphics, Barcode };
    // Where a line went: the receipt ribbon, the journal (control) ribbon or the slip document.
    enum class Station { Receipt, Journal, Slip };
    Kind kind = Kind::Text;
    int font = 1;      // Text: the font number
    int count = 1;     // Feed: lines fed; Cut: 0 full, 1 partial
    QString text;      // Text: the line; Barcode: the data; Graphics: a short description
    Station station = Station::Receipt;

    bool operator==(const TapeEntry &) const = default;
    // One line for the settings dialog: "[1] text", "<подача 3>", "<отрезка>", ...
    QString display() const;
};

// The receipt paper: new entries wait here until the device state is saved with them. The stored tape keeps
// the newest lines only, as paper leaves the printer.
class PaperTape final
{
public:
    static constexpr int KeptEntries = 20000;
    // The oldest entries leave the stored tape in steps of this many ids; up to this many more are stored.
    static constexpr int TrimStep = 1000;

    void printLine(const QString &text, int font = 1, TapeEntry::Station station = TapeEntry::Station::Receipt);
    void feed(int lines, TapeEntry::Station station = TapeEntry::Station::Receipt);
    void cut(bool partial);
    void graphics(const QString &description);
    void barcode(const QString &data);

    const std::vector<TapeEntry> &pending() const { return FPending; }
    void discardPending() { FPending.clear(); }
    // Takes back the pending entries from the given position on (what a report kept in memory printed).
    std::vector<TapeEntry> takePendingFrom(std::size_t first);
    void appendPending(QSqlDatabase &db);

    // Everything printed so far, oldest first (what is saved, then what is still pending).
    std::vector<TapeEntry> entries(const EmulatorDatabase &database) const;
    static void createSchema(QSqlDatabase &db);
    static void clear(QSqlDatabase &db);

private:
    std::vector<TapeEntry> FPending;
};
