#pragma once

#include <QString>

#include <cstdint>

class OperationContext;

// Which register object holds a port, across the register objects of this process: a lock lasts while its
// holder lives. Ports are named per register database, so registers on other files never meet.
namespace PortLocks {

// The port the driver is set to: its serial port number, or the computer name of a network connection.
QString currentPort(OperationContext &ctx);
// The serial port of this register with the given number.
QString serialPort(OperationContext &ctx, int32_t comNumber);
// Takes the current port for this register object; PortBusy when another object holds it.
int32_t lock(OperationContext &ctx);
// Gives back what this register object holds.
void unlock(OperationContext &ctx);
// True when another register object holds the port.
bool heldByOther(OperationContext &ctx, const QString &port);
// Takes the port away from whoever holds it; true when someone did.
bool release(const QString &port);
// Takes every port of this register away from whoever holds it; returns how many were held.
int releaseAll(OperationContext &ctx);

} // namespace PortLocks
