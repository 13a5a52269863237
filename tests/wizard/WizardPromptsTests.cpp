/*
 * Tests how the wizard's errors, messages, questions and save dialogs reach the fixture's prompt
 * script, and how a chosen save path gets its ".txt" suffix. Two further tests check the INN page:
 * a registration number that does not fit the register is asked about, and the INN read back from
 * the register is shown. Answers are scripted with answerQuestion or answerFile before the call
 * that asks. The log of shown prompts is checked afterwards.
 */
#include "tests/support/WizardFixture.h"

#include "tests/support/NamedControls.h"

#include "core/wizard/InputChecks.h"
#include "core/wizard/PageClasses.h"
#include "core/wizard/untController.h"
#include "core/wizard/untDriver.h"
#include "driver/Exceptions.h"
#include "driver/TavrixLib_TLB.h"
#include "wizard/frame/TextFileDialogs.h"
#include "wizard/frame/WizardErrors.h"
#include "wizard/pages/fmuINN.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace {

using WizardPrompts = WizardPageTest;

// Every way the wizard talks to the user ends in the fixture's one prompt log and answer script.
TEST_F(WizardPrompts, ErrorsMessagesQuestionsAndFileDialogsReachTheScript)
{
    // The answers are queued before the calls that use them: the question is declined and the save
    // dialog returns this path.
    prompts.answerQuestion(false);
    prompts.answerFile(QStringLiteral("/tmp/report.txt"));

    // RunGuarded catches the thrown Exception and shows its message as an error, so "Нет связи"
    // appears among the errors.
    wizard::RunGuarded(nullptr, [] { throw Exception(QStringLiteral("Нет связи")); });
    wizard::ShowInfo(nullptr, QStringLiteral("Готово"));
    EXPECT_FALSE(PromptQuestion(nullptr, wizard::WarningQuestion(QStringLiteral("Внимание!"), QStringLiteral("Продолжить?"), true)));
    EXPECT_EQ(wizard::ChooseTextFileToSave(nullptr, QStringLiteral("report.txt")), QStringLiteral("/tmp/report.txt"));

    EXPECT_EQ(prompts.errors(), QStringList({"Нет связи"}));
    EXPECT_EQ(prompts.informations(), QStringList({"Готово"}));
    EXPECT_EQ(prompts.questions(), QStringList({"Продолжить?"}));
    // Four prompts in the order of the calls: error, information, question, save dialog. The
    // question offers OK and Cancel.
    ASSERT_EQ(prompts.shown().size(), 4);
    EXPECT_TRUE(prompts.shown().at(2).okCancel);
    EXPECT_EQ(prompts.shown().at(3).kind, TPromptKind::SaveFile);
    // The save dialog's text is the suggested file name.
    EXPECT_EQ(prompts.shown().at(3).text, QStringLiteral("report.txt"));
}

// A saved text file gets the ".txt" suffix when the user typed none; a cancel stays a cancel.
TEST_F(WizardPrompts, SavedTextFilesGetTheirSuffixWhenNoneWasTyped)
{
    const struct {
        const char *answered;
        const char *chosen;
    } cases[] = {{"/tmp/report", "/tmp/report.txt"},
                 {"/tmp/report.txt", "/tmp/report.txt"},
                 {"/tmp/report.csv", "/tmp/report.csv"},
                 {"/tmp/dir.d/report", "/tmp/dir.d/report.txt"},
                 {"", ""}};
    for (const auto &c : cases) {
        prompts.answerFile(QString::fromUtf8(c.answered));
        EXPECT_EQ(wizard::ChooseTextFileToSave(nullptr, QStringLiteral("report")), QString::fromUtf8(c.chosen))
            << c.answered;
    }
    EXPECT_EQ(prompts.shown().constLast().filter, QStringLiteral("*.txt (*.txt);;*.* (*)"));
}

// The INN page built from its table: a registration number that does not fit the register is asked about,
// and only OK goes on.
TEST_F(WizardPrompts, AnRNMThatDoesNotFitTheRegisterGoesOnOnlyWhenConfirmed)
{
    // The INN page needs a driver to read from and check against.
    wizard::CreateDriver();
    wizard::Controller().RegParams.FirstTime = true;
    wizard::TfmINN page;
    page.FormShow();
    Named<QLineEdit>(page, "edtINN").setText(QLatin1String(TestINN));
    Named<QLineEdit>(page, "edtRNM").setText(QStringLiteral("0000000001000000"));

    prompts.answerQuestion(false);
    // Declining makes Next throw EAbort and set no next page.
    EXPECT_THROW(page.Next(), EAbort);
    EXPECT_TRUE(wizard::Controller().NextPageClass.isEmpty());

    prompts.answerQuestion(true);
    page.Next();
    EXPECT_EQ(wizard::Controller().RegParams.RNM, QStringLiteral("0000000001000000"));
    EXPECT_EQ(wizard::Controller().NextPageClass, wizard::PageClasses::WorkMode);
    // Two questions, one for each Next.
    EXPECT_EQ(prompts.questions().size(), 2);
}

// The INN read back from the register is shown whole, whatever length typing is held to.
TEST_F(WizardPrompts, TheRegisteredINNIsShownWhole)
{
    wizard::CreateDriver();
    TZelfa &driver = wizard::Driver();
    const QString soleProprietorINN = QStringLiteral("500100732259");
    // Writes a twelve-digit INN into the register table cell the page reads, so the page must show
    // it back.
    driver.put_TableNumber(18);
    driver.put_RowNumber(1);
    driver.put_FieldNumber(2);
    driver.put_ValueOfFieldString(soleProprietorINN);
    ASSERT_EQ(driver.WriteTable(), 0) << driver.get_ResultCodeDescription().toStdString();

    wizard::TController &controller = wizard::Controller();
    controller.Yur = true;
    controller.RegParams.FirstTime = false;
    controller.RegParams.NewFN = false;
    wizard::TfmINN page;
    page.FormShow();
    auto &inn = Named<QLineEdit>(page, "edtINN");
    EXPECT_EQ(inn.text(), soleProprietorINN);
    // Outside a first registration the field is disabled.
    EXPECT_FALSE(inn.isEnabled());

    // With a first registration the field becomes editable. Because Yur is set, typing twelve
    // digits keeps only ten.
    controller.RegParams.FirstTime = true;
    page.FormShow();
    inn.setFocus();
    for (const QChar digit : QStringLiteral("123456789012")) {
        // Turns each digit into the matching Qt key code, for example '3' into Qt::Key_3.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_0 + digit.digitValue(), Qt::NoModifier, QString(digit));
        QApplication::sendEvent(&inn, &press);
    }
    EXPECT_EQ(inn.text(), QStringLiteral("1234567890")) << "a legal entity types ten digits";
}

} // namespace
