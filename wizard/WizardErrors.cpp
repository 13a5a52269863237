#include "wizard/WizardErrors.h"

#include "driver/Exceptions.h"
#include "shell/Prompts.h"

#include <exception>

namespace wizard {

namespace {

const QString WizardTitle = QStringLiteral("Мастер фискализации");

void report(QWidget *parent, const QString &message) noexcept
{
    try {
        PromptError(parent, WizardTitle, message);
    } catch (...) {
        qWarning("Error report failed: %s", qUtf8Printable(message));
    }
}

} // namespace

void ShowInfo(QWidget *parent, const QString &message)
{
    PromptInformation(parent, WizardTitle, message);
}

bool RunGuarded(QWidget *parent, const std::function<void()> &work)
{
    try {
        work();
        return true;
    } catch (const EAbort &) {
    } catch (const Exception &error) {
        report(parent, error.message());
    } catch (const std::exception &error) {
        report(parent, QString::fromLocal8Bit(error.what()));
    } catch (...) {
        report(parent, QStringLiteral("Неизвестная ошибка"));
    }
    return false;
}

} // namespace wizard
