#include "wizard/pages/fmuWiFiParams.h"

#include "core/wizard/PageClasses.h"
#include "core/wizard/untController.h"
#include "core/wizard/untDriver.h"
#include "wizard/frame/WizardErrors.h"


namespace wizard {

TfmWiFiParams::TfmWiFiParams(QWidget *parent) : TParamPage(parent)
{
    setObjectName(QStringLiteral("fmWiFiParams"));
    setWindowTitle(QStringLiteral("Настройки подключения WiFi"));
    BuildControlsOrDefer();
}

void TfmWiFiParams::BuildControls()
{
    FFields = std::make_unique<TNetworkFields>(*this, true, QStringLiteral("Введите настройки сети и нажмите \"Далее\""));
    // The WiFi page shows the address label without its edit; the address read is written back unchanged.
    FControls.get(TNetworkFields::ipStatic)->hide();
    FFields->addRow({TLabelId{"lblWiFiSSID"}, QStringLiteral("Точка доступа WiFI:"), edtWiFiSSID});
    FFields->addRow({TLabelId{"lblWiFiPass"}, QStringLiteral("Пароль WiFi:"), edtWiFiPass});
}

void TfmWiFiParams::FormShow()
{
    TZelfa &driver = Driver();
    DisconnectOnExit disconnect(driver);
    const TWiFiSettings settings = TNetworkTables(driver).ReadWiFi();
    FControls.setText(edtWiFiSSID, settings.SSID);
    FControls.setText(edtWiFiPass, settings.Password);
    FFields->Show(settings.Lan);
}

void TfmWiFiParams::Next()
{
    TWiFiSettings settings;
    settings.SSID = FControls.text(edtWiFiSSID);
    settings.Password = FControls.text(edtWiFiPass);
    settings.Lan = FFields->Read();
    {
        TZelfa &driver = Driver();
        DisconnectOnExit disconnect(driver);
        TNetworkTables(driver).WriteWiFi(settings);
    }
    // No WiFi link check exists: the wizard goes on to the OFD exchange state, as after the other links.
    Controller().NextPageClass = PageClasses::OFDExchangeState;
    ShowInfo(this, QStringLiteral("Настройки WiFi успешно записаны.\r\nПерезагрузите устройство и нажмите \"ОК\""));
}

} // namespace wizard
