/*
 * Registers the register's FN in two stages, table writes and then the FN report, then reads the
 * outcome back and prints the report receipt. RegisterKKT sets the driver timeout, reads the table
 * layout once and passes that flag to writeTables and buildReport, which choose table numbers and
 * tags by it. Only buildReport runs under the guard that cancels the FN document on failure.
 * Report steps go through DriverAccess with the busy retry, while printed lines retry on their own
 * with the print pause. ReadRegistrationResult and PrintReport each disconnect when they return.
 */
#include "core/wizard/RegistrationRun.h"

#include "core/wizard/FFDChoice.h"
#include "core/wizard/untDriver.h"
#include "core/wizard/untRegParams.h"
#include "driver/Exceptions.h"
#include "driver/LogCategories.h"
#include "driver/TagNumbers.h"

namespace wizard {

namespace {

// Milliseconds, set as the driver timeout before the first table write of a registration run.
constexpr int32_t RegisterTimeoutMs = 10000;
constexpr int32_t CutterModelParam = 35;
constexpr int32_t FeedLines = 8;
constexpr int DefaultReceiptWidth = 40;

enum ReportType : int32_t { rtRegistration = 0, rtNewFN = 1, rtReregistration = 2 };

} // namespace

// ReadKKTSerial and ReadFNSerial both leave their value in the driver's SerialNumber property, so
// each read overwrites the other's result.
QString ReadKKTSerial(TZelfa &driver)
{
    DriverCheck(driver, driver.ReadSerialNumber());
    return driver.get_SerialNumber();
}

QString ReadFNSerial(TZelfa &driver)
{
    DriverCheck(driver, driver.FNGetSerial());
    return driver.get_SerialNumber();
}

TRegistrationRun::TRegistrationRun(TZelfa &driver, BusyRetry busyRetry, BusyPause printPause)
    : FDriver(driver), FBusyRetry(std::move(busyRetry)), FPrintPause(std::move(printPause))
{
}

void TRegistrationRun::RegisterKKT(const TRegParams &params)
{
    FDriver.put_Timeout(RegisterTimeoutMs);
    // The layout is read once, so that the tables and the report use the same numbering.
    const bool newLayout = DriverAccess(FDriver).IsNewTableLayout();
    // Table writes run outside the try: a failure here raises without a cancel, because the FN
    // document is begun only in buildReport.
    writeTables(params, newLayout);
    // The first registration gives 0, otherwise a new FN gives 1, otherwise 2. FirstTime wins when
    // both flags are set.
    FDriver.put_ReportTypeInt(params.FirstTime ? rtRegistration : params.NewFN ? rtNewFN : rtReregistration);
    try {
        buildReport(params, newLayout);
    } catch (...) {
        // The FN keeps an open document until it is cancelled; the original failure is what the user sees.
        try {
            FDriver.FNCancelDocument();
        } catch (const std::exception &error) {
            qCWarning(lcDriver, "FNCancelDocument failed: %s", error.what());
        }
        // The original exception is rethrown even when the cancel itself failed and was only
        // logged.
        throw;
    }
}

void TRegistrationRun::writeTables(const TRegParams &params, bool newLayout)
{
    DriverAccess access(FDriver, FBusyRetry);
    // On the new layout only, field 32 of table 10 row 1 is set to 1 before any other write.
    if (newLayout)
        access.WriteTableField(10, 1, 32, 1);
    access.WriteFFD(params.FFD);
    // The order matters: the nine texts go to consecutive fields of table 18 row 1, with User at
    // field 7 through SenderEmail at field 15.
    const QString *texts[] = {&params.User,         &params.Cashier, &params.Address,
                              &params.OFDName,      &params.OFDUrl,  &params.OFDINN,
                              &params.TaxOfficeURL, &params.PayPlace, &params.SenderEmail};
    int32_t field = 7;
    for (const QString *text : texts)
        access.WriteTableStr(18, 1, field++, *text);

    const bool automatic = params.HasWorkMode(wmAutomatic);
    // The work-mode field and the automat number sit in tables 13 and 16 on the new layout and in
    // tables 18 and 24 on the old one. The agent field is written here only on the old layout
    // under FFD 1.05.
    if (newLayout) {
        access.WriteTableField(13, 1, 21, params.WorkModeEx);
        if (automatic)
            access.WriteTableStr(16, 1, 1, params.AutomatNumber);
    } else {
        if (params.FFD == FFD105)
            access.WriteTableField(18, 1, 16, params.Agent);
        access.WriteTableField(18, 1, 21, params.WorkModeEx);
        if (automatic)
            access.WriteTableStr(24, 1, 1, params.AutomatNumber);
    }
    // The OFD server and port are written only when OFD is enabled; otherwise fields 1 and 2 of
    // table 19 keep what the register had.
    if (params.OFDEnabled) {
        access.WriteTableStr(19, 1, 1, params.OFDServer);
        access.WriteTableField(19, 1, 2, params.OFDPort);
    }
    // The KM server fields 5 and 6 are written for FFD 1.2 whether or not OFD is enabled.
    if (params.FFD == FFD12) {
        access.WriteTableStr(19, 1, 5, params.ServerKM);
        access.WriteTableField(19, 1, 6, params.PortKM);
    }
}

void TRegistrationRun::buildReport(const TRegParams &params, bool newLayout)
{
    DriverAccess access(FDriver, FBusyRetry);
    // This opens the FN document that RegisterKKT cancels if any later step fails.
    access.FNBeginRegistrationReport();
    if (!params.CashierINN.isEmpty())
        access.SendTagString(Tag::CashierINN, params.CashierINN);
    // On the new layout the agent goes into the report as a tag; the old layout already wrote it
    // as a table field in writeTables.
    if (params.FFD == FFD105 && params.Agent != 0 && newLayout)
        access.SendTagByte(Tag::AgentSignDocument, params.Agent);
    // A re-registration under an FFD above 1.05 writes the extended reason codes, to table 13 or
    // 18 depending on the layout.
    if (!params.FirstTime && params.FFD > FFD105)
        access.WriteTableInt(newLayout ? 13 : 18, 22, static_cast<int32_t>(params.ReasonCodesEx));
    FDriver.put_INN(params.INN);
    FDriver.put_KKTRegistrationNumber(params.RNM);
    FDriver.put_TaxType(params.TaxSystem);
    FDriver.put_WorkMode(params.WorkMode);
    // A new FN always reports reason 1, whatever ReasonCode holds.
    FDriver.put_RegistrationReasonCode(params.NewFN ? 1 : params.ReasonCode);
    FDriver.WaitForPrinting();
    // A new FN on the old layout builds a full registration report; on the new layout it goes as a
    // re-registration, like every run after the first.
    if (params.FirstTime || (params.NewFN && !newLayout))
        access.FNBuildRegistrationReport();
    else
        access.FNBuildReregistrationReport();
}

void TRegistrationRun::ReadRegistrationResult(TRegParams &params)
{
    // The disconnect happens when the scope ends, also when a read below raises.
    DisconnectOnExit disconnect(FDriver);
    DriverCheck(FDriver, FDriver.WaitForPrinting());
    params.FNSerial = ReadFNSerial(FDriver);

    DriverCheck(FDriver, FDriver.FNGetFiscalizationResult());
    // Joins the date part of Date with the time part of Time.
    params.DateTime = QDateTime(FDriver.get_Date().date(), FDriver.get_Time().time());
    params.INN = FDriver.get_INN().trimmed();
    params.RNM = FDriver.get_KKTRegistrationNumber().trimmed();
    params.TaxSystem = static_cast<uint8_t>(FDriver.get_TaxType());
    params.WorkMode = static_cast<uint8_t>(FDriver.get_WorkMode());
    params.ReasonCode = FDriver.get_RegistrationReasonCode();
    params.DocNumber = FDriver.get_DocumentNumber();
    params.FiscalSign = FDriver.get_FiscalSignAsString();

    DriverAccess access(FDriver);
    const struct {
        int32_t field;
        QString *target;
    } fields[] = {{1, &params.KKTSerial}, {8, &params.Cashier}, {7, &params.User},   {9, &params.Address},
                  {10, &params.OFDName},  {11, &params.OFDUrl}, {12, &params.OFDINN}};
    for (const auto &f : fields)
        *f.target = access.ReadTableStr(18, 1, f.field).trimmed();

    // These are fixed values, not read from the register: VersionKKT is "001", and DocType is 1
    // for a first registration and 2 otherwise.
    params.VersionKKT = QStringLiteral("001");
    params.DocType = params.FirstTime ? 1 : 2;
}

int TRegistrationRun::GetReceiptWidth()
{
    FDriver.put_FontType(1);
    DriverCheck(FDriver, FDriver.GetFontMetrics());
    const int32_t charWidth = FDriver.get_CharWidth();
    // Integer division: PrintWidth 576 with CharWidth 12 gives 48. A zero width gives 40 instead
    // of dividing.
    return charWidth == 0 ? DefaultReceiptWidth : FDriver.get_PrintWidth() / charWidth;
}

void TRegistrationRun::printLine(const QString &line)
{
    // Up to five tries. Any answer that is not busy, success or error, ends the loop, and after
    // five busy answers the line is dropped without an error.
    for (int attempt = 0; attempt < PrintAttempts; ++attempt) {
        FDriver.put_StringForPrinting(line);
        if (!IsBusyResult(FDriver.PrintString()))
            return;
        // A pause that returns false aborts the whole report with EAbort.
        if (!FPrintPause(PrintBusyPause))
            throw EAbort();
    }
}

void TRegistrationRun::PrintReport(const QStringList &lines)
{
    DisconnectOnExit disconnect(FDriver);
    for (const QString &line : lines)
        printLine(line);
    // The paper is fed eight lines and the printer is waited for before the cut.
    FDriver.put_StringQuantity(FeedLines);
    DriverCheck(FDriver, FDriver.FeedDocument());
    DriverCheck(FDriver, FDriver.WaitForPrinting());
    FDriver.put_CutType(true);
    FDriver.put_ModelParamNumber(CutterModelParam);
    DriverCheck(FDriver, FDriver.ReadModelParamValue());
    // The cut happens only when model parameter 35 converts to true.
    if (FDriver.get_ModelParamValue().toBool())
        FDriver.CutCheck();
}

} // namespace wizard
