#pragma once

#include <QString>

#include <functional>

class QWidget;

// A question with the warning icon and the buttons OK and Cancel; true when the user did not cancel.
struct TOkCancelQuestion
{
    QString Title;
    QString Text;
    bool CancelIsDefault = true;
};
using TQuestionPresenter = std::function<bool(QWidget *parent, const TOkCancelQuestion &question)>;

bool AskOkCancel(QWidget *parent, const TOkCancelQuestion &question);
// Empty: back to the message box. Tests answer the questions themselves.
void SetQuestionPresenter(TQuestionPresenter presenter);
