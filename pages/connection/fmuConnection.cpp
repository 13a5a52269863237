/*
 * Lets the user edit the driver's exchange settings, connect and disconnect it, and run its waits.
 * BuildControls lays out the fields and buttons. showEvent copies the driver's current settings
 * into the fields, but only when a driver already exists. Each button runs inside runHandler: it
 * writes the relevant fields into the driver, calls one operation, and then UpdatePage reads the
 * connected state back into the check box. The TCP port fields are enabled only while the
 * interface box holds the TCP socket code.
 */
#include "pages/connection/fmuConnection.h"

#include "core/connection/ConnectionLists.h"
#include "core/untUtil.h"
#include "driver/untDriver.h"
#include "pages/connection/ConnectionFields.h"
#include "toolkit/Guarded.h"

#include <QCheckBox>

using namespace ConnectionFields;

TfmConnection::TfmConnection(QWidget *owner)
    : TPage(owner)
{
    setObjectName(QStringLiteral("fmConnection"));
    setWindowTitle(tr("Связь"));
    BuildControlsOrDefer();
}

void TfmConnection::BuildControls()
{
    TPageBuilder page(this, TLayoutKind::Vertical);

    TPageBuilder params = page.addGroup({tr("Параметры")}, TLayoutKind::Form);
    // The interface box shows names, but the driver gets each item's code from InterfaceCodes,
    // read back through itemData.
    params.addRows({
        {.name = cbPortNumber, .caption = tr("Интерфейс:"), .value = 0,
         .items = {tr("RS-232"), tr("Bluetooth"), tr("USB"), tr("WiFi"), tr("TCP socket")},
         .itemData = ConnectionLists::InterfaceCodes(), .onChange = [this] { cbPortNumberChange(); }},
        ComPortRow(cbCOMNumber, tr("Порт:"), "ComNumber"),
        BaudRateRow(cbBaudRate, tr("Скорость:"), "BaudRate"),
        {.name = seTimeout, .caption = tr("Таймаут:"), .hint = "Timeout", .value = 100,
         .minimum = 0, .maximum = 100000},
        {.name = seTCPPortCode, .caption = tr("TCP порт (код):"), .hint = "TCPPort",
         .value = 0, .minimum = 0, .maximum = 255},
        {.name = edtTCPPortReal, .caption = tr("TCP порт:"), .options = FieldOption::ReadOnly | FieldOption::NotPersisted},
    });
    // Collects the two TCP port fields plus any captions the builder made for them, so enabling or
    // disabling them also greys their captions.
    for (QWidget *field : std::initializer_list<QWidget *>{FControls.get(seTCPPortCode), FControls.get(edtTCPPortReal)}) {
        FTCPPortWidgets << field;
        if (QWidget *caption = params.captionOf(field))
            FTCPPortWidgets << caption;
    }

    TPageBuilder connection = page.addLayout(TLayoutKind::Form);
    connection.addRows({
        {.name = chkConnected, .caption = tr("Устройство подключено"), .hint = "Connected",
         .value = false, .options = FieldOption::NotPersisted},
        {.name = seConnectionTimeout, .caption = tr("Таймаут ожидания:"),
         .hint = "ConnectionTimeout", .value = 1000, .minimum = 0, .maximum = 1000000},
    });
    // The user's click is the operation; a state set from the driver is not written back.
    connect(FControls.get(chkConnected), &QCheckBox::clicked, this, [this] { chkConnectedClick(); });

    TPageBuilder buttons = page.addLayout(TLayoutKind::Grid);
    buttons.fillRows(2);
    buttons.addButtons({
        {"btnConnect", tr("Установить связь"), "Connect", [this] { btnConnectClick(); }},
        {"btnDisconnect", tr("Разорвать связь"), "Disconnect",
         [this] {
             runHandler([this](TDriver &d) {
                 d.Disconnect();
                 UpdatePage();
             });
         }},
        {"btnGetExchangeParam", tr("Получить параметры"), "GetExchangeParam", [this] { btnGetExchangeParamClick(); }},
        {"btnSetExchangeParam", tr("Установить параметры"), "SetExchangeParam", [this] { btnSetExchangeParamClick(); }},
        {"btnWaitConnection", tr("Ожидать подключения"), "WaitConnection", [this] { RunWait(&TDriver::WaitConnection); }},
        {"btnWaitForPrinting", tr("Ожидать завершения печати"), "WaitForPrinting",
         [this] { RunWait(&TDriver::WaitForPrinting); }},
        {"btnWaitForCheckClose", tr("Ожидать закрытия чека"), "WaitForCheckClose",
         [this] { RunWait(&TDriver::WaitForCheckClose); }},
    });
    page.addStretch();
    // Runs once the rows exist, so the TCP fields start in the state that matches the initially
    // selected interface.
    cbPortNumberChange();
}

