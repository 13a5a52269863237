#pragma once

#include <QRect>
#include <QSize>
#include <QString>

class QWidget;

// Asks for a computer name in a modal dialog owned by parentWindow with the prompt text. True when the
// user confirmed a name, which then replaces computerName; false on cancel, computerName unchanged.
// A help context other than 0 adds a "&Help" button that does nothing, as the system dialog had.
bool BrowseComputer(QWidget *parentWindow, QString &computerName, const QString &text, int helpContext);

// The name a confirmed entry yields: trimmed; empty means there is nothing to confirm.
QString ComputerNameFromInput(const QString &input);

// Drops one trailing backslash, except from a lone backslash and a drive root such as "C:\".
QString RemoveBackSlash(const QString &path);
bool DirExists(const QString &path);
// The window's rectangle centred on the screen, then kept inside it.
QRect CenteredRect(const QRect &window, const QSize &screen);
// Shifts the rectangle left/up so its far edges are on the screen, then right/down so the near ones are.
QRect FitRectToScreen(const QRect &rect, const QSize &screen);
