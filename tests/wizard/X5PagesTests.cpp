/*
 * Tests the X5 cashier page and the registration summary and result pages against an emulated
 * register. The fixture creates the driver before each test, and nextError turns the Exception a
 * refused Next throws into its message, or an empty string when Next went through. The summary
 * test runs the pages in the wizard's order. The summary's Next registers with the controller's
 * parameters, and the result page then shows the registration report, prints it and saves it.
 */
#include "wizard/report/fmuFiscalizationBefore.h"
#include "wizard/report/fmuFiscalizationInfo.h"
#include "wizard/x5/fmuRegParamsX5.h"

#include "core/wizard/PageClasses.h"
#include "core/wizard/untController.h"
#include "core/wizard/untDriver.h"
#include "driver/Exceptions.h"
#include "driver/RNMUtils.h"
#include "tests/support/NamedControls.h"
#include "tests/support/WizardFixture.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace wizard;

namespace {

// The registration pages on an emulated register, with the controller's record reset for each test.
class RegistrationPages : public WizardPageTest
{
protected:
    // The driver is created before any page, so the pages built in the tests find it.
    RegistrationPages() { CreateDriver(); }

    template <class Widget>
    Widget *child(QWidget &page, const char *name)
    {
        return &Named<Widget>(page, name);
    }

    // Only Exception is caught. Any other exception leaves the test.
    QString nextError(TParamPage &page)
    {
        try {
            page.Next();
        } catch (const Exception &error) {
            return error.message();
        }
        return {};
    }
};

} // namespace

TEST_F(RegistrationPages, CashierPageChecksInputAndStoresIt)
{
    TfmRegParamsX5 page;
    const struct {
        const char *name;
        const char *position;
        const char *inn;
        const char *error;
    } cases[] = {{"", "Кассир", "", "Введите ФИО кассира!"},
                 {"Иванов", "", "", "Введите должность кассира!"},
                 {"Иванов", "Кассир", "500100732250", "Некорректный ИНН кассира!"},
                 {"Иванов", "Кассир", "12345", "Некорректный ИНН кассира!"}};
    for (const auto &c : cases) {
        child<QLineEdit>(page, "edtCashierName")->setText(QString::fromUtf8(c.name));
        child<QLineEdit>(page, "edtCashierPosition")->setText(QString::fromUtf8(c.position));
        child<QLineEdit>(page, "edtCashierINN")->setText(QString::fromUtf8(c.inn));
        EXPECT_EQ(nextError(page), QString::fromUtf8(c.error)) << c.inn;
        // A refused Next stores no cashier.
        EXPECT_TRUE(Controller().RegParams.Cashier.isEmpty()) << "nothing is stored";
    }

    // The name and position are still those of the last case, so only the INN now changes.
    child<QLineEdit>(page, "edtCashierINN")->setText(QStringLiteral("500100732259"));
    child<QComboBox>(page, "cbbFFD")->setCurrentIndex(2);
    // Combo index 2 is stored as FFD 2, and reason index 1 is stored as ReasonCode 3.
    child<QComboBox>(page, "cbbReasonCode")->setCurrentIndex(1);
    page.FormShow();
    EXPECT_FALSE(child<QComboBox>(page, "cbbReasonCode")->isHidden()) << "a re-registration asks for the reason";
    EXPECT_EQ(nextError(page), QString());
    const TRegParams &params = Controller().RegParams;
    // The stored cashier is the position, a space, then the name.
    EXPECT_EQ(params.Cashier, QStringLiteral("Кассир Иванов"));
    EXPECT_EQ(params.CashierINN, QStringLiteral("500100732259"));
    EXPECT_EQ(params.FFD, 2);
    EXPECT_EQ(params.ReasonCode, 3);
    EXPECT_EQ(params.TaxOfficeURL, QStringLiteral("www.nalog.gov.ru"));
    EXPECT_TRUE(Controller().NextPageClass == PageClasses::FiscalizationBefore);

    // With a new FN the reason combo is hidden and Next stores reason 1.
    Controller().RegParams.NewFN = true;
    page.FormShow();
    EXPECT_TRUE(child<QComboBox>(page, "cbbReasonCode")->isHidden());
    page.Next();
    EXPECT_EQ(Controller().RegParams.ReasonCode, 1) << "an FN replacement is reason 1";
}

TEST_F(RegistrationPages, SummaryRegistersAndResultShowsAndPrints)
{
    TRegParams &params = Controller().RegParams;
    params.FirstTime = true;
    params.FFD = 2;
    params.INN = QStringLiteral("7701234567");
    params.RNM = GenerateRNM(QStringLiteral("7"), params.INN, QStringLiteral("0000000000012345"));
    params.User = QStringLiteral("ООО Ромашка");
    params.Cashier = QStringLiteral("Кассир Иванов");
    params.Address = QStringLiteral("Москва");
    params.TaxSystem = 1;
    params.WorkMode = 0;

    TfmFiscalizationBefore before;
    before.FormShow();
    EXPECT_EQ(child<QLabel>(before, "lbl1")->text(), QStringLiteral("Будет произведена регистрация ККТ со следующими параметрами:"));
    EXPECT_TRUE(child<QPlainTextEdit>(before, "Memo")->toPlainText().contains(params.RNM));
    // Showing the summary stored the register's serial, the same one passed to GenerateRNM.
    EXPECT_EQ(params.KKTSerial, QStringLiteral("0000000000012345"));
    before.Next();
    EXPECT_TRUE(Controller().NextPageClass == PageClasses::FiscalizationInfo);
    // The summary's Next made one registration in the emulator's fiscal record.
    ASSERT_EQ(device->model().fiscal.registrations().size(), 1u);

    TfmFiscalizationInfo info;
    info.FormShow();
    EXPECT_TRUE(prompts.errors().isEmpty()) << prompts.errors().join(QLatin1Char('\n')).toStdString();
    const QString report = child<QPlainTextEdit>(info, "Memo")->toPlainText();
    EXPECT_EQ(report.section(QLatin1Char('\n'), 0, 0).trimmed(), QStringLiteral("ОТЧЕТ О РЕГИСТРАЦИИ"));
    // The report's document number is taken from that registration.
    EXPECT_EQ(params.DocNumber, device->model().fiscal.registrations().back().documentNumber);
    EXPECT_TRUE(child<QPushButton>(info, "btnSaveX5")->isHidden()) << "X5 saving only in X5 mode";

    child<QPushButton>(info, "btnPrintReceipt")->click();
    EXPECT_TRUE(prompts.errors().isEmpty()) << prompts.errors().join(QLatin1Char('\n')).toStdString();
    QStringList printed;
    for (const TapeEntry &entry : device->tapeEntries())
        if (entry.kind == TapeEntry::Kind::Text)
            printed << entry.text;
    // The last printed lines equal the report's lines. A report of three lines has two '\n', so
    // the last three tape texts are compared.
    EXPECT_EQ(printed.mid(printed.size() - report.count(QLatin1Char('\n')) - 1), report.split(QLatin1Char('\n')));

    // The saved report is the system's text: UTF-8 without a byte-order mark, LF line ends.
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Fiscalization.txt"));
    prompts.answerFile(path);
    child<QPushButton>(info, "btnSave")->click();
    QFile saved(path);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    // The file holds the report plus a final newline, encoded as UTF-8 with no byte-order mark.
    EXPECT_EQ(saved.readAll(), (report + QLatin1Char('\n')).toUtf8());
    info.Next();
    // The result page's Next leads to the final message.
    EXPECT_TRUE(Controller().NextPageClass == PageClasses::FinalMessage);
}
