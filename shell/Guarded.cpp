#include "Guarded.h"

#include "driver/Exceptions.h"
#include "shell/Prompts.h"

#include <QCoreApplication>

#include <exception>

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
    presenterStorage() = presenter ? std::move(presenter) : ErrorPresenter(showMessageBox);
}

void ShowErrorMessage(QWidget *parent, const QString &message)
{
    presenterStorage()(parent, message);
}

bool runGuarded(const std::function<void()> &body, QWidget *parent) noexcept
{
    QString message;
    try {
        body();
        return true;
    } catch (const EAbort &) {
        return false;
    } catch (const Exception &e) {
        message = e.message();
    } catch (const std::exception &e) {
        message = QString::fromLocal8Bit(e.what());
    } catch (...) {
        message = QCoreApplication::translate("Guarded", "Неизвестная ошибка");
    }
    try {
        ShowErrorMessage(parent, message);
    } catch (...) {
        // A failing message box must not take the program down with it.
    }
    return false;
}
