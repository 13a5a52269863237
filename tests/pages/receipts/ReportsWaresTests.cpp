#include "core/SettingsStore.h"
#include "driver/emulator/EmulatedRegister.h"
#include "driver/untDriver.h"
#include "driver/ZelfaFactory.h"
#include "pages/receipts/fmuReports.h"
#include "pages/receipts/fmuWares.h"
#include "shell/Guarded.h"
#include "tests/support/RecordingControl.h"
#include "tests/support/TestEnvironment.h"

#include <QComboBox>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

void click(QWidget *page, const char *button)
{
    QPushButton *found = page->findChild<QPushButton *>(QLatin1String(button));
    ASSERT_NE(found, nullptr) << button;
    found->click();
}

QStringList memoLines(const QPlainTextEdit *memo)
{
    return memo->toPlainText().split(QLatin1Char('\n'));
}

// Pages on a driver control made by the test; errors are collected instead of shown.
class PageTest : public ::testing::Test
{
protected:
    void use(std::function<std::shared_ptr<IZelfa50>()> maker)
    {
        FreeDriver();
        SettingsStore::setFileName(folder.filePath(QStringLiteral("settings.ini")));
        ZelfaFactory::setBuiltInControlMaker(std::move(maker));
        SetErrorPresenter([this](QWidget *, const QString &message) { messages.append(message); });
    }
    void TearDown() override
    {
        SetErrorPresenter(nullptr);
        FreeDriver();
        ZelfaFactory::setBuiltInControlMaker({});
        SettingsStore::setFileName({});
    }

    QTemporaryDir folder;
    QStringList messages;
};

class ReportsOnRegister : public PageTest
{
protected:
    void SetUp() override
    {
        use([this] { return device; });
        ASSERT_EQ(registerFiscalStorage(Driver()), 0);
    }
    QStringList tape() const
    {
        QStringList texts;
        for (const TapeEntry &entry : device->tapeEntries())
            if (entry.kind == TapeEntry::Kind::Text)
                texts.append(entry.text);
        return texts;
    }
    void sell(int units)
    {
        TDriver &d = Driver();
        d.put_Price(Currency::fromUnits(units));
        d.put_Quantity(1.0);
        d.put_Department(2);
        d.put_StringForPrinting(QStringLiteral("Товар"));
        ASSERT_EQ(d.Sale(), 0);
        d.put_Summ1(Currency::fromUnits(units));
        ASSERT_EQ(d.CloseCheck(), 0);
    }

    EmulatorFixture fixture;
    std::shared_ptr<EmulatedRegister> device = fixture.createRegister();
};

class RecordedPages : public PageTest
{
protected:
    void SetUp() override
    {
        use([this] { return control; });
        Driver();
        control->clearLog();
    }
    std::shared_ptr<RecordingControl> control = std::make_shared<RecordingControl>();
};

} // namespace

TEST_F(ReportsOnRegister, EachPrintButtonPrintsItsReport)
{
    sell(150);
    TfmReports page;
    const std::pair<const char *, const char *> reports[] = {
        {"btnPrintDepartmentReport", "ОТЧЕТ ПО ОТДЕЛАМ"}, {"btnPrintTaxReport", "ОТЧЕТ ПО НАЛОГАМ"},
        {"btnPrintOperationReg", "ОПЕРАЦИОННЫЕ РЕГИСТРЫ"}, {"btnPrintReportWithoutCleaning", "ОТЧЕТ БЕЗ ГАШЕНИЯ"},
        {"btnPrintCashierReport", "ОТЧЕТ ПО КАССИРАМ"},    {"btnPrintHourlyReport", "ОТЧЕТ ПОЧАСОВОЙ"},
        {"btnPrintWareReport", "ОТЧЕТ ПО ТОВАРАМ"}};
    for (const auto &[button, title] : reports) {
        click(&page, button);
        EXPECT_TRUE(tape().contains(QString::fromUtf8(title))) << button;
    }
    EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('\n')).toStdString();
    // The department report shows the sale in its department.
    const QStringList lines = tape();
    const qsizetype department = lines.indexOf(QStringLiteral("ОТДЕЛ 2"));
    ASSERT_GE(department, 0);
    EXPECT_TRUE(lines.at(department + 1).endsWith(QStringLiteral("150.00"))) << lines.at(department + 1).toStdString();
}

