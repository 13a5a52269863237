/*
 * Exercises the table, extended service, totalizer and status list pages on an emulated register.
 * Most tests set spin boxes and edits, click a button, then check the memo and read the stored
 * value back with the driver's ReadTableInt. That checks both what the page shows and what reached
 * the register's tables. The last test uses zero-delay single-shot timers to press a stop or
 * interrupt button. Such a timer can only fire if the long listing lets events through while it
 * runs, and the listing must then end with the interruption line.
 */
#include "pages/service/fmuCashTotalizer.h"
#include "pages/service/fmuExtendedService.h"
#include "pages/service/fmuFullStatus.h"
#include "pages/service/fmuTable.h"
#include "pages/service/fmuTotalizers.h"
#include "pages/service/fmuWorkTotalizer.h"

#include "driver/untDriver.h"
#include "tests/support/NamedControls.h"
#include "tests/support/PageFixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

class ServiceSettingsPages : public DriverPageTest
{
protected:
    ServiceSettingsPages()
        : DriverPageTest(TestRegister::Emulated)
    {
    }
    static QStringList memoLines(const QWidget &page) { return memoText(page).split(QLatin1Char('\n')); }
    static QString memoText(const QWidget &page) { return Named<QPlainTextEdit>(page, "Memo").toPlainText(); }
    // Sets the value directly, without keystrokes.
    static void setNumber(const QWidget &page, const char *name, int value) { Named<QSpinBox>(page, name).setValue(value); }
    static QLineEdit &edit(const QWidget &page, const char *name) { return Named<QLineEdit>(page, name); }
};

TEST_F(ServiceSettingsPages, TableEditIsWrittenAndReadBack)
{
    TfmTable page;
    // Table 2, row 3, field 2 is a string field of size 21.
    setNumber(page, "seTableNumber", 2);
    setNumber(page, "seRowNumber", 3);
    setNumber(page, "seFieldNumber", 2);
    edit(page, "edtValue").setText(QStringLiteral("Старший"));
    Click(page, "btnWriteTable");
    EXPECT_EQ(memoLines(page).constFirst(), QStringLiteral("Структура поля:"));

    edit(page, "edtValue").clear();
    Click(page, "btnReadTable");
    EXPECT_EQ(edit(page, "edtValue").text(), QStringLiteral("Старший"));
    EXPECT_EQ(memoLines(page),
              (QStringList{QStringLiteral("Название поля: Имя"), QStringLiteral("Тип поля: строка"), QStringLiteral("Размер поля: 21")}));

    // A number field: the text is converted, the value shown unsigned with its limits.
    setNumber(page, "seTableNumber", 10);
    setNumber(page, "seRowNumber", 1);
    setNumber(page, "seFieldNumber", 10);
    edit(page, "edtValue").setText(QStringLiteral("7"));
    Click(page, "btnWriteTable");
    edit(page, "edtValue").clear();
    Click(page, "btnReadTable");
    EXPECT_EQ(edit(page, "edtValue").text(), QStringLiteral("7"));
    EXPECT_EQ(memoLines(page).constLast(), QStringLiteral("Макс. значение: 255"));
    // Reading 7 straight from the emulated table shows that the page wrote the value, not only
    // displayed it.
    EXPECT_EQ(Driver().ReadTableInt(10, 1, 10), 7);

    // A refused write leaves the memo empty and the edit as typed.
    edit(page, "edtValue").setText(QStringLiteral("999"));
    Click(page, "btnWriteTable");
    EXPECT_TRUE(memoText(page).isEmpty());
    EXPECT_EQ(edit(page, "edtValue").text(), QStringLiteral("999"));
    // The stored value stays 7, because 999 is above the field's maximum of 255 and the write is
    // refused.
    EXPECT_EQ(Driver().ReadTableInt(10, 1, 10), 7);
}

TEST_F(ServiceSettingsPages, TableStructureAndInitialisation)
{
    TfmTable page;
    setNumber(page, "seTableNumber", 2);
    Click(page, "btnGetTableStruct");
    // The expected line keeps the page's doubled ": :" exactly; table 2 has 30 rows.
    EXPECT_EQ(memoLines(page)[1], QStringLiteral("Количество рядов: : 30"));

    // Field 10.1.10 is set to 2 first; declining the question keeps 2, and accepting initialises
    // the table and sets the field to 30.
    Driver().WriteTableInt(10, 1, 10, 2);
    prompts.answerQuestion(false);
    Click(page, "btnInitTable");
    EXPECT_EQ(Driver().ReadTableInt(10, 1, 10), 2);
    prompts.answerQuestion(true);
    Click(page, "btnInitTable");
    EXPECT_EQ(Driver().ReadTableInt(10, 1, 10), 30);
}

