/*
 * Drives the registration wizard's data pages on an emulated register with Google Test and Qt
 * Test. Each DataPages test gets a freshly shown main window and moves to a page with showPage. It
 * fills the page's named controls and presses Next, then checks which page is shown, what the
 * prompts recorded, and what reached Controller().RegParams or the emulator's tables. Errors are
 * read through errors() and takeLastError(), which skip those a test has already taken. X5Mode and
 * RegParams live on the shared controller, so tests set them before showing a page. Two tests walk
 * a whole first registration and then read the result back through a second driver on the same
 * emulated register; one test checks the reason-code dialog alone.
 */
#include "wizard/ports/ComportUtils.h"
#include "wizard/frame/fmuMain.h"
#include "wizard/frame/TextFileDialogs.h"
#include "wizard/pages/fmuCheckStatus.h"
#include "wizard/pages/fmuINN.h"
#include "wizard/pages/fmuOFDParams.h"
#include "wizard/pages/fmuReasonCodes.h"
#include "wizard/pages/fmuSerial.h"
#include "wizard/pages/fmuWorkMode.h"

#include "core/wizard/PageClasses.h"
#include "core/wizard/untController.h"
#include "core/wizard/untDriver.h"
#include "driver/Exceptions.h"
#include "driver/RNMUtils.h"
#include "driver/ZelfaFactory.h"
#include "tests/support/NamedControls.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/WizardFixture.h"
#include "wizard/frame/WizardErrors.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QStringEncoder>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

using namespace wizard;

namespace {

// A user INN whose check digits hold, and a registration number for it on the emulated register.
const QString UserINN = QStringLiteral("7704211201");
// GenerateRNM is fed "1", UserINN and the emulated register's serial, so the INN page's check of
// the RNM against this register passes without the question WrongRNMAsksAndCancelStays provokes.
QString userRNM()
{
    return GenerateRNM(QStringLiteral("1"), UserINN, QLatin1String(TestKKTSerial));
}

// The wizard's window on an emulated register; errors, messages and questions reach the prompts, and the
// templates live in a temporary data folder.
class DataPages : public WizardPageTest
{
protected:
    // Questions are answered yes before the window is built, so any page that asks while being
    // shown or left goes on. The window is shown so that focus, popup and visibility checks have a
    // real widget tree.
    DataPages()
    {
        prompts.answerAllQuestions(true);
        window = std::make_unique<TfmMain>();
        window->show();
    }

    ~DataPages() override { window.reset(); }

    // The errors shown since the last one a test took.
    QStringList errors() const { return prompts.errors().mid(FTakenErrors); }
    // Returns the newest error shown since the previous take, or an empty string, and moves the
    // mark to the current count. Example: with 3 errors shown and 1 already taken, it returns the
    // third and sets the mark to 3, so errors() is then empty.
    QString takeLastError()
    {
        const QStringList shown = errors();
        FTakenErrors = prompts.errors().size();
        return shown.isEmpty() ? QString() : shown.constLast();
    }

    // Finds the window's page instance for a class; child() then looks a widget up by object name
    // inside that page only, so equal names on different pages do not clash.
    TParamPage *page(const TParamPageClass &pageClass) const { return window->FindPageByClass(pageClass); }
    template <class Widget>
    Widget *child(const TParamPageClass &pageClass, const char *name) const
    {
        return &Named<Widget>(*page(pageClass), name);
    }
    // The controller's current page is set as well as the window's index, so both agree on which
    // page is showing when its show handling runs.
    void showPage(const TParamPageClass &pageClass)
    {
        Controller().CurrentPage = page(pageClass);
        window->ShowPage(window->Pages().PageIndexByClass(pageClass));
    }
    // Compares the window's current index with the index registered for the class, so it reports
    // the page the window actually shows.
    bool isShown(const TParamPageClass &pageClass) const
    {
        return window->PageIndex() == window->Pages().PageIndexByClass(pageClass);
    }
    void type(const TParamPageClass &pageClass, const char *name, const QString &text)
    {
        child<QLineEdit>(pageClass, name)->setText(text);
    }
    // Reads row 1 of a register table straight from the emulator's model, not through the wizard's
    // driver, so a check works whether or not the driver is connected.
    QVariant table(int number, int field) const { return device->model().tables.value(number, 1, field); }
    bool nextEnabled() const { return Named<QPushButton>(*window, "btnNext").isEnabled(); }

    std::unique_ptr<TfmMain> window;

private:
    // How many prompt errors have already been taken; errors() starts after this many.
    qsizetype FTakenErrors = 0;
};

} // namespace

