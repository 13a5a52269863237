#pragma once

#include <QStringList>

class QPlainTextEdit;

// The memos of the device pages: fixed pitch, no wrapping (long lines scroll sideways).
void StyleDeviceMemo(QPlainTextEdit *memo);
void SetMemoLines(QPlainTextEdit *memo, const QStringList &lines);
