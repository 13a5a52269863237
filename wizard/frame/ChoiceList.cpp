/*
 * Builds the steering pages' large choice lists and the centred column that holds them; setChoices
 * refills a list.
 */
#include "wizard/frame/ChoiceList.h"

#include "core/wizard/untController.h"
#include "wizard/frame/PageLook.h"

#include <QBoxLayout>
#include <QListWidget>

namespace wizard {

namespace {

constexpr int RowHeight = 30;
constexpr int ListWidth = 420;

} // namespace

QListWidget *addChoiceList(TPageBuilder &column, TChoiceListId id, const QStringList &items)
{
    auto *list = new QListWidget(column.parent());
    list->setObjectName(QLatin1String(id.name));
    list->setFont(BoldArial());
    list->setFixedWidth(ListWidth);
    setChoices(*list, items);
    // A double click runs the controller's Next; the list as context ends the connection along
    // with the list.
    QObject::connect(list, &QListWidget::itemDoubleClicked, list, [] { Controller().Next(); });
    column.addWidget(list);
    return list;
}

void setChoices(QListWidget &list, const QStringList &items)
{
    list.clear();
    for (const QString &text : items) {
        auto *item = new QListWidgetItem(text, &list);
        // Only the height is set; width 0 leaves the width to the list.
        item->setSizeHint(QSize(0, RowHeight));
    }
}

TPageBuilder centredColumn(QWidget *page)
{
    TPageBuilder row(page, TLayoutKind::Horizontal);
    // A stretch on either side centres the inner column, which is returned for the caller to fill.
    row.addStretch();
    TPageBuilder column = row.addLayout(TLayoutKind::Vertical);
    row.addStretch();
    return column;
}

} // namespace wizard
