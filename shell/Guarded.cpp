/*
 * Holds the application title and the error presenter in function-local statics. It runs bodies
 * through RunCatching and shows any failure that was not an abort through the current presenter.
 */
#include "Guarded.h"

#include "core/Guard.h"
#include "shell/Prompts.h"

namespace {

QString &titleStorage()
{
    static QString title = QStringLiteral("ZV: Driver test");
    return title;
}

void showMessageBox(QWidget *parent, const QString &message)
{
    PromptError(parent, ApplicationTitle(), message);
}

ErrorPresenter &presenterStorage()
{
    static ErrorPresenter presenter = showMessageBox;
    return presenter;
}

} // namespace

QString ApplicationTitle()
{
    return titleStorage();
}

void SetApplicationTitle(const QString &title)
{
    titleStorage() = title;
}

void SetErrorPresenter(ErrorPresenter presenter)
{
    // An empty presenter puts back the default message box, so ShowErrorMessage always has
    // something to call.
    presenterStorage() = presenter ? std::move(presenter) : ErrorPresenter(showMessageBox);
}

void ShowErrorMessage(QWidget *parent, const QString &message)
{
    presenterStorage()(parent, message);
}

bool runGuarded(const std::function<void()> &body, QWidget *parent) noexcept
{
    const std::optional<TFailure> failure = RunCatching(body);
    if (!failure)
        return true;
    // An aborted failure is silent; the caller only sees false.
    if (!failure->aborted) {
        try {
            ShowErrorMessage(parent, failure->message);
        } catch (...) {
            // A failing message box must not take the program down with it.
        }
    }
    return false;
}
