#include "core/receipts/PrintTextLogic.h"
#include "pages/receipts/fmuPrintAttribute.h"
#include "pages/receipts/fmuPrintBuffer.h"
#include "pages/receipts/fmuPrintHeader.h"
#include "pages/receipts/fmuPrintOperations.h"
#include "pages/receipts/fmuPrintTest.h"
#include "pages/receipts/fmuPrintText.h"

#include "driver/emulator/ModelProfile.h"
#include "driver/untDriver.h"
#include "driver/ZelfaFactory.h"
#include "shell/Guarded.h"
#include "tests/support/RecordingControl.h"
#include "tests/support/TestEnvironment.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>

#include <gtest/gtest.h>

namespace {

// Pages on an emulated register whose tape is read back line by line.
class PrintStory : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FreeDriver();
        ZelfaFactory::setBuiltInControlMaker([this] {
            device = fixture.createRegister();
            device->setProfile(*profile);
            return device;
        });
        SetErrorPresenter([this](QWidget *, const QString &message) { messages.append(message); });
    }
    void TearDown() override
    {
        SetErrorPresenter(nullptr);
        FreeDriver();
        ZelfaFactory::setBuiltInControlMaker({});
    }
    QStringList tape()
    {
        QStringList lines;
        for (const TapeEntry &entry : fixture.createRegister()->tapeEntries())
            lines.append(entry.display());
        return lines;
    }

    EmulatorFixture fixture;
    const ModelProfile *profile = &ModelProfile::current();
    std::shared_ptr<EmulatedRegister> device;
    QStringList messages;
};

TEST_F(PrintStory, TextPagePrintsInEachModeAndTheMemo)
{
    TfmPrintText page;
    page.edtStringForPrinting->setText(QStringLiteral("0123456789").repeated(5));
    page.btnPrintString->click();
    page.FModes->box(PrintMode::CarryStrings)->setChecked(true);
    page.btnPrintString->click();
    page.seFontType->setValue(2);
    page.btnPrintStringWithFont->click();
    page.memText->setPlainText(QStringLiteral("один\nдва"));
    EXPECT_EQ(page.lblLineCount->text(), QStringLiteral("2"));
    page.btnPrint->click();
    page.FModes->box(PrintMode::ReceiptRibbon)->setChecked(false);
    page.btnPrintString->click();

    const QString line50 = QStringLiteral("0123456789").repeated(5);
    EXPECT_EQ(tape(), (QStringList{QStringLiteral("[1] ") + line50.left(48), QStringLiteral("[1] ") + line50.left(48),
                                   QStringLiteral("[1] 89"), QStringLiteral("[2] ") + line50.left(24),
                                   QStringLiteral("[2] ") + line50.mid(24, 24), QStringLiteral("[2] 89"),
                                   QStringLiteral("[2] один"), QStringLiteral("[2] два")}));
    EXPECT_FALSE(page.btnStop->isEnabled());
    EXPECT_TRUE(page.btnPrint->isEnabled());
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(PrintStory, LegacyRegisterPrintsOnJournalAndSlip)
{
    profile = &ModelProfile::legacy();
    TfmPrintText page;
    page.edtStringForPrinting->setText(QStringLiteral("Три ленты"));
    page.btnPrintString->click();
    EXPECT_EQ(tape(), (QStringList{QStringLiteral("[1] Три ленты"), QStringLiteral("КЛ [1] Три ленты"), QStringLiteral("ПД [1] Три ленты")}));

    TfmPrintOperations operations;
    operations.cbOperationType->setCurrentIndex(0);
    operations.btnJournalOperation->click();
    EXPECT_EQ(tape().mid(3), (QStringList{QStringLiteral("[1] КОНТРОЛЬНАЯ ЛЕНТА"), QStringLiteral("[1] Три ленты")}));
}

TEST_F(PrintStory, DelayedLinesWaitInTheBufferUntilPrintingContinues)
{
    TfmPrintText text;
    text.FModes->box(PrintMode::DelayedPrint)->setChecked(true);
    text.edtStringForPrinting->setText(QStringLiteral("Отложено"));
    text.btnPrintString->click();
    EXPECT_TRUE(tape().isEmpty());

    TfmPrintBuffer buffer;
    buffer.btnReadLineCount->click();
    EXPECT_EQ(buffer.memOutput->toPlainText(),
              QStringLiteral("Количество строк в буфере печати : 1\nКоличество напечатаных строк : 0"));
    buffer.btnReadBuffer->click();
    EXPECT_EQ(buffer.memOutput->toPlainText(), QStringLiteral("000: Отложено"));
    EXPECT_FALSE(buffer.btnStop->isEnabled());

    TfmPrintOperations operations;
    operations.btnContinuePrint->click();
    EXPECT_EQ(tape(), QStringList{QStringLiteral("[1] Отложено")});
    buffer.btnClearPrintBuffer->click();
    buffer.btnReadBuffer->click();
    EXPECT_TRUE(buffer.memOutput->toPlainText().isEmpty());
}

TEST_F(PrintStory, HeaderPageTitlesClicheTrailerAndEnd)
{
    TfmPrintHeader page;
    page.seDocumentNumber->setValue(7);
    page.btnPrintDocumentTitle->click();
    EXPECT_EQ(page.edtOpenDocumentNumber->text(), QStringLiteral("1"));
    page.btnFinishDocument->click();
    const QStringList lines = tape();
    ASSERT_EQ(lines.size(), 7);
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("[1] Заголовок документа")));
    EXPECT_TRUE(lines[0].endsWith(QStringLiteral("№0007")));
    EXPECT_EQ(lines.mid(1), (QStringList{QStringLiteral("[1] СПАСИБО ЗА ПОКУПКУ!"), QStringLiteral("<подача 4>"), QStringLiteral("<отрезка>"),
                                         QStringLiteral("[1] ООО \"ЭМУЛЯТОР\""), QStringLiteral("[1] г. Москва, ул. Тестовая, 1"),
                                         QStringLiteral("[1] ДОБРО ПОЖАЛОВАТЬ!")}));

    page.seDocumentNumber->setValue(10000 - 1);
    Driver().put_Password(77);
    page.btnPrintDocumentTitle->click();
    EXPECT_TRUE(page.edtOpenDocumentNumber->text().isEmpty());
}

