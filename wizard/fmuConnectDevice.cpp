/*
 * First page of the wizard: on each show it creates the driver and checks its version, and it
 * enables Next only when both succeed. A missing driver, reported as an Exception from
 * CreateDriver, also disables the settings button, while an unsupported version disables only
 * Next. Next leads to port type selection.
 */
#include "wizard/fmuConnectDevice.h"

#include "driver/Exceptions.h"
#include "wizard/PageClasses.h"
#include "wizard/WizardInfo.h"
#include "wizard/untController.h"
#include "wizard/untDriver.h"

#include <QLabel>
#include <QVBoxLayout>

namespace wizard {

TfmConnectDevice::TfmConnectDevice(QWidget *parent) : TParamPage(parent)
{
    setObjectName(QStringLiteral("fmConnectDevice"));
    setWindowTitle(QStringLiteral("Подключите устройство"));

    lbl1 = new QLabel(QStringLiteral("1. Подключите устройство к  ПК\n"
                                     "2. Включите устройство, дождитесь звукового сигнала\n"
                                     "3. Нажмите \"Далее\""));
    lbl1->setObjectName(QStringLiteral("lbl1"));
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(16);
    font.setBold(true);
    lbl1->setFont(font);

    lblInfo = new QLabel;
    lblInfo->setObjectName(QStringLiteral("lblInfo"));
    lblInfo->setWordWrap(true);
    lblInfo->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
    // Hidden until FormShow has a problem to report.
    lblInfo->hide();

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 24, 24, 24);
    layout->addWidget(lbl1);
    layout->addSpacing(24);
    layout->addWidget(lblInfo);
    layout->addStretch();
}

void TfmConnectDevice::FormShow()
{
    TController &controller = Controller();
    // Hidden at the start of every show, so a message from an earlier attempt does not linger
    // after the user installs or updates the driver.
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
    // Reached only when CreateDriver did not throw.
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
