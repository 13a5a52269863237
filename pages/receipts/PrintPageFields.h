#pragma once

#include "core/receipts/PrintModes.h"
#include "toolkit/PageBuilder.h"

// The longest text the text-printing pages take.
constexpr int MaxTextLength = 4096;
// The last graphics line the image pages take.
constexpr int MaxImageLine = 65535;

// A print-mode check box as a field row: the mode's own object name, the driver property as its hint.
TFieldRow PrintModeField(PrintMode mode, const QString &caption, bool checked);
// The graphics pages' modes in a column: "Чековая лента", "Контрольная лента", "ПД" ticked, "Слип-чек", "Отложенная печать".
void AddGraphicsModeFields(TPageBuilder &builder);
// The current state of the given modes' check boxes, in the given order.
QList<PrintModeValue> PrintModeValues(const TPageControls &controls, const QList<PrintMode> &modes);
