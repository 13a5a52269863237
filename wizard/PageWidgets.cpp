/*
 * Factory helpers build the data pages' controls with an objectName already set, so other code and
 * tests can find each control by name. Each widget is created without a parent, so the caller owns
 * it until it is put in a layout. Two further helpers change existing controls: one sets a label's
 * text colour and one limits a line edit to digits.
 */
#include "wizard/PageWidgets.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

namespace wizard {

QLineEdit *namedEdit(const QString &name, int maxLength, bool digitsOnly)
{
    auto *edit = new QLineEdit;
    edit->setObjectName(name);
    // A zero or negative length leaves the line edit's own default limit in place.
    if (maxLength > 0)
        edit->setMaxLength(maxLength);
    if (digitsOnly)
        acceptDigitsOnly(*edit);
    return edit;
}

QLabel *namedLabel(const QString &name, const QString &text)
{
    auto *label = new QLabel(text);
    label->setObjectName(name);
    return label;
}

QPushButton *namedButton(const QString &name, const QString &text)
{
    auto *button = new QPushButton(text);
    button->setObjectName(name);
    return button;
}

QCheckBox *namedCheckBox(const QString &name, const QString &text)
{
    auto *box = new QCheckBox(text);
    box->setObjectName(name);
    return box;
}

void setWarningColour(QLabel &label, bool warning)
{
    label.setStyleSheet(warning ? QStringLiteral("color: red;") : QStringLiteral("color: black;"));
}

void acceptDigitsOnly(QLineEdit &edit)
{
    // The validator is parented to the edit, so it is deleted with it. The pattern also accepts an
    // empty text.
    edit.setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), &edit));
}

} // namespace wizard
