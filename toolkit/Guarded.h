#pragma once

#include <QString>

#include <functional>

class QWidget;
struct TFailure;

// The application title that messages carry ("Тест драйвера кассовой техники" in the interface's language until
// the main window sets its own).
QString ApplicationTitle();
void SetApplicationTitle(const QString &title);

// Runs a slot body so that no exception crosses the Qt frame: the silent abort is swallowed, any other
// exception is shown once. Returns false when the body ended with an exception.
bool runGuarded(const std::function<void()> &body, QWidget *parent = nullptr) noexcept;
// Shows a failure as runGuarded does: the silent abort shows nothing.
void ShowFailure(const TFailure &failure, QWidget *parent) noexcept;
