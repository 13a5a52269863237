// The workbench on an emulated register whose file is damaged: what its start asks, and the reset in the register's
// settings dialog when the damaged file's copy cannot be kept.
#include "driver/TavrixLib_TLB.h"
#include "driver/ZelfaFactory.h"
#include "driver/untDriver.h"
#include "programs/workbench/TavrixPages.h"
#include "shell/fmuMain.h"
#include "shell/fmuTabbedPage.h"
#include "tests/driver/emulator/InstalledEmulatorDialogs.h"
#include "tests/support/LayoutCheck.h"
#include "tests/support/NamedControls.h"
#include "tests/support/PageFixture.h"
#include "tests/support/TestEnvironment.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

class WorkbenchOnADamagedRegister : public DriverPageTest
{
protected:
    WorkbenchOnADamagedRegister()
        : DriverPageTest(TestRegister::Emulated)
    {
    }
};

// Set for the child that starts the workbench in a process that has shown nothing before.
constexpr const char *FirstStartChildVariable = "TAVRIX_WORKBENCH_FIRST_START_CHILD";

const TPrompt *firstShown(const ScriptedPrompts &prompts, TPromptKind kind)
{
    for (const TPrompt &prompt : prompts.shown()) {
        if (prompt.kind == kind)
            return &prompt;
    }
    return nullptr;
}

} // namespace

// A start on a register file SQLite finds malformed, after a start that saved the window's settings (the password box
// among them): the user is asked once, declines, and is told once why the driver did not start.
TEST_F(WorkbenchOnADamagedRegister, ADeclinedStartAsksOnce)
{
    {
        TfmMain window(TavrixPageGroups());
        window.show();
        SettleLayouts();
    }
    const MalformedBuiltInRegister malformed;
    ASSERT_FALSE(HasFatalFailure());
    prompts.answerQuestion(false);
    TfmMain window(TavrixPageGroups());
    window.show();
    SettleLayouts();
    EXPECT_EQ(prompts.questions().size(), 1);
    EXPECT_EQ(prompts.errors().size(), 1) << prompts.errors().join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(DriverExists());
    const TPrompt *question = firstShown(prompts, TPromptKind::Question);
    ASSERT_NE(question, nullptr);
    EXPECT_FALSE(question->okCancel) << "a yes-or-no question";
}

// The first start of the program, declined: its error box carries the program's title in the interface's language.
TEST_F(WorkbenchOnADamagedRegister, FirstStartInAFreshProcess)
{
    if (qEnvironmentVariableIsEmpty(FirstStartChildVariable))
        GTEST_SKIP() << "run by WorkbenchFirstStart.ADeclinedStartIsTitledByTheProgram";
    const MalformedBuiltInRegister malformed;
    ASSERT_FALSE(HasFatalFailure());
    prompts.answerQuestion(false);
    TfmMain window(TavrixPageGroups());
    window.show();
    SettleLayouts();
    const TPrompt *error = firstShown(prompts, TPromptKind::Error);
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->title, QStringLiteral("Тест драйвера кассовой техники"));
}

TEST(WorkbenchFirstStart, ADeclinedStartIsTitledByTheProgram)
{
    QProcess child;
    startChildTest(child, "WorkbenchOnADamagedRegister.FirstStartInAFreshProcess", {{FirstStartChildVariable, QStringLiteral("1")}});
    ASSERT_TRUE(child.waitForFinished(120000));
    const QByteArray output = child.readAll();
    EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
    EXPECT_TRUE(output.contains("[  PASSED  ] 1 test")) << output.toStdString();
}

// The reset in the settings dialog of a register whose damage a call met, when the copy of the file cannot be kept (its
// name would be longer than a file name may be): the dialog says why, naming the folder, shows the tape as before, and
// the register goes on with its file unchanged.
TEST_F(WorkbenchOnADamagedRegister, ASettingsDialogResetThatCannotKeepTheCopySaysWhyAndTheRegisterGoesOn)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QString(240, QLatin1Char('w')));
    EmulatorOptions options = emulator.options();
    options.databasePath = path;
    {
        TZelfa setup(EmulatedRegister::create(options));
        ASSERT_EQ(registerFiscalStorage(setup), 0);
        ASSERT_EQ(setup.OpenSession(), 0);
    }
    // The first document waiting for the OFD cannot be read: once it is due, every call stops at it.
    ASSERT_NO_FATAL_FAILURE(execOnFile(path, {QStringLiteral("UPDATE fn_documents SET date = 'вчера' WHERE number = 1")}));
    emulator.clock = emulator.clock.addSecs(EmulatedRegister::OfdSendDelaySeconds);
    const auto damaged = EmulatedRegister::create(options);
    ZelfaFactory::setBuiltInControlMaker([damaged] { return damaged; });
    const InstalledEmulatorDialogs dialogs;
    TfmMain window(TavrixPageGroups());
    window.show();
    SettleLayouts();
    window.ListBox()->setCurrentRow(0);
    TPage *status = window.Groups().at(0)->PageAt(0);
    status->ensureBuilt();

    prompts.answerQuestion(false);
    Click(*status, "btnShortEcrStatus");
    ASSERT_EQ(prompts.questions().size(), 1);
    ASSERT_EQ(prompts.errors().size(), 1);
    const QByteArray before = fileBytes(path);
    const QByteArray journalBefore = fileBytes(path + QStringLiteral("-wal"));

    prompts.answerQuestion(true);
    QString tapeShown;
    bool dialogShown = false;
    QTimer::singleShot(0, [&] {
        QWidget *dialog = QApplication::activeModalWidget();
        if (!dialog)
            return;
        dialogShown = dialog->objectName() == QLatin1String("fmEmulatorProperties");
        if (auto *reset = dialog->findChild<QPushButton *>(QStringLiteral("btnReset")))
            reset->click();
        if (auto *tape = dialog->findChild<QPlainTextEdit *>(QStringLiteral("memTape")))
            tapeShown = tape->toPlainText();
        dialog->close();
    });
    Click(window, "btnProperties");
    ASSERT_TRUE(dialogShown);
    ASSERT_EQ(prompts.questions().size(), 2);
    ASSERT_EQ(prompts.errors().size(), 2);
    const QString error = prompts.errors().last();
    EXPECT_TRUE(error.contains(QStringLiteral("«%1»").arg(folder.path()))) << error.toStdString();
    EXPECT_TRUE(error.contains(QStringLiteral("File name too long"))) << error.toStdString();
    EXPECT_FALSE(tapeShown.isEmpty());
    EXPECT_FALSE(tapeShown.contains(QStringLiteral("Эмулятор ККТ"))) << tapeShown.toStdString();
    EXPECT_EQ(fileBytes(path), before);
    EXPECT_EQ(fileBytes(path + QStringLiteral("-wal")), journalBefore);

    // The register still answers, with the damage it still has.
    prompts.answerQuestion(false);
    Click(*status, "btnShortEcrStatus");
    EXPECT_EQ(prompts.questions().size(), 3);
    EXPECT_EQ(prompts.errors().size(), 3);
    EXPECT_TRUE(prompts.errors().last().contains(QStringLiteral("Документ 1 архива ФН"))) << prompts.errors().last().toStdString();
}
