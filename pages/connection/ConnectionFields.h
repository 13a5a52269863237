#pragma once

#include "toolkit/PageBuilder.h"

#include <cstdint>

// The port and rate boxes the connection pages share, and their mapping to the driver's numbers.
namespace ConnectionFields {

// "COM1" to "COM256".
TFieldRow ComPortRow(TComboId id, const QString &caption, const char *hint);
// "2400" to "921600".
TFieldRow BaudRateRow(TComboId id, const QString &caption, const char *hint);

// The driver's port number for the selected port (item index + 1).
int32_t ComNumber(const TPageControls &controls, TComboId id);
// Selects the driver's port number; a number outside the list leaves the box without a selection.
void SelectComNumber(const TPageControls &controls, TComboId id, int32_t comNumber);
// The baud-rate index is the item index.
void SelectBaudRate(const TPageControls &controls, TComboId id, int32_t baudRate);

} // namespace ConnectionFields
