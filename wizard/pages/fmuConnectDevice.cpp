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

    TPageBuilder page(this, TLayoutKind::Vertical);
    page.layout()->setContentsMargins(24, 24, 24, 24);
    page.addRow({.name = "lbl1", .kind = TFieldKind::Label,
                 .value = QStringLiteral("1. Подключите устройство к  ПК\n"
                                         "2. Включите устройство, дождитесь звукового сигнала\n"
                                         "3. Нажмите \"Далее\"")})
        ->setFont(BoldArial());
    addSpacing(page, 24);
    QWidget *lblInfo = page.addRow({.name = "lblInfo", .kind = TFieldKind::Label, .options = FieldOption::WordWrap});
    lblInfo->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
    lblInfo->hide();
    page.addStretch();
}

void TfmConnectDevice::FormShow()
{
    auto *lblInfo = FControls.get<QLabel>("lblInfo");
    TController &controller = Controller();
    lblInfo->hide();
    try {
        CreateDriver();
    } catch (const Exception &) {
        lblInfo->setText(DriverMissingMessage());
        controller.EnableNext(false);
        controller.EnableSettings(false);
        lblInfo->show();
        return;
    }
    if (!IsDriverVersionSupported(Driver())) {
        lblInfo->setText(DriverTooOldMessage());
        lblInfo->show();
        controller.EnableNext(false);
        return;
    }
    lblInfo->hide();
    controller.EnableNext(true);
}

void TfmConnectDevice::Next()
{
    Controller().NextPageClass = PageClasses::SelectPortType;
}

} // namespace wizard
