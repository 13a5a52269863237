/*
 * Tests the prompt functions through ScriptedPrompts, which for as long as it lives answers each
 * prompt from a queue, logs every prompt shown and fails the test when the script and the prompts
 * disagree. The tests also check that runGuarded reports a thrown exception as an error prompt
 * under the program title. They also check that the open and save dialogs list a folder without
 * opening its files, which an inotify watch on the folder detects.
 */
#include "toolkit/Prompts.h"

#include "tests/support/ScriptedPrompts.h"
#include "tests/support/TestEnvironment.h"
#include "toolkit/Guarded.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <sys/inotify.h>
#include <unistd.h>

namespace {

TEST(Prompts, ScriptedAnswersAreGivenInOrderAndEveryPromptIsLogged)
{
    ScriptedPrompts prompts;
    // Question and file answers share one queue, used in the order the prompts below are shown,
    // while PromptInformation takes none.
    prompts.answerQuestion(true);
    prompts.answerFile(QStringLiteral("/tmp/a.txt"));
    prompts.answerQuestion(false);
    prompts.answerFile({});

    EXPECT_TRUE(PromptQuestion(nullptr, {.title = "Таблицы", .text = "Вы уверены?", .warning = true}));
    EXPECT_EQ(PromptOpenFile(nullptr, "/data", "*.txt"), "/tmp/a.txt");
    PromptInformation(nullptr, "Внимание", "Готово");
    EXPECT_FALSE(PromptQuestion(nullptr, {.text = "Продолжить?", .okCancel = true}));
    EXPECT_TRUE(PromptSaveFile(nullptr, "report.txt", "*.txt").isEmpty()) << "an empty name is a cancel";

    // The information prompt is logged although it consumed no answer, which is why the save
    // dialog sits at index 4.
    ASSERT_EQ(prompts.shown().size(), 5);
    EXPECT_EQ(prompts.shown().at(0).kind, TPromptKind::Question);
    EXPECT_TRUE(prompts.shown().at(0).warning);
    EXPECT_EQ(prompts.shown().at(1).kind, TPromptKind::OpenFile);
    // For a file prompt the logged text is the starting folder passed in.
    EXPECT_EQ(prompts.shown().at(1).text, "/data");
    EXPECT_EQ(prompts.shown().at(4).kind, TPromptKind::SaveFile);
    EXPECT_EQ(prompts.questions(), QStringList({"Вы уверены?", "Продолжить?"}));
    EXPECT_EQ(prompts.informations(), QStringList({"Готово"}));
}

TEST(Prompts, AnErrorAtAHandlerEdgeIsShownThroughTheSeamWithTheProgramTitle)
{
    ScriptedPrompts prompts;
    // The exception does not reach the test: runGuarded stops it and hands its message to the
    // error prompt.
    runGuarded([] { throw std::runtime_error("boom"); });
    ASSERT_EQ(prompts.errors(), QStringList({"boom"}));
    EXPECT_EQ(prompts.shown().first().title, ApplicationTitle());
}

TEST(Prompts, AStandingAnswerServesQuestionsThatHaveNoScriptedOne)
{
    ScriptedPrompts prompts;
    // A queued answer wins over the standing one, so only the first question gets false and the
    // later ones fall back to true.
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
    // EXPECT_NONFATAL_FAILURE passes only if the block raises exactly one nonfatal failure
    // containing the given text, and the unanswered question returns false.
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
    // The unused answer is only reported when prompts is destroyed at the end of the block.
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedPrompts prompts;
            prompts.answerFile(QStringLiteral("x"));
        },
        "never asked for");
}

// The files of the watched folder opened since the last look, from its inotify descriptor.
QStringList filesOpenedIn(int watch)
{
    QStringList opened;
    // The alignment lets the cast below read each inotify_event header in place.
    alignas(inotify_event) char events[4096];
    ssize_t length = 0;
    // The descriptor is non-blocking, so read fails once the queue is drained and the loop ends
    // instead of waiting.
    while ((length = ::read(watch, events, sizeof events)) > 0) {
        for (ssize_t at = 0; at < length;) {
            const auto *event = reinterpret_cast<const inotify_event *>(events + at);
            // Events on the watched folder itself carry no name (len 0), and subfolder events are
            // dropped by the IN_ISDIR test.
            if (event->len > 0 && !(event->mask & IN_ISDIR))
                opened << QFile::decodeName(event->name);
            // Each record is a fixed header followed by len bytes of padded name, e.g. len 16
            // advances by sizeof(inotify_event) + 16.
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        }
    }
    return opened;
}

// The file dialogs tell the listed files' types by their names: reading them, as Qt's own provider does, closes a
// descriptor of the register's store when its folder is listed, and the program loses its locks on the store.
TEST(Prompts, FileDialogsListAFolderWithoutOpeningItsFiles)
{
    const QTemporaryDir folder;
    const QStringList names{"register.sqlite", "register.sqlite-wal", "register.sqlite-shm"};
    for (const QString &name : names) {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("SQLite format 3");
    }
    // The watch starts after the files were written and closed, so their creation is not counted.
    const int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(watch, 0);
    ASSERT_GE(::inotify_add_watch(watch, QFile::encodeName(folder.path()).constData(), IN_OPEN), 0);
    const QString filter = QStringLiteral("Все файлы (*)");
    struct Case
    {
        const char *dialog;
        std::function<void()> show;
    };
    for (const Case &c : {Case{"open", [&] { PromptOpenFile(nullptr, folder.path(), filter); }},
                          Case{"save", [&] { PromptSaveFile(nullptr, folder.filePath("report.txt"), filter); }}}) {
        SCOPED_TRACE(c.dialog);
        // Stays -1 if no file dialog was found, which makes the check after show fail.
        int listed = -1;
        // Closes the dialog once its list holds every file, each with the type and icon it shows.
        QTimer::singleShot(0, [&] {
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            if (const QFileSystemModel *model = dialog->findChild<QFileSystemModel *>())
                (void)QTest::qWaitFor(
                    [&] { return (listed = model->rowCount(model->index(folder.path()))) == names.size(); },
                    WaitTimeoutMs);
            // Rejecting ends the modal loop, so c.show() returns and the checks run.
            dialog->reject();
        });
        c.show();
        EXPECT_EQ(listed, names.size());
        // Each case drains the events queued since the previous one, so the open dialog's events
        // are not charged to the save dialog.
        const QStringList opened = filesOpenedIn(watch);
        EXPECT_TRUE(opened.isEmpty()) << opened.join(QLatin1String(", ")).toStdString();
    }
    ::close(watch);
}

} // namespace
