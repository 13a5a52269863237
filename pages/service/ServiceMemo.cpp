#include "pages/service/ServiceMemo.h"

#include <QFont>
#include <QPlainTextEdit>
#include <QTextCursor>

TFieldRow ReportMemoRow(TMemoId memo)
{
    return {.name = memo, .options = FieldOption::ReadOnly};
}

void StyleReportMemo(QPlainTextEdit *memo, bool wrapLines)
{
    memo->setLineWrapMode(wrapLines ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
    memo->setFont(FixedPitchFont(13));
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