// Presses Next page by page through a first registration. It checks the values each page reads
// from the register and the refusal when required values are missing, then checks the collected
// RegParams on the summary page.
TEST_F(DataPages, FirstRegistrationWalksFromTheWorkTypeToTheSummary)
{
    showPage(PageClasses::SelectWorkType);
    // Row 0 picks the work type that leads to the state check before registration.
    child<QListWidget>(PageClasses::SelectWorkType, "listBox")->setCurrentRow(0);
    window->Next();
    ASSERT_TRUE(isShown(PageClasses::CheckStatusBeforeRegistration)) << qPrintable(errors().join(u'\n'));
    EXPECT_TRUE(nextEnabled()) << "a fresh register: shift closed, nothing waits";
    // With nothing to report, the state check leaves the driver disconnected.
    EXPECT_FALSE(Driver().get_Connected());

    window->Next();
    ASSERT_TRUE(isShown(PageClasses::EnterSerial));
    // The register already has a serial, so the field is locked and shows it;
    // SerialIsWrittenOnlyIntoARegisterWithout covers a register without one.
    EXPECT_FALSE(child<QLineEdit>(PageClasses::EnterSerial, "edtSerial")->isEnabled());
    EXPECT_EQ(child<QLineEdit>(PageClasses::EnterSerial, "edtSerial")->text(), QLatin1String(TestKKTSerial));
    window->Next();
    ASSERT_TRUE(isShown(PageClasses::SelectClientType));
    window->Next();
    ASSERT_TRUE(isShown(PageClasses::FFD));
    EXPECT_EQ(child<QComboBox>(PageClasses::FFD, "cbbFFD")->currentData().toInt(), 4) << "the register's FFD";
    window->Next();
    ASSERT_TRUE(isShown(PageClasses::OFDParams)) << qPrintable(errors().join(u'\n'));
    EXPECT_EQ(child<QLineEdit>(PageClasses::OFDParams, "edtOFDServer")->text(), QStringLiteral("connect.ofd.example"));
    EXPECT_EQ(child<QLineEdit>(PageClasses::OFDParams, "edtOFDPort")->text(), QStringLiteral("7777"));
    EXPECT_EQ(child<QLineEdit>(PageClasses::OFDParams, "edtTaxOfficeURL")->text(), QStringLiteral("www.nalog.gov.ru"));
    // Next with the OFD name and other required fields empty stays here; the error names the first
    // missing value.
    window->Next();
    EXPECT_TRUE(isShown(PageClasses::OFDParams)) << "required values missing";
    EXPECT_EQ(takeLastError(), QStringLiteral("Введите значение \"Имя ОФД\"!"));
    type(PageClasses::OFDParams, "edtOFDName", QStringLiteral("ОФД-Тест"));
    type(PageClasses::OFDParams, "edtOFDUrl", QStringLiteral("ofd.example.ru"));
    // The OFD's INN reuses UserINN only because its check digits are valid.
    type(PageClasses::OFDParams, "edtINNOFD", QStringLiteral("7704211201"));
    type(PageClasses::OFDParams, "edtServerKM", QStringLiteral("km.example"));
    type(PageClasses::OFDParams, "edtPortKM", QStringLiteral("2000"));
    type(PageClasses::OFDParams, "edtSenderEmail", QStringLiteral("check@example.ru"));
    window->Next();
    ASSERT_TRUE(isShown(PageClasses::UserParams)) << qPrintable(errors().join(u'\n'));
    EXPECT_EQ(child<QLineEdit>(PageClasses::UserParams, "edtOperator")->text(), QStringLiteral("Администратор"));
    // The sender e-mail typed on the OFD page is carried over to the user page.
    EXPECT_EQ(child<QLineEdit>(PageClasses::UserParams, "edtSenderEmail")->text(), QStringLiteral("check@example.ru"));
    type(PageClasses::UserParams, "edtUser", QStringLiteral("ООО Ромашка"));
    type(PageClasses::UserParams, "edtAddress", QStringLiteral("Москва"));
    type(PageClasses::UserParams, "edtPaymentPlace", QStringLiteral("Магазин"));
    window->Next();
    ASSERT_TRUE(isShown(PageClasses::INN)) << qPrintable(errors().join(u'\n'));
    // The info label stays hidden on a first registration; ReRegistrationReadsTheRegisteredValues
    // shows it when values are read back.
    EXPECT_TRUE(child<QLabel>(PageClasses::INN, "lblInfo")->isHidden());
    type(PageClasses::INN, "edtINN", UserINN);
    type(PageClasses::INN, "edtRNM", userRNM());
    window->Next();
    ASSERT_TRUE(isShown(PageClasses::WorkMode)) << qPrintable(errors().join(u'\n'));
    EXPECT_TRUE(prompts.questions().isEmpty()) << "the RNM fits the register";
    // Reason codes stay disabled on a first registration, but are enabled in the re-registration
    // test.
    EXPECT_FALSE(child<QComboBox>(PageClasses::WorkMode, "cbReasonCode")->isEnabled());
    EXPECT_FALSE(child<QCheckBox>(PageClasses::WorkMode, "chkAgent0")->isEnabled()) << "agents are FFD 1.05's";
    // Next with no tax system ticked is refused with this error and stays on the page.
    window->Next();
    EXPECT_EQ(takeLastError(), QStringLiteral("Внимание!\r\nВыберите систему налогообложения"));
    child<QCheckBox>(PageClasses::WorkMode, "chkTax1")->setChecked(true);
    // The check below expects index 3 to be stored as 4 in table 17, field 66, once the page is
    // left.
    child<QComboBox>(PageClasses::WorkMode, "cbTimeZone")->setCurrentIndex(3);
    window->Next();
    ASSERT_TRUE(isShown(PageClasses::FiscalizationBefore)) << qPrintable(errors().join(u'\n'));
    EXPECT_EQ(table(17, 66).toInt(), 4) << "the time zone is written at once";

    const TRegParams &params = Controller().RegParams;
    EXPECT_EQ(params.FFD, 4);
    EXPECT_EQ(params.OFDServer, QStringLiteral("connect.ofd.example"));
    EXPECT_EQ(params.OFDPort, 7777);
    EXPECT_EQ(params.OFDINN, QStringLiteral("7704211201"));
    EXPECT_EQ(params.PortKM, 2000);
    EXPECT_EQ(params.User, QStringLiteral("ООО Ромашка"));
    EXPECT_EQ(params.Cashier, QStringLiteral("Администратор"));
    EXPECT_EQ(params.INN, UserINN);
    EXPECT_EQ(params.RNM, userRNM());
    // TaxSystem is a bit mask; ticking chkTax1 alone sets only bit tsUSNIncome.
    EXPECT_EQ(params.TaxSystem, 1 << tsUSNIncome);
    EXPECT_TRUE(errors().isEmpty()) << qPrintable(errors().join(u'\n'));
    EXPECT_FALSE(Driver().get_Connected());
}

