/*
 * A wizard page for entering the register's factory serial number, typed or scanned. FormShow
 * reads the serial from the register; if it is not the zero serial, the field is filled and locked
 * and a note says it is already entered. Key presses in the field pass through eventFilter, which
 * keeps digits and editing keys and on Enter cuts the text down to the serial part. Next writes
 * the serial, asks for a restart when the write happened, and goes to the X5 parameters page in X5
 * mode or to the client type page otherwise.
 */
#include "wizard/fmuSerial.h"

#include "wizard/PageClasses.h"
#include "wizard/PageWidgets.h"
#include "wizard/RegistrationRun.h"
#include "wizard/SerialNumber.h"
#include "wizard/WizardErrors.h"
#include "wizard/untController.h"
#include "wizard/untDriver.h"

#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

namespace wizard {

namespace {

constexpr int SerialMaxLength = 20;

} // namespace

TfmEnterSerial::TfmEnterSerial(QWidget *parent) : TParamPage(parent)
{
    setObjectName(QStringLiteral("fmEnterSerial"));
    setWindowTitle(QStringLiteral("Введите заводской номер"));
    edtSerial = namedEdit(QStringLiteral("edtSerial"), SerialMaxLength);
    // Routes the field's key events through this page's eventFilter.
    edtSerial->installEventFilter(this);
    lblSerialEntered = namedLabel(QStringLiteral("lblSerialEntered"),
                                  QStringLiteral("Заводской номер уже введен. Нажмите \"Далее\""));
    lblSerialEntered->hide();

    auto *form = new QFormLayout(this);
    form->setContentsMargins(24, 24, 24, 24);
    form->addRow(QStringLiteral("Заводской номер:"), edtSerial);
    form->addRow(lblSerialEntered);
}

void TfmEnterSerial::FormShow()
{
    TZelfa &driver = Driver();
    QString serial;
    {
        // The guard is scoped to this block, so it ends right after the read and before the
        // widgets change.
        DisconnectOnExit disconnect(driver);
        serial = ReadKKTSerial(driver);
    }
    const bool entered = !IsZeroSerial(serial);
    lblSerialEntered->setVisible(entered);
    edtSerial->setEnabled(!entered);
    if (entered)
        edtSerial->setText(serial);
}

bool TfmEnterSerial::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != edtSerial || event->type() != QEvent::KeyPress)
        return TParamPage::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        // A scanner's line: keep its serial-number field, and do not press Next.
        edtSerial->setText(ExtractSerial(edtSerial->text()));
        edtSerial->end(false);
        // Returning true consumes Enter, so neither the field nor the page acts on it.
        return true;
    }
    // Example: "A" is printable and not a digit, so it is swallowed; "7" and Backspace pass.
    const QString text = key->text();
    // Typing takes digits only; editing keys (no text) pass.
    return !text.isEmpty() && text.at(0).isPrint() && !text.at(0).isDigit();
}

void TfmEnterSerial::Next()
{
    TController &controller = Controller();
    // WriteKKTSerial writes only into a register without a serial number.
    if (WriteKKTSerial(Driver(), edtSerial->text()))
        ShowInfo(this, QStringLiteral("Заводской номер успешно введен!\r\nПерезагрузите устройство"));
    // The next page depends on X5Mode whether or not the write took place.
    controller.NextPageClass = controller.X5Mode ? PageClasses::KKTParamsX5 : PageClasses::SelectClientType;
}

} // namespace wizard
