/*
 * Builds the wizard's large choice lists and a layout that centres them. createChoiceList sets the
 * font and the fixed width, fills the list through setChoices, and makes a double click call the
 * controller's Next. setChoices can be called again later to replace the rows.
 */
#include "wizard/ChoiceList.h"

#include "wizard/untController.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QVBoxLayout>

namespace wizard {

namespace {

constexpr int RowHeight = 30;
constexpr int ListWidth = 420;

} // namespace

QListWidget *createChoiceList(const QString &name, const QStringList &items)
{
    auto *list = new QListWidget;
    list->setObjectName(name);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(16);
    font.setBold(true);
    list->setFont(font);
    list->setFixedWidth(ListWidth);
    setChoices(*list, items);
    // The list is the connection's context, so the connection ends when the list is destroyed.
    QObject::connect(list, &QListWidget::itemDoubleClicked, list, [] { Controller().Next(); });
    return list;
}

void setChoices(QListWidget &list, const QStringList &items)
{
    // clear() deletes the old items, so each call replaces the rows rather than adding to them.
    list.clear();
    for (const QString &text : items) {
        auto *item = new QListWidgetItem(text, &list);
        // A width of 0 leaves the width to the list; only the 30-pixel row height is fixed.
        item->setSizeHint(QSize(0, RowHeight));
    }
}

QBoxLayout *centredColumn(QWidget *page)
{
    // The row becomes the page's layout; stretches on both sides keep the returned column in the
    // middle, and callers add their widgets to it.
    auto *row = new QHBoxLayout(page);
    auto *column = new QVBoxLayout;
    row->addStretch();
    row->addLayout(column);
    row->addStretch();
    return column;
}

} // namespace wizard
