#pragma once

#include "driver/emulator/PaperTape.h"

#include <QString>

#include <optional>
#include <vector>

class EmulatorDatabase;
class QSqlDatabase;

// One line of the register's print buffer: what it holds for the document being printed.
struct PrintBufferLine
{
    QString text;
    int font = 1;
    TapeEntry::Station station = TapeEntry::Station::Receipt;
    bool printed = false;
};

// The register's print buffer, kept in its store: every program on the register, and a restarted one, sees
// the lines it holds. Each call reads and writes the rows inside the operation's transaction.
class PrintBuffer final
{
public:
    static constexpr int Capacity = 4096;

    explicit PrintBuffer(EmulatorDatabase &database) : FDatabase(database) {}

    // Adds a line; drops the oldest printed lines beyond the capacity, so a long run cannot grow it without end.
    void append(const PrintBufferLine &line);
    // The lines held back for delayed printing, oldest first, now marked printed.
    std::vector<PrintBufferLine> takeUnprinted();
    void dropUnprinted();
    void clear();
    int size() const;
    int printedCount() const;
    std::optional<PrintBufferLine> line(int index) const;

    static void createSchema(QSqlDatabase &db);
    static void clear(QSqlDatabase &db);

private:
    int count(const QString &sql) const;

    EmulatorDatabase &FDatabase;
};

// The printer's test run, kept in the register object's memory only.
struct PrintingState
{
    bool testRunning = false;
};
