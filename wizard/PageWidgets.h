#pragma once

#include <QString>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace wizard {

// Named controls for the data pages (the name is the control's objectName).
QLineEdit *namedEdit(const QString &name, int maxLength = 0, bool digitsOnly = false);
QLabel *namedLabel(const QString &name, const QString &text);
QPushButton *namedButton(const QString &name, const QString &text);
QCheckBox *namedCheckBox(const QString &name, const QString &text);
// A label in red (a warning) or black.
void setWarningColour(QLabel &label, bool warning);
// Lets only digits and editing keys through a line edit's typing.
void acceptDigitsOnly(QLineEdit &edit);

} // namespace wizard
