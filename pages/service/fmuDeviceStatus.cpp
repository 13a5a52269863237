#include "fmuDeviceStatus.h"

#include "core/service/DeviceStatusReport.h"
#include "driver/untDriver.h"

#include <QFont>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int LastErrorCode = 255;

StatusValues driverValues(TDriver &driver)
{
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

    Memo = new QPlainTextEdit(this);
    Memo->setObjectName(QStringLiteral("Memo"));
    Memo->setReadOnly(true);
    Memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont font(QStringLiteral("Courier New"));
    font.setStyleHint(QFont::Monospace);
    Memo->setFont(font);

    struct ButtonRow
    {
        QPushButton *&button;
        const char *name;
        QString text;
        const char *hint;
        void (TfmDeviceStatus::*handler)();
    };
    const ButtonRow rows[] = {
        {btnEcrStatus, "btnEcrStatus", tr("Длинный запрос"), "GetECRStatus", &TfmDeviceStatus::btnEcrStatusClick},
        {btnShortEcrStatus, "btnShortEcrStatus", tr("Краткий запрос"), "GetShortECRStatus", &TfmDeviceStatus::btnShortEcrStatusClick},
        {btnDeviceMetrics, "btnDeviceMetrics", tr("Параметры устройства"), "GetDeviceMetrics", &TfmDeviceStatus::btnDeviceMetricsClick},
        {btnGetModelParams, "btnGetModelParams", tr("Параметры модели"), nullptr, &TfmDeviceStatus::btnGetModelParamsClick},
        {btnErrorList, "btnErrorList", tr("Описания ошибок"), nullptr, &TfmDeviceStatus::btnErrorListClick},
        {btnDriverVersion, "btnDriverVersion", tr("Версия драйвера"), nullptr, &TfmDeviceStatus::btnDriverVersionClick},
        {btnResetPrinter, "btnResetPrinter", tr("Сбросить состояние"), "ResetECR", &TfmDeviceStatus::btnResetPrinterClick},
        {btnTables, "btnTables", tr("Таблицы..."), "ShowTablesDlg", &TfmDeviceStatus::btnTablesClick},
        {btnSerial, "btnSerial", tr("Заводской номер"), "ReadSerialNumber", &TfmDeviceStatus::btnSerialClick},
    };
    auto *buttons = new QVBoxLayout;
    for (const ButtonRow &row : rows) {
        row.button = new QPushButton(row.text, this);
        row.button->setObjectName(QString::fromLatin1(row.name));
        if (row.hint)
            row.button->setToolTip(QString::fromLatin1(row.hint));
        connect(row.button, &QPushButton::clicked, this, row.handler);
        buttons->addWidget(row.button);
    }
    buttons->addStretch();
    auto *layout = new QHBoxLayout(this);
    layout->addWidget(Memo, 1);
    layout->addLayout(buttons);
}

void TfmDeviceStatus::runReport(const std::function<void(TDriver &driver, QStringList &lines)> &query)
{
    Memo->clear();
    QStringList lines;
    runHandler([&](TDriver &driver) { query(driver, lines); });
    if (lines.isEmpty())
        return;
    Memo->setPlainText(lines.join(QLatin1Char('\n')));
    Memo->moveCursor(QTextCursor::Start);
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
        Check(driver.GetDeviceMetrics());
        lines = ModelParamsHeading();
        const int32_t count = driver.get_ModelParamCount();
        for (int32_t i = 0; i < count; ++i) {
            driver.put_ModelParamIndex(i);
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
