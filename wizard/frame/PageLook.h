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
// Moves a control built into a grid to another cell, spanning the given rows and columns.
void moveInGrid(const TPageBuilder &grid, QWidget *control, int row, int column, int rowSpan = 1, int columnSpan = 1);
void moveInGrid(const TPageBuilder &grid, const TPageBuilder &nested, int row, int column, int rowSpan = 1,
                int columnSpan = 1);
// The running-search indicator, added to a row and hidden until a search runs.
inline constexpr TControlId<QProgressBar> gifProgress{"gifProgress"};
void addBusyIndicator(const TPageBuilder &row);
// A form row whose caption (named, when the page reaches it) stands before several controls built into
// the returned horizontal row.
TPageBuilder addCaptionedRow(TPageBuilder &form, const QString &caption, TLabelId captionName = {});
// Names the caption a form row made for a field, so that the page can show and hide it with the field.
void nameCaption(const TPageBuilder &form, QWidget *field, TLabelId captionName);

} // namespace wizard
