#include "toolkit/Prompts.h"

#include <QFileDialog>
#include <QMessageBox>

namespace {

QMessageBox::StandardButtons questionButtons(const TPrompt &prompt, QMessageBox::StandardButton &positive,
                                             QMessageBox::StandardButton &negative)
{
    positive = prompt.okCancel ? QMessageBox::Ok : QMessageBox::Yes;
    negative = prompt.okCancel ? QMessageBox::Cancel : QMessageBox::No;
    return positive | negative;
}

TPromptAnswer showDialog(QWidget *parent, const TPrompt &prompt)
{
    switch (prompt.kind) {
    case TPromptKind::Error:
        QMessageBox::critical(parent, prompt.title, prompt.text);
        return {};
    case TPromptKind::Warning:
        QMessageBox::warning(parent, prompt.title, prompt.text);
        return {};
    case TPromptKind::Information:
        QMessageBox::information(parent, prompt.title, prompt.text);
        return {};
    case TPromptKind::Question: {
        QMessageBox::StandardButton positive = QMessageBox::NoButton;
        QMessageBox::StandardButton negative = QMessageBox::NoButton;
        QMessageBox box(prompt.warning ? QMessageBox::Warning : QMessageBox::Question, prompt.title, prompt.text,
                        questionButtons(prompt, positive, negative), parent);
        box.setDefaultButton(prompt.negativeIsDefault ? negative : positive);
        return {box.exec() == positive, {}};
    }
    case TPromptKind::OpenFile:
        return {false, QFileDialog::getOpenFileName(parent, prompt.title, prompt.text, prompt.filter)};
    case TPromptKind::SaveFile: {
        QFileDialog dialog(parent, prompt.title, prompt.text, prompt.filter);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setDefaultSuffix(prompt.defaultSuffix);
        if (dialog.exec() != QDialog::Accepted)
            return {};
        return {false, dialog.selectedFiles().value(0), dialog.selectedNameFilter()};
    }
    }
    return {};
}

TPromptPresenter &presenterStorage()
{
    static TPromptPresenter presenter = showDialog;
    return presenter;
}

TPromptAnswer present(QWidget *parent, const TPrompt &prompt)
{
    return presenterStorage()(parent, prompt);
}

} // namespace

void SetPromptPresenter(TPromptPresenter presenter)
{
    presenterStorage() = presenter ? std::move(presenter) : TPromptPresenter(showDialog);
}

void PromptError(QWidget *parent, const QString &title, const QString &message)
{
    present(parent, {.kind = TPromptKind::Error, .title = title, .text = message});
}

void PromptWarning(QWidget *parent, const QString &title, const QString &message)
{
    present(parent, {.kind = TPromptKind::Warning, .title = title, .text = message});
}

void PromptInformation(QWidget *parent, const QString &title, const QString &message)
{
    present(parent, {.kind = TPromptKind::Information, .title = title, .text = message});
}

bool PromptQuestion(QWidget *parent, TPrompt question)
{
    question.kind = TPromptKind::Question;
    return present(parent, question).accepted;
}

QString PromptOpenFile(QWidget *parent, const QString &folder, const QString &filter, const QString &title)
{
    return present(parent, {.kind = TPromptKind::OpenFile, .title = title, .text = folder, .filter = filter}).fileName;
}

QString PromptSaveFile(QWidget *parent, const QString &proposedName, const QString &filter, const QString &title,
                       const QString &defaultSuffix)
{
    return PromptSaveFile(parent, {.title = title, .text = proposedName, .filter = filter, .defaultSuffix = defaultSuffix})
        .fileName;
}

TPromptAnswer PromptSaveFile(QWidget *parent, TPrompt dialog)
{
    dialog.kind = TPromptKind::SaveFile;
    return present(parent, dialog);
}
