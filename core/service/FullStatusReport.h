#pragma once

#include "core/MemoReport.h"
#include "core/service/ServiceLoops.h"

#include <cstdint>

class TDriver;

// The widths of the full status report's memo lines.
inline constexpr TMemoWidths FullStatusMemoWidths{24, 33, 52};

// "Полное состояние": the status, printer metrics, every table, the cash and operation registers.
class TFullStatusReport final
{
public:
    TFullStatusReport(TDriver &driver, TMemoReport &report, TLoopEvents events);

    // Writes the report; whatever ends it early (a stop, a failed call) leaves its message as the last line.
    // True when the report is complete.
    bool Run();

private:
    // Lets the window run, stops on "Прервать", then ends the run on a non-zero result.
    void Check2(int32_t resultCode);
    void AddFullStatus();
    void AddShortStatus();
    void AddPrinterMetrics();
    void AddTables();
    int32_t AddTable(int32_t tableNumber);
    void AddCashRegisters();
    void AddOperationRegisters();

    TDriver &FDriver;
    TMemoReport &FReport;
    TLoopEvents FEvents;
};