// Enter that closes an open drop-down list only picks its entry; Enter in a field of the same page still
// presses "Далее >", which the page refuses while its required values are missing.
TEST_F(DataPages, EnterInAnOpenListOnlyPicksAndInAFieldGoesNext)
{
    // Each case names a page with a drop-down and a line edit. x5 sets the controller's X5Mode for
    // the RegParamsX5 page, and refusal is the error Next gives on the page as the test leaves it.
    const struct {
        TParamPageClass page;
        bool x5;
        const char *list;
        const char *field;
        QString refusal;
    } cases[] = {
        {PageClasses::WorkMode, false, "cbTimeZone", "edtAutomatNumber", QStringLiteral("Внимание!\r\nВыберите систему налогообложения")},
        {PageClasses::RegParamsX5, true, "cbbFFD", "edtCashierName", QStringLiteral("Введите ФИО кассира!")},
    };
    Controller().RegParams.FirstTime = true;
    window->activateWindow();
    // Key clicks, focus and activePopupWidget need the window to be active, so the test waits for
    // that first.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.list);
        Controller().X5Mode = c.x5;
        showPage(c.page);
        if (c.page == PageClasses::WorkMode)
            child<QCheckBox>(c.page, "chkWorkMode2")->click(); // an automatic register has a number to type
        auto *list = child<QComboBox>(c.page, c.list);
        list->setCurrentIndex(0);
        list->setFocus();
        // F4 opens a QComboBox's list; the next assert proves it is the active popup, so the keys
        // below reach the list and not the page.
        QTest::keyClick(list, Qt::Key_F4);
        ASSERT_TRUE(list->view()->isVisible()) << "the list is open";
        ASSERT_EQ(QApplication::activePopupWidget(), list->view()->window());
        // Keys go to whichever widget holds focus, which is the open list's view. From index 0,
        // two Downs reach index 2, and Return picks it and closes the list.
        for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Return})
            QTest::keyClick(QApplication::focusWidget(), key);
        EXPECT_FALSE(list->view()->isVisible()) << "Enter closed the list";
        EXPECT_EQ(list->currentIndex(), 2) << "and picked the entry";
        EXPECT_TRUE(isShown(c.page)) << "without going to the next page";
        EXPECT_TRUE(errors().isEmpty()) << qPrintable(errors().join(u'\n'));

        auto *field = child<QLineEdit>(c.page, c.field);
        ASSERT_TRUE(field->isEnabled());
        field->setFocus();
        // Return is sent to the focused field, not the window. The refusal error can only come
        // from Next, so it shows that Return in a field pressed Next.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_EQ(takeLastError(), c.refusal) << "Enter in a field pressed Next";
    }
    // X5Mode is on the shared controller; it is turned off so later pages do not take the X5 path.
    Controller().X5Mode = false;
}

