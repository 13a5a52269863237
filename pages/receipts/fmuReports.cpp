/*
 * Serves the reports page: a read-only fixed-pitch memo above a grid of report buttons, each of
 * which runs through runReport. runReport clears the memo, wraps it in a TMemoReport that appends
 * each line to it, and passes the driver and that report to a body inside runHandler. The print
 * buttons go through runPrintReport, which calls one driver method by member pointer and writes
 * nothing to the memo. Opening the shift and the settlements report add lines after their driver
 * call.
 */
#include "fmuReports.h"

#include "core/fiscal_storage/FNReports.h"
#include "core/receipts/ReportsLogic.h"
#include "driver/untDriver.h"

#include <QPlainTextEdit>

namespace {

// Model id compared with GetModelID in openSession; only this model gets the key-update lines
// after a shift opens.
constexpr int ModelWithKeyUpdate = 254;

} // namespace

TfmReports::TfmReports(QWidget *owner)
    : TPage(owner)
{
    setObjectName(QStringLiteral("fmReports"));
    setWindowTitle(tr("Отчеты"));
    BuildControlsOrDefer();
}

void TfmReports::BuildControls()
{
    TPageBuilder page(this, TLayoutKind::Vertical);
    page.addRow({.name = Memo, .options = FieldOption::ReadOnly | FieldOption::Stretch});
    FControls.get(Memo)->setFont(FixedPitchFont());

    TPageBuilder buttons = page.addLayout(TLayoutKind::Grid);
    buttons.fillRows(2);
    // The print buttons report a failure through the status line only.
    buttons.addButtons({
        {"btnPrintDepartmentReport", tr("Снять отчёт по отделам"), "PrintDepartmentReport",
         [this] { runPrintReport(&TZelfa::PrintDepartmentReport); }},
        {"btnPrintReportWithCleaning", tr("Закрыть смену"), "PrintReportWithCleaning",
         [this] { runPrintReport(&TZelfa::PrintReportWithCleaning); }},
        {"btnPrintTaxReport", tr("Снять отчет по налогам"), "PrintTaxReport", [this] { runPrintReport(&TZelfa::PrintTaxReport); }},
        {"btnPrintOperationReg", tr("Печать операционных регистров"), "PrintOperationReg",
         [this] { runPrintReport(&TZelfa::PrintOperationReg); }},
        {"btnPrintReportWithoutCleaning", tr("Снять отчёт без гашения"), "PrintReportWithoutCleaning",
         [this] { runPrintReport(&TZelfa::PrintReportWithoutCleaning); }},
        {"btnPrintZReportInBuffer", tr("Снять отчёт с гашением в буфер"), "PrintZReportInBuffer",
         [this] { runPrintReport(&TZelfa::PrintZReportInBuffer); }},
        {"btnPrintZReportFromBuffer", tr("Распечатать отчёт с гашением из буфера"), "PrintZReportFromBuffer",
         [this] { runPrintReport(&TZelfa::PrintZReportFromBuffer); }},
        {"btnPrintCashierReport", tr("Снять отчёт по кассирам"), "PrintCashierReport",
         [this] { runPrintReport(&TZelfa::PrintCashierReport); }},
        {"btnPrintHourlyReport", tr("Снять отчёт почасовой"), "PrintHourlyReport",
         [this] { runPrintReport(&TZelfa::PrintHourlyReport); }},
        {"btnPrintWareReport", tr("Снять отчёт по товарам"), "PrintWareReport", [this] { runPrintReport(&TZelfa::PrintWareReport); }},
        {"btnOpenSession", tr("Открыть смену"), "OpenSession",
         [this] { runReport([this](TDriver &d, TMemoReport &r) { openSession(d, r); }); }},
        {"btnFNBuildCalculationStateReport", tr("Отчет о состоянии расчетов"), "FNBuildCalculationStateReport",
         [this] { runReport([this](TDriver &d, TMemoReport &r) { calculationStateReport(d, r); }); }},
    });
}

void TfmReports::runPrintReport(int32_t (TZelfa::*operation)())
{
    // The int result of the operation is dropped and the report is not used, so the memo stays
    // empty after a print.
    runReport([operation](TDriver &d, TMemoReport &) { (d.*operation)(); });
}

void TfmReports::runReport(const std::function<void(TDriver &, TMemoReport &)> &body)
{
    auto *memo = FControls.get(Memo);
    memo->clear();
    // Each line the report produces is appended to the memo cleared just above, so one run's
    // output replaces the last one's.
    TMemoReport report(ReportsMemoWidths, [memo](const QString &line) { memo->appendPlainText(line); });
    runHandler([&](TDriver &d) { body(d, report); });
}

void TfmReports::openSession(TDriver &d, TMemoReport &report)
{
    // The model test comes after the shift is opened, so every model opens the shift and only one
    // goes on to the key-update lines.
    Check(d.OpenSession());
    if (d.GetModelID() != ModelWithKeyUpdate)
        return;
    // The short status request comes first, and the two get_ calls below read the key-update code
    // and status that follow it.
    Check(d.GetShortECRStatus());
    report.AddMemoLine(tr("Состояние обновления ключей:"));
    report.AddMemoLine(UpdateKeysResultText(d.get_UpdateKeysResultCode(), d.get_UpdateKeysStatus()));
}

void TfmReports::calculationStateReport(TDriver &d, TMemoReport &report)
{
    // The register builds the report first; ReadSettlementsReport then reads it from the driver
    // and AddSettlementsReport writes it into the memo.
    Check(d.FNBuildCalculationStateReport());
    AddSettlementsReport(report, ReadSettlementsReport(d));
}
