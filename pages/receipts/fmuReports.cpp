#include "fmuReports.h"

#include "core/fiscal_storage/FNReports.h"
#include "core/receipts/ReportsLogic.h"
#include "driver/untDriver.h"

#include <QFontDatabase>
#include <QGridLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int ModelWithKeyUpdate = 254;

struct ReportButton
{
    const char *name;
    const char *text;
    const char *hint;
    int32_t (TZelfa::*operation)();
};

// The print buttons report a failure through the status line only.
const ReportButton PrintButtons[] = {
    {"btnPrintDepartmentReport", QT_TRANSLATE_NOOP("TfmReports", "Снять отчёт по отделам"), "PrintDepartmentReport",
     &TZelfa::PrintDepartmentReport},
    {"btnPrintReportWithCleaning", QT_TRANSLATE_NOOP("TfmReports", "Закрыть смену"), "PrintReportWithCleaning",
     &TZelfa::PrintReportWithCleaning},
    {"btnPrintTaxReport", QT_TRANSLATE_NOOP("TfmReports", "Снять отчет по налогам"), "PrintTaxReport",
     &TZelfa::PrintTaxReport},
    {"btnPrintOperationReg", QT_TRANSLATE_NOOP("TfmReports", "Печать операционных регистров"), "PrintOperationReg",
     &TZelfa::PrintOperationReg},
    {"btnPrintReportWithoutCleaning", QT_TRANSLATE_NOOP("TfmReports", "Снять отчёт без гашения"),
     "PrintReportWithoutCleaning", &TZelfa::PrintReportWithoutCleaning},
    {"btnPrintZReportInBuffer", QT_TRANSLATE_NOOP("TfmReports", "Снять отчёт с гашением в буфер"), "PrintZReportInBuffer",
     &TZelfa::PrintZReportInBuffer},
    {"btnPrintZReportFromBuffer", QT_TRANSLATE_NOOP("TfmReports", "Распечатать отчёт с гашением из буфера"),
     "PrintZReportFromBuffer", &TZelfa::PrintZReportFromBuffer},
    {"btnPrintCashierReport", QT_TRANSLATE_NOOP("TfmReports", "Снять отчёт по кассирам"), "PrintCashierReport",
     &TZelfa::PrintCashierReport},
    {"btnPrintHourlyReport", QT_TRANSLATE_NOOP("TfmReports", "Снять отчёт почасовой"), "PrintHourlyReport",
     &TZelfa::PrintHourlyReport},
    {"btnPrintWareReport", QT_TRANSLATE_NOOP("TfmReports", "Снять отчёт по товарам"), "PrintWareReport",
     &TZelfa::PrintWareReport},
};

QPushButton *addButton(QWidget *page, QGridLayout *grid, const char *name, const QString &text, const char *hint)
{
    auto *button = new QPushButton(text, page);
    button->setObjectName(QString::fromLatin1(name));
    button->setToolTip(QString::fromLatin1(hint));
    const int index = grid->count();
    grid->addWidget(button, index / 2, index % 2);
    return button;
}

} // namespace

TfmReports::TfmReports(QWidget *owner)
    : TPage(owner)
{
    setObjectName(QStringLiteral("fmReports"));
    setWindowTitle(tr("Отчеты"));
    Memo = new QPlainTextEdit(this);
    Memo->setObjectName(QStringLiteral("Memo"));
    Memo->setReadOnly(true);
    QFont font(QStringLiteral("Courier New"));
    font.setStyleHint(QFont::Monospace);
    Memo->setFont(font);

    auto *grid = new QGridLayout;
    for (const ReportButton &b : PrintButtons) {
        QPushButton *button = addButton(this, grid, b.name, tr(b.text), b.hint);
        const auto operation = b.operation;
        connect(button, &QPushButton::clicked, this,
                [this, operation] { runReport([operation](TDriver &d, TMemoReport &) { (d.*operation)(); }); });
    }
    QPushButton *btnOpenSession = addButton(this, grid, "btnOpenSession", tr("Открыть смену"), "OpenSession");
    connect(btnOpenSession, &QPushButton::clicked, this,
            [this] { runReport([this](TDriver &d, TMemoReport &r) { openSession(d, r); }); });
    QPushButton *btnCalculationState = addButton(this, grid, "btnFNBuildCalculationStateReport",
                                                 tr("Отчет о состоянии расчетов"), "FNBuildCalculationStateReport");
    connect(btnCalculationState, &QPushButton::clicked, this,
            [this] { runReport([this](TDriver &d, TMemoReport &r) { calculationStateReport(d, r); }); });

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Memo, 1);
    layout->addLayout(grid);
}

void TfmReports::runReport(const std::function<void(TDriver &, TMemoReport &)> &body)
{
    Memo->clear();
    TMemoReport report(ReportsMemoWidths, [this](const QString &line) { Memo->appendPlainText(line); });
    runHandler([&](TDriver &d) { body(d, report); });
}

void TfmReports::openSession(TDriver &d, TMemoReport &report)
{
    Check(d.OpenSession());
    if (d.GetModelID() != ModelWithKeyUpdate)
        return;
    Check(d.GetShortECRStatus());
    report.AddMemoLine(tr("Состояние обновления ключей:"));
    report.AddMemoLine(UpdateKeysResultText(d.get_UpdateKeysResultCode(), d.get_UpdateKeysStatus()));
}

void TfmReports::calculationStateReport(TDriver &d, TMemoReport &report)
{
    Check(d.FNBuildCalculationStateReport());
    AddSettlementsReport(report, ReadSettlementsReport(d));
}
