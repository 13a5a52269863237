/*
 * Runs the wizard's LAN check on a worker thread. Execute copies the control and the typed
 * settings, then starts the two-step progress. DoExecute finds the address (typed for RNDIS, or
 * read from the network tables after waiting for DHCP) and connects to it. Every failure becomes a
 * stop of the state with its message.
 */
#include "core/wizard/CheckLanWorkTask.h"

#include "core/wizard/NetworkSettings.h"
#include "core/wizard/untController.h"
#include "core/wizard/untDriver.h"
#include "driver/Exceptions.h"
#include "driver/TavrixLib_TLB.h"

#include <QThread>

#include <cstdlib>

namespace wizard {

namespace {

constexpr int32_t DHCPAddressObtained = 10;
constexpr int32_t LanCheckTimeout = 10000;

} // namespace

TCheckLANWorkTask::TCheckLANWorkTask(TDHCPWait dhcpWait, QObject *parent)
    : TWorkThread(QStringLiteral("CheckLAN"), parent), FDHCPWait(dhcpWait)
{
}

TCheckLANWorkTask::~TCheckLANWorkTask()
{
    StopBeforeDestruction();
}

void TCheckLANWorkTask::Execute()
{
    const TController &controller = Controller();
    // The control may be absent when no driver exists. FindAddress then fails with a message,
    // unless the connection is RNDIS, which needs no control.
    FControl = DriverExists() ? Driver().sharedControl() : nullptr;
    FIsRNDIS = controller.IsRNDIS;
    FTypedIP = controller.IP;
    FTypedPort = controller.TCPPort;
    // Started here, before the worker runs, so that a stop requested at once is not cleared by it.
    State().Start(2);
    TWorkThread::Execute();
}

void TCheckLANWorkTask::Cancel()
{
    State().UserCancel();
    TWorkThread::Cancel();
}

void TCheckLANWorkTask::DoExecute()
{
    try {
        CheckConnection();
    } catch (const Exception &error) {
        State().Stop(error.message(), false);
    } catch (const std::exception &error) {
        State().Stop(QString::fromLocal8Bit(error.what()), false);
    }
}

std::pair<QString, int32_t> TCheckLANWorkTask::FindAddress()
{
    // For RNDIS the tables are not read, and the typed address and port are used as they are.
    if (FIsRNDIS)
        return {FTypedIP, FTypedPort};
    if (!FControl)
        throw Exception(QStringLiteral("Драйвер ФР не создан"));
    // The table reads run on the wizard's shared control and disconnect it when this function
    // returns.
    TZelfa driver(FControl);
    DisconnectOnExit disconnect(driver);
    TNetworkTables tables(driver);
    TTaskState &state = State();
    if (tables.ReadDHCP()) {
        state.SetText(QStringLiteral("Ожидание получения IP адреса..."));
        const uint32_t started = GetTickCount();
        int32_t status = 0;
        for (;;) {
            status = tables.ReadDHCPStatus();
            state.CheckStopFlag();
            // The tick difference is taken unsigned, so a wrap of the counter still yields the
            // elapsed milliseconds.
            const auto waited = std::abs(static_cast<int32_t>(GetTickCount() - started));
            if (waited > FDHCPWait.timeout.count() || status == DHCPAddressObtained)
                break;
            QThread::msleep(static_cast<unsigned long>(FDHCPWait.pause.count()));
        }
        // On timeout the last status read is shown in the message, for example a status other than
        // 10 after 60 s.
        if (status != DHCPAddressObtained)
            throw Exception(QStringLiteral("Не удается получить IP по DHCP %1").arg(status));
    }
    // The first of the two steps started in Execute. The second follows a successful connection.
    state.StepProgress(1);
    return {tables.ReadIPAddress(), tables.ReadTCPPort()};
}

void TCheckLANWorkTask::CheckConnection()
{
    TTaskState &state = State();
    const auto [address, port] = FindAddress();
    state.SetText(QStringLiteral("Подключение по сети... %1: %2").arg(address).arg(port));

    // A fresh driver object is used, so the connection settings below do not touch the wizard's
    // control.
    TZelfa device;
    DisconnectOnExit disconnect(device);
    device.put_ConnectionType(TCPSocketConnection);
    device.put_ComputerName(address);
    device.put_TCPPort(port);
    device.put_TCPConnectionTimeout(LanCheckTimeout);
    // Any nonzero status means the connection failed. The message carries the address, the port
    // and the driver's description of the result.
    if (device.GetECRStatus() != 0)
        throw Exception(QStringLiteral("Ошибка подключения к : %1:%2, %3 \r\nПроверьте настройки сети")
                            .arg(address)
                            .arg(port)
                            .arg(device.get_ResultCodeDescription()));
    state.StepProgress(1);
    state.SetSuccessText(QStringLiteral("Связь успешно установлена: %1:%2\r\nНажмите \"Далее\"").arg(address).arg(port));
    state.Success();
}

} // namespace wizard
