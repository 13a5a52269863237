#pragma once

#include "toolkit/PageBuilder.h"

#include <QStringList>

class QListWidget;

namespace wizard {

using TChoiceListId = TControlId<QListWidget>;

// The large choice list of the steering pages, added to a column: bold 16-pixel Arial, 30-pixel rows; a
// double click presses Next.
QListWidget *addChoiceList(TPageBuilder &column, TChoiceListId id, const QStringList &items = {});
void setChoices(QListWidget &list, const QStringList &items);
// A column centred horizontally on the page, for a list and what goes with it.
TPageBuilder centredColumn(QWidget *page);

} // namespace wizard
