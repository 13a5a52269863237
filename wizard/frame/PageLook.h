#pragma once

#include "toolkit/PageBuilder.h"

#include <QFont>

class QLabel;
class QPlainTextEdit;
class QProgressBar;

namespace wizard {

// Arial in bold, as the wizard's large labels and lists are.
QFont BoldArial(int pixelSize = 16);
// A registration report's memo: fixed-pitch, unwrapped, its vertical scroll bar always shown.
void setReportLook(QPlainTextEdit &memo);
// A label in red (a warning) or black.
void setWarningColour(QLabel &label, bool warning);
// The running-search indicator, added to a row and hidden until a search runs.
inline constexpr TControlId<QProgressBar> gifProgress{"gifProgress"};
void addBusyIndicator(TPageBuilder &row);
// Names the caption a form row made for a field, so that the page can show and hide it with the field.
void nameCaption(const TPageBuilder &form, QWidget *field, TLabelId captionName);

} // namespace wizard
