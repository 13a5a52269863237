#pragma once

#include <QString>

#include <functional>

class QWidget;

// Every message box and file dialog of the programs goes through here, so that tests answer them in one place.
enum class TPromptKind { Error, Warning, Information, Question, OpenFile, SaveFile };

struct TPrompt
{
    TPromptKind kind = TPromptKind::Error;
    QString title;
    // The message or the question; the folder or proposed name of a file dialog.
    QString text;
    // A file dialog's filter ("Текстовые файлы (*.txt);;Все файлы (*.*)").
    QString filter;
    // The extension a save dialog adds to a name typed without one.
    QString defaultSuffix;
    // A question's buttons are OK and Cancel instead of Yes and No.
    bool okCancel = false;
    // A question with the warning icon instead of the question mark.
    bool warning = false;
    // No (or Cancel) is the default button of a question.
    bool negativeIsDefault = true;
};

// A question's answer (true: Yes or OK) or a file dialog's chosen name (empty: cancelled).
struct TPromptAnswer
{
    bool accepted = false;
    QString fileName;
    // The filter a file dialog ended on; empty when the answer did not come from a dialog.
    QString selectedFilter;
};

using TPromptPresenter = std::function<TPromptAnswer(QWidget *parent, const TPrompt &prompt)>;
// Replaces the dialogs (tests); an empty presenter brings them back.
void SetPromptPresenter(TPromptPresenter presenter);

void PromptError(QWidget *parent, const QString &title, const QString &message);
void PromptWarning(QWidget *parent, const QString &title, const QString &message);
void PromptInformation(QWidget *parent, const QString &title, const QString &message);
// True when the user answered Yes (or OK). The prompt's kind is set here.
bool PromptQuestion(QWidget *parent, TPrompt question);
// The chosen file name; empty when the user cancelled. Saving asks before it replaces a file.
QString PromptOpenFile(QWidget *parent, const QString &folder, const QString &filter, const QString &title = {});
QString PromptSaveFile(QWidget *parent, const QString &proposedName, const QString &filter, const QString &title = {},
                       const QString &defaultSuffix = {});
// A save dialog stated whole (its kind is set here), answered with the chosen name and filter.
TPromptAnswer PromptSaveFile(QWidget *parent, TPrompt dialog);
