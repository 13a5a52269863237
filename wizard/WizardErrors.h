#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace wizard {

// Shows an error's text to the user; the program's reporter is a message box.
using ErrorReporter = std::function<void(QWidget *parent, const QString &message)>;
void SetErrorReporter(ErrorReporter reporter);

// Shows an information message (the program's reporter is a message box); tests collect them instead.
void SetMessageReporter(ErrorReporter reporter);
void ShowMessage(QWidget *parent, const QString &message);

// Runs work at a Qt frame: a silent abort is swallowed, any other exception is reported, none escapes.
// Returns true when the work ended without an exception.
bool RunGuarded(QWidget *parent, const std::function<void()> &work);

} // namespace wizard
