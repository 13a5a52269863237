/*
 * Tests the two tax officer pages on the emulated register. The legacy fixture switches the device
 * to the legacy profile, which has a fiscal memory and the tax-password lock. It saves the
 * operator password the driver starts with, so its helpers can fiscalize through the page, ring up
 * sales and purchases, and close shifts before the tax officer steps run. Checks read the printed
 * receipt lines and the questions the page asks, including ConfirmNIQuestion before a tax password
 * the register has not yet accepted. The second fixture keeps the current profile and checks that
 * fiscalization there is sent at once.
 */
#include "driver/emulator/ResultCodes.h"
#include "driver/untDriver.h"
#include "pages/service/fmuTaxOfficer.h"
#include "pages/service/fmuTaxOfficer2.h"
#include "tests/support/NamedControls.h"
#include "tests/support/PageFixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSpinBox>

#include <gtest/gtest.h>

namespace {

// %1 is filled with the password about to be sent; tests compare the whole text, CRLF line ends
// included.
const QString ConfirmNIQuestion = QStringLiteral("Будет введен пароль налогового инспектора (%1)\r\n"
                                                 "В случае ошибки принтер будет заблокирован до ввода правильного пароля.\r\n"
                                                 "Продолжить?");

class TaxOfficerOnLegacyRegister : public DriverPageTest
{
protected:
    TaxOfficerOnLegacyRegister()
        : DriverPageTest(TestRegister::Emulated)
    {
        // The operator password is saved because fiscalize and the tax steps overwrite the
        // driver's Password, and sell and closeShift need it back.
        device->setProfile(ModelProfile::legacy());
        FOperatorPassword = Driver().get_Password();
    }

    // The receipt tape's text lines (the legacy register copies them to its journal as well).
    QStringList receiptLines() const { return tape().filter(QRegularExpression(QStringLiteral("^\\[1\\] "))); }
    // True when some receipt line starts with "[1] " plus start and ends with end; an empty end
    // matches any ending.
    bool printed(const QString &start, const QString &end = {}) const
    {
        const QStringList lines = receiptLines();
        return std::any_of(lines.begin(), lines.end(), [&](const QString &line) {
            return line.startsWith(QStringLiteral("[1] ") + start) && line.endsWith(end);
        });
    }

    // Fiscalizes through the page under the factory tax password, setting the new one.
    void fiscalize(TfmTaxOfficer &page, int32_t newPassword)
    {
        Driver().put_Password(0);
        Named<QLineEdit>(page, "edtNewPasswordTI").setText(QString::number(newPassword));
        Named<QLineEdit>(page, "edtRNM").setText(QStringLiteral("1234567890"));
        Named<QLineEdit>(page, "edtINN").setText(QStringLiteral("7704211201"));
        // Accepts the page's question that fiscalization cannot be undone.
        prompts.answerQuestion(true);
        Click(page, "btnFiscalization");
    }

    // Sells or buys one item in department 1 at the given price, pays exactly that amount in Summ1
    // and closes the receipt, all under the operator password.
    void sell(int units, bool buy = false)
    {
        TDriver &d = Driver();
        d.put_Password(FOperatorPassword);
        d.put_Price(Currency::fromUnits(units));
        d.put_Quantity(1.0);
        d.put_Department(1);
        ASSERT_EQ(buy ? d.Buy() : d.Sale(), 0);
        d.put_Summ1(Currency::fromUnits(units));
        ASSERT_EQ(d.CloseCheck(), 0);
    }
    void closeShift()
    {
        Driver().put_Password(FOperatorPassword);
        ASSERT_EQ(Driver().PrintReportWithCleaning(), 0);
    }

