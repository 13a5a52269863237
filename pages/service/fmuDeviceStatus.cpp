/*
 * Builds the "Запросы" page: a memo and a column of query buttons. Most buttons go through
 * runReport, which clears the memo, runs a query lambda in runHandler and shows the lines it
 * produced. The report text comes from the DeviceStatusReport functions, fed by driverValues and
 * readCapabilities after the matching driver command. Reset and the tables dialog call the driver
 * without writing a report.
 */
#include "pages/service/fmuDeviceStatus.h"

#include "core/service/DeviceStatusReport.h"
#include "driver/untDriver.h"
#include "pages/service/ServiceMemo.h"

#include <QFont>
#include <QPlainTextEdit>

namespace {

// The highest error code whose description is asked for; the list runs from code 0 to code 255.
constexpr int LastErrorCode = 255;

StatusValues driverValues(TDriver &driver)
{
    // The function holds a reference to the driver, so it is only usable while that driver lives,
    // inside the handler.
    return [&driver](ZelfaProperty property) { return driver.getProperty(property); };
}

TStatusCapabilities readCapabilities(TDriver &driver)
{
    TStatusCapabilities caps;
    caps.fiscalStorage = driver.CapFN();
    caps.ravelle = driver.CapRavelle();
    caps.skno = driver.CapSKNO();
    caps.lastPrintResult = driver.CapLastPrintResult();
    caps.modelId = driver.GetModelID();
    return caps;
}

} // namespace

TfmDeviceStatus::TfmDeviceStatus(QWidget *owner)
    : TPage(owner)
{
    setObjectName(QStringLiteral("fmDeviceStatus"));
    setWindowTitle(tr("Запросы"));
    BuildControlsOrDefer();
}

void TfmDeviceStatus::BuildControls()
{
    TPageBuilder page(this, TLayoutKind::Horizontal);
    page.addRow(ReportMemoRow(Memo));
    auto *memo = FControls.get(Memo);
    // Without wrapping and with both scroll bars always shown, report lines keep their layout and
    // scroll sideways.
    memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The font's own size, unlike the other service reports.
    memo->setFont(FixedPitchFont());
    page.setStretch(memo, 1);

    TPageBuilder buttons = page.addLayout(TLayoutKind::Vertical);
    buttons.addButtons({
        {"btnEcrStatus", tr("Длинный запрос"), "GetECRStatus", [this] { btnEcrStatusClick(); }},
        {"btnShortEcrStatus", tr("Краткий запрос"), "GetShortECRStatus", [this] { btnShortEcrStatusClick(); }},
        {"btnDeviceMetrics", tr("Параметры устройства"), "GetDeviceMetrics", [this] { btnDeviceMetricsClick(); }},
        {"btnGetModelParams", tr("Параметры модели"), nullptr, [this] { btnGetModelParamsClick(); }},
        {"btnErrorList", tr("Описания ошибок"), nullptr, [this] { btnErrorListClick(); }},
        {"btnDriverVersion", tr("Версия драйвера"), nullptr, [this] { btnDriverVersionClick(); }},
        {"btnResetPrinter", tr("Сбросить состояние"), "ResetECR", [this] { btnResetPrinterClick(); }},
        {"btnTables", tr("Таблицы..."), "ShowTablesDlg", [this] { btnTablesClick(); }},
        {"btnSerial", tr("Заводской номер"), "ReadSerialNumber", [this] { btnSerialClick(); }},
    });
    buttons.addStretch();
}

void TfmDeviceStatus::runReport(const std::function<void(TDriver &driver, QStringList &lines)> &query)
{
    auto *memo = FControls.get(Memo);
    memo->clear();
    QStringList lines;
    // lines is only filled inside the handler, so if the query fails before writing them, the memo
    // stays cleared.
    runHandler([&](TDriver &driver) { query(driver, lines); });
    if (lines.isEmpty())
        return;
    // The whole report is set at once, joined with newlines, and the caret goes to the start so
    // the first line is in view.
    memo->setPlainText(lines.join(QLatin1Char('\n')));
    memo->moveCursor(QTextCursor::Start);
}

void TfmDeviceStatus::btnEcrStatusClick()
{
    runReport([](TDriver &driver, QStringList &lines) {
        Check(driver.GetECRStatus());
        lines = LongStatusReport(driverValues(driver), readCapabilities(driver));
    });
}

void TfmDeviceStatus::btnShortEcrStatusClick()
{
    runReport([](TDriver &driver, QStringList &lines) {
        Check(driver.GetShortECRStatus());
        lines = ShortStatusReport(driverValues(driver), readCapabilities(driver));
    });
}

void TfmDeviceStatus::btnDeviceMetricsClick()
{
    runReport([](TDriver &driver, QStringList &lines) {
        Check(driver.GetDeviceMetrics());
        lines = DeviceMetricsReport(driverValues(driver));
    });
}

void TfmDeviceStatus::btnGetModelParamsClick()
{
    runReport([](TDriver &driver, QStringList &lines) {
        // GetDeviceMetrics is sent first and checked. Then ModelParamCount sets how many indices
        // are read.
        Check(driver.GetDeviceMetrics());
        lines = ModelParamsHeading();
        const int32_t count = driver.get_ModelParamCount();
        for (int32_t i = 0; i < count; ++i) {
            driver.put_ModelParamIndex(i);
            // A nonzero result ends the list early but keeps the lines already read; a failure at
            // index 3 of 10 shows the heading and three lines.
            if (driver.ReadModelParam() != 0)
                break;
            lines.append(ModelParamLine(driver.get_ModelParamNumber(), driver.get_ModelParamDescription(),
                                        driver.get_ModelParamValue()));
        }
    });
}

void TfmDeviceStatus::btnErrorListClick()
{
    runReport([](TDriver &driver, QStringList &lines) {
        Check(driver.GetDeviceMetrics());
        lines = ErrorListHeading();
        // Codes are asked in turn from 0. The first code whose description cannot be read stops
        // the list, so codes after a gap are not shown.
        for (int32_t code = 0; code <= LastErrorCode; ++code) {
            driver.put_ErrorCode(code);
            if (driver.ReadErrorDescription() != 0)
                break;
            lines.append(ErrorDescriptionLine(code, driver.get_ErrorDescription()));
        }
    });
}

void TfmDeviceStatus::btnDriverVersionClick()
{
    runReport([](TDriver &driver, QStringList &lines) { lines = DriverVersionReport(driverValues(driver)); });
}

void TfmDeviceStatus::btnResetPrinterClick()
{
    runHandler([](TDriver &driver) { driver.ResetECR(); });
}

void TfmDeviceStatus::btnTablesClick()
{
    // The top-level window's native handle is cast to the driver's 32-bit ParentWnd property
    // before the tables dialog is shown.
    const auto handle = static_cast<int32_t>(window()->winId());
    runHandler([handle](TDriver &driver) {
        driver.put_ParentWnd(handle);
        driver.ShowTablesDlg();
    });
}

void TfmDeviceStatus::btnSerialClick()
{
    runReport([](TDriver &driver, QStringList &lines) {
        // The line shows even after a failed read: the property keeps its previous value.
        driver.ReadSerialNumber();
        lines = SerialNumberReport(driver.get_SerialNumber());
    });
}
