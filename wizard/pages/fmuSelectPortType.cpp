/*
 * Chooses between a serial-port and a TCP link to the register, and takes the system
 * administrator's password. FormShow fills the field from the driver. Next parses the field, makes
 * it the driver's password for later commands and sends the wizard to the device search or to the
 * TCP parameters.
 */
#include "wizard/pages/fmuSelectPortType.h"

#include "core/wizard/PageClasses.h"
#include "core/wizard/untController.h"
#include "core/wizard/untDriver.h"
#include "driver/Exceptions.h"
#include "wizard/frame/ChoiceList.h"
#include "wizard/frame/PageLook.h"

#include <QLayout>
#include <QLineEdit>
#include <QListWidget>

namespace wizard {

namespace {

constexpr int SerialPortItem = 0;

// Parses decimal text: "58" gives 58. Empty text, text such as "5a", or a value out of int range
// throws EConvertError with the text quoted.
int32_t passwordOf(const QString &text)
{
    bool valid = false;
    const int32_t password = text.toInt(&valid);
    if (!valid)
        throw EConvertError(QStringLiteral("\"%1\" не является целым числом").arg(text));
    return password;
}

} // namespace

TfmSelectPortType::TfmSelectPortType(QWidget *parent) : TParamPage(parent)
{
    setObjectName(QStringLiteral("fmSelectPortType"));
    setWindowTitle(QStringLiteral("Выберите тип подключения к ККТ"));
    BuildControlsOrDefer();
}

void TfmSelectPortType::BuildControls()
{
    TPageBuilder column = centredColumn(this);
    column.addSpacing(24);
    listBox = addChoiceList(column, TChoiceListId{"listBox"}, {QStringLiteral("COM-порт"), QStringLiteral("TCP (Ethernet, WiFi, RNDIS)")});
    TPageBuilder passwordRow = column.addLayout(TLayoutKind::Horizontal);
    passwordRow.layout()->setSpacing(10);
    passwordRow.addRows({
        {.name = lbl1, .value = QStringLiteral("Пароль системного администратора:")},
        {.name = edtSysAdminPassword, .value = QStringLiteral("58"), .options = FieldOption::DigitsOnly},
    });
    passwordRow.addStretch();
    FControls.get(edtSysAdminPassword)->setMaximumWidth(120);
    column.addStretch(0);
}

void TfmSelectPortType::FormShow()
{
    listBox->setCurrentRow(0);
    listBox->setFocus();
    // The driver's stored password replaces the field's initial "58" each time the page shows.
    FControls.setText(edtSysAdminPassword, QString::number(Driver().get_SysAdminPassword()));
}

void TfmSelectPortType::Next()
{
    TZelfa &driver = Driver();
    // Parsing comes first, so a bad password throws before the driver or the controller change.
    driver.put_SysAdminPassword(passwordOf(FControls.text(edtSysAdminPassword)));
    // Every later command runs with the system administrator's password.
    driver.put_Password(driver.get_SysAdminPassword());
    TController &controller = Controller();
    // Row 0 picks the device search; any other row, including none (-1), picks TCP.
    controller.IsComConnection = listBox->currentRow() == SerialPortItem;
    controller.NextPageClass = controller.IsComConnection ? PageClasses::SearchDevice : PageClasses::TCPParams;
}

void TfmSelectPortType::mouseDoubleClickEvent(QMouseEvent *event)
{
    // A double-click anywhere on the page advances the wizard, after the base class has handled
    // the event.
    TParamPage::mouseDoubleClickEvent(event);
    Controller().Next();
}

} // namespace wizard