TEST_F(DataPages, StateCheckFollowsTheShiftAndTheOFDQueue)
{
    // Registering the fiscal storage leaves documents unsent to the OFD, which blocks the state
    // check.
    ASSERT_EQ(registerFiscalStorage(Driver()), 0);
    Controller().RegParams.FirstTime = true;
    showPage(PageClasses::CheckStatusBeforeRegistration);
    auto *status = child<QLabel>(PageClasses::CheckStatusBeforeRegistration, "lblOFDStatus");
    // The expected count is read from the emulator's fiscal model, so the message is checked
    // against the real queue length.
    const int waiting = device->model().fiscal.unsentCount();
    ASSERT_GT(waiting, 0);
    EXPECT_EQ(status->text(), QStringLiteral("Внимание! Есть неотправленные сообщения для ОФД (%1 шт.)\r\nПродолжение невозможно")
                                  .arg(waiting));
    EXPECT_FALSE(nextEnabled());
    // While blocked, Next is disabled and the skip button is offered instead.
    EXPECT_FALSE(child<QPushButton>(PageClasses::CheckStatusBeforeRegistration, "btnSkip")->isHidden());
    EXPECT_TRUE(Driver().get_Connected()) << "left connected while documents wait";
    EXPECT_FALSE(Driver().get_OFDExchangeSuspended());

    // The shift is opened through the driver behind the page's back. RefreshState re-reads the
    // register, and the shift message then leads the status text.
    ASSERT_EQ(Driver().OpenSession(), 0);
    static_cast<TfmCheckStatus *>(page(PageClasses::CheckStatusBeforeRegistration))->RefreshState();
    EXPECT_TRUE(status->text().startsWith(QStringLiteral("Внимание! Смена не закрыта.")));
    auto *closeSession = child<QPushButton>(PageClasses::CheckStatusBeforeRegistration, "btnCloseSession");
    ASSERT_TRUE(closeSession->isEnabled());
    // Clicking closes the shift on the register and disables the button, since there is nothing
    // left to close.
    closeSession->click();
    EXPECT_FALSE(device->model().shift.isOpen());
    EXPECT_FALSE(closeSession->isEnabled());

    // Skip is pressed while documents still wait, and the wizard moves on to the serial page.
    child<QPushButton>(PageClasses::CheckStatusBeforeRegistration, "btnSkip")->click();
    EXPECT_TRUE(isShown(PageClasses::EnterSerial)) << "skipping moves on as if the check had passed";
    EXPECT_TRUE(errors().isEmpty()) << qPrintable(errors().join(u'\n'));
}

// The wizard is Russian only: an English locale changes none of its date and time formats.
TEST_F(DataPages, DatesAndTimesKeepTheRussianFormatsUnderAnEnglishLocale)
{
    // The default locale is saved and put back at the end. Only EXPECTs follow, so the restore is
    // always reached.
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    showPage(PageClasses::CheckStatusBeforeRegistration);
    // dd.MM.yyyy followed by an hour of one or two digits and two-digit minutes, e.g. "05.03.2024
    // 9:07".
    const QRegularExpression russian(QStringLiteral("^\\d{2}\\.\\d{2}\\.\\d{4} \\d{1,2}:\\d{2}$"));
    for (const char *name : {"lblTimePC", "lblTimeKKT"}) {
        const QString shown = child<QLabel>(PageClasses::CheckStatusBeforeRegistration, name)->text();
        EXPECT_TRUE(russian.match(shown).hasMatch()) << name << ": " << shown.toStdString();
    }
    QLocale::setDefault(saved);
}

TEST_F(DataPages, SerialIsWrittenOnlyIntoARegisterWithout)
{
    const int fnTable = 18;
    // Ten zeros in table 18, field 1, make the register report no serial, which unlocks the edit.
    device->model().tables.store(fnTable, 1, 1, QStringLiteral("0000000000"));
    showPage(PageClasses::EnterSerial);
    auto *edit = child<QLineEdit>(PageClasses::EnterSerial, "edtSerial");
    EXPECT_TRUE(edit->isEnabled());
    EXPECT_TRUE(child<QLabel>(PageClasses::EnterSerial, "lblSerialEntered")->isHidden());

    // Next with an empty edit writes nothing and goes on to the client type page.
    page(PageClasses::EnterSerial)->Next();
    EXPECT_EQ(table(fnTable, 1).toString(), QStringLiteral("0000000000")) << "an empty edit writes nothing";
    EXPECT_TRUE(Controller().NextPageClass == PageClasses::SelectClientType);

    // Semicolon-separated input; the expected value shows that the third part, 0000000000077777,
    // is what gets written.
    edit->setText(QStringLiteral("A;B;0000000000077777;D"));
    page(PageClasses::EnterSerial)->Next();
    EXPECT_EQ(table(fnTable, 1).toString(), QStringLiteral("0000000000077777"));
    EXPECT_EQ(prompts.informations(), QStringList{QStringLiteral("Заводской номер успешно введен!\r\nПерезагрузите устройство")});
    // After a successful write, the user is told to restart the register and the driver is left
    // disconnected.
    EXPECT_FALSE(Driver().get_Connected());

    // The register now holds a serial, so Next writes nothing more. X5 mode makes the next page
    // KKTParamsX5 instead of the client type page.
    Controller().X5Mode = true;
    page(PageClasses::EnterSerial)->Next();
    EXPECT_EQ(prompts.informations().size(), 1) << "a register with a serial is not written again";
    EXPECT_TRUE(Controller().NextPageClass == PageClasses::KKTParamsX5);
}

