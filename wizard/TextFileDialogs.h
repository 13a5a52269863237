#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace wizard {

// The wizard's ".txt" file dialogs ("*.txt" or all files); an empty name means the user cancelled.
// Saving proposes `proposedName` and asks before replacing an existing file.
QString ChooseTextFileToSave(QWidget *parent, const QString &proposedName);
QString ChooseTextFileToOpen(QWidget *parent);

// Replaces both dialogs (tests answer them); an empty chooser restores the dialogs.
using TextFileChooser = std::function<QString(bool save, const QString &proposedName)>;
void SetTextFileChooser(TextFileChooser chooser);

} // namespace wizard
