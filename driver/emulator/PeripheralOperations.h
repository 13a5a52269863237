#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>

class EmulatedRegister;
class OperationContext;

namespace Emulator {

// TransferBytes as the register takes it: byte groups of hex digit pairs separated by blanks; an empty
// text, a lone digit or any other character is refused.
std::optional<QByteArray> parseTransferBytes(const QString &text);

bool drawerOpen(OperationContext &ctx);
// The interface the driver's link comes in on (PortNumber): 0 RS-232, 2 TCP, 3 the main board.
int32_t linkPortNumber(OperationContext &ctx);
// The SD card's format command: every file on the card is gone.
void formatSDCard(OperationContext &ctx);
// Called when the driver's update status is read: a running update moves one step on.
void pollFirmwareUpdate(EmulatedRegister &device);

} // namespace Emulator
