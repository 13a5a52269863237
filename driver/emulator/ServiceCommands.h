#pragma once

#include "driver/emulator/EmulatedRegister.h"

#include <QByteArray>

#include <cstdint>
#include <optional>

class DeviceModel;

// The raw service commands the exchange page sends (the listed commands without an operation). `body` is
// the four bytes of service data that follow the command code; the answer's data goes into `answerData`.
// Returns the register's answer code, or nullopt for a command that is not one of these.
std::optional<int32_t> runServiceCommand(OperationContext &ctx, uint16_t code, const QByteArray &body,
                                         QByteArray &answerData);

// What lives only in the register's memory is gone after a restart.
void restartRegister(DeviceModel &model);
