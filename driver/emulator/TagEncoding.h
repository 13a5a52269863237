#pragma once

#include "driver/emulator/EmulatedRegister.h"

#include <QByteArray>

#include <optional>

// The tag that TagNumber, TagType and the TagValue properties describe; nullopt for a bad type or value.
std::optional<QByteArray> tagFromProperties(OperationContext &ctx);
