/*
 * A wizard page choosing a serial port or TCP for reaching the register, and taking the system
 * administrator's password. FormShow preselects the serial port and shows the driver's current
 * password; Next writes the typed password into the driver, makes it the working password, and
 * routes to the device search for a serial port or to the TCP parameters page otherwise. A
 * double-click on the page itself acts as Next.
 */
#include "wizard/fmuSelectPortType.h"

#include "driver/Exceptions.h"
#include "wizard/ChoiceList.h"
#include "wizard/PageClasses.h"
#include "wizard/untController.h"
#include "wizard/untDriver.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpressionValidator>

namespace wizard {

namespace {

constexpr int SerialPortItem = 0;

// Throws EConvertError quoting the text when it is not a whole number, e.g. an empty field or
// digits past the int range such as "99999999999".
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

    listBox = createChoiceList(QStringLiteral("listBox"),
                               {QStringLiteral("COM-порт"), QStringLiteral("TCP (Ethernet, WiFi, RNDIS)")});
    lbl1 = new QLabel(QStringLiteral("Пароль системного администратора:"));
    lbl1->setObjectName(QStringLiteral("lbl1"));
    edtSysAdminPassword = new QLineEdit(QStringLiteral("58"));
    edtSysAdminPassword->setObjectName(QStringLiteral("edtSysAdminPassword"));
    // Allows only digits, the empty string included, so emptiness is caught by passwordOf at Next.
    edtSysAdminPassword->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), edtSysAdminPassword));
    edtSysAdminPassword->setMaximumWidth(120);

    QBoxLayout *column = centredColumn(this);
    column->addSpacing(24);
    column->addWidget(listBox);
    auto *passwordRow = new QHBoxLayout;
    passwordRow->setSpacing(10);
    passwordRow->addWidget(lbl1);
    passwordRow->addWidget(edtSysAdminPassword);
    passwordRow->addStretch();
    column->addLayout(passwordRow);
    column->addStretch();
}

void TfmSelectPortType::FormShow()
{
    listBox->setCurrentRow(0);
    listBox->setFocus();
    // Shows the driver's current password each time the page appears, overwriting the
    // constructor's default.
    edtSysAdminPassword->setText(QString::number(Driver().get_SysAdminPassword()));
}

void TfmSelectPortType::Next()
{
    TZelfa &driver = Driver();
    driver.put_SysAdminPassword(passwordOf(edtSysAdminPassword->text()));
    // Every later command runs with the system administrator's password.
    driver.put_Password(driver.get_SysAdminPassword());
    TController &controller = Controller();
    // Only row 0 means a serial port; the TCP row or no row counts as TCP.
    controller.IsComConnection = listBox->currentRow() == SerialPortItem;
    controller.NextPageClass = controller.IsComConnection ? PageClasses::SearchDevice : PageClasses::TCPParams;
}

void TfmSelectPortType::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The base handler runs first, then the wizard advances.
    TParamPage::mouseDoubleClickEvent(event);
    Controller().Next();
}

} // namespace wizard
