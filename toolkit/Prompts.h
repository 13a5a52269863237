#pragma once

#include "core/Prompt.h"

#include <QString>

#include <functional>

class QWidget;

// Every message box and file dialog of the programs goes through here, so that tests answer them in one place.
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
