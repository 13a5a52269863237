#include "pages/service/ServiceMemo.h"

#include <QFont>
#include <QPlainTextEdit>
#include <QTextCursor>

QPlainTextEdit *NewReportMemo(QWidget *parent, bool wrapLines)
{
    auto *memo = new QPlainTextEdit(parent);
    memo->setObjectName(QStringLiteral("Memo"));
    memo->setReadOnly(true);
    memo->setLineWrapMode(wrapLines ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
    QFont font(QStringLiteral("Courier New"));
    font.setStyleHint(QFont::Monospace);
    font.setPixelSize(13);
    memo->setFont(font);
    return memo;
}

TMemoReport::TLineSink AppendToMemo(QPlainTextEdit *memo)
{
    // The first line replaces the cleared memo's empty block, so a report that starts with an empty line keeps it.
    return [memo, first = true](const QString &line) mutable {
        QTextCursor cursor(memo->document());
        cursor.movePosition(QTextCursor::End);
        if (!first)
            cursor.insertBlock();
        cursor.insertText(line);
        first = false;
        memo->ensureCursorVisible();
    };
}

void MoveMemoCaretToStart(QPlainTextEdit *memo)
{
    QTextCursor cursor = memo->textCursor();
    cursor.setPosition(0);
    memo->setTextCursor(cursor);
}
