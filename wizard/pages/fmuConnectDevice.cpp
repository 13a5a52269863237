/*
 * First wizard page: it shows the connection instructions, and each time it is shown it creates
 * the driver and checks the driver's version. When the driver is missing, fails to start or is too
 * old, Next stays disabled and a red message explains why. The settings button is enabled only
 * when an installed driver failed to start, so the start can be retried from there. Next leads to
 * the port type choice.
 */
#include "wizard/pages/fmuConnectDevice.h"

#include "core/wizard/PageClasses.h"
#include "core/wizard/untController.h"
#include "core/wizard/untDriver.h"
#include "core/wizard/WizardInfo.h"
#include "driver/Exceptions.h"
#include "driver/ZelfaFactory.h"
#include "wizard/frame/PageLook.h"

#include <QLabel>
#include <QLayout>

namespace wizard {

TfmConnectDevice::TfmConnectDevice(QWidget *parent) : TParamPage(parent)
{
    setObjectName(QStringLiteral("fmConnectDevice"));
    setWindowTitle(QStringLiteral("Подключите устройство"));
    BuildControlsOrDefer();
}

void TfmConnectDevice::BuildControls()
{
    TPageBuilder page(this, TLayoutKind::Vertical);
    page.layout()->setContentsMargins(24, 24, 24, 24);
    page.addRow({.name = lbl1,
                 .value = QStringLiteral("1. Подключите устройство к  ПК\n"
                                         "2. Включите устройство, дождитесь звукового сигнала\n"
                                         "3. Нажмите \"Далее\"")})
        ->setFont(BoldArial());
    page.addSpacing(24);
    QWidget *info = page.addRow({.name = lblInfo, .options = FieldOption::WordWrap});
    info->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
    // Hidden until FormShow has a refusal to show.
    info->hide();
    page.addStretch();
}

void TfmConnectDevice::FormShow()
{
    auto *info = FControls.get(lblInfo);
    TController &controller = Controller();
    info->hide();
    // Shared refusal path: it sets and shows the message, blocks Next, and enables the settings
    // button only when settingsRetry is true.
    const auto refuse = [&](const QString &message, bool settingsRetry) {
        info->setText(message);
        controller.EnableNext(false);
        controller.EnableSettings(settingsRetry);
        info->show();
    };
    try {
        CreateDriver();
    } catch (const EDriverNotInstalled &) {
        refuse(DriverMissingMessage(), false);
        return;
    } catch (const Exception &e) {
        // An installed driver that did not start (the emulated register's file damaged, say) says why; its settings
        // button tries it again, so a driver that asks at its start (the register's reset) asks again there.
        refuse(DriverNotCreatedMessage(e.message()), true);
        return;
    }
    // A driver that was created but is too old still blocks Next; the settings button is not
    // touched here and keeps the state it had.
    if (!IsDriverVersionSupported(Driver())) {
        info->setText(DriverTooOldMessage());
        info->show();
        controller.EnableNext(false);
        return;
    }
    // Reached only when the driver exists and its version is supported.
    info->hide();
    controller.EnableNext(true);
}

void TfmConnectDevice::Next()
{
    Controller().NextPageClass = PageClasses::SelectPortType;
}

} // namespace wizard
