#include "toolkit/Prompts.h"

#include "tests/support/ScriptedPrompts.h"
#include "toolkit/Guarded.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <stdexcept>

namespace {

TEST(Prompts, ScriptedAnswersAreGivenInOrderAndEveryPromptIsLogged)
{
    ScriptedPrompts prompts;
    prompts.answerQuestion(true);
    prompts.answerFile(QStringLiteral("/tmp/a.txt"));
    prompts.answerQuestion(false);
    prompts.answerFile({});

    EXPECT_TRUE(PromptQuestion(nullptr, {.title = "Таблицы", .text = "Вы уверены?", .warning = true}));
    EXPECT_EQ(PromptOpenFile(nullptr, "/data", "*.txt"), "/tmp/a.txt");
    PromptInformation(nullptr, "Внимание", "Готово");
    EXPECT_FALSE(PromptQuestion(nullptr, {.text = "Продолжить?", .okCancel = true}));
    EXPECT_TRUE(PromptSaveFile(nullptr, "report.txt", "*.txt").isEmpty()) << "an empty name is a cancel";

    ASSERT_EQ(prompts.shown().size(), 5);
    EXPECT_EQ(prompts.shown().at(0).kind, TPromptKind::Question);
    EXPECT_TRUE(prompts.shown().at(0).warning);
    EXPECT_EQ(prompts.shown().at(1).kind, TPromptKind::OpenFile);
    EXPECT_EQ(prompts.shown().at(1).text, "/data");
    EXPECT_EQ(prompts.shown().at(4).kind, TPromptKind::SaveFile);
    EXPECT_EQ(prompts.questions(), QStringList({"Вы уверены?", "Продолжить?"}));
    EXPECT_EQ(prompts.informations(), QStringList({"Готово"}));
}

TEST(Prompts, AnErrorAtAHandlerEdgeIsShownThroughTheSeamWithTheProgramTitle)
{
    ScriptedPrompts prompts;
    runGuarded([] { throw std::runtime_error("boom"); });
    ASSERT_EQ(prompts.errors(), QStringList({"boom"}));
    EXPECT_EQ(prompts.shown().first().title, ApplicationTitle());
}

TEST(Prompts, AStandingAnswerServesQuestionsThatHaveNoScriptedOne)
{
    ScriptedPrompts prompts;
    prompts.answerAllQuestions(true);
    prompts.answerQuestion(false);
    EXPECT_FALSE(PromptQuestion(nullptr, {.text = "first"}));
    EXPECT_TRUE(PromptQuestion(nullptr, {.text = "second"}));
    EXPECT_TRUE(PromptQuestion(nullptr, {.text = "third"}));
}

// The script must match what the page asks: a question nobody answered, an answer of the wrong kind and an
// answer never asked for each fail the test.
TEST(Prompts, AScriptThatDoesNotMatchThePromptsFailsTheTest)
{
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedPrompts prompts;
            EXPECT_FALSE(PromptQuestion(nullptr, {.text = "Вы уверены?"}));
        },
        "no scripted answer for: Вы уверены?");
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedPrompts prompts;
            prompts.answerQuestion(true);
            EXPECT_TRUE(PromptOpenFile(nullptr, {}, {}).isEmpty());
        },
        "of the other kind");
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedPrompts prompts;
            prompts.answerFile(QStringLiteral("x"));
        },
        "never asked for");
}

} // namespace
