#pragma once

#include "toolkit/Prompts.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <variant>

// Answers the programs' message boxes and file dialogs from a script while it lives, and logs what they
// showed. A question or file dialog without a scripted answer, or an answer left over at the end, fails
// the test.
class ScriptedPrompts final
{
public:
    ScriptedPrompts();
    ~ScriptedPrompts();
    ScriptedPrompts(const ScriptedPrompts &) = delete;
    ScriptedPrompts &operator=(const ScriptedPrompts &) = delete;

    // The next question gets this answer (true: Yes or OK).
    void answerQuestion(bool yes);
    // Every question without a scripted answer gets this one from now on.
    void answerAllQuestions(bool yes);
    // The next file dialog returns this name, ended on this filter; an empty name is a cancel.
    void answerFile(const QString &fileName, const QString &selectedFilter = {});
    // Every file dialog without a scripted answer is cancelled from now on.
    void cancelAllFileDialogs();

    // What a prompt shows; the other hooks of the programs forward here too.
    TPromptAnswer present(QWidget *parent, const TPrompt &prompt);

    const QList<TPrompt> &shown() const { return FShown; }
    QStringList texts(TPromptKind kind) const;
    QStringList errors() const { return texts(TPromptKind::Error); }
    QStringList informations() const { return texts(TPromptKind::Information); }
    QStringList questions() const { return texts(TPromptKind::Question); }

private:
    QList<std::variant<bool, TPromptAnswer>> FAnswers;
    std::optional<bool> FStandingAnswer;
    bool FCancelFileDialogs = false;
    QList<TPrompt> FShown;
};
