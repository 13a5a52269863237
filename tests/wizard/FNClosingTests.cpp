/*
 * Checks the pages that close the fiscal storage and print the settlements report, on a registered
 * emulated register. The before-close page checks the cashier and writes it into the register. The
 * closing page closes the archive when shown and reports the outcome. The report page prints, or
 * lets the driver's error escape as an Exception. Tests clear Controller().NextPageClass before
 * Next, so a value left from earlier cannot pass the check. Results are read from the emulator's
 * fiscal model, its tables and its printed tape.
 */
#include "core/wizard/FNClosing.h"

#include "core/wizard/PageClasses.h"
#include "core/wizard/untController.h"
#include "core/wizard/untDriver.h"
#include "driver/emulator/EmulatedRegister.h"
#include "driver/Exceptions.h"
#include "driver/TavrixLib_TLB.h"
#include "tests/support/NamedControls.h"
#include "tests/support/WizardFixture.h"
#include "wizard/pages/fmuBeforeCloseFN.h"
#include "wizard/pages/fmuCalculationStateReport.h"
#include "wizard/pages/fmuCloseFN.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace wizard;

namespace {

// The wizard's control on a registered emulated register; messages reach the fixture's prompts.
class FNClosing : public WizardPageTest
{
protected:
    // Each test starts on a register whose fiscal storage is already registered, so closing has
    // something to close.
    FNClosing()
    {
        CreateDriver();
        EXPECT_EQ(registerFiscalStorage(Driver()), 0);
    }

    // The text of every line printed on the emulator's tape, in order.
    QStringList tapeText() const
    {
        QStringList lines;
        for (const TapeEntry &entry : device->tapeEntries())
            lines << entry.text;
        return lines;
    }

};

} // namespace

TEST_F(FNClosing, TheCashierIsWrittenAndTheClosingCarriesIt)
{
    TfmBeforeCloseFN before;
    auto *cashier = &Named<QLineEdit>(before, "edtCashier");
    try {
        // With the cashier empty, Next throws and the page is kept.
        before.Next();
        ADD_FAILURE() << "an empty cashier is refused";
    } catch (const Exception &error) {
        EXPECT_EQ(error.message(), QStringLiteral("Введите имя и должность кассира"));
    }
    cashier->setText(QStringLiteral("Кассир Иванова"));
    Controller().NextPageClass = TParamPageClass();
    before.Next();
    EXPECT_EQ(Controller().NextPageClass, PageClasses::CloseFN);
    // Table 2, row 30, field 2 now holds the cashier; it is trimmed before comparing.
    EXPECT_EQ(DriverAccess(Driver()).ReadTableStr(2, 30, 2).trimmed(), QStringLiteral("Кассир Иванова"));

    TfmCloseFN closing;
    // FormShow closes the archive: the storage moves to post-fiscal mode, the closing report is
    // printed with the cashier, and the driver is disconnected.
    closing.FormShow();
    auto *status = &Named<QLabel>(closing, "lblStatus");
    EXPECT_EQ(status->text(), QStringLiteral("Архив ФН успешно закрыт "));
    EXPECT_EQ(device->model().fiscal.lifeState(), FiscalStorage::PostFiscalMode);
    EXPECT_TRUE(tapeText().contains(QStringLiteral("ОТЧЕТ О ЗАКРЫТИИ ФН")));
    EXPECT_TRUE(tapeText().join(QLatin1Char('\n')).contains(QStringLiteral("Кассир Иванова")));
    EXPECT_FALSE(Named<QPushButton>(closing, "btnSaveX5").isVisibleTo(&closing));
    EXPECT_FALSE(Driver().get_Connected()) << "the page ends with Disconnect";

    // Shown again: the register refuses, and the page says so in red; Next still goes on.
    closing.FormShow();
    EXPECT_TRUE(status->text().startsWith(QStringLiteral("Ошибка при закрытии архива ФН: 2, ")));
    EXPECT_TRUE(status->styleSheet().contains(QStringLiteral("red")));
    Controller().NextPageClass = TParamPageClass();
    closing.Next();
    EXPECT_EQ(Controller().NextPageClass, PageClasses::SelectWorkType);
}

