#include "wizard/pages/fmuConnectDevice.h"

#include "core/wizard/PageClasses.h"
#include "core/wizard/untController.h"
#include "core/wizard/untDriver.h"
#include "core/wizard/WizardInfo.h"
#include "driver/Exceptions.h"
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
    info->hide();
    page.addStretch();
}

void TfmConnectDevice::FormShow()
{
    auto *info = FControls.get(lblInfo);
    TController &controller = Controller();
    info->hide();
    try {
        CreateDriver();
    } catch (const Exception &) {
        info->setText(DriverMissingMessage());
        controller.EnableNext(false);
        controller.EnableSettings(false);
        info->show();
        return;
    }
    if (!IsDriverVersionSupported(Driver())) {
        info->setText(DriverTooOldMessage());
        info->show();
        controller.EnableNext(false);
        return;
    }
    info->hide();
    controller.EnableNext(true);
}

void TfmConnectDevice::Next()
{
    Controller().NextPageClass = PageClasses::SelectPortType;
}

} // namespace wizard
