#pragma once

#include <QStringList>

class QBoxLayout;
class QListWidget;
class QWidget;

namespace wizard {

// The large choice list of the steering pages: bold 16-pixel Arial, 30-pixel rows; a double click
// presses Next.
QListWidget *createChoiceList(const QString &name, const QStringList &items = {});
void setChoices(QListWidget &list, const QStringList &items);
// A list (and what goes with it) centred horizontally on the page.
QBoxLayout *centredColumn(QWidget *page);

} // namespace wizard