TEST_F(DataPages, ReRegistrationReadsTheRegisteredValues)
{
    // A registered storage plus FirstTime and NewFN false makes the INN page read the registered
    // INN and RNM and lock the INN field.
    ASSERT_EQ(registerFiscalStorage(Driver()), 0);
    TRegParams &params = Controller().RegParams;
    // Clearing first makes the asserted values come from the register rather than from earlier
    // tests' RegParams.
    ClearRegParams(params);
    params.FirstTime = false;
    params.NewFN = false;
    params.OFDEnabled = true;
    params.FFD = 4;
    showPage(PageClasses::INN);
    EXPECT_FALSE(child<QLineEdit>(PageClasses::INN, "edtINN")->isEnabled());
    EXPECT_FALSE(child<QLabel>(PageClasses::INN, "lblInfo")->isHidden());
    EXPECT_EQ(child<QLineEdit>(PageClasses::INN, "edtINN")->text(), QLatin1String(TestINN));
    EXPECT_EQ(child<QLineEdit>(PageClasses::INN, "edtRNM")->text(), validTestRNM());

    showPage(PageClasses::WorkMode);
    EXPECT_TRUE(errors().isEmpty()) << qPrintable(errors().join(u'\n'));
    EXPECT_TRUE(child<QCheckBox>(PageClasses::WorkMode, "chkTax0")->isChecked()) << "the registered tax system";
    EXPECT_TRUE(child<QComboBox>(PageClasses::WorkMode, "cbReasonCode")->isEnabled());
    // The time zone is left unselected (-1) on re-registration, and Next does not require it.
    EXPECT_EQ(child<QComboBox>(PageClasses::WorkMode, "cbTimeZone")->currentIndex(), -1);
    // Next with no reason code is refused, and the error names the box "32. Иные причины".
    window->Next();
    EXPECT_TRUE(takeLastError().contains(QStringLiteral("\"32. Иные причины\"")));
    // 2097152 is 1 << 21; typing it sets the reason-code mask directly. With chkWorkModeEx7
    // ticked, Next is accepted.
    type(PageClasses::WorkMode, "edtReasonCodes", QStringLiteral("2097152"));
    child<QCheckBox>(PageClasses::WorkMode, "chkWorkModeEx7")->setChecked(true);
    window->Next();
    EXPECT_TRUE(isShown(PageClasses::FiscalizationBefore)) << qPrintable(errors().join(u'\n'));
    EXPECT_EQ(params.ReasonCodesEx, 2097152u);
    EXPECT_EQ(params.ReasonCode, 2);
    // Ticking chkWorkModeEx7 sets the wmxVendingMachine extended work mode.
    EXPECT_TRUE(params.HasWorkModeEx(wmxVendingMachine));
}

TEST_F(DataPages, WrongRNMAsksAndCancelStays)
{
    Controller().RegParams.FirstTime = true;
    showPage(PageClasses::INN);
    type(PageClasses::INN, "edtINN", UserINN);
    // An RNM that GenerateRNM would not give for this INN and register raises a question on Next.
    type(PageClasses::INN, "edtRNM", QStringLiteral("0000000001000000"));
    // Answering no leaves the wizard on the INN page with no error shown; answering yes below goes
    // on to WorkMode.
    prompts.answerAllQuestions(false);
    window->Next();
    EXPECT_TRUE(isShown(PageClasses::INN));
    EXPECT_EQ(prompts.questions(), QStringList{QStringLiteral("Введен некорректный РНМ для данной ККТ\r\nВсе равно продолжить?")});
    EXPECT_TRUE(errors().isEmpty()) << "Cancel stays silently";
    prompts.answerAllQuestions(true);
    window->Next();
    EXPECT_TRUE(isShown(PageClasses::WorkMode));
}

