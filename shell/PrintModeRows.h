#pragma once

#include "core/receipts/PrintModes.h"
#include "shell/PageBuilder.h"

// A print mode's check box as a field row: named after the mode, hinted with its driver property.
TFieldRow PrintModeRow(PrintMode mode, const QString &caption, bool checked);
// The current state of the given modes' boxes on the page, in the given order.
QList<PrintModeValue> PrintModeValues(const TPageControls &controls, const QList<PrintMode> &modes);
