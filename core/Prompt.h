#pragma once

#include <QString>

// What a message box or file dialog asks, and its answer: logic states its questions without widgets.
enum class TPromptKind { Error, Warning, Information, Question, OpenFile, SaveFile };

struct TPrompt
{
    TPromptKind kind = TPromptKind::Error;
    QString title;
    // The message or the question; the folder or proposed name of a file dialog.
    QString text;
    // A file dialog's filter ("Текстовые файлы (*.txt);;Все файлы (*.*)").
    QString filter;
    // The extension a save dialog adds to a name typed without one.
    QString defaultSuffix;
    // A question's buttons are OK and Cancel instead of Yes and No.
    bool okCancel = false;
    // A question with the warning icon instead of the question mark.
    bool warning = false;
    // No (or Cancel) is the default button of a question.
    bool negativeIsDefault = true;
};

// A question's answer (true: Yes or OK) or a file dialog's chosen name (empty: cancelled).
struct TPromptAnswer
{
    bool accepted = false;
    QString fileName;
    // The filter a file dialog ended on; empty when the answer did not come from a dialog.
    QString selectedFilter;
};