void TfmConnection::Initialize()
{
    // Resets the interface to its first item and reapplies the TCP fields' enabled state for it.
    FControls.setIndex(cbPortNumber, 0);
    cbPortNumberChange();
}

void TfmConnection::cbPortNumberChange()
{
    // The test reads the selected item's code, not its position in the list.
    const bool tcp = FControls.itemData(cbPortNumber).toInt() == ConnectionLists::TCPSocketInterface;
    for (QWidget *widget : std::as_const(FTCPPortWidgets))
        widget->setEnabled(tcp);
}

void TfmConnection::FormShow()
{
    cbPortNumberChange();
}

void TfmConnection::showEvent(QShowEvent *event)
{
    TPage::showEvent(event);
    // Runs on every showing, so settings changed elsewhere appear here.
    runGuarded([this] { ShowDriverSettings(); }, this);
}

void TfmConnection::ShowDriverSettings()
{
    // Showing the page never creates the driver.
    if (!DriverExists())
        return;
    // One transaction spans all the reads below.
    const DriverTransaction transaction;
    TDriver &d = transaction.driver();
    FControls.setNumber(seTimeout, d.get_Timeout());
    SelectBaudRate(FControls, cbBaudRate, d.get_BaudRate());
    SelectComNumber(FControls, cbCOMNumber, d.get_ComNumber());
    const int32_t tcpPort = d.get_TCPPort();
    FControls.setText(edtTCPPortReal, QString::number(tcpPort));
    // The read-only field shows the real port and the spin box its encoded form. The spin box's
    // 0..255 range matches the uint8_t that the connect path casts it to.
    FControls.setNumber(seTCPPortCode, EncodeTCPPort(tcpPort));
    FControls.setNumber(seConnectionTimeout, d.get_ConnectionTimeout());
}

void TfmConnection::UpdatePage()
{
    if (!DriverExists())
        return;
    const DriverTransaction transaction;
    // The check box is not persisted, so it only mirrors the driver's state after an action.
    FControls.setChecked(chkConnected, transaction.driver().get_Connected());
}

void TfmConnection::chkConnectedClick()
{
    runHandler([this](TDriver &d) {
        // clicked fires after the box has toggled, so isChecked is the state the user asked for.
        // UpdatePage then replaces it with what the driver reports.
        d.put_Connected(FControls.isChecked(chkConnected));
        UpdatePage();
    });
}

void TfmConnection::btnConnectClick()
{
    runHandler([this](TDriver &d) {
        d.put_ComNumber(ComNumber(FControls, cbCOMNumber));
        // The rate box's item index is passed as the driver's baud value.
        d.put_BaudRate(FControls.index(cbBaudRate));
        d.put_Timeout(FControls.number(seTimeout));
        d.put_TCPPort(DecodeTCPPort(static_cast<uint8_t>(FControls.number(seTCPPortCode))));
        d.Connect();
        UpdatePage();
    });
}

void TfmConnection::btnGetExchangeParamClick()
{
    runHandler([this](TDriver &d) {
        d.put_PortNumber(FControls.itemData(cbPortNumber).toInt());
        // The fields are refreshed only when the call returns 0; any other result leaves the
        // user's entries in place.
        if (d.GetExchangeParam() == 0) {
            FControls.setNumber(seTimeout, d.get_Timeout());
            SelectBaudRate(FControls, cbBaudRate, d.get_BaudRate());
            FControls.setNumber(seTCPPortCode, EncodeTCPPort(d.get_TCPPort()));
        }
        UpdatePage();
    });
}

void TfmConnection::btnSetExchangeParamClick()
{
    runHandler([this](TDriver &d) {
        d.put_Timeout(FControls.number(seTimeout));
        d.put_BaudRate(FControls.index(cbBaudRate));
        d.put_TCPPort(DecodeTCPPort(static_cast<uint8_t>(FControls.number(seTCPPortCode))));
        // Unlike Connect, this also sends the interface code.
        d.put_PortNumber(FControls.itemData(cbPortNumber).toInt());
        d.SetExchangeParam();
        UpdatePage();
    });
}

// Each wait first takes the page's connection timeout, then calls the given member, for example
// &TDriver::WaitForPrinting. Its return value is not used.
void TfmConnection::RunWait(int32_t (TDriver::*wait)())
{
    runHandler([this, wait](TDriver &d) {
        d.put_ConnectionTimeout(FControls.number(seConnectionTimeout));
        (d.*wait)();
        UpdatePage();
    });
}
