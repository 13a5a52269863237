#pragma once

#include <QString>

#include <memory>

// What the system's service manager says about a service. Never fails visibly: a missing manager, missing
// rights or a missing service read as not installed, a failed state query as stopped.
class IServiceQuery
{
public:
    virtual ~IServiceQuery() = default;
    virtual bool ServiceInstalled(const QString &name) = 0;
    virtual bool ServiceRunning(const QString &name) = 0;
};

// systemd over the D-Bus system bus; the service "X" is the unit "X.service".
class TSystemdServiceQuery final : public IServiceQuery
{
public:
    bool ServiceInstalled(const QString &name) override;
    bool ServiceRunning(const QString &name) override;
};

// The query the pages use (systemd unless a test has put another in).
IServiceQuery &ServiceQuery();
void SetServiceQuery(std::unique_ptr<IServiceQuery> query);

// "Служба не установлена", "Служба запущена" or "Служба остановлена".
QString ServiceStateText(IServiceQuery &query, const QString &name);
