/*
 * Reports whether a systemd service is installed and running by asking systemd's manager over the
 * D-Bus system bus, and turns the answers into a status text. Pages reach the query through one
 * process-wide object that tests can replace. ServiceStateText asks about installation first and
 * asks about the running state only for an installed service.
 */
#include "core/fiscal_storage/ServiceManager.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusInterface>
#include <QDBusObjectPath>
#include <QDBusReply>

namespace {

const QString SystemdService = QStringLiteral("org.freedesktop.systemd1");
const QString SystemdPath = QStringLiteral("/org/freedesktop/systemd1");
const QString ManagerInterface = QStringLiteral("org.freedesktop.systemd1.Manager");
const QString UnitInterface = QStringLiteral("org.freedesktop.systemd1.Unit");

// A unit property; an invalid value when the bus, the manager or the unit cannot be reached.
QVariant unitProperty(const QString &name, const char *property)
{
    QDBusConnection bus = QDBusConnection::systemBus();
    if (!bus.isConnected())
        return {};
    QDBusInterface manager(SystemdService, SystemdPath, ManagerInterface, bus);
    if (!manager.isValid())
        return {};
    // LoadUnit returns the unit's object path and loads the unit if systemd has not already. The
    // ".service" suffix is added here, so callers pass the bare service name.
    const QDBusReply<QDBusObjectPath> unit = manager.call(QStringLiteral("LoadUnit"), name + QStringLiteral(".service"));
    if (!unit.isValid())
        return {};
    QDBusInterface unitObject(SystemdService, unit.value().path(), UnitInterface, bus);
    // The property is read over D-Bus, and any failure there comes back as an invalid QVariant,
    // like the earlier failures.
    return unitObject.isValid() ? unitObject.property(property) : QVariant();
}

std::unique_ptr<IServiceQuery> &currentQuery()
{
    // Function-local static, created on first use with the systemd implementation, so ServiceQuery
    // works without any setup.
    static std::unique_ptr<IServiceQuery> query = std::make_unique<TSystemdServiceQuery>();
    return query;
}

} // namespace

bool TSystemdServiceQuery::ServiceInstalled(const QString &name)
{
    // systemd loads a unit object even for a name it has no file for, and reports it "not-found".
    const QVariant state = unitProperty(name, "LoadState");
    return state.isValid() && state.toString() == QLatin1String("loaded");
}

bool TSystemdServiceQuery::ServiceRunning(const QString &name)
{
    // An invalid variant converts to an empty string, so any bus, manager or unit failure reads as
    // not running.
    return unitProperty(name, "ActiveState").toString() == QLatin1String("active");
}

IServiceQuery &ServiceQuery()
{
    return *currentQuery();
}

void SetServiceQuery(std::unique_ptr<IServiceQuery> query)
{
    // A null argument puts systemd back, so ServiceQuery never dereferences null. Any reference
    // obtained from ServiceQuery before this call points to the object destroyed here.
    currentQuery() = query ? std::move(query) : std::make_unique<TSystemdServiceQuery>();
}

QString ServiceStateText(IServiceQuery &query, const QString &name)
{
    const auto tr = [](const char *text) { return QCoreApplication::translate("TfmFNOFD", text); };
    // Checking installation first means a missing unit reads as "not installed" and is never shown
    // as "stopped".
    if (!query.ServiceInstalled(name))
        return tr(QT_TRANSLATE_NOOP("TfmFNOFD", "Служба не установлена"));
    if (query.ServiceRunning(name))
        return tr(QT_TRANSLATE_NOOP("TfmFNOFD", "Служба запущена"));
    return tr(QT_TRANSLATE_NOOP("TfmFNOFD", "Служба остановлена"));
}
