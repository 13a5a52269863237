#pragma once

#include "driver/emulator/EmulatedRegister.h"
#include "driver/emulator/FiscalStorage.h"

#include <QString>

#include <optional>

// The stored document that DocumentNumber (or, with RequestDocumentType 1, RegistrationNumber) names, as
// text lines joined by CR LF with or without tag numbers (ShowTagNumber); nullopt when there is none.
std::optional<QString> requestedDocumentText(OperationContext &ctx);
// A stored document as that text: its heading, then one line per tag, the members of a structure indented.
QString documentText(const FiscalDocument &document, bool showTagNumbers);
