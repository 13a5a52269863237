/*
 * Page for the register's address on the USB network. FormShow reads the LAN settings into the
 * shared network fields and focuses the static address. Next writes the fields as RNDIS settings,
 * stores the trimmed address and the port in the controller for the RNDIS check page, and asks the
 * user to restart the device.
 */
#include "wizard/pages/fmuRNDISParams.h"

#include "core/wizard/PageClasses.h"
#include "core/wizard/untController.h"
#include "core/wizard/untDriver.h"
#include "wizard/frame/WizardErrors.h"


namespace wizard {

TfmRNDISParams::TfmRNDISParams(QWidget *parent) : TParamPage(parent)
{
    setObjectName(QStringLiteral("fmRNDISParams"));
    setWindowTitle(QStringLiteral("Настройки подключения RNDIS"));
    BuildControlsOrDefer();
}

void TfmRNDISParams::BuildControls()
{
    FFields = std::make_unique<TNetworkFields>(
        *this, false,
        QStringLiteral("Введите настройки сети, подключите ККТ к ПК при помощи USB кабеля и нажмите \"Далее\""));
}

void TfmRNDISParams::FormShow()
{
    {
        TZelfa &driver = Driver();
        DisconnectOnExit disconnect(driver);
        FFields->Show(TNetworkTables(driver).ReadLan());
    }
    // The static address field is looked up by its TNetworkFields name through this page's own
    // controls.
    FControls.get(TNetworkFields::ipStatic)->setFocus();
}

void TfmRNDISParams::Next()
{
    const TLanSettings settings = FFields->Read();
    TController &controller = Controller();
    {
        TZelfa &driver = Driver();
        DisconnectOnExit disconnect(driver);
        TNetworkTables(driver).WriteRNDIS(settings);
    }
    // Trimmed so spaces typed around the address do not reach the check page; unlike the Ethernet
    // page, DHCP plays no part here.
    controller.IP = settings.IP.trimmed();
    controller.TCPPort = settings.TCPPort;
    controller.NextPageClass = PageClasses::CheckRNDIS;
    ShowInfo(this, QStringLiteral("Настройки RNDIS успешно записаны.\r\nПерезагрузите устройство и нажмите \"ОК\""));
}

} // namespace wizard