// The edit takes 64 characters; the register's cashier field takes what its table description says.
TEST_F(FNClosing, ACashierLongerThanTheRegistersFieldIsRefusedBeforeTheWrite)
{
    TfmBeforeCloseFN before;
    const QString stored = DriverAccess(Driver()).ReadTableStr(2, 30, 2);
    // 26 characters fit the 64-character edit but not the 21 the register's table description
    // allows. Next throws before any write, so the table keeps its old value.
    Named<QLineEdit>(before, "edtCashier").setText(QString(26, QChar(u'К')));
    Controller().NextPageClass = TParamPageClass();
    try {
        before.Next();
        ADD_FAILURE() << "a 26-character cashier is refused";
    } catch (const Exception &error) {
        EXPECT_EQ(error.message(), QStringLiteral("Имя кассира длиннее 21 символов"));
    }
    EXPECT_EQ(Controller().NextPageClass, TParamPageClass()) << "the wizard stays on the page";
    EXPECT_EQ(DriverAccess(Driver()).ReadTableStr(2, 30, 2), stored);

    // Exactly 21 characters, the limit, are accepted and written.
    Named<QLineEdit>(before, "edtCashier").setText(QString(21, QChar(u'К')));
    before.Next();
    EXPECT_EQ(DriverAccess(Driver()).ReadTableStr(2, 30, 2).trimmed(), QString(21, QChar(u'К')));
}

TEST_F(FNClosing, BlanksCountAsACashier)
{
    TfmBeforeCloseFN before;
    // Blanks are not treated as empty, so Next accepts them.
    Named<QLineEdit>(before, "edtCashier").setText(QStringLiteral("   "));
    EXPECT_NO_THROW(before.Next());
}

TEST_F(FNClosing, InX5ModeTheClosingDocumentIsReadForTheChainsReport)
{
    Controller().X5Mode = true;
    TfmCloseFN closing;
    closing.FormShow();
    EXPECT_TRUE(Named<QPushButton>(closing, "btnSaveX5").isVisibleTo(&closing));
    EXPECT_TRUE(Named<QLineEdit>(closing, "edtX5FactoryCode").isVisibleTo(&closing));

    TZelfa &driver = Driver();
    // The last document in the emulator's archive is found through the driver. ReadX5CloseFNRec
    // then reads the chain's closing record from it, and CashierINN stays empty because none was
    // entered.
    const FiscalDocument last = *device->model().fiscal.find(device->database(), device->model().fiscal.lastDocumentNumber());
    driver.put_DocumentNumber(last.number);
    ASSERT_EQ(driver.FNFindDocument(), 0);
    const TX5CloseFNRec record = ReadX5CloseFNRec(driver);
    EXPECT_EQ(record.DocNumber, last.number);
    EXPECT_EQ(record.INN, QLatin1String(TestINN));
    EXPECT_EQ(record.RNM, validTestRNM());
    EXPECT_EQ(record.DateTime, emulator.clock);
    EXPECT_FALSE(record.FNSerial.isEmpty());
    EXPECT_TRUE(record.CashierINN.isEmpty());
}

TEST_F(FNClosing, TheSettlementsReportIsPrintedOrItsErrorKeepsThePage)
{
    TfmCalculationStateReport report;
    Controller().NextPageClass = TParamPageClass();
    report.Next();
    EXPECT_EQ(Controller().NextPageClass, PageClasses::SelectWorkType);
    EXPECT_EQ(prompts.informations(), QStringList{QStringLiteral("Отчет успешно распечатан")});
    EXPECT_TRUE(tapeText().contains(QStringLiteral("ОТЧЕТ О ТЕКУЩЕМ СОСТОЯНИИ РАСЧЕТОВ")));

    // Busy is not repeated here: the driver's error reaches the user and the wizard stays.
    const QStringList shownBefore = prompts.informations();
    // The next report call on the emulator returns 80. Next throws the driver's error text, no
    // success message is added, and the page is kept.
    device->scriptResults(ZelfaOperation::FNBuildCalculationStateReport, {80});
    try {
        report.Next();
        ADD_FAILURE() << "a failed report keeps the page";
    } catch (const Exception &error) {
        EXPECT_EQ(error.message(), QStringLiteral("Ошибка 80, Идет печать предыдущей команды"));
    }
    EXPECT_EQ(prompts.informations(), shownBefore);
}
