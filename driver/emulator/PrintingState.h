#pragma once

#include "driver/emulator/PaperTape.h"

#include <QString>

#include <memory>
#include <vector>

// One line of the register's print buffer: what it holds for the document being printed.
struct PrintBufferLine
{
    QString text;
    int font = 1;
    TapeEntry::Station station = TapeEntry::Station::Receipt;
    bool printed = false;
};

// The printer's working state, kept in the register's memory only (lost at power-off, as on the device).
struct PrintingState
{
    static constexpr std::size_t BufferCapacity = 4096;

    std::vector<PrintBufferLine> buffer;
    bool testRunning = false;
    // Held while this register object has the port locked; other objects see it expire with this one.
    std::shared_ptr<int> portLock;

    std::size_t printedCount() const;
    // Drops the oldest printed lines beyond the capacity, so a long run cannot grow the memory without end.
    void trim();
};
