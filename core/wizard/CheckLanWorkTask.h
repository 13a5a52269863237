#pragma once

#include "core/wizard/WorkThread.h"

#include <QString>

#include <chrono>
#include <cstdint>
#include <memory>

class IZelfa50;

namespace wizard {

// How long the check waits for the register's DHCP address, and how often it asks.
struct TDHCPWait
{
    std::chrono::milliseconds timeout{60000};
    std::chrono::milliseconds pause{50};
};

// Finds the register's network address (waiting for DHCP where needed) and tests a TCP connection to it
// on a control of its own. The outcome is the state's text; nothing is raised to the page.
class TCheckLANWorkTask final : public TWorkThread
{
    Q_OBJECT

public:
    explicit TCheckLANWorkTask(TDHCPWait dhcpWait = {}, QObject *parent = nullptr);
    ~TCheckLANWorkTask() override;

    // Copies what the worker needs (the wizard's control, the typed RNDIS address) before it starts, so
    // the worker reads no state of the user-interface thread.
    void Execute() override;
    void Cancel() override;

protected:
    void DoExecute() override;

private:
    void CheckConnection();
    // The register's address and port: typed for RNDIS, else read from its network tables.
    std::pair<QString, int32_t> FindAddress();

    TDHCPWait FDHCPWait;
    std::shared_ptr<IZelfa50> FControl;
    bool FIsRNDIS = false;
    QString FTypedIP;
    int32_t FTypedPort = 0;
};

} // namespace wizard