TEST_F(PrintStory, OperationsFeedCutAndTestRun)
{
    TfmPrintOperations page;
    page.seStringQuantity->setValue(3);
    page.btnFeedDocument->click();
    page.btnCutCheck->click();
    page.cbCutType->setCurrentIndex(1);
    page.btnCutCheck->click();
    page.sePeriod->setValue(0);
    page.btnTest->click();
    const QStringList lines = tape();
    EXPECT_EQ(lines.mid(0, 4), (QStringList{QStringLiteral("<подача 3>"), QStringLiteral("<отрезка>"), QStringLiteral("<неполная отрезка>"),
                                            QStringLiteral("[1] ТЕСТОВЫЙ ПРОГОН")}));
    EXPECT_EQ(lines.constLast(), QStringLiteral("[1] ТЕСТОВЫЙ ПРОГОН ЗАВЕРШЕН"));
    page.btnInterruptTest->click();
    EXPECT_NE(Driver().get_ResultCode(), 0);
}

TEST_F(PrintStory, FontsTestPrintsEveryFontAtItsWidth)
{
    TfmPrintTest page;
    page.btnPrintFonts->click();
    const QStringList lines = tape();
    ASSERT_EQ(lines.size(), 2 * ModelProfile::current().fonts.size());
    EXPECT_EQ(lines[0], QStringLiteral("[1] Шрифт 1"));
    EXPECT_EQ(lines[1], QStringLiteral("[1] ") + FontTestSample(48));
    // Font 7 has no fixed width: 40 characters.
    EXPECT_EQ(lines[13], QStringLiteral("[7] ") + FontTestSample(40));
}

TEST_F(PrintStory, SpeedTestPrintsNumberedLines)
{
    TfmPrintTest page;
    page.sePrintCount->setValue(3);
    page.btnPrintSpeed->click();
    EXPECT_EQ(tape(), (QStringList{QStringLiteral("[1] Строка  1"), QStringLiteral("[1] Строка  2"), QStringLiteral("[1] Строка  3")}));
    EXPECT_FALSE(page.btnSpeedStop->isEnabled());
}

TEST_F(PrintStory, LockTestCyclesOnTimersAndStops)
{
    TfmPrintTest page;
    page.btnLockStart->click();
    EXPECT_TRUE(page.lockTestRunning());
    EXPECT_FALSE(page.btnLockStart->isEnabled());
    // A close request while the test runs is refused and asks the test to stop.
    QWidget *window = page.window();
    EXPECT_FALSE(window->close());
    QElapsedTimer clock;
    clock.start();
    while (page.lockTestRunning() && clock.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_FALSE(page.lockTestRunning());
    EXPECT_TRUE(page.btnLockStart->isEnabled());
    EXPECT_FALSE(page.btnLockStop->isEnabled());
    EXPECT_EQ(page.lblCycles->text(), QStringLiteral("1"));
    EXPECT_EQ(page.lblErrors->text(), QStringLiteral("0"));

    const QStringList lines = tape();
    // The feed goes with the driver's current line count (none set here: refused), then the cut.
    ASSERT_EQ(lines.size(), 12);
    EXPECT_EQ(lines[0], QStringLiteral("[1] ") + QString(31, QLatin1Char('-')));
    EXPECT_EQ(lines[1], QStringLiteral("[1] ") + LockTestLine(1, QCoreApplication::applicationPid()));
    EXPECT_EQ(lines[10], QStringLiteral("[1] ") + LockTestLine(10, QCoreApplication::applicationPid()));
    EXPECT_EQ(lines[11], QStringLiteral("<неполная отрезка>"));
}

TEST_F(PrintStory, LockHeldByAnotherProgramIsRetriedWithoutAnError)
{
    auto other = fixture.createRegister();
    TZelfa otherProgram(other);
    ASSERT_EQ(otherProgram.LockPort(), 0);
    TfmPrintTest page;
    page.chbStopOnError->setChecked(true);
    page.btnLockStart->click();
    EXPECT_EQ(page.lblErrors->text(), QStringLiteral("0"));
    EXPECT_TRUE(page.lockTestRunning());
    page.btnLockStop->click();
    QElapsedTimer clock;
    clock.start();
    while (page.lockTestRunning() && clock.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_FALSE(page.lockTestRunning());
    EXPECT_TRUE(tape().isEmpty());
}

TEST(PrintAttributes, EveryNumberIsCalledEvenWhenAllFail)
{
    auto control = std::make_shared<RecordingControl>();
    FreeDriver();
    ZelfaFactory::setBuiltInControlMaker([control] { return control; });
    control->scriptResults(QStringLiteral("PrintAttribute"), QList<int32_t>(256, 51));
    TfmPrintAttribute page;
    page.btnPrintAttributes->click();
    EXPECT_EQ(control->putsAndCalls().count(QStringLiteral("call PrintAttribute")), 256);
    EXPECT_EQ(control->putsAndCalls().count(QStringLiteral("put AttributeValue= ")), 256);
    FreeDriver();
    ZelfaFactory::setBuiltInControlMaker({});
}

} // namespace
