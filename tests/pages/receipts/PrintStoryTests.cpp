/*
 * Drives the receipt printing pages through their named controls and checks what the emulated
 * register printed, reading its tape back as lines that start with the font number in brackets, or
 * as markers for feeds and cuts. The PrintStory fixture selects the emulated register, while
 * PrintAttributes keeps the default DriverPageTest register and counts the recorded puts and calls
 * instead. Each test builds a page, sets controls by object name and clicks buttons in order. It
 * then compares the tape, the enabled state of the controls and the prompts the fixture collected.
 * A shared template checks that the memo pages load and save text through scripted file prompts.
 */
#include "core/FileUtils.h"
#include "core/receipts/PrintTextLogic.h"
#include "pages/receipts/fmuPrintAttribute.h"
#include "pages/receipts/fmuPrintBuffer.h"
#include "pages/receipts/fmuPrintHeader.h"
#include "pages/receipts/fmuPrintOperations.h"
#include "pages/receipts/fmuPrintTest.h"
#include "pages/receipts/fmuPrintText.h"
#include "pages/receipts/fmuTestEncoding.h"

#include "driver/emulator/ModelProfile.h"
#include "driver/untDriver.h"
#include "tests/support/NamedControls.h"
#include "tests/support/PageFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Pages on an emulated register whose tape is read back line by line.
class PrintStory : public DriverPageTest
{
protected:
    PrintStory()
        : DriverPageTest(TestRegister::Emulated)
    {
    }
};

// Uses the fixture's default register; its test scripts results on the control and counts the log
// rather than reading a tape.
class PrintAttributes : public DriverPageTest
{
};

TEST_F(PrintStory, TextPagePrintsInEachModeAndTheMemo)
{
    TfmPrintText page;
    // A 50-character line, longer than the 48 characters font 1 fits, so each print mode shows how
    // the overflow is handled.
    Named<QLineEdit>(page, "edtStringForPrinting").setText(QStringLiteral("0123456789").repeated(5));
    Click(page, "btnPrintString");
    Named<QCheckBox>(page, "chbCarryStrings").setChecked(true);
    Click(page, "btnPrintString");
    Named<QSpinBox>(page, "seFontType").setValue(2);
    Click(page, "btnPrintStringWithFont");
    Named<QPlainTextEdit>(page, "memText").setPlainText(QStringLiteral("один\nдва"));
    // The line count label follows the memo text: two lines give "2".
    EXPECT_EQ(Named<QLabel>(page, "lblLineCount").text(), QStringLiteral("2"));
    Click(page, "btnPrint");
    // With the receipt ribbon unchecked this last print adds nothing, so the expected tape ends
    // with the memo lines.
    Named<QCheckBox>(page, "chbReceiptRibbon").setChecked(false);
    Click(page, "btnPrintString");

    const QString line50 = QStringLiteral("0123456789").repeated(5);
    // Traced: without carry only the first 48 characters print; with carry they print as 48 plus
    // "89". Font 2 fits 24 characters, giving 24, 24 and "89". The memo lines keep font 2.
    EXPECT_EQ(tape(), (QStringList{QStringLiteral("[1] ") + line50.left(48), QStringLiteral("[1] ") + line50.left(48),
                                   QStringLiteral("[1] 89"), QStringLiteral("[2] ") + line50.left(24),
                                   QStringLiteral("[2] ") + line50.mid(24, 24), QStringLiteral("[2] 89"),
                                   QStringLiteral("[2] один"), QStringLiteral("[2] два")}));
    // Once the memo has printed, Stop is disabled again and Print is enabled.
    EXPECT_FALSE(Named<QPushButton>(page, "btnStop").isEnabled());
    EXPECT_TRUE(Named<QPushButton>(page, "btnPrint").isEnabled());
    EXPECT_TRUE(prompts.errors().isEmpty());
}

TEST_F(PrintStory, LegacyRegisterPrintsOnJournalAndSlip)
{
    // The legacy profile prints each string on receipt, journal ("КЛ") and slip ("ПД"), so one
    // click gives three lines.
    device->setProfile(ModelProfile::legacy());
    TfmPrintText page;
    Named<QLineEdit>(page, "edtStringForPrinting").setText(QStringLiteral("Три ленты"));
    Click(page, "btnPrintString");
    EXPECT_EQ(tape(), (QStringList{QStringLiteral("[1] Три ленты"), QStringLiteral("КЛ [1] Три ленты"), QStringLiteral("ПД [1] Три ленты")}));

    TfmPrintOperations operations;
    Named<QComboBox>(operations, "cbOperationType").setCurrentIndex(0);
    Click(operations, "btnJournalOperation");
    // mid(3) skips the three lines from the first click; the journal operation at index 0 prints
    // its heading, then the journal's line.
    EXPECT_EQ(tape().mid(3), (QStringList{QStringLiteral("[1] КОНТРОЛЬНАЯ ЛЕНТА"), QStringLiteral("[1] Три ленты")}));
}

