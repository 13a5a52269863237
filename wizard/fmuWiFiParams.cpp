/*
 * Edits the register's WiFi link. The constructor lays shared network rows onto the page and adds
 * the access-point and password rows under them. FormShow reads the WiFi settings through the
 * driver into all of these edits. Next reads them back, writes them through the driver and sends
 * the wizard to the OFD exchange state page. Each use of the driver holds a DisconnectOnExit for
 * its span.
 */
#include "wizard/fmuWiFiParams.h"

#include "wizard/PageClasses.h"
#include "wizard/WizardErrors.h"
#include "wizard/untController.h"
#include "wizard/untDriver.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace wizard {

TfmWiFiParams::TfmWiFiParams(QWidget *parent) : TParamPage(parent)
{
    setObjectName(QStringLiteral("fmWiFiParams"));
    setWindowTitle(QStringLiteral("Настройки подключения WiFi"));
    FFields = std::make_unique<TNetworkFields>(*this, true, QStringLiteral("Введите настройки сети и нажмите \"Далее\""));
    // The WiFi page shows the address label without its edit; the address read is written back unchanged.
    FFields->ipStatic->hide();
    edtWiFiSSID = new QLineEdit(this);
    edtWiFiSSID->setObjectName(QStringLiteral("edtWiFiSSID"));
    edtWiFiPass = new QLineEdit(this);
    edtWiFiPass->setObjectName(QStringLiteral("edtWiFiPass"));
    // The label uses nextRow and the edit takes it with a post-increment, so both sit on one row:
    // from nextRow 5, the access point lands on row 5 and the password on row 6.
    FFields->grid->addWidget(createNetworkLabel(QStringLiteral("lblWiFiSSID"), QStringLiteral("Точка доступа WiFI:")),
                             FFields->nextRow, 0);
    FFields->grid->addWidget(edtWiFiSSID, FFields->nextRow++, 1);
    FFields->grid->addWidget(createNetworkLabel(QStringLiteral("lblWiFiPass"), QStringLiteral("Пароль WiFi:")),
                             FFields->nextRow, 0);
    FFields->grid->addWidget(edtWiFiPass, FFields->nextRow++, 1);
}

void TfmWiFiParams::FormShow()
{
    TZelfa &driver = Driver();
    DisconnectOnExit disconnect(driver);
    const TWiFiSettings settings = TNetworkTables(driver).ReadWiFi();
    edtWiFiSSID->setText(settings.SSID);
    edtWiFiPass->setText(settings.Password);
    FFields->Show(settings.Lan);
}

void TfmWiFiParams::Next()
{
    TWiFiSettings settings;
    settings.SSID = edtWiFiSSID->text();
    settings.Password = edtWiFiPass->text();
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