TEST_F(ReportsOnRegister, BufferedShiftReportClosesTheShiftAndPrintsLater)
{
    sell(10);
    TfmReports page;
    click(&page, "btnPrintZReportInBuffer");
    EXPECT_FALSE(device->model().shift.isOpen());
    EXPECT_FALSE(tape().contains(QStringLiteral("ОТЧЕТ О ЗАКРЫТИИ СМЕНЫ")));
    sell(20);
    // One report waits in memory at a time.
    EXPECT_NE(Driver().PrintZReportInBuffer(), 0);
    EXPECT_TRUE(device->model().shift.isOpen());
    click(&page, "btnPrintZReportFromBuffer");
    EXPECT_EQ(tape().count(QStringLiteral("ОТЧЕТ О ЗАКРЫТИИ СМЕНЫ")), 1);
    EXPECT_NE(Driver().PrintZReportFromBuffer(), 0);
    // The buffered report survives a restart of the register.
    click(&page, "btnPrintZReportInBuffer");
    FreeDriver();
    device = fixture.createRegister();
    click(&page, "btnPrintZReportFromBuffer");
    EXPECT_EQ(tape().count(QStringLiteral("ОТЧЕТ О ЗАКРЫТИИ СМЕНЫ")), 2);
}

TEST_F(ReportsOnRegister, OpenSessionOnOtherModelsAddsNothing)
{
    TfmReports page;
    page.Memo->setPlainText(QStringLiteral("old"));
    click(&page, "btnOpenSession");
    EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(device->model().shift.isOpen());
    EXPECT_TRUE(page.Memo->toPlainText().isEmpty());
}

TEST_F(RecordedPages, SettlementsReportLinesArePaddedAndUnsigned)
{
    control->setValue(QStringLiteral("DocumentNumber"), 5);
    control->setValue(QStringLiteral("FiscalSign"), -1);
    control->setValue(QStringLiteral("DocumentCount"), 2);
    TfmReports page;
    click(&page, "btnFNBuildCalculationStateReport");
    const QStringList lines = memoLines(page.Memo);
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines.at(0), QStringLiteral(" Номер ФД                : 5"));
    EXPECT_EQ(lines.at(1), QStringLiteral(" Фискальный признак      : 4294967295"));
    EXPECT_EQ(lines.at(2), QStringLiteral(" Кол-во неподтвержденных документов: 2"));

    control->scriptResults(QStringLiteral("FNBuildCalculationStateReport"), {1});
    click(&page, "btnFNBuildCalculationStateReport");
    EXPECT_TRUE(page.Memo->toPlainText().isEmpty());
}

TEST_F(ReportsOnRegister, WareIsStoredReadBackAndRemoved)
{
    TfmWares page;
    page.edtWareCode->setValue(7);
    page.edtPrice->setText(QStringLiteral("12") + QLocale().decimalPoint() + QStringLiteral("50"));
    page.edtDepartment->setValue(3);
    page.cbTax[1]->setCurrentIndex(2);
    page.edtStringForPrinting->setText(QStringLiteral("Хлеб"));
    click(&page, "btnUpdateWare");
    ASSERT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('\n')).toStdString();

    page.edtPrice->setText(QStringLiteral("0"));
    page.edtDepartment->setValue(0);
    page.cbTax[1]->setCurrentIndex(0);
    page.edtStringForPrinting->clear();
    click(&page, "btnReadWare");
    EXPECT_EQ(page.edtDepartment->value(), 3);
    EXPECT_EQ(page.edtPrice->text(), Driver().AmountToStr(Currency::fromScaled(125000)));
    EXPECT_EQ(page.cbTax[1]->currentIndex(), 2);
    EXPECT_EQ(page.edtStringForPrinting->text(), QStringLiteral("Хлеб"));

    click(&page, "btnGetWareBaseCashRegs");
    const QStringList lines = memoLines(page.Memo);
    ASSERT_EQ(lines.size(), 10);
    EXPECT_EQ(lines.at(0), QStringLiteral("Запрос денежных регистров по коду товара: 7"));
    EXPECT_TRUE(lines.at(1).isEmpty());
    EXPECT_TRUE(lines.at(2).startsWith(QStringLiteral("Регистр продаж по данному товару в чеке: 0")));

    click(&page, "btnRemoveWare");
    page.edtStringForPrinting->setText(QStringLiteral("kept"));
    click(&page, "btnReadWare");
    EXPECT_EQ(page.edtStringForPrinting->text(), QStringLiteral("kept"));
    click(&page, "btnGetWareBaseCashRegs");
    EXPECT_TRUE(page.Memo->toPlainText().isEmpty());
}

TEST_F(RecordedPages, WareTaxOutsideTheListAndABadPriceBeforeTheOtherProperties)
{
    control->setValue(QStringLiteral("Tax1"), 7);
    control->setValue(QStringLiteral("Tax2"), 4);
    TfmWares page;
    click(&page, "btnReadWare");
    EXPECT_EQ(page.cbTax[0]->currentIndex(), -1);
    EXPECT_EQ(page.cbTax[1]->currentIndex(), 4);

    control->clearLog();
    page.edtPrice->setText(QStringLiteral("abc"));
    click(&page, "btnUpdateWare");
    EXPECT_EQ(messages.size(), 1);
    const QStringList log = control->putsAndCalls();
    EXPECT_FALSE(log.contains(QStringLiteral("call UpdateWare")));
    EXPECT_TRUE(log.filter(QStringLiteral("put Tax")).isEmpty());
}