TEST_F(PrintStory, DelayedLinesWaitInTheBufferUntilPrintingContinues)
{
    TfmPrintText text;
    // A delayed print only fills the print buffer, so nothing reaches the tape yet.
    Named<QCheckBox>(text, "chbDelayedPrint").setChecked(true);
    Named<QLineEdit>(text, "edtStringForPrinting").setText(QStringLiteral("Отложено"));
    Click(text, "btnPrintString");
    EXPECT_TRUE(tape().isEmpty());

    TfmPrintBuffer buffer;
    Click(buffer, "btnReadLineCount");
    // The buffer page reports one buffered line and none printed.
    EXPECT_EQ(Named<QPlainTextEdit>(buffer, "memOutput").toPlainText(),
              QStringLiteral("Количество строк в буфере печати : 1\nКоличество напечатаных строк : 0"));
    Click(buffer, "btnReadBuffer");
    // The buffer listing numbers its lines with three digits from 000.
    EXPECT_EQ(Named<QPlainTextEdit>(buffer, "memOutput").toPlainText(), QStringLiteral("000: Отложено"));
    EXPECT_FALSE(Named<QPushButton>(buffer, "btnStop").isEnabled());

    TfmPrintOperations operations;
    // Continuing the print from the operations page moves the buffered line onto the tape.
    Click(operations, "btnContinuePrint");
    EXPECT_EQ(tape(), QStringList{QStringLiteral("[1] Отложено")});
    // Clearing the buffer leaves the next read with empty output.
    Click(buffer, "btnClearPrintBuffer");
    Click(buffer, "btnReadBuffer");
    EXPECT_TRUE(Named<QPlainTextEdit>(buffer, "memOutput").toPlainText().isEmpty());
}

TEST_F(PrintStory, HeaderPageTitlesClicheTrailerAndEnd)
{
    TfmPrintHeader page;
    Named<QSpinBox>(page, "seDocumentNumber").setValue(7);
    Click(page, "btnPrintDocumentTitle");
    // The open-document field shows "1", not the requested number 7.
    EXPECT_EQ(Named<QLineEdit>(page, "edtOpenDocumentNumber").text(), QStringLiteral("1"));
    Click(page, "btnFinishDocument");
    const QStringList lines = tape();
    // Seven lines: the title, the trailer, a feed of 4, a cut and three cliche lines.
    ASSERT_EQ(lines.size(), 7);
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("[1] Заголовок документа")));
    // The number 7 is printed zero-padded to four digits after "№".
    EXPECT_TRUE(lines[0].endsWith(QStringLiteral("№0007")));
    EXPECT_EQ(lines.mid(1), (QStringList{QStringLiteral("[1] СПАСИБО ЗА ПОКУПКУ!"), QStringLiteral("<подача 4>"), QStringLiteral("<отрезка>"),
                                         QStringLiteral("[1] ООО \"ЭМУЛЯТОР\""), QStringLiteral("[1] г. Москва, ул. Тестовая, 1"),
                                         QStringLiteral("[1] ДОБРО ПОЖАЛОВАТЬ!")}));

    // With the number at 9999 and the driver password set to 77, this click leaves the
    // open-document field empty.
    Named<QSpinBox>(page, "seDocumentNumber").setValue(10000 - 1);
    Driver().put_Password(77);
    Click(page, "btnPrintDocumentTitle");
    EXPECT_TRUE(Named<QLineEdit>(page, "edtOpenDocumentNumber").text().isEmpty());
}

TEST_F(PrintStory, OperationsFeedCutAndTestRun)
{
    TfmPrintOperations page;
    Named<QSpinBox>(page, "seStringQuantity").setValue(3);
    // The feed prints as "<подача 3>", taking its count from the spin box.
    Click(page, "btnFeedDocument");
    Click(page, "btnCutCheck");
    // Cut type index 0 gives a full cut and index 1 a partial one.
    Named<QComboBox>(page, "cbCutType").setCurrentIndex(1);
    Click(page, "btnCutCheck");
    // With a zero period, the run's lines up to its closing line are already on the tape when the
    // click returns.
    Named<QSpinBox>(page, "sePeriod").setValue(0);
    Click(page, "btnTest");
    const QStringList lines = tape();
    EXPECT_EQ(lines.mid(0, 4), (QStringList{QStringLiteral("<подача 3>"), QStringLiteral("<отрезка>"), QStringLiteral("<неполная отрезка>"),
                                            QStringLiteral("[1] ТЕСТОВЫЙ ПРОГОН")}));
    EXPECT_EQ(lines.constLast(), QStringLiteral("[1] ТЕСТОВЫЙ ПРОГОН ЗАВЕРШЕН"));
    Click(page, "btnInterruptTest");
    // Interrupting after the run has ended leaves a nonzero result code.
    EXPECT_NE(Driver().get_ResultCode(), 0);
}

