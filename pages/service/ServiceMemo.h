#pragma once

#include "core/MemoReport.h"

class QPlainTextEdit;
class QWidget;

// A read-only memo in a fixed-pitch font for a service page's reports.
QPlainTextEdit *NewReportMemo(QWidget *parent, bool wrapLines = false);
// Writes each line into the memo as it comes, so a long run shows its progress; the memo starts cleared.
TMemoReport::TLineSink AppendToMemo(QPlainTextEdit *memo);
// Shows the report from its first line.
void MoveMemoCaretToStart(QPlainTextEdit *memo);
