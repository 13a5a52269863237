/*
 * Reads the register's factory serial number and, when it is still zero, lets the user type or
 * scan one for Next to write. The event filter on the field lets only digits through and turns a
 * scanner's Enter into the extracted serial number. Next then goes to the retail chain's device
 * page or to the client type page.
 */
#include "wizard/pages/fmuSerial.h"

#include "core/wizard/PageClasses.h"
#include "core/wizard/RegistrationRun.h"
#include "core/wizard/SerialNumber.h"
#include "core/wizard/untController.h"
#include "core/wizard/untDriver.h"
#include "wizard/frame/WizardErrors.h"

#include <QKeyEvent>
#include <QLayout>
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
    BuildControlsOrDefer();
}

void TfmEnterSerial::BuildControls()
{
    TPageBuilder page(this, TLayoutKind::Form);
    page.layout()->setContentsMargins(24, 24, 24, 24);
    page.addRows({
        {.name = edtSerial, .caption = QStringLiteral("Заводской номер:"), .maximum = SerialMaxLength},
        {.name = lblSerialEntered,
         .value = QStringLiteral("Заводской номер уже введен. Нажмите \"Далее\"")},
    });
    FControls.get(edtSerial)->installEventFilter(this);
    FControls.get(lblSerialEntered)->hide();
}

void TfmEnterSerial::FormShow()
{
    TZelfa &driver = Driver();
    QString serial;
    {
        // The guard sits in its own block so it ends once the serial has been read, before the
        // page is updated.
        DisconnectOnExit disconnect(driver);
        serial = ReadKKTSerial(driver);
    }
    const bool entered = !IsZeroSerial(serial);
    FControls.get(lblSerialEntered)->setVisible(entered);
    // A register that already has a number shows it in a disabled field beside the note; otherwise
    // the field stays editable.
    FControls.setEnabled(edtSerial, !entered);
    if (entered)
        FControls.setText(edtSerial, serial);
}

bool TfmEnterSerial::eventFilter(QObject *watched, QEvent *event)
{
    auto *serial = FControls.get(edtSerial);
    if (watched != serial || event->type() != QEvent::KeyPress)
        return TParamPage::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        // A scanner's line: keep its serial-number field, and do not press Next.
        serial->setText(ExtractSerial(serial->text()));
        serial->end(false);
        // Returning true swallows the key, so neither the field nor the page sees it.
        return true;
    }
    const QString text = key->text();
    // Typing takes digits only; editing keys (no text) pass.
    return !text.isEmpty() && text.at(0).isPrint() && !text.at(0).isDigit();
}

void TfmEnterSerial::Next()
{
    TController &controller = Controller();
    // WriteKKTSerial writes only into a register without a serial number.
    if (WriteKKTSerial(Driver(), FControls.text(edtSerial)))
        ShowInfo(this, QStringLiteral("Заводской номер успешно введен!\r\nПерезагрузите устройство"));
    // The next page is chosen whether or not a number was written.
    controller.NextPageClass = controller.X5Mode ? PageClasses::KKTParamsX5 : PageClasses::SelectClientType;
}

} // namespace wizard
