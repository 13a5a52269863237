/*
 * Page for the register's wired network settings. FormShow reads the LAN settings from the
 * register into the shared network fields. Next writes them back as Ethernet settings, records the
 * address choice in the controller for the later Ethernet check, and asks the user to restart the
 * device.
 */
#include "wizard/pages/fmuEthernetParams.h"

#include "core/wizard/PageClasses.h"
#include "core/wizard/untController.h"
#include "core/wizard/untDriver.h"
#include "wizard/frame/WizardErrors.h"

namespace wizard {

TfmEthernetParams::TfmEthernetParams(QWidget *parent) : TParamPage(parent)
{
    setObjectName(QStringLiteral("fmEthernetParams"));
    setWindowTitle(QStringLiteral("Параметры Ethernet"));
    BuildControlsOrDefer();
}

void TfmEthernetParams::BuildControls()
{
    FFields = std::make_unique<TNetworkFields>(*this, true, QStringLiteral("Введите настройки сети и нажмите \"Далее\""));
}

void TfmEthernetParams::FormShow()
{
    TZelfa &driver = Driver();
    DisconnectOnExit disconnect(driver);
    FFields->Show(TNetworkTables(driver).ReadLan());
}

void TfmEthernetParams::Next()
{
    const TLanSettings settings = FFields->Read();
    TController &controller = Controller();
    {
        TZelfa &driver = Driver();
        DisconnectOnExit disconnect(driver);
        // The write sits in its own block, so the driver guard ends before the controller is
        // updated and the restart message appears.
        TNetworkTables(driver).WriteEthernet(settings);
    }
    controller.DHCP = settings.DHCP;
    // With DHCP, the controller's IP and TCP port are left as they were; only a fixed address
    // replaces them.
    if (!settings.DHCP) {
        controller.IP = settings.IP;
        controller.TCPPort = settings.TCPPort;
    }
    controller.NextPageClass = PageClasses::CheckEthernet;
    ShowInfo(this, QStringLiteral("Настройки Ethernet успешно записаны.\r\nПерезагрузите устройство и нажмите \"ОК\""));
}

} // namespace wizard
