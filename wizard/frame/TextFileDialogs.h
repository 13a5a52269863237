#pragma once

#include <QString>

class QWidget;

namespace wizard {

// The wizard's ".txt" file dialogs ("*.txt" or all files); an empty name means the user cancelled.
// Saving proposes `proposedName` and asks before replacing an existing file.
QString ChooseTextFileToSave(QWidget *parent, const QString &proposedName);
QString ChooseTextFileToOpen(QWidget *parent);

} // namespace wizard
