#pragma once

#include <QSize>
#include <QStringList>

class QWidget;

// The screen the programs must fit at their default size.
inline constexpr QSize SmallScreen{1366, 768};

// Every shown text control under root (label, push button, check box, radio button, tool button with a
// text) that does not show its text whole: narrower than its size hint, a wrapped label lower than its
// text needs, or reaching outside its parent where nothing scrolls. Each entry names the control by the
// path of object names from root and says what is cut.
QStringList CutTexts(const QWidget &root);

// Lets queued layout requests run, so geometries are those the user would see.
void SettleLayouts();
