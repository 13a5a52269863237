#pragma once

#include "core/MemoReport.h"
#include "toolkit/PageBuilder.h"

class QPlainTextEdit;

// The read-only memo a service page writes its reports into.
TFieldRow ReportMemoRow(TMemoId memo);
// The report memo's fixed-pitch font; long lines scroll unless wrapped.
void StyleReportMemo(QPlainTextEdit *memo, bool wrapLines = false);
// Writes each line into the memo as it comes, so a long run shows its progress; the memo starts cleared.
TMemoReport::TLineSink AppendToMemo(QPlainTextEdit *memo);
// Shows the report from its first line.
void MoveMemoCaretToStart(QPlainTextEdit *memo);