TEST_F(PrintStory, FontsTestPrintsEveryFontAtItsWidth)
{
    TfmPrintTest page;
    Click(page, "btnPrintFonts");
    const QStringList lines = tape();
    // Each font in the current profile gives two lines: its name, then its sample.
    ASSERT_EQ(lines.size(), 2 * ModelProfile::current().fonts.size());
    EXPECT_EQ(lines[0], QStringLiteral("[1] Шрифт 1"));
    // Font 1 samples 48 characters.
    EXPECT_EQ(lines[1], QStringLiteral("[1] ") + FontTestSample(48));
    // Font 7 has no fixed width: 40 characters.
    EXPECT_EQ(lines[13], QStringLiteral("[7] ") + FontTestSample(40));
}

TEST_F(PrintStory, SpeedTestPrintsNumberedLines)
{
    TfmPrintTest page;
    Named<QSpinBox>(page, "sePrintCount").setValue(3);
    Click(page, "btnPrintSpeed");
    // Lines are numbered from 1 up to the count, with two spaces before the number.
    EXPECT_EQ(tape(), (QStringList{QStringLiteral("[1] Строка  1"), QStringLiteral("[1] Строка  2"), QStringLiteral("[1] Строка  3")}));
    EXPECT_FALSE(Named<QPushButton>(page, "btnSpeedStop").isEnabled());
}

