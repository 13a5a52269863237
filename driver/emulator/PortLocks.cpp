#include "driver/emulator/PortLocks.h"

#include "driver/emulator/OperationHelpers.h"

#include <QHash>

#include <memory>
#include <mutex>

namespace {

struct Holders
{
    std::mutex mutex;
    QHash<QString, std::weak_ptr<int>> byPort;
};

Holders &holders()
{
    static Holders all;
    return all;
}

QString registerPrefix(OperationContext &ctx)
{
    return ctx.device.database().path() + QLatin1Char('#');
}

} // namespace

namespace PortLocks {

QString serialPort(OperationContext &ctx, int32_t comNumber)
{
    return registerPrefix(ctx) + QStringLiteral("COM%1").arg(comNumber);
}

QString currentPort(OperationContext &ctx)
{
    if (ctx.props.get<ZelfaProperty::ConnectionType>() == 0)
        return serialPort(ctx, ctx.props.get<ZelfaProperty::ComNumber>());
    return registerPrefix(ctx) + ctx.props.get<ZelfaProperty::ComputerName>();
}

int32_t lock(OperationContext &ctx)
{
    Holders &all = holders();
    std::lock_guard guard(all.mutex);
    PrintingState &printing = Emulator::model(ctx).printing;
    // One lock per port of the register, so a search probing other ports is not refused.
    const QString port = currentPort(ctx);
    const std::shared_ptr<int> holder = all.byPort.value(port).lock();
    if (holder && holder != printing.portLock)
        return ResultCodes::PortBusy;
    if (!printing.portLock)
        printing.portLock = std::make_shared<int>(0);
    all.byPort.insert(port, printing.portLock);
    return ResultCodes::Ok;
}

void unlock(OperationContext &ctx)
{
    std::lock_guard guard(holders().mutex);
    Emulator::model(ctx).printing.portLock.reset();
}

bool heldByOther(OperationContext &ctx, const QString &port)
{
    Holders &all = holders();
    std::lock_guard guard(all.mutex);
    const std::shared_ptr<int> holder = all.byPort.value(port).lock();
    return holder && holder != Emulator::model(ctx).printing.portLock;
}

bool release(const QString &port)
{
    Holders &all = holders();
    std::lock_guard guard(all.mutex);
    const bool held = !all.byPort.value(port).expired();
    all.byPort.remove(port);
    return held;
}

int releaseAll(OperationContext &ctx)
{
    Holders &all = holders();
    std::lock_guard guard(all.mutex);
    const QString prefix = registerPrefix(ctx);
    int held = 0;
    for (auto it = all.byPort.begin(); it != all.byPort.end();) {
        if (it.key().startsWith(prefix)) {
            held += it.value().expired() ? 0 : 1;
            it = all.byPort.erase(it);
        } else {
            ++it;
        }
    }
    return held;
}

} // namespace PortLocks
