#pragma once

#include "core/wizard/BusyRetry.h"
#include "driver/TavrixLib_TLB.h"

#include <QStringList>

struct TRegParams;

namespace wizard {

// The register's factory serial number (ReadSerialNumber) and its FN's serial (FNGetSerial).
QString ReadKKTSerial(TZelfa &driver);
QString ReadFNSerial(TZelfa &driver);

// The FN registration or re-registration from the registration record, reading its outcome back and
// printing the report receipt. Every driver failure raises Exception "Ошибка <code>, <description>".
class TRegistrationRun final
{
public:
    // `busyRetry` repeats the FN report steps while the register is busy; `printPause` waits between the
    // busy attempts of a printed line.
    explicit TRegistrationRun(TZelfa &driver, BusyRetry busyRetry = {}, BusyPause printPause = ResponsivePause);

    // Tables, FFD, then the FN report. A failure once the FN document is begun cancels the document first.
    void RegisterKKT(const TRegParams &params);
    // Overwrites the record with what the register holds after the run; disconnects at the end.
    void ReadRegistrationResult(TRegParams &params);
    // Characters per line of font 1; 40 when the register gives no character width.
    int GetReceiptWidth();
    // Prints the lines (errors of a line are ignored), feeds, and cuts when the register has a cutter;
    // disconnects at the end.
    void PrintReport(const QStringList &lines);

    static constexpr int PrintAttempts = 5;
    static constexpr std::chrono::milliseconds PrintBusyPause{50};

private:
    void writeTables(const TRegParams &params, bool newLayout);
    void buildReport(const TRegParams &params, bool newLayout);
    void printLine(const QString &line);

    TZelfa &FDriver;
    BusyRetry FBusyRetry;
    BusyPause FPrintPause;
};

} // namespace wizard