TEST_F(PrintStory, LockTestCyclesOnTimersAndStops)
{
    TfmPrintTest page;
    Click(page, "btnLockStart");
    EXPECT_TRUE(page.lockTestRunning());
    EXPECT_FALSE(Named<QPushButton>(page, "btnLockStart").isEnabled());
    // A close request while the test runs is refused and asks the test to stop.
    QWidget *window = page.window();
    EXPECT_FALSE(window->close());
    QElapsedTimer clock;
    clock.start();
    // Pumps events for up to five seconds so the timer-driven test can finish its cycle and stop
    // after the refused close.
    while (page.lockTestRunning() && clock.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_FALSE(page.lockTestRunning());
    EXPECT_TRUE(Named<QPushButton>(page, "btnLockStart").isEnabled());
    EXPECT_FALSE(Named<QPushButton>(page, "btnLockStop").isEnabled());
    // The close request let exactly one cycle complete, with no errors.
    EXPECT_EQ(Named<QLabel>(page, "lblCycles").text(), QStringLiteral("1"));
    EXPECT_EQ(Named<QLabel>(page, "lblErrors").text(), QStringLiteral("0"));

    const QStringList lines = tape();
    // The feed goes with the driver's current line count (none set here: refused), then the cut.
    ASSERT_EQ(lines.size(), 12);
    // Traced: a separator of 31 dashes, ten lock lines numbered 1 to 10 with this process id, then
    // the partial cut, for 12 lines in all.
    EXPECT_EQ(lines[0], QStringLiteral("[1] ") + QString(31, QLatin1Char('-')));
    EXPECT_EQ(lines[1], QStringLiteral("[1] ") + LockTestLine(1, QCoreApplication::applicationPid()));
    EXPECT_EQ(lines[10], QStringLiteral("[1] ") + LockTestLine(10, QCoreApplication::applicationPid()));
    EXPECT_EQ(lines[11], QStringLiteral("<неполная отрезка>"));
}

TEST_F(PrintStory, LockHeldByAnotherProgramIsRetriedWithoutAnError)
{
    // A second register from the same emulator, held by another driver instance.
    auto other = emulator.createRegister();
    TZelfa otherProgram(other);
    // LockPort returns 0 once the other program holds the lock.
    ASSERT_EQ(otherProgram.LockPort(), 0);
    TfmPrintTest page;
    Named<QCheckBox>(page, "chbStopOnError").setChecked(true);
    // Even with stop-on-error set, the held lock counts no error and the test keeps running.
    Click(page, "btnLockStart");
    EXPECT_EQ(Named<QLabel>(page, "lblErrors").text(), QStringLiteral("0"));
    EXPECT_TRUE(page.lockTestRunning());
    Click(page, "btnLockStop");
    QElapsedTimer clock;
    clock.start();
    while (page.lockTestRunning() && clock.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_FALSE(page.lockTestRunning());
    // Nothing is printed while the other program holds the lock.
    EXPECT_TRUE(tape().isEmpty());
}

TEST_F(PrintAttributes, EveryNumberIsCalledEvenWhenAllFail)
{
    // Scripts result 51 for 256 PrintAttribute calls; the page still makes all 256 calls, each
    // after an empty AttributeValue put.
    control->scriptResults(QStringLiteral("PrintAttribute"), QList<int32_t>(256, 51));
    TfmPrintAttribute page;
    Click(page, "btnPrintAttributes");
    EXPECT_EQ(control->putsAndCalls().count(QStringLiteral("call PrintAttribute")), 256);
    EXPECT_EQ(control->putsAndCalls().count(QStringLiteral("put AttributeValue= ")), 256);
}

} // namespace

namespace {

// The memo pages load and save their text through the file prompts: CR LF lines, UTF-8; a cancel changes nothing.
template <class TPageType>
void checkMemoFiles(ScriptedPrompts &prompts, const char *openButton, const char *saveButton)
{
    QTemporaryDir folder;
    const QString source = folder.filePath(QStringLiteral("source.txt"));
    {
        QFile file(source);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The source file uses CR LF line ends and a trailing line end.
        file.write("первая\r\nвторая\r\n");
    }
    TPageType page;
    auto &memo = Named<QPlainTextEdit>(page, "memText");
    prompts.answerFile(source);
    Click(page, openButton);
    // Loading drops the CR and leaves no empty last line.
    EXPECT_EQ(memo.toPlainText(), QStringLiteral("первая\nвторая"));
    EXPECT_EQ(Named<QLabel>(page, "lblLineCount").text(), QStringLiteral("2"));
    // An empty answer acts as a cancelled prompt, and the memo keeps its text.
    prompts.answerFile({});
    Click(page, openButton);
    EXPECT_EQ(memo.toPlainText(), QStringLiteral("первая\nвторая"));

    memo.setPlainText(QStringLiteral("один\nдва"));
    const QString target = folder.filePath(QStringLiteral("target.txt"));
    prompts.answerFile(target);
    Click(page, saveButton);
    QFile saved(target);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    // The saved file ends each line, the last included, with a newline.
    EXPECT_EQ(saved.readAll(), QByteArray("один\nдва\n"));
    const QList<TPrompt> &shown = prompts.shown();
    // Three prompts were shown: the open, the cancelled open and the save.
    ASSERT_EQ(shown.size(), 3);
    EXPECT_EQ(shown.at(0).kind, TPromptKind::OpenFile);
    EXPECT_EQ(shown.at(2).kind, TPromptKind::SaveFile);
    EXPECT_EQ(shown.at(2).filter, QStringLiteral("Текстовые файлы (*.txt);;Все файлы (*.*)"));
}

} // namespace

TEST_F(PrintStory, TextPageLoadsAndSavesItsMemoThroughTheFilePrompts)
{
    // The text page names its file buttons btnOpenFile and btnSaveToFile.
    checkMemoFiles<TfmPrintText>(prompts, "btnOpenFile", "btnSaveToFile");
}

TEST_F(PrintStory, EncodingPageLoadsAndSavesItsMemoThroughTheFilePrompts)
{
    // The encoding page names the same actions btnLoad and btnSave.
    checkMemoFiles<TfmTestEncoding>(prompts, "btnLoad", "btnSave");
}

// A memo holds 4096 characters: a longer file is cut and the page says so; a file above the memo file limit is
// refused with one message naming it and its limit, and the memo keeps its text.
TEST_F(PrintStory, TextPageCutsALongFileAndRefusesAHugeOne)
{
    QTemporaryDir folder;
    const QString longFile = folder.filePath(QStringLiteral("long.txt"));
    const QString hugeFile = folder.filePath(QStringLiteral("huge.txt"));
    {
        QFile file(longFile);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // 5000 characters, more than the 4096 a memo holds.
        file.write(QByteArray(5000, 'a'));
        QFile huge(hugeFile);
        ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
        // One byte over the memo file limit, enough to be refused.
        ASSERT_TRUE(huge.resize(MemoFileMaxBytes + 1));
    }
    TfmPrintText page;
    auto &memo = Named<QPlainTextEdit>(page, "memText");
    prompts.answerFile(longFile);
    Click(page, "btnOpenFile");
    EXPECT_EQ(memo.toPlainText(), QString(MemoMaxCharacters, QLatin1Char('a')));
    ASSERT_EQ(prompts.informations().size(), 1);
    // The information message names the file that was cut.
    EXPECT_TRUE(prompts.informations().first().contains(longFile)) << prompts.informations().first().toStdString();

    prompts.answerFile(hugeFile);
    Click(page, "btnOpenFile");
    // The refused file leaves the memo with the 4096 characters from the previous load.
    EXPECT_EQ(memo.toPlainText(), QString(MemoMaxCharacters, QLatin1Char('a')));
    ASSERT_EQ(prompts.errors().size(), 1);
    EXPECT_TRUE(prompts.errors().first().contains(hugeFile)) << prompts.errors().first().toStdString();
    EXPECT_TRUE(prompts.errors().first().contains(QString::number(MemoFileMaxBytes))) << prompts.errors().first().toStdString();
}