TEST_F(DataPages, TemplatesAreListedLoadedAndTheRegisterValuesRestored)
{
    Controller().RegParams.OFDEnabled = true;
    Controller().RegParams.FFD = 2;
    showPage(PageClasses::OFDParams);
    auto *ofdPage = static_cast<TfmOFDParams *>(page(PageClasses::OFDParams));
    auto *list = child<QComboBox>(PageClasses::OFDParams, "cbTemplate");
    // Entry 0 stands for the register's own values; with no template folder there is nothing else.
    EXPECT_EQ(list->count(), 1) << "no template folder yet";
    type(PageClasses::OFDParams, "edtOFDName", QStringLiteral("Из шаблона"));
    // The save button makes the folder before its dialog opens in it.
    QDir().mkpath(OFDTemplateFolder());
    // SaveTemplate receives a path without extension; TemplateButtonsSaveAndOpenTheChosenFile
    // shows ".xml" being added.
    ofdPage->SaveTemplate(QDir(OFDTemplateFolder()).filePath(QStringLiteral("Мой")));

    // Leaving and showing the page again re-lists the folder and re-reads the register. The new
    // template appears, and the typed name is replaced by the register's empty one.
    showPage(PageClasses::SelectWorkType);
    showPage(PageClasses::OFDParams);
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->itemText(1), QStringLiteral("Мой"));
    EXPECT_TRUE(child<QLineEdit>(PageClasses::OFDParams, "edtOFDName")->text().isEmpty()) << "read from the register";
    // Picking the template loads its values into the fields; picking entry 0 puts the register's
    // values back.
    list->setCurrentIndex(1);
    EXPECT_EQ(child<QLineEdit>(PageClasses::OFDParams, "edtOFDName")->text(), QStringLiteral("Из шаблона"));
    list->setCurrentIndex(0);
    EXPECT_TRUE(child<QLineEdit>(PageClasses::OFDParams, "edtOFDName")->text().isEmpty()) << "the register's values back";
    // With FFD 2 (1.05), the KM server field is disabled.
    EXPECT_FALSE(child<QLineEdit>(PageClasses::OFDParams, "edtServerKM")->isEnabled()) << "FFD 1.05";
    EXPECT_TRUE(errors().isEmpty()) << qPrintable(errors().join(u'\n'));
}

// The template buttons ask for the file in the template folder; a cancelled dialog changes nothing.
TEST_F(DataPages, TemplateButtonsSaveAndOpenTheChosenFile)
{
    Controller().RegParams.OFDEnabled = true;
    Controller().RegParams.FFD = 2;
    showPage(PageClasses::OFDParams);
    QWidget &ofdPage = *page(PageClasses::OFDParams);
    type(PageClasses::OFDParams, "edtOFDName", QStringLiteral("Сохраненный"));
    const QString saved = QDir(OFDTemplateFolder()).filePath(QStringLiteral("Кнопка"));
    // answerFile queues the path the next file dialog returns; an empty one acts as a cancelled
    // dialog.
    prompts.answerFile(saved);
    Click(ofdPage, "btnSaveFile");
    EXPECT_EQ(prompts.shown().constLast().kind, TPromptKind::SaveFile);
    // The recorded text of the save dialog prompt is the folder it opened in, i.e. the template
    // folder.
    EXPECT_EQ(prompts.shown().constLast().text, OFDTemplateFolder());
    EXPECT_TRUE(QFile::exists(saved + QStringLiteral(".xml")));

    type(PageClasses::OFDParams, "edtOFDName", QStringLiteral("Другой"));
    // The open dialog is cancelled, so the typed "Другой" must survive.
    prompts.answerFile({});
    Click(ofdPage, "btnOpenFile");
    EXPECT_EQ(child<QLineEdit>(PageClasses::OFDParams, "edtOFDName")->text(), QStringLiteral("Другой"));
    prompts.answerFile(saved + QStringLiteral(".xml"));
    Click(ofdPage, "btnOpenFile");
    EXPECT_EQ(prompts.shown().constLast().kind, TPromptKind::OpenFile);
    EXPECT_EQ(child<QLineEdit>(PageClasses::OFDParams, "edtOFDName")->text(), QStringLiteral("Сохраненный"));
    EXPECT_TRUE(errors().isEmpty()) << qPrintable(errors().join(u'\n'));
}

TEST(WizardReasonCodes, CodesMapOntoTheBoxes)
{
    // Constructing the dialog makes it the instance fmReasonCodes() returns.
    TfmReasonCodes dialog;
    EXPECT_EQ(fmReasonCodes(), &dialog);
    // 2147483649 is 0x80000001, bits 0 and 31, which the next check finds as boxes 1 and 32.
    dialog.SetCode(2147483649u);
    EXPECT_EQ(dialog.GetCode(), 2147483649u);
    const auto boxes = dialog.findChildren<QCheckBox *>();
    // 23 boxes: one per bit kept by the mask below.
    ASSERT_EQ(boxes.size(), 23);
    QStringList checked;
    for (const QCheckBox *box : boxes)
        if (box->isChecked())
            checked << box->text();
    EXPECT_EQ(checked, (QStringList{QStringLiteral("1. Замена фискального накопителя"), QStringLiteral("32. Иные причины")}));
    dialog.SetCode(0xFFFFFFFFu);
    // 0xFFFFFFFF keeps only bits 0 to 21 and bit 31, giving 0x803FFFFF; that is 22 + 1 = 23 bits,
    // one per box.
    EXPECT_EQ(dialog.GetCode(), 0x803FFFFFu) << "bits without a box are dropped";
}

