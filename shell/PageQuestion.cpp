/*
 * Sends each OK/Cancel question through one process-wide presenter: an installed function answers
 * it, and without one a modal warning message box does.
 */
#include "shell/PageQuestion.h"

#include <QMessageBox>

namespace {

// A function-local static, so the presenter exists on first use whatever the static initialization
// order.
TQuestionPresenter &presenter()
{
    static TQuestionPresenter instance;
    return instance;
}

bool askWithMessageBox(QWidget *parent, const TOkCancelQuestion &question)
{
    QMessageBox box(QMessageBox::Warning, question.Title, question.Text, QMessageBox::Ok | QMessageBox::Cancel, parent);
    box.setDefaultButton(question.CancelIsDefault ? QMessageBox::Cancel : QMessageBox::Ok);
    return box.exec() != QMessageBox::Cancel;
}

} // namespace

bool AskOkCancel(QWidget *parent, const TOkCancelQuestion &question)
{
    return presenter() ? presenter()(parent, question) : askWithMessageBox(parent, question);
}

void SetQuestionPresenter(TQuestionPresenter newPresenter)
{
    presenter() = std::move(newPresenter);
}
