#pragma once

#include "core/receipts/PrintModes.h"
#include "shell/PageBuilder.h"

// A print-mode check box as a field row: the mode's own object name, the driver property as its hint.
TFieldRow PrintModeField(PrintMode mode, const QString &caption, bool checked);
// The graphics pages' modes in a column: "Чековая лента", "Контрольная лента", "ПД" ticked, "Слип-чек", "Отложенная печать".
void AddGraphicsModeFields(TPageBuilder &builder);
// The current state of the given modes' check boxes, in the given order.
QList<PrintModeValue> PrintModeValues(const TPageControls &controls, const QList<PrintMode> &modes);
