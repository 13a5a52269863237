/*
 * Look helpers shared by the wizard pages: the bold Arial font, the report memo style, the warning
 * colour, the busy indicator and caption naming.
 */
#include "wizard/frame/PageLook.h"

#include "toolkit/PageBuilder.h"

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

void addBusyIndicator(TPageBuilder &row)
{
    auto *progress = new QProgressBar(row.parent());
    progress->setObjectName(QLatin1String(gifProgress.name));
    // A 0..0 range makes the bar an endless busy animation with no value.
    progress->setRange(0, 0);
    progress->setTextVisible(false);
    progress->setMaximumWidth(120);
    // Named by gifProgress, so a page can find the bar and show it.
    progress->hide();
    row.addWidget(progress);
}

void nameCaption(const TPageBuilder &form, QWidget *field, TLabelId captionName)
{
    // A field with no caption leaves everything unnamed.
    if (QWidget *label = form.captionOf(field))
        label->setObjectName(QLatin1String(captionName.name));
}

} // namespace wizard
