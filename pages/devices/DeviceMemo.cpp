#include "pages/devices/DeviceMemo.h"

#include <QFont>
#include <QPlainTextEdit>

void StyleDeviceMemo(QPlainTextEdit *memo)
{
    memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    QFont font(QStringLiteral("Courier New"));
    font.setStyleHint(QFont::Monospace);
    memo->setFont(font);
}

void SetMemoLines(QPlainTextEdit *memo, const QStringList &lines)
{
    memo->setPlainText(lines.join(QLatin1Char('\n')));
}
