#include "wizard/WizardErrors.h"

#include "core/Guard.h"

#include <QMessageBox>

namespace wizard {

namespace {

void showMessageBox(QWidget *parent, const QString &message)
{
    QMessageBox::critical(parent, QStringLiteral("Мастер фискализации"), message);
}

void showInfoBox(QWidget *parent, const QString &message)
{
    QMessageBox::information(parent, QStringLiteral("Мастер фискализации"), message);
}

ErrorReporter &infoReporter()
{
    static ErrorReporter instance = showInfoBox;
    return instance;
}

ErrorReporter &reporter()
{
    static ErrorReporter instance = showMessageBox;
    return instance;
}

void report(QWidget *parent, const QString &message) noexcept
{
    try {
        reporter()(parent, message);
    } catch (...) {
        qWarning("Error report failed: %s", qUtf8Printable(message));
    }
}

} // namespace

void SetErrorReporter(ErrorReporter reporter_)
{
    reporter() = reporter_ ? std::move(reporter_) : ErrorReporter(showMessageBox);
}

void SetInfoReporter(ErrorReporter reporter_)
{
    infoReporter() = reporter_ ? std::move(reporter_) : ErrorReporter(showInfoBox);
}

void ShowInfo(QWidget *parent, const QString &message)
{
    infoReporter()(parent, message);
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
