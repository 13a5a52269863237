#include "Guarded.h"

#include "core/Guard.h"
#include "toolkit/Prompts.h"

#include <QCoreApplication>

namespace {

// Empty until the main window names the program.
QString &titleStorage()
{
    static QString title;
    return title;
}

} // namespace

QString ApplicationTitle()
{
    // Translated when asked, so that it follows the catalogue the program loaded after start.
    if (titleStorage().isEmpty())
        return QCoreApplication::translate("Guarded", "Тест драйвера кассовой техники");
    return titleStorage();
}

void SetApplicationTitle(const QString &title)
{
    titleStorage() = title;
}

bool runGuarded(const std::function<void()> &body, QWidget *parent) noexcept
{
    const std::optional<TFailure> failure = RunCatching(body);
    if (!failure)
        return true;
    ShowFailure(*failure, parent);
    return false;
}

void ShowFailure(const TFailure &failure, QWidget *parent) noexcept
{
    if (failure.aborted)
        return;
    try {
        PromptError(parent, ApplicationTitle(), failure.message);
    } catch (...) {
        // A failing message box must not take the program down with it.
    }
}