// The whole first registration as a user clicks it: connect, find the register on its serial port, enter the
// data, register, and see the report; the register then holds what was entered.
TEST_F(DataPages, FirstRegistrationFromTheFirstPageToTheEnd)
{
    // Adds the emulated register's COM number to the serial ports the search scans; it is cleared
    // again at the end.
    SetExtraSerialPorts([] { return std::vector<int32_t>{emulatedRegisterComNumber()}; });
    const auto clickNext = [this] { Click(*window, "btnNext"); };
    showPage(PageClasses::ConnectDevice);
    clickNext();
    ASSERT_TRUE(isShown(PageClasses::SelectPortType)) << qPrintable(errors().join(u'\n'));
    clickNext();
    ASSERT_TRUE(isShown(PageClasses::SearchDevice)) << qPrintable(errors().join(u'\n'));
    auto *devices = child<QListWidget>(PageClasses::SearchDevice, "lvDevices");
    QElapsedTimer waited;
    waited.start();
    // The device search fills the list while events are processed, so the test pumps events for up
    // to 20 seconds until one entry appears.
    while (devices->count() == 0 && !waited.hasExpired(20000)) {
        QCoreApplication::processEvents();
        QThread::msleep(10);
    }
    ASSERT_GT(devices->count(), 0) << "the search finds the emulated register";
    devices->setCurrentRow(0);
    clickNext();
    ASSERT_TRUE(isShown(PageClasses::SelectWorkType)) << qPrintable(errors().join(u'\n'));
    child<QListWidget>(PageClasses::SelectWorkType, "listBox")->setCurrentRow(0);
    clickNext();
    ASSERT_TRUE(isShown(PageClasses::CheckStatusBeforeRegistration)) << qPrintable(errors().join(u'\n'));
    clickNext();
    ASSERT_TRUE(isShown(PageClasses::EnterSerial));
    clickNext();
    ASSERT_TRUE(isShown(PageClasses::SelectClientType));
    clickNext();
    ASSERT_TRUE(isShown(PageClasses::FFD));
    clickNext();
    ASSERT_TRUE(isShown(PageClasses::OFDParams)) << qPrintable(errors().join(u'\n'));
    type(PageClasses::OFDParams, "edtOFDName", QStringLiteral("ОФД-Тест"));
    type(PageClasses::OFDParams, "edtOFDUrl", QStringLiteral("ofd.example.ru"));
    type(PageClasses::OFDParams, "edtINNOFD", QStringLiteral("7704211201"));
    type(PageClasses::OFDParams, "edtServerKM", QStringLiteral("km.example"));
    type(PageClasses::OFDParams, "edtPortKM", QStringLiteral("2000"));
    type(PageClasses::OFDParams, "edtSenderEmail", QStringLiteral("check@example.ru"));
    clickNext();
    ASSERT_TRUE(isShown(PageClasses::UserParams)) << qPrintable(errors().join(u'\n'));
    type(PageClasses::UserParams, "edtUser", QStringLiteral("ООО Ромашка"));
    type(PageClasses::UserParams, "edtAddress", QStringLiteral("Москва"));
    type(PageClasses::UserParams, "edtPaymentPlace", QStringLiteral("Магазин"));
    clickNext();
    ASSERT_TRUE(isShown(PageClasses::INN)) << qPrintable(errors().join(u'\n'));
    type(PageClasses::INN, "edtINN", UserINN);
    type(PageClasses::INN, "edtRNM", userRNM());
    clickNext();
    ASSERT_TRUE(isShown(PageClasses::WorkMode)) << qPrintable(errors().join(u'\n'));
    child<QCheckBox>(PageClasses::WorkMode, "chkTax1")->setChecked(true);
    clickNext();
    ASSERT_TRUE(isShown(PageClasses::FiscalizationBefore)) << qPrintable(errors().join(u'\n'));
    clickNext();
    ASSERT_TRUE(isShown(PageClasses::FiscalizationInfo)) << qPrintable(errors().join(u'\n'));
    // The fiscalization report shown after registration includes the RNM entered on the INN page.
    EXPECT_TRUE(child<QPlainTextEdit>(PageClasses::FiscalizationInfo, "Memo")->toPlainText().contains(userRNM()));
    clickNext();
    ASSERT_TRUE(isShown(PageClasses::FinalMessage)) << qPrintable(errors().join(u'\n'));
    EXPECT_TRUE(errors().isEmpty()) << qPrintable(errors().join(u'\n'));

    // What the workbench reads from the same register afterwards.
    TZelfa workbench(emulator.createRegister());
    ASSERT_EQ(workbench.FNGetFiscalizationResult(), 0) << qPrintable(workbench.get_ResultCodeDescription());
    EXPECT_EQ(workbench.get_INN().trimmed(), UserINN);
    EXPECT_EQ(workbench.get_KKTRegistrationNumber().trimmed(), userRNM());
    SetExtraSerialPorts({});
}

