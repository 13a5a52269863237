#pragma once

#include "driver/emulator/EmulatedRegister.h"

#include <QString>

#include <optional>

// The stored document that DocumentNumber (or, with RequestDocumentType 1, RegistrationNumber) names, as
// text lines joined by CR LF with or without tag numbers (ShowTagNumber); nullopt when there is none.
std::optional<QString> requestedDocumentText(OperationContext &ctx);
