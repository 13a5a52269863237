#include "wizard/WizardErrors.h"

#include "driver/Exceptions.h"

#include <QMessageBox>

#include <exception>

namespace wizard {

namespace {

void showMessageBox(QWidget *parent, const QString &message)
{
    QMessageBox::critical(parent, QStringLiteral("Мастер фискализации"), message);
}

void showInformationBox(QWidget *parent, const QString &message)
{
    QMessageBox::information(parent, QStringLiteral("Мастер фискализации"), message);
}

ErrorReporter &messageReporter()
{
    static ErrorReporter instance = showInformationBox;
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

void SetMessageReporter(ErrorReporter reporter_)
{
    messageReporter() = reporter_ ? std::move(reporter_) : ErrorReporter(showInformationBox);
}

void ShowMessage(QWidget *parent, const QString &message)
{
    messageReporter()(parent, message);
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