// The same in the retail chain's X5 mode: the register's parameters go out to a file and the registration
// parameters come in from the chain's file, in the Windows Cyrillic code page.
TEST_F(DataPages, X5FirstRegistrationFromTheWorkTypeToTheEnd)
{
    QTemporaryDir dataHome;
    const QString paramsFile = dataHome.filePath(QStringLiteral("params.txt"));
    // The chain's file as the wizard reads it: a title line, then "label: value" lines, including
    // the user's INN and the RNM this register accepts.
    const QStringList chainLines = {
        QStringLiteral("Параметры регистрации"),
        QStringLiteral("наименование пользователя: ООО \"Ромашка\""),
        QStringLiteral("Адрес: г. Москва, ул. Ленина, 1"),
        QStringLiteral("ИНН пользователя: ") + UserINN,
        QStringLiteral("рег. номер ККТ: ") + userRNM(),
        QStringLiteral("системы налогообложения: 1"),
        QStringLiteral("Признак банковского агента: 0"),
        QStringLiteral("Признак банковского субагента: 0"),
        QStringLiteral("признак платежного агента: 0"),
        QStringLiteral("Признак платежного субагента: 0"),
        QStringLiteral("автономный режим: 0"),
        QStringLiteral("признак АС БСО: 0"),
        QStringLiteral("признак шифрования: 0"),
        QStringLiteral("автоматический режим: 0"),
        QStringLiteral("признак услуги: 0"),
        QStringLiteral("признак расчетов в интернете: 0"),
        QStringLiteral("признак лотереи: 0"),
        QStringLiteral("признак развозной торговли: 0"),
        QStringLiteral("признак продажи подакцизных товаров: 0"),
        QStringLiteral("признак проведения игр: 0"),
        QStringLiteral("признак платежный терминал: 0"),
        QStringLiteral("признак установки принтера в автомате: 0"),
        QStringLiteral("место расчетов: Магазин 5"),
        QStringLiteral("наименование ОФД: ОФД-Тест"),
        QStringLiteral("ИНН ОФД: 7704211201"),
        QStringLiteral("Сервер ОФД: ofd.example"),
        QStringLiteral("Порт: 21101")};
    // The file is written in windows-1251 with CRLF line ends, including a trailing one, as the
    // chain delivers it.
    QStringEncoder encoder("windows-1251");
    ASSERT_TRUE(encoder.isValid());
    QFile file(paramsFile);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(encoder.encode(chainLines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
    file.close();
    // The register's parameters are saved first, then the chain's parameters are opened.
    const QString savedDeviceFile = dataHome.filePath(QStringLiteral("device.txt"));
    // Answers are used in the order the dialogs open: first the save of the register's parameters,
    // then the open of the chain's file.
    prompts.answerFile(savedDeviceFile);
    prompts.answerFile(paramsFile);
    Controller().X5Mode = true;

    showPage(PageClasses::SelectWorkType);
    child<QListWidget>(PageClasses::SelectWorkType, "listBox")->setCurrentRow(0);
    window->Next();
    ASSERT_TRUE(isShown(PageClasses::CheckStatusBeforeRegistration)) << qPrintable(errors().join(u'\n'));
    window->Next();
    ASSERT_TRUE(isShown(PageClasses::EnterSerial)) << qPrintable(errors().join(u'\n'));
    window->Next();
    ASSERT_TRUE(isShown(PageClasses::KKTParamsX5)) << qPrintable(errors().join(u'\n'));
    window->Next();
    ASSERT_TRUE(isShown(PageClasses::OpenRegParamsX5)) << qPrintable(errors().join(u'\n'));
    EXPECT_TRUE(QFile::exists(savedDeviceFile)) << "the register's parameters went out to the chain";
    window->Next();
    ASSERT_TRUE(isShown(PageClasses::RegParamsX5)) << qPrintable(errors().join(u'\n'));
    // The cashier is not in the chain's file, so it is typed here; without it, Next is refused
    // with "Введите ФИО кассира!".
    type(PageClasses::RegParamsX5, "edtCashierName", QStringLiteral("Иванов И.И."));
    type(PageClasses::RegParamsX5, "edtCashierPosition", QStringLiteral("Кассир"));
    type(PageClasses::RegParamsX5, "edtCashierINN", QStringLiteral("500100732259"));
    window->Next();
    ASSERT_TRUE(isShown(PageClasses::FiscalizationBefore)) << qPrintable(errors().join(u'\n'));
    window->Next();
    ASSERT_TRUE(isShown(PageClasses::FiscalizationInfo)) << qPrintable(errors().join(u'\n'));
    window->Next();
    ASSERT_TRUE(isShown(PageClasses::FinalMessage)) << qPrintable(errors().join(u'\n'));
    EXPECT_TRUE(errors().isEmpty()) << qPrintable(errors().join(u'\n'));

    // Read back from the register: the INN and RNM that came from the chain's file.
    TZelfa workbench(emulator.createRegister());
    ASSERT_EQ(workbench.FNGetFiscalizationResult(), 0) << qPrintable(workbench.get_ResultCodeDescription());
    EXPECT_EQ(workbench.get_INN().trimmed(), UserINN);
    EXPECT_EQ(workbench.get_KKTRegistrationNumber().trimmed(), userRNM());
    // Turns X5 mode off again on the shared controller.
    Controller().X5Mode = false;
}
