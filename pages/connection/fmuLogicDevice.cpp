/*
 * Edits the driver's logical devices through a grid of fields, with a browse button for the
 * computer name, and a column of buttons for the logical-device operations. Most buttons go
 * through RunOperation. Its three flags decide whether the page's number is set first, whether the
 * fields are written to the driver, and whether the driver's values are shown back afterwards.
 * Enumeration selects a device by index instead of by number.
 */
#include "pages/connection/fmuLogicDevice.h"

#include "driver/untDriver.h"
#include "pages/connection/ConnectionFields.h"
#include "toolkit/CompName.h"

using namespace ConnectionFields;

namespace {

// The computer name's row in the list below, counting from 0. Name, index, number, port, rate and
// timeout come first, so it is row 6.
constexpr int ComputerNameRow = 6;

} // namespace

TfmLogicDevice::TfmLogicDevice(QWidget *owner)
    : TPage(owner)
{
    setObjectName(QStringLiteral("fmLogicDevice"));
    setWindowTitle(tr("ЛУ"));
    BuildControlsOrDefer();
}

void TfmLogicDevice::BuildControls()
{
    TPageBuilder page(this, TLayoutKind::Horizontal);

    TPageBuilder fields = page.addLayout(TLayoutKind::Grid, 1);
    fields.addRows({
        {.name = edtLDName, .caption = tr("Название:"), .hint = "LDName"},
        {.name = seLDIndex, .caption = tr("Индекс:"), .hint = "LDIndex", .value = 0,
         .minimum = 0, .maximum = 9999},
        {.name = seLDNumber, .caption = tr("Номер:"), .hint = "LDNumber", .value = 1,
         .minimum = 0, .maximum = 9999},
        ComPortRow(cbComNumber, tr("СOM порт:"), "LDComNumber"),
        BaudRateRow(cbBaudRate, tr("Скорость:"), "LDBaudrate"),
        {.name = seTimeout, .caption = tr("Таймаут:"), .hint = "LDTimeout", .value = 1,
         .minimum = 0, .maximum = 100000},
        {.name = edtComputerName, .caption = tr("Компьютер:"), .hint = "LDComputerName"},
        {.name = edtLDCount, .caption = tr("Количество:"), .hint = "LDCount",
         .options = FieldOption::ReadOnly | FieldOption::NotPersisted},
    });
    // The browse button sits behind the computer name.
    fields.moveToColumn(2, ComputerNameRow);
    fields.addButtons({{btnBrowse, tr("..."), nullptr, [this] { btnBrowseClick(); }}});
    FControls.get(btnBrowse)->setToolTip(tr("Обзор"));
    // The fields keep to the top; the room below stays empty.
    fields.addStretch();

    TPageBuilder buttons = page.addLayout(TLayoutKind::Vertical);
    // For example, AddLD writes the fields without selecting a number and shows the result.
    // SetParamLD selects a number and writes the fields but shows nothing back.
    buttons.addButtons({
        {"btnAddLD", tr("Добавить ЛУ"), "AddLD", [this] { RunOperation(&TDriver::AddLD, false, true, true); }},
        {"btnDeleteLD", tr("Удалить ЛУ"), "DeleteLD", [this] { RunOperation(&TDriver::DeleteLD, true, false, true); }},
        {"btnGetCountLD", tr("Количество ЛУ"), "GetCountLD",
         [this] { RunOperation(&TDriver::GetCountLD, false, false, true); }},
        {"btnEnumLD", tr("Перечислить ЛУ"), "EnumLD", [this] { btnEnumLDClick(); }},
        {"btnSetParamLD", tr("Установить параметры ЛУ"), "SetParamLD",
         [this] { RunOperation(&TDriver::SetParamLD, true, true, false); }},
        {"btnGetParamLD", tr("Получить параметры ЛУ"), "GetParamLD",
         [this] { RunOperation(&TDriver::GetParamLD, true, false, true); }},
        {"btnSetActiveLD", tr("Установить активное ЛУ"), "SetActiveLD",
         [this] { RunOperation(&TDriver::SetActiveLD, true, false, true); }},
        {"btnGetActiveLD", tr("Получить активное ЛУ"), "GetActiveLD",
         [this] { RunOperation(&TDriver::GetActiveLD, false, false, true); }},
    });
    buttons.addStretch();
}

void TfmLogicDevice::WriteParams(TDriver &driver) const
{
    driver.put_LDName(FControls.text(edtLDName));
    // The rate box's index goes to the driver as its rate value.
    driver.put_LDBaudrate(FControls.index(cbBaudRate));
    driver.put_LDComNumber(ComNumber(FControls, cbComNumber));
    driver.put_LDComputerName(FControls.text(edtComputerName));
    driver.put_LDTimeout(FControls.number(seTimeout));
}

void TfmLogicDevice::ShowParams(TDriver &driver) const
{
    FControls.setText(edtLDName, driver.get_LDName());
    FControls.setNumber(seLDNumber, driver.get_LDNumber());
    SelectComNumber(FControls, cbComNumber, driver.get_LDComNumber());
    SelectBaudRate(FControls, cbBaudRate, driver.get_LDBaudrate());
    // The count field is read-only and not persisted, so it changes only here.
    FControls.setText(edtLDCount, QString::number(driver.get_LDCount()));
    FControls.setNumber(seLDIndex, driver.get_LDIndex());
    FControls.setText(edtComputerName, driver.get_LDComputerName());
    FControls.setNumber(seTimeout, driver.get_LDTimeout());
}

void TfmLogicDevice::RunOperation(int32_t (TDriver::*operation)(), bool selectNumber, bool writeParams, bool showParams)
{
    // Order matters: the number is set before the fields are written, and the fields are shown
    // only after the operation.
    runHandler([&](TDriver &d) {
        if (selectNumber)
            d.put_LDNumber(FControls.number(seLDNumber));
        if (writeParams)
            WriteParams(d);
        // No Check: whatever the result, the page shows what the driver holds and the status line the code.
        (d.*operation)();
        if (showParams)
            ShowParams(d);
    });
}

void TfmLogicDevice::btnEnumLDClick()
{
    runHandler([this](TDriver &d) {
        // Enumeration chooses the device by seLDIndex, then shows whatever the driver filled in.
        d.put_LDIndex(FControls.number(seLDIndex));
        d.EnumLD();
        ShowParams(d);
    });
}

void TfmLogicDevice::btnBrowseClick()
{
    QString name;
    // The field changes only when the dialog reports a choice.
    if (BrowseComputer(this, name, tr("Укажите имя компьютера"), -1))
        FControls.setText(edtComputerName, name);
}
