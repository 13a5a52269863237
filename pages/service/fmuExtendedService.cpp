/*
 * Builds the "Расширенное" page as a column of buttons. Each one sends a fixed service command,
 * writes one service-table value, writes a set of table values for a print form, or reads a board
 * answer into a read-only field. sendCommand, setServiceValue and writePrintForm each run their
 * driver calls in runHandler. The command bytes, table writes and answer parsing come from
 * TableService.
 */
#include "pages/service/fmuExtendedService.h"

#include "core/service/TableService.h"
#include "driver/untDriver.h"

#include <QCoreApplication>

namespace {

QString bugWorkaroundHint()
{
    // The hint keeps its own line breaks for the tooltip and is translated under the same context
    // as the page's tr calls.
    return QCoreApplication::translate("TfmExtendedService", "При возникновении плавающей ошибки \r\n"
                                                             "(48) \"ФН не отвечает\" на ФН с номерами 996044050x. \r\n"
                                                             "Для ФН 7х опция не нужна - достаточно обновить прошивку.\r\n"
                                                             "Требуется прошивка 15.06.22 \r\n"
                                                             "или новее и подписка на 3 квартал 2022 года");
}

} // namespace

TfmExtendedService::TfmExtendedService(QWidget *owner)
    : TPage(owner)
{
    setObjectName(QStringLiteral("fmExtendedService"));
    setWindowTitle(tr("Расширенное"));
    BuildControlsOrDefer();
}

void TfmExtendedService::BuildControls()
{
    TPageBuilder page(this, TLayoutKind::Grid);
    // The fields come first, beside the rows of btnLogSettings, btnFwVersion and btnOSUSupport.
    page.moveToColumn(1, 11);
    page.addRow({.name = cbLogSettings, .value = 0,
                 .items = {tr("0 - Выключено "), tr("1 - COM порт "), tr("2 - По сети "), tr("3 - На SD")}});
    page.moveToColumn(1, 14);
    page.addRows({{.name = edtFwVersion, .options = FieldOption::ReadOnly},
                  {.name = edtOSUSupport, .options = FieldOption::ReadOnly}});
    page.moveToColumn(0);
    // Buttons named by a TButtonId constant are the ones looked up later to get their hints; the
    // others use plain names.
    page.addButtons({
        {"btnDFU", tr("Перейти в режим DFU"), nullptr, [this] { sendCommand(ServiceCommands::EnterDFU()); }},
        {"btnFormatSD", tr("Отформатировать карту SD"), nullptr, [this] { sendCommand(ServiceCommands::FormatSDCard()); }},
        {btnSetLastDocDate, tr("Установить дату последнего ФД"), nullptr,
         [this] { sendCommand(ServiceCommands::SetLastDocumentDate()); }},
        {btnFNBugOn, tr("Включить обход бага ФН 996044050x"), nullptr, [this] { setServiceValue(10, 14, 1); }},
        {"btnFNBugOff", tr("Выключить обход бага ФН"), nullptr, [this] { setServiceValue(10, 14, 0); }},
        {btn100MbitOn, tr("Включить 100 Мбит"), nullptr, [this] { sendCommand(ServiceCommands::Ethernet100Mbit(true)); }},
        {"btn100MbitOff", tr("Выключить 100 Мбит"), nullptr, [this] { sendCommand(ServiceCommands::Ethernet100Mbit(false)); }},
        {"btnNarrowTape", tr("Включить узкую ленту"), nullptr, [this] { setServiceValue(10, 7, 1); }},
        {"btnWideTape", tr("Включить широкую ленту"), nullptr, [this] { setServiceValue(10, 7, 0); }},
        {btnFNTimeout2, tr("Установить таймаут ФН 2 сек"), nullptr, [this] { setServiceValue(10, 10, 2); }},
        {"btnFNTimeout30", tr("Установить таймаут ФН 30 сек"), nullptr, [this] { setServiceValue(10, 10, 30); }},
        {"btnLogSettings", tr("Записать настроойку логирования"), nullptr,
         [this] { setServiceValue(10, 15, FControls.index(cbLogSettings)); }},
        {"btnSensorLow", tr("Понизить чувств. датчика чековой ленты"), nullptr, [this] { setServiceValue(10, 11, 50); }},
        {"btnSensorDefault", tr("Вернуть значение чувств. датчика чеков. ленты"), nullptr,
         [this] { setServiceValue(10, 11, 130); }},
        {btnFwVersion, tr("Запрос версии прошивки платы"), nullptr, [this] { readFirmwareVersion(); }},
        {"btnOSUSupport", tr("Поддержка ФН-ом ОСУ:"), nullptr, [this] { readOSUSupport(); }},
        {"btnClassicForm", tr("Включить классическую форму печати"), nullptr, [this] { writePrintForm(ClassicPrintFormWrites()); }},
        {"btnCompactForm", tr("Включить компактную форму печати"), nullptr, [this] { writePrintForm(CompactPrintFormWrites()); }},
    });
    // The hints are notes for the user, not driver operations.
    const struct
    {
        TButtonId button;
        QString hint;
    } hints[] = {
        {btnSetLastDocDate, tr("Требуется прошивка 23.04.21 и новее")},
        {btnFNBugOn, bugWorkaroundHint()},
        {btn100MbitOn, tr("Требуется прошивка 04.10.22 и новее")},
        {btnFNTimeout2, tr("Для быстрой работы аппарата без ФН")},
        {btnFwVersion, tr("Только для аппаратов с Устройством Модернизации")},
    };
    for (const auto &row : hints)
        FControls.get(row.button)->setToolTip(row.hint);
    page.addStretch();
    // Column 2 takes the spare width, so the buttons and fields keep their natural widths.
    page.setColumnStretch(2, 1);
}

void TfmExtendedService::sendCommand(const QByteArray &command)
{
    runHandler([&](TDriver &d) { Check(d.SendCommand(command)); });
}

void TfmExtendedService::setServiceValue(int32_t table, int32_t field, int32_t value)
{
    // Values go to the given table and field with the service access code; for example, the
    // 2-second FN timeout writes 2 to table 10, field 10.
    runHandler([&](TDriver &d) { SetServiceTableValue(d, {table, field, value}, ServiceAccessCode()); });
}

void TfmExtendedService::writePrintForm(const QList<TTableWrite> &writes)
{
    runHandler([&](TDriver &d) {
        // The writes run in list order within a single handler run.
        for (const TTableWrite &write : writes)
            SetTableValue(d, write);
    });
}

void TfmExtendedService::readFirmwareVersion()
{
    // The field is cleared first, so a failed read leaves it empty rather than showing the
    // previous answer.
    FControls.setText(edtFwVersion, {});
    runHandler([&](TDriver &d) {
        Check(d.SendCommand(ServiceCommands::BoardFirmwareVersion()));
        FControls.setText(edtFwVersion, FirmwareVersionFromAnswer(d.get_TransferBytes()));
    });
}

void TfmExtendedService::readOSUSupport()
{
    FControls.setText(edtOSUSupport, {});
    runHandler([&](TDriver &d) {
        d.FNGetOSUSupportStatus();
        // The outcome is read from ResultCode rather than a return value, and the text is only
        // shown when it is 0.
        if (d.get_ResultCode() == 0)
            FControls.setText(edtOSUSupport, OSUSupportText(d.get_FNOSUSupportStatus()));
    });
}
