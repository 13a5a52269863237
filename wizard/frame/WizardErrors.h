#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace wizard {

// Shows a page's information message under the wizard's title.
void ShowInfo(QWidget *parent, const QString &message);

// Runs work at a Qt frame: a silent abort is swallowed, any other exception is reported, none escapes.
// Returns true when the work ended without an exception.
bool RunGuarded(QWidget *parent, const std::function<void()> &work);

} // namespace wizard
