#include "wizard/frame/PageLook.h"

#include "toolkit/PageBuilder.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>

namespace wizard {

QFont BoldArial(int pixelSize)
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(pixelSize);
    font.setBold(true);
    return font;
}

void setReportLook(QPlainTextEdit &memo)
{
    memo.setLineWrapMode(QPlainTextEdit::NoWrap);
    memo.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo.setFont(FixedPitchFont());
}

void setWarningColour(QLabel &label, bool warning)
{
    label.setStyleSheet(warning ? QStringLiteral("color: red;") : QStringLiteral("color: black;"));
}

namespace {

void moveItem(const TPageBuilder &grid, int index, int row, int column, int rowSpan, int columnSpan)
{
    auto *layout = qobject_cast<QGridLayout *>(grid.layout());
    Q_ASSERT(layout && index >= 0);
    QLayoutItem *item = layout->takeAt(index);
    // A nested layout taken out loses its parent, and with it the style's spacing: it is added back as a child.
    if (QLayout *nested = item->layout())
        layout->addLayout(nested, row, column, rowSpan, columnSpan);
    else
        layout->addItem(item, row, column, rowSpan, columnSpan);
}

} // namespace

void moveInGrid(const TPageBuilder &grid, QWidget *control, int row, int column, int rowSpan, int columnSpan)
{
    moveItem(grid, grid.layout()->indexOf(control), row, column, rowSpan, columnSpan);
}

void moveInGrid(const TPageBuilder &grid, const TPageBuilder &nested, int row, int column, int rowSpan, int columnSpan)
{
    moveItem(grid, grid.layout()->indexOf(nested.layout()), row, column, rowSpan, columnSpan);
}

void addBusyIndicator(const TPageBuilder &row)
{
    auto *progress = new QProgressBar(row.parent());
    progress->setObjectName(QLatin1String(gifProgress.name));
    progress->setRange(0, 0);
    progress->setTextVisible(false);
    progress->setMaximumWidth(120);
    progress->hide();
    row.layout()->addWidget(progress);
}

TPageBuilder addCaptionedRow(TPageBuilder &form, const QString &caption, TLabelId captionName)
{
    auto *layout = qobject_cast<QFormLayout *>(form.layout());
    Q_ASSERT(layout);
    TPageBuilder row = form.addLayout(TLayoutKind::Horizontal);
    // The builder adds a nested row across both columns; it moves behind its caption.
    const QFormLayout::TakeRowResult taken = layout->takeRow(layout->rowCount() - 1);
    QLayoutItem *item = taken.fieldItem ? taken.fieldItem : taken.labelItem;
    QLayout *controls = item->layout();
    controls->setParent(nullptr);
    auto *label = new QLabel(caption, form.parent());
    if (captionName.name)
        label->setObjectName(QLatin1String(captionName.name));
    layout->addRow(label, controls);
    return row;
}

void nameCaption(const TPageBuilder &form, QWidget *field, TLabelId captionName)
{
    if (QWidget *label = form.captionOf(field))
        label->setObjectName(QLatin1String(captionName.name));
}

} // namespace wizard
