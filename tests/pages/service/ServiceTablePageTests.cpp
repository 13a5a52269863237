#include "pages/service/fmuCashTotalizer.h"
#include "pages/service/fmuExtendedService.h"
#include "pages/service/fmuFullStatus.h"
#include "pages/service/fmuTable.h"
#include "pages/service/fmuTotalizers.h"
#include "pages/service/fmuWorkTotalizer.h"

#include "driver/ZelfaFactory.h"
#include "driver/untDriver.h"
#include "shell/Guarded.h"
#include "tests/support/TestEnvironment.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

class ServiceSettingsPages : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FreeDriver();
        ZelfaFactory::setBuiltInControlMaker([this] { return fixture.createRegister(); });
        SetErrorPresenter([this](QWidget *, const QString &message) { messages.append(message); });
    }
    void TearDown() override
    {
        SetErrorPresenter(nullptr);
        FreeDriver();
        ZelfaFactory::setBuiltInControlMaker({});
    }
    static QStringList memoLines(const QPlainTextEdit *memo) { return memo->toPlainText().split(QLatin1Char('\n')); }

    EmulatorFixture fixture;
    QStringList messages;
};

TEST_F(ServiceSettingsPages, TableEditIsWrittenAndReadBack)
{
    TfmTable page;
    page.seTableNumber->setValue(2);
    page.seRowNumber->setValue(3);
    page.seFieldNumber->setValue(2);
    page.edtValue->setText(QStringLiteral("Старший"));
    page.btnWriteTable->click();
    EXPECT_EQ(memoLines(page.Memo).constFirst(), QStringLiteral("Структура поля:"));

    page.edtValue->clear();
    page.btnReadTable->click();
    EXPECT_EQ(page.edtValue->text(), QStringLiteral("Старший"));
    EXPECT_EQ(memoLines(page.Memo),
              (QStringList{QStringLiteral("Название поля: Имя"), QStringLiteral("Тип поля: строка"), QStringLiteral("Размер поля: 21")}));

    // A number field: the text is converted, the value shown unsigned with its limits.
    page.seTableNumber->setValue(10);
    page.seRowNumber->setValue(1);
    page.seFieldNumber->setValue(10);
    page.edtValue->setText(QStringLiteral("7"));
    page.btnWriteTable->click();
    page.edtValue->clear();
    page.btnReadTable->click();
    EXPECT_EQ(page.edtValue->text(), QStringLiteral("7"));
    EXPECT_EQ(memoLines(page.Memo).constLast(), QStringLiteral("Макс. значение: 255"));
    EXPECT_EQ(Driver().ReadTableInt(10, 1, 10), 7);

    // A refused write leaves the memo empty and the edit as typed.
    page.edtValue->setText(QStringLiteral("999"));
    page.btnWriteTable->click();
    EXPECT_TRUE(page.Memo->toPlainText().isEmpty());
    EXPECT_EQ(page.edtValue->text(), QStringLiteral("999"));
    EXPECT_EQ(Driver().ReadTableInt(10, 1, 10), 7);
}

TEST_F(ServiceSettingsPages, TableStructureAndInitialisation)
{
    TfmTable page;
    page.seTableNumber->setValue(2);
    page.btnGetTableStruct->click();
    EXPECT_EQ(memoLines(page.Memo)[1], QStringLiteral("Количество рядов: : 30"));

    Driver().WriteTableInt(10, 1, 10, 2);
    page.confirmInit = [](QWidget *) { return false; };
    page.btnInitTable->click();
    EXPECT_EQ(Driver().ReadTableInt(10, 1, 10), 2);
    page.confirmInit = [](QWidget *) { return true; };
    page.btnInitTable->click();
    EXPECT_EQ(Driver().ReadTableInt(10, 1, 10), 30);
}

TEST_F(ServiceSettingsPages, ExtendedServiceWritesSettingsAndReadsAnswers)
{
    TfmExtendedService page;
    page.cbLogSettings->setCurrentIndex(2);
    page.button(QStringLiteral("btnLogSettings"))->click();
    EXPECT_EQ(Driver().ReadTableInt(10, 1, 15), 2);
    page.button(QStringLiteral("btnFNTimeout2"))->click();
    EXPECT_EQ(Driver().ReadTableInt(10, 1, 10), 2);
    page.button(QStringLiteral("btnClassicForm"))->click();
    EXPECT_EQ(Driver().ReadTableInt(8, 1, 24), 5);
    EXPECT_EQ(Driver().ReadTableInt(17, 1, 18), 0);

    page.button(QStringLiteral("btnFwVersion"))->click();
    EXPECT_EQ(page.edtFwVersion->text(), QStringLiteral("1.0.0"));
    page.button(QStringLiteral("btn100MbitOn"))->click();
    EXPECT_EQ(Driver().get_ResultCode(), 0);
    page.button(QStringLiteral("btnOSUSupport"))->click();
    EXPECT_FALSE(page.edtOSUSupport->text().isEmpty());
    EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('\n')).toStdString();
}

TEST_F(ServiceSettingsPages, OneRegisterByNumber)
{
    TfmTotalizers page;
    Driver().put_PointPosition(true);
    page.seRegisterNumber->setValue(98);
    page.btnGetCashReg->click();
    EXPECT_EQ(page.edtRegName->text(), QStringLiteral("Наличность в кассе"));
    EXPECT_FALSE(page.edtRegContent->text().isEmpty());
    page.seRegisterNumber->setValue(300);
    page.btnGetOperationReg->click();
    EXPECT_TRUE(page.edtRegName->text().isEmpty());
    EXPECT_TRUE(page.edtRegContent->text().isEmpty());
    page.seRegisterNumber->setValue(4228);
    page.btnGetCashRegEx->click();
    EXPECT_FALSE(page.edtRegName->text().isEmpty());
}

TEST_F(ServiceSettingsPages, ListPagesStopOnInterrupt)
{
    TfmCashTotalizer cash;
    EXPECT_FALSE(cash.btnStop->isEnabled());
    QTimer::singleShot(0, cash.btnStop, [&] { cash.btnStop->click(); });
    cash.btnReadAll->click();
    EXPECT_EQ(memoLines(cash.Memo).constLast(), QStringLiteral("<Прервано пользователем>"));
    EXPECT_FALSE(cash.btnStop->isEnabled());
    EXPECT_TRUE(cash.btnReadAll->isEnabled());

    TfmWorkTotalizer work;
    work.btnReadAll->click();
    EXPECT_EQ(memoLines(work.Memo).size(), 3 + 8);
    EXPECT_EQ(work.Memo->textCursor().position(), 0);

    TfmFullStatus full;
    QTimer::singleShot(0, full.btnInterrupt, [&] { full.btnInterrupt->click(); });
    full.btnFullEcrStatus->click();
    EXPECT_EQ(memoLines(full.Memo).constLast(), QStringLiteral("<Прервано пользователем>"));
    EXPECT_TRUE(full.btnInterrupt->isEnabled());
}

} // namespace
