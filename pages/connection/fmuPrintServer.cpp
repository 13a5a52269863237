#include "pages/connection/fmuPrintServer.h"

#include "driver/untDriver.h"
#include "pages/connection/ConnectionFields.h"
#include "toolkit/CompName.h"
#include "toolkit/Guarded.h"

using namespace ConnectionFields;

TfmPrintServer::TfmPrintServer(QWidget *owner)
    : TPage(owner)
{
    setObjectName(QStringLiteral("fmPrintServer"));
    setWindowTitle(tr("Сервер печати"));
    BuildControlsOrDefer();
}

void TfmPrintServer::BuildControls()
{
    TPageBuilder page(this, TLayoutKind::Horizontal);

    TPageBuilder fields = page.addLayout(TLayoutKind::Grid, 1);
    fields.addRows({
        {.name = edtComputerName, .caption = tr("Имя компьютера:"), .hint = "ComputerName"},
        ComPortRow(cbCOMNumber, tr("COM порт:"), "ComNumber"),
    });
    // The browse button sits behind the computer name.
    fields.moveToColumn(2, 0);
    fields.addButtons({{btnBrowse, tr("..."), nullptr, [this] { btnBrowseClick(); }}});
    FControls.get(btnBrowse)->setToolTip(tr("Обзор"));
    // The fields keep to the top; the room below stays empty.
    fields.addStretch();

    TPageBuilder buttons = page.addLayout(TLayoutKind::Vertical);
    buttons.addButtons({
        {"btnServerConnect", tr("Подключиться к серверу"), "ServerConnect", [this] { btnServerConnectClick(); }},
        {"btnServerDisconnect", tr("Отключиться от сервера"), "ServerDisconnect",
         [this] { RunOperation(&TDriver::ServerDisconnect); }},
        {"btnLockPort", tr("Занять порт"), "LockPort", [this] { btnLockPortClick(); }},
        {"btnUnlockPort", tr("Освободить порт"), "UnlockPort", [this] { RunOperation(&TDriver::UnlockPort); }},
        {"btnAdminUnlockPort", tr("Освободить порт (администратор)"), "AdminUnlockPort",
         [this] { RunOperation(&TDriver::AdminUnlockPort); }},
        {"btnAdminUnlockPorts", tr("Освободить порты (администратор)"), "AdminUnlockPorts",
         [this] { RunOperation(&TDriver::AdminUnlockPorts); }},
        {"btnCreateDriver", tr("Создать драйвер"), nullptr, [this] { btnCreateDriverClick(); }},
        {"btnFreeDriver", tr("Удалить драйвер"), nullptr, [this] { btnFreeDriverClick(); }},
    });
    buttons.addStretch();
}

void TfmPrintServer::showEvent(QShowEvent *event)
{
    TPage::showEvent(event);
    runGuarded([this] { ShowDriverSettings(); }, this);
}

void TfmPrintServer::ShowDriverSettings()
{
    // Showing the page never creates the driver.
    if (!DriverExists())
        return;
    const DriverTransaction transaction;
    SelectComNumber(FControls, cbCOMNumber, transaction.driver().get_ComNumber());
    FControls.setText(edtComputerName, transaction.driver().get_ComputerName());
}

void TfmPrintServer::RunOperation(int32_t (TDriver::*operation)())
{
    // No Check: the status line shows the code.
    runHandler([operation](TDriver &d) { (d.*operation)(); });
}

void TfmPrintServer::btnServerConnectClick()
{
    runHandler([this](TDriver &d) {
        d.put_ComputerName(FControls.text(edtComputerName));
        d.ServerConnect();
    });
}

void TfmPrintServer::btnLockPortClick()
{
    runHandler([this](TDriver &d) {
        d.put_ComNumber(ComNumber(FControls, cbCOMNumber));
        d.LockPort();
    });
}

void TfmPrintServer::btnCreateDriverClick()
{
    Driver();
}

void TfmPrintServer::btnFreeDriverClick()
{
    // A worker's step under way ends first; its next step creates a new object like any other page action.
    // A click runs outside every transaction of this thread, so the release is never refused here.
    FreeDriver();
}

void TfmPrintServer::btnBrowseClick()
{
    QString name;
    if (BrowseComputer(this, name, tr("Укажите имя компьютера"), -1))
        FControls.setText(edtComputerName, name);
}
