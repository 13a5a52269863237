#pragma once

#include <QString>

#include <cstdint>

class EmulatorDatabase;
class OperationContext;
class QSqlDatabase;

// Which register object holds a port of the register, across every program on its database: the locks are
// rows of the register's store. A lock lasts while its holder lives: the register object, in a process that
// still runs (a process is known by its id and start time, so a reused id does not inherit a lock).
namespace PortLocks {

// The holder of one register object's locks. It gives them back when it is destroyed, so that other programs
// find the ports free at once; in this process a lock of a destroyed holder counts as free anyway.
class Holder final
{
public:
    explicit Holder(EmulatorDatabase &database);
    ~Holder();
    Holder(const Holder &) = delete;
    Holder &operator=(const Holder &) = delete;

    qint64 id() const { return FId; }
    // Only a holder that ever took a port has locks to give back.
    void tookPort() { FTookPort = true; }

private:
    EmulatorDatabase &FDatabase;
    qint64 FId;
    bool FTookPort = false;
};

void createSchema(QSqlDatabase &db);

// The port the driver is set to: its serial port number, or the computer name of a network connection.
QString currentPort(OperationContext &ctx);
// The serial port of this register with the given number.
QString serialPort(int32_t comNumber);
// Takes the current port for this register object; PortBusy when another object holds it.
int32_t lock(OperationContext &ctx);
// Gives back what this register object holds.
void unlock(OperationContext &ctx);
// True when another register object holds the port.
bool heldByOther(OperationContext &ctx, const QString &port);
// Takes the port away from whoever holds it; true when someone did.
bool release(OperationContext &ctx, const QString &port);
// Takes every port of this register away from whoever holds it; returns how many were held.
int releaseAll(OperationContext &ctx);

} // namespace PortLocks
