/*
 * For its lifetime, installs itself as the prompt presenter and answers prompts from a queue of
 * scripted answers, falling back to the standing answers. The destructor removes the presenter
 * first and then fails the test if any queued answer is left.
 */
#include "tests/support/ScriptedPrompts.h"

#include <gtest/gtest.h>

ScriptedPrompts::ScriptedPrompts()
{
    SetPromptPresenter([this](QWidget *parent, const TPrompt &prompt) { return present(parent, prompt); });
}

ScriptedPrompts::~ScriptedPrompts()
{
    SetPromptPresenter({});
    EXPECT_TRUE(FAnswers.isEmpty()) << FAnswers.size() << " scripted answer(s) were never asked for";
}

void ScriptedPrompts::answerQuestion(bool yes)
{
    FAnswers.append(yes);
}

void ScriptedPrompts::answerAllQuestions(bool yes)
{
    FStandingAnswer = yes;
}

void ScriptedPrompts::answerFile(const QString &fileName, const QString &selectedFilter)
{
    FAnswers.append(TPromptAnswer{.fileName = fileName, .selectedFilter = selectedFilter});
}

void ScriptedPrompts::cancelAllFileDialogs()
{
    FCancelFileDialogs = true;
}

TPromptAnswer ScriptedPrompts::present(QWidget *, const TPrompt &prompt)
{
    FShown.append(prompt);
    const bool isQuestion = prompt.kind == TPromptKind::Question;
    // Only questions and file dialogs take answers; error and information prompts are recorded in
    // FShown and get the default answer.
    if (!isQuestion && prompt.kind != TPromptKind::OpenFile && prompt.kind != TPromptKind::SaveFile)
        return {};
    if (FAnswers.isEmpty()) {
        if (isQuestion && FStandingAnswer)
            return {*FStandingAnswer, {}};
        if (!isQuestion && FCancelFileDialogs)
            return {};
        ADD_FAILURE() << "no scripted answer for: " << prompt.text.toStdString();
        return {};
    }
    // Answers of both kinds wait in one queue, so a question answer queued ahead of a file answer
    // must be used by a question first. A mismatch still consumes the answer and fails the test.
    const std::variant<bool, TPromptAnswer> answer = FAnswers.takeFirst();
    if (isQuestion != std::holds_alternative<bool>(answer)) {
        ADD_FAILURE() << "the scripted answer is of the other kind for: " << prompt.text.toStdString();
        return {};
    }
    if (isQuestion)
        return {std::get<bool>(answer), {}};
    return std::get<TPromptAnswer>(answer);
}

QStringList ScriptedPrompts::texts(TPromptKind kind) const
{
    QStringList result;
    for (const TPrompt &prompt : FShown)
        if (prompt.kind == kind)
            result.append(prompt.text);
    return result;
}