    int32_t FOperatorPassword = 0;
};

TEST_F(TaxOfficerOnLegacyRegister, FiscalizationThenAFullReportBySessionsIsPrintedFromTheStoredShifts)
{
    TfmTaxOfficer page;
    // Sets 5 as the new tax password.
    fiscalize(page, 5);
    // The register has the tax-password lock: the fiscalization is confirmed; the password was the accepted one.
    EXPECT_EQ(prompts.questions(), QStringList{QStringLiteral("Фискализацию аппарата нельзя отменить.\r\nВы хотите продолжить?")});
    EXPECT_EQ(Driver().get_ResultCode(), 0);
    EXPECT_EQ(Named<QSpinBox>(page, "seRegistrationNumber").value(), 1);
    // The legacy register starts with 16 fiscalizations left, so one fiscalization leaves 15; the
    // session number is 0 because no shift has been closed.
    EXPECT_EQ(Named<QLineEdit>(page, "edtFreeRegistration").text(), QStringLiteral("15"));
    EXPECT_EQ(Named<QLineEdit>(page, "edtSessionNumber").text(), QStringLiteral("0"));
    EXPECT_FALSE(Named<QLineEdit>(page, "edtDate").text().isEmpty());
    EXPECT_TRUE(printed(QStringLiteral("ФИСКАЛИЗАЦИЯ")));
    EXPECT_TRUE(printed(QStringLiteral("РНМ"), QStringLiteral("1234567890")));

    // Shift 1 holds a sale of 100; shift 2 holds sales of 50 and 20 and a purchase of 30.
    sell(100);
    closeShift();
    sell(50);
    sell(20);
    sell(30, true);
    closeShift();

    Driver().put_Password(5);
    prompts.answerQuestion(true);
    Named<QSpinBox>(page, "seFirstSessionNumber").setValue(1);
    Named<QSpinBox>(page, "seLastSessionNumber").setValue(9);
    // Index 1 is the report type that prints as the full fiscal report.
    Named<QComboBox>(page, "cbReportType").setCurrentIndex(1);
    Click(page, "btnFiscalReportforSessionRange");
    EXPECT_EQ(prompts.questions().last(), ConfirmNIQuestion.arg(5)) << "the register last accepted another password";
    ASSERT_EQ(Driver().get_ResultCode(), 0);
    // The range read back is the one the fiscal memory holds.
    EXPECT_EQ(Named<QSpinBox>(page, "seLastSessionNumber").value(), 2);
    EXPECT_TRUE(printed(QStringLiteral("ПОЛНЫЙ ФИСКАЛЬНЫЙ ОТЧЕТ")));
    EXPECT_TRUE(printed(QStringLiteral("СМЕНЫ"), QStringLiteral("1-2")));
    EXPECT_TRUE(printed(QStringLiteral("СМЕНА 2")));
    // 170.00 is 100 + 50 + 20 over both shifts, and 30.00 is the one purchase.
    EXPECT_TRUE(printed(QStringLiteral("ПРИХОД"), QStringLiteral("170.00")));
    EXPECT_TRUE(printed(QStringLiteral("РАСХОД"), QStringLiteral("30.00")));

    // The password is now the accepted one: no question, and the fiscalization reads back.
    const qsizetype asked = prompts.questions().size();
    Click(page, "btnGetFiscalizationParameters");
    EXPECT_EQ(prompts.questions().size(), asked);
    EXPECT_EQ(Named<QLineEdit>(page, "edtNewPasswordTI").text(), QStringLiteral("5"));
    EXPECT_EQ(Named<QLineEdit>(page, "edtINN").text(), QStringLiteral("7704211201"));

    // The fiscal memory is the register's: a restart keeps it.
    TDriver restarted(emulator.createRegister());
    restarted.put_Password(5);
    ASSERT_EQ(restarted.GetRangeDatesAndSessions(), 0);
    EXPECT_EQ(restarted.get_FirstSessionNumber(), 1);
    EXPECT_EQ(restarted.get_LastSessionNumber(), 2);
}

TEST_F(TaxOfficerOnLegacyRegister, AWrongTaxPasswordIsRefusedAndARefusedQuestionSendsNothing)
{
    TfmTaxOfficer page;
    fiscalize(page, 5);
    const QStringList before = tape();

    // 7 is not the tax password set at fiscalization, which is 5.
    Driver().put_Password(7);
    prompts.answerQuestion(false);
    Click(page, "btnOperationalTaxReport");
    EXPECT_EQ(Driver().get_ResultCode(), 0) << "nothing was sent";
    prompts.answerQuestion(true);
    Click(page, "btnOperationalTaxReport");
    EXPECT_EQ(Driver().get_ResultCode(), ResultCodes::WrongPassword);
    // The refused password printed nothing: the tape matches the snapshot taken before.
    EXPECT_EQ(tape(), before);

    Driver().put_Password(5);
    prompts.answerQuestion(true);
    Click(page, "btnOperationalTaxReport");
    EXPECT_EQ(Driver().get_ResultCode(), 0);
    EXPECT_TRUE(printed(QStringLiteral("ОПЕРАТИВНЫЙ ОТЧЕТ НИ")));
}

TEST_F(TaxOfficerOnLegacyRegister, ShortEklzReportGivesTheTotalsAndAFailureClearsTheSevenFields)
{
    TfmTaxOfficer fiscalization;
    fiscalize(fiscalization, 0); // the password stays the accepted one: no question on either page
    // One shift holding a sale of 100 and a purchase of 40, which the short report returns as
    // Summ1 and Summ2.
    sell(100);
    sell(40, true);
    closeShift();

    TfmTaxOfficer2 page;
    Named<QSpinBox>(page, "seFirstSessionNumber").setValue(1);
    Named<QSpinBox>(page, "seLastSessionNumber").setValue(1);
    Driver().put_Password(0);
    Click(page, "btnGetShortReportInSessionRange");
    ASSERT_EQ(Driver().get_ResultCode(), 0);
    EXPECT_EQ(prompts.questions().size(), 1) << "only the fiscalization's own question";
    // Compared through AmountToStr so the check follows the driver's amount format.
    EXPECT_EQ(Named<QLineEdit>(page, "edtSumm1").text(), Driver().AmountToStr(Currency::fromUnits(100)));
    EXPECT_EQ(Named<QLineEdit>(page, "edtSumm2").text(), Driver().AmountToStr(Currency::fromUnits(40)));
    Click(page, "btnReadEKLZActivizationParams");
    ASSERT_EQ(Driver().get_ResultCode(), 0);
    EXPECT_EQ(Named<QLineEdit>(page, "edtEKLZNumber").text().size(), 10);

    // Sessions 5 and 6 were never closed, so the report fails and the page clears each of the
    // seven result fields.
    Named<QSpinBox>(page, "seFirstSessionNumber").setValue(5);
    Named<QSpinBox>(page, "seLastSessionNumber").setValue(6);
    Click(page, "btnGetShortReportInSessionRange");
    EXPECT_NE(Driver().get_ResultCode(), 0);
    for (const char *name : {"edtSumm1", "edtSumm2", "edtSumm3", "edtSumm4", "edtSessionNumber", "edtECRDate", "edtEKLZNumber"})
        EXPECT_TRUE(Named<QLineEdit>(page, name).text().isEmpty()) << name;
}

TEST_F(TaxOfficerOnLegacyRegister, TheSecondPageAlwaysAsksForAPasswordTheRegisterHasNotAccepted)
{
    TfmTaxOfficer2 page;
    // The register has never accepted 3, so the page asks and puts 3 into the question text;
    // declining sends nothing.
    Driver().put_Password(3);
    prompts.answerQuestion(false);
    Click(page, "btnReadEKLZActivizationParams");
    EXPECT_EQ(prompts.questions(), QStringList{ConfirmNIQuestion.arg(3)});
}

class TaxOfficerOnCurrentRegister : public DriverPageTest
{
protected:
    TaxOfficerOnCurrentRegister()
        : DriverPageTest(TestRegister::Emulated)
    {
    }
};

TEST_F(TaxOfficerOnCurrentRegister, WithoutTheTaxPasswordLockFiscalizationAsksNothingAndSendsAtOnce)
{
    TfmTaxOfficer page;
    // On a register with the tax-password lock the page would ask about 17; here it asks nothing.
    Driver().put_Password(17);
    Click(page, "btnFiscalization");
    EXPECT_TRUE(prompts.questions().isEmpty());
    // Sent: a register with a fiscal storage has no fiscal memory to fiscalize.
    EXPECT_EQ(Driver().get_ResultCode(), ResultCodes::NotSupported);
    // The refused fiscalization leaves the free registration count empty.
    EXPECT_TRUE(Named<QLineEdit>(page, "edtFreeRegistration").text().isEmpty());
}

} // namespace
