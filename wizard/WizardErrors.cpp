/*
 * Shows wizard errors and information in message boxes titled with the wizard name. RunGuarded
 * runs work, catches what it throws, and reports the failure unless it was an abort.
 */
#include "wizard/WizardErrors.h"

#include "core/Guard.h"
#include "driver/LogCategories.h"
#include "toolkit/Prompts.h"

namespace wizard {

namespace {

const QString WizardTitle = QStringLiteral("Мастер фискализации");

// noexcept: if showing the error box throws, the message goes to the UI log instead, so nothing
// escapes RunGuarded.
void report(QWidget *parent, const QString &message) noexcept
{
    try {
        PromptError(parent, WizardTitle, message);
    } catch (...) {
        qCWarning(lcUi, "Error report failed: %s", qUtf8Printable(message));
    }
}

} // namespace

void ShowInfo(QWidget *parent, const QString &message)
{
    PromptInformation(parent, WizardTitle, message);
}

bool RunGuarded(QWidget *parent, const std::function<void()> &work)
{
    const std::optional<TFailure> failure = RunCatching(work);
    if (!failure)
        return true;
    if (!failure->aborted)
        report(parent, failure->message);
    return false;
}

} // namespace wizard