TEST_F(ServiceSettingsPages, TablesFileIsChosenInASaveDialogThatAddsTheCsvSuffix)
{
    TfmTable page;
    edit(page, "edtFileName").setText(QStringLiteral("old.csv"));
    // An empty file answer stands for a cancelled dialog.
    prompts.answerFile({});
    Click(page, "btnOpenFile");
    EXPECT_EQ(edit(page, "edtFileName").text(), QStringLiteral("old.csv")) << "a cancelled dialog keeps the name";
    prompts.answerFile(QStringLiteral("/tmp/tables.csv"));
    Click(page, "btnOpenFile");
    EXPECT_EQ(edit(page, "edtFileName").text(), QStringLiteral("/tmp/tables.csv"));
    // The last prompt shown is the file dialog the second click opened.
    const TPrompt &dialog = prompts.shown().constLast();
    EXPECT_EQ(dialog.kind, TPromptKind::SaveFile);
    EXPECT_EQ(dialog.filter, QStringLiteral("CSV (*.csv);;ALL (*.*)"));
    EXPECT_EQ(dialog.defaultSuffix, QStringLiteral("csv"));
}

TEST_F(ServiceSettingsPages, ExtendedServiceWritesSettingsAndReadsAnswers)
{
    TfmExtendedService page;
    // Index 2 of the combo ends up in table 10, row 1, field 15.
    Named<QComboBox>(page, "cbLogSettings").setCurrentIndex(2);
    Click(page, "btnLogSettings");
    EXPECT_EQ(Driver().ReadTableInt(10, 1, 15), 2);
    Click(page, "btnFNTimeout2");
    EXPECT_EQ(Driver().ReadTableInt(10, 1, 10), 2);
    // One button writes two fields in different tables: 8.1.24 becomes 5 and 17.1.18 becomes 0.
    Click(page, "btnClassicForm");
    EXPECT_EQ(Driver().ReadTableInt(8, 1, 24), 5);
    EXPECT_EQ(Driver().ReadTableInt(17, 1, 18), 0);

    Click(page, "btnFwVersion");
    EXPECT_EQ(edit(page, "edtFwVersion").text(), QStringLiteral("1.0.0"));
    Click(page, "btn100MbitOn");
    EXPECT_EQ(Driver().get_ResultCode(), 0);
    Click(page, "btnOSUSupport");
    EXPECT_FALSE(edit(page, "edtOSUSupport").text().isEmpty());
    // A failure prints every error prompt's text.
    EXPECT_TRUE(prompts.errors().isEmpty()) << prompts.errors().join(QLatin1Char('\n')).toStdString();
}

TEST_F(ServiceSettingsPages, OneRegisterByNumber)
{
    TfmTotalizers page;
    Driver().put_PointPosition(true);
    setNumber(page, "seRegisterNumber", 98);
    Click(page, "btnGetCashReg");
    EXPECT_EQ(edit(page, "edtRegName").text(), QStringLiteral("Наличность в кассе"));
    EXPECT_FALSE(edit(page, "edtRegContent").text().isEmpty());
    // For number 300 the operation register query leaves both fields empty.
    setNumber(page, "seRegisterNumber", 300);
    Click(page, "btnGetOperationReg");
    EXPECT_TRUE(edit(page, "edtRegName").text().isEmpty());
    EXPECT_TRUE(edit(page, "edtRegContent").text().isEmpty());
    // Number 4228 goes through the extended cash register query, which finds a name.
    setNumber(page, "seRegisterNumber", 4228);
    Click(page, "btnGetCashRegEx");
    EXPECT_FALSE(edit(page, "edtRegName").text().isEmpty());
}

TEST_F(ServiceSettingsPages, ListPagesStopOnInterrupt)
{
    TfmCashTotalizer cash;
    auto &stop = Named<QPushButton>(cash, "btnStop");
    EXPECT_FALSE(stop.isEnabled());
    // The Stop click can only run once btnReadAll's loop processes events, and then the loop ends
    // with the interruption line.
    QTimer::singleShot(0, &stop, [&] { stop.click(); });
    Click(cash, "btnReadAll");
    EXPECT_EQ(memoLines(cash).constLast(), QStringLiteral("<Прервано пользователем>"));
    // After the interruption Stop is disabled again and Read All enabled.
    EXPECT_FALSE(stop.isEnabled());
    EXPECT_TRUE(Named(cash, "btnReadAll").isEnabled());

    TfmWorkTotalizer work;
    Click(work, "btnReadAll");
    // Without an interrupt the work totalizer list runs to its end: 3 heading lines plus 256
    // entries, with the cursor left at the start.
    EXPECT_EQ(memoLines(work).size(), 3 + 256);
    EXPECT_EQ(Named<QPlainTextEdit>(work, "Memo").textCursor().position(), 0);

    TfmFullStatus full;
    auto &interrupt = Named<QPushButton>(full, "btnInterrupt");
    QTimer::singleShot(0, &interrupt, [&] { interrupt.click(); });
    Click(full, "btnFullEcrStatus");
    EXPECT_EQ(memoLines(full).constLast(), QStringLiteral("<Прервано пользователем>"));
    // Unlike Stop on the cash page, Interrupt stays enabled after the run.
    EXPECT_TRUE(interrupt.isEnabled());
}

} // namespace
