/*
 * Gives the device pages' memos fixed-pitch, unwrapped text, and fills a memo from a list of lines
 * joined with newlines.
 */
#include "pages/devices/DeviceMemo.h"

#include "toolkit/PageBuilder.h"

#include <QPlainTextEdit>

void StyleDeviceMemo(QPlainTextEdit *memo)
{
    memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    memo->setFont(FixedPitchFont());
}

void SetMemoLines(QPlainTextEdit *memo, const QStringList &lines)
{
    memo->setPlainText(lines.join(QLatin1Char('\n')));
}
