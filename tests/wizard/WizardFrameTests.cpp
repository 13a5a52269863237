/*
 * Tests the wizard's page list and its main window: page ownership and class lookup, pages built
 * only when first needed, which page each choice leads to, button navigation, the guard against
 * clicks during a running step, and how the connect page reacts to a missing, too old or damaged
 * driver. The WizardWindow fixture installs a recording control in ZelfaFactory before any window
 * is opened, so the window's driver uses that control and its log of puts and calls can be
 * checked. Tests open the window with open() and reach pages through FindPageByClass. They show a
 * page by setting the controller's current page before ShowPage. Errors and questions go to the
 * fixture's prompts, which script answers and keep a log.
 */
#include "wizard/frame/fmuMain.h"

#include "core/wizard/PageClasses.h"
#include "core/wizard/untController.h"
#include "core/wizard/untDriver.h"
#include "core/wizard/WizardInfo.h"
#include "driver/emulator/EmulatedRegister.h"
#include "driver/Exceptions.h"
#include "driver/ZelfaFactory.h"
#include "tests/driver/emulator/InstalledEmulatorDialogs.h"
#include "tests/support/NamedControls.h"
#include "tests/support/RecordingControl.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/WizardFixture.h"
#include "wizard/frame/WizardErrors.h"
#include "wizard/frame/WizardPages.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace wizard;

namespace {

// A page class and a class derived from it, for the class lookup.
class TTestBasePage : public TParamPage
{
    Q_OBJECT
};

// Derives from TTestBasePage, so a lookup by the base class matches this page too.
class TTestDerivedPage final : public TTestBasePage
{
    Q_OBJECT
};

// The main window on a given control; errors that reach the user go to the fixture's prompts.
class WizardWindow : public WizardPageTest
{
protected:
    // Installs the recording control and seeds the values the wizard reads. The port page shows
    // the password value 30 as "30" (see WalksForwardBackAndHome). The model parameter 19 gives
    // the work-type list its sixth, OFD row.
    WizardWindow()
    {
        useControl(recording);
        recording->setValue(QStringLiteral("DriverMajorVersion"), 4);
        recording->setValue(QStringLiteral("DriverMinorVersion"), 15);
        recording->setValue(QStringLiteral("SysAdminPassword"), 30);
        recording->setValue(QStringLiteral("ModelParamValue"), 19);
    }

    // Destroys the window in the destructor body, which runs before the members and the base
    // fixture are torn down, so no page outlives what the fixture provides.
    ~WizardWindow() override { window.reset(); }

    // The maker returns this one shared control on every call. A later call replaces the maker, so
    // the maker set when the window creates its driver decides which control it gets.
    void useControl(std::shared_ptr<IZelfa50> control)
    {
        ZelfaFactory::setBuiltInControlMaker([control] { return control; });
    }

    // Assigning a new window destroys any earlier one held here, together with its pages. Showing
    // it shows the connect page, which the tests expect to be built at once.
    TfmMain &open()
    {
        window = std::make_unique<TfmMain>();
        window->show();
        return *window;
    }

    template <class Widget>
    Widget *child(const char *name, TParamPage *page = nullptr) const
    {
        const QWidget *scope = page != nullptr ? static_cast<QWidget *>(page) : window.get();
        return &Named<Widget>(*scope, name);
    }

    TParamPage *page(const TParamPageClass &pageClass) const { return window->FindPageByClass(pageClass); }
    int indexOf(const TParamPageClass &pageClass) const { return window->Pages().PageIndexByClass(pageClass); }
    // Sets the controller's current page before switching the window's stack, so Next and Prev act
    // on the page that is now on screen rather than on the one shown before.
    void showPage(const TParamPageClass &pageClass)
    {
        Controller().CurrentPage = page(pageClass);
        window->ShowPage(indexOf(pageClass));
    }
    bool nextEnabled() const { return child<QPushButton>("btnNext")->isEnabled(); }
    bool prevEnabled() const { return child<QPushButton>("btnPrev")->isEnabled(); }

    // Shared with the factory's maker through useControl, so its log covers every put and call the
    // window's driver makes.
    std::shared_ptr<RecordingControl> recording = std::make_shared<RecordingControl>();
    std::unique_ptr<TfmMain> window;
};

} // namespace

// Deleting a page takes it out of its list and moves the later pages down. Destroying the list
// deletes the pages still in it.
TEST(WizardPageList, PagesLeaveTheListWhenFreedAndTheListFreesTheRest)
{
    auto pages = std::make_unique<TParamPages>();
    auto *first = new TTestBasePage;
    auto *second = new TTestDerivedPage;
    first->SetOwner(pages.get());
    second->SetOwner(pages.get());
    // Only the second page carries tag 7, so the tag lookup gives index 1 and an unused tag gives
    // -1.
    SetPageTag(*second, 7);
    EXPECT_EQ(pages->Count(), 2);
    EXPECT_EQ(pages->PageIndexByTag(7), 1);
    EXPECT_EQ(pages->PageIndexByTag(8), -1);

    // QPointer does not own the page. It turns null when the page is destroyed, which shows
    // whether the list freed it.
    QPointer<TParamPage> watched(second);
    delete first;
    EXPECT_EQ(pages->Count(), 1);
    // Deleting the first page moved the second from index 1 to 0.
    EXPECT_EQ(pages->IndexOf(second), 0);
    pages.reset();
    EXPECT_TRUE(watched.isNull()) << "the list owns its pages";
}

TEST(WizardPageList, ClassLookupFindsTheClassOrADerivedOne)
{
    TParamPages pages;
    (new TTestDerivedPage)->SetOwner(&pages);
    (new TTestBasePage)->SetOwner(&pages);
    // Both pages match the base class. The lookup returns the first match, the derived page at
    // index 0, and the exact-class lookup finds the same page.
    EXPECT_EQ(pages.PageIndexByClass(TParamPageClass::of<TTestBasePage>()), 0) << "the first of the class or a subclass";
    EXPECT_EQ(pages.PageIndexByClass(TParamPageClass::of<TTestDerivedPage>()), 0);
    EXPECT_EQ(pages.PageByClass(PageClasses::SearchDevice), nullptr) << "a class without a page";
    // A default-constructed class matches no page.
    EXPECT_EQ(pages.PageByClass(TParamPageClass()), nullptr);
}

// Each page's class name occurs exactly once in PageClasses::All, and a lookup by that name
// returns the page's own index, so no two pages share a class. Every page also has a title.
TEST_F(WizardWindow, EveryPageIsNamedOnceUnderItsOwnClassAndTheConnectPageComesFirst)
{
    open();
    ASSERT_GT(window->Pages().Count(), 0);
    EXPECT_TRUE(PageClasses::ConnectDevice.matches(*window->Pages().Items(0)));
    for (int i = 0; i < window->Pages().Count(); ++i) {
        const TParamPage &page = *window->Pages().Items(i);
        const QString name = QString::fromLatin1(page.metaObject()->className());
        EXPECT_EQ(std::count_if(PageClasses::All.begin(), PageClasses::All.end(),
                                [&name](const TParamPageClass &c) { return c.className() == name; }),
                  1)
            << qPrintable(name);
        EXPECT_EQ(window->Pages().PageIndexByClass(TParamPageClass(page.metaObject()->className())), i) << "each class once";
        EXPECT_FALSE(page.windowTitle().isEmpty()) << qPrintable(name);
    }
}

// What a page shows before it is first shown: each control's class, name, visibility, state and text.
QStringList controlsOf(const TParamPage &page)
{
    QStringList controls;
    // findChildren also returns nested widgets. The lists are compared as a whole, so both the
    // order and the content must agree.
    for (const QWidget *control : page.findChildren<QWidget *>())
        controls << QStringLiteral("%1 %2 visible=%3 enabled=%4 \"%5\"")
                        .arg(QLatin1String(control->metaObject()->className()), control->objectName())
                        .arg(control->isVisibleTo(&page))
                        .arg(control->isEnabled())
                        .arg(control->property("text").toString());
    return controls;
}

// Pages build their controls when first shown or asked for; a page built then has the controls a page built
// at once has, and building it asks nothing of the register.
TEST_F(WizardWindow, PagesBuiltLaterMatchPagesBuiltAtOnce)
{
    open();
    const TParamPages &pages = window->Pages();
    // There is one page per maker, in the makers' order, so index i in the list and in
    // WizardPageMakers() give the same kind of page.
    ASSERT_EQ(pages.Count(), static_cast<int>(WizardPageMakers().size()));
    EXPECT_TRUE(pages.Items(0)->isBuilt()) << "the page shown at start";
    EXPECT_FALSE(pages.Items(indexOf(PageClasses::SearchDevice))->isBuilt()) << "a page not shown yet";
    // Cleared after opening, so the check at the end covers only the building done in this loop.
    recording->clearLog();
    int builtHere = 0;
    for (int i = 0; i < pages.Count(); ++i) {
        TParamPage *deferred = pages.Items(i);
        // Pages that are already built are skipped, so only pages built here by ensureBuilt are
        // compared.
        if (deferred->isBuilt())
            continue;
        SCOPED_TRACE(qPrintable(deferred->objectName()));
        deferred->ensureBuilt();
        ++builtHere;
        // Make returns a fresh page that is built at once. The unique_ptr frees it at the end of
        // each round.
        const std::unique_ptr<TParamPage> atOnce(WizardPageMakers()[static_cast<std::size_t>(i)].Make());
        EXPECT_TRUE(atOnce->isBuilt());
        const QStringList controls = controlsOf(*deferred);
        EXPECT_FALSE(controls.isEmpty());
        EXPECT_EQ(controls, controlsOf(*atOnce));
    }
    // Fails if the loop compared nothing or only a few pages.
    EXPECT_GT(builtHere, 20);
    // Building every deferred page made no puts and no calls on the register.
    EXPECT_TRUE(recording->putsAndCalls().isEmpty()) << qPrintable(recording->putsAndCalls().join(u'\n'));
}

TEST_F(WizardWindow, NextOfTheSteeringPages)
{
    open();
    // Each row gives a page, the list row to select, the X5 flag and the class Next must set. For
    // example, work-type rows 1 and 2 lead to the re-registration check, or to KKTParamsX5 in X5
    // mode. Row 0 leads to the registration check in both modes, and no selection keeps the
    // work-type page.
    const struct {
        TParamPageClass page;
        int row;  // -1: nothing selected
        bool x5;
        TParamPageClass expected;
    } cases[] = {
        {PageClasses::ConnectDevice, -1, false, PageClasses::SelectPortType},
        {PageClasses::SelectPortType, 0, false, PageClasses::SearchDevice},
        {PageClasses::SelectPortType, 1, false, PageClasses::TCPParams},
        {PageClasses::SelectWorkType, 0, false, PageClasses::CheckStatusBeforeRegistration},
        {PageClasses::SelectWorkType, 0, true, PageClasses::CheckStatusBeforeRegistration},
        {PageClasses::SelectWorkType, 1, false, PageClasses::CheckStatusBeforeReRegistration},
        {PageClasses::SelectWorkType, 2, false, PageClasses::CheckStatusBeforeReRegistration},
        {PageClasses::SelectWorkType, 1, true, PageClasses::KKTParamsX5},
        {PageClasses::SelectWorkType, 2, true, PageClasses::KKTParamsX5},
        {PageClasses::SelectWorkType, 3, false, PageClasses::CalculationStateReport},
        {PageClasses::SelectWorkType, 4, false, PageClasses::CheckStatusBeforeCloseFN},
        {PageClasses::SelectWorkType, 5, false, PageClasses::OFDParams},
        {PageClasses::SelectWorkType, -1, false, PageClasses::SelectWorkType},
        {PageClasses::SelectClientType, 0, false, PageClasses::FFD},
        {PageClasses::SelectClientType, 1, false, PageClasses::FFD},
        {PageClasses::FinalMessage, -1, false, PageClasses::ConnectDevice},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(qPrintable(QStringLiteral("%1 row %2 x5 %3").arg(c.page.className()).arg(c.row).arg(c.x5)));
        TParamPage *shown = page(c.page);
        ASSERT_NE(shown, nullptr);
        // FormShow comes first so that choice pages have their list filled before a row is
        // selected.
        shown->FormShow();
        // Only the choice pages have a list.
        if (auto *list = shown->findChild<QListWidget *>(QStringLiteral("listBox")))
            list->setCurrentRow(c.row);
        Controller().X5Mode = c.x5;
        // Cleared before each Next, so a value left from the previous row cannot pass as this
        // row's result.
        Controller().NextPageClass = TParamPageClass();
        shown->Next();
        EXPECT_EQ(Controller().NextPageClass, c.expected);
    }
    // The mode lives on the shared controller, so the value from the last row is cleared.
    Controller().X5Mode = false;
}

TEST_F(WizardWindow, StepsSetTheRegistrationFlags)
{
    open();
    TParamPage *workType = page(PageClasses::SelectWorkType);
    auto *list = child<QListWidget>("listBox", workType);
    TController &controller = Controller();
    const struct {
        int row;
        bool firstTime, newFN, ofdMode;
    } cases[] = {{0, true, false, false}, {1, false, false, false}, {2, false, true, false}, {5, false, false, true}};
    for (const auto &c : cases) {
        // Reset on each round, so row 0's expectation of false does not depend on an earlier row
        // having left it true.
        controller.RegParams.NewFN = false;
        workType->FormShow();
        list->setCurrentRow(c.row);
        workType->Next();
        EXPECT_EQ(controller.RegParams.FirstTime, c.firstTime) << c.row;
        EXPECT_EQ(controller.RegParams.NewFN, c.newFN) << c.row;
        EXPECT_EQ(controller.IsOFDSettingMode, c.ofdMode) << c.row;
    }

    TParamPage *clientType = page(PageClasses::SelectClientType);
    for (const int row : {0, 1}) {
        child<QListWidget>("listBox", clientType)->setCurrentRow(row);
        clientType->Next();
        // Row 0 sets Yur and row 1 clears it.
        EXPECT_EQ(controller.Yur, row == 0);
    }
}

TEST_F(WizardWindow, WalksForwardBackAndHome)
{
    TfmMain &main = open();
    EXPECT_EQ(main.PageIndex(), 0);
    EXPECT_FALSE(prevEnabled());
    EXPECT_TRUE(nextEnabled());

    child<QPushButton>("btnNext")->click();
    EXPECT_EQ(main.PageIndex(), indexOf(PageClasses::SelectPortType));
    EXPECT_TRUE(prevEnabled());
    // The seeded SysAdminPassword value 30 appears in the port page's field.
    EXPECT_EQ(child<QLineEdit>("edtSysAdminPassword")->text(), QStringLiteral("30"));

    // Next records the page it left as the new page's PrevPage, which Prev then follows.
    EXPECT_EQ(Controller().CurrentPage->PrevPage, page(PageClasses::ConnectDevice));
    child<QPushButton>("btnPrev")->click();
    EXPECT_EQ(main.PageIndex(), 0);
    EXPECT_FALSE(prevEnabled());

    child<QPushButton>("btnNext")->click();
    child<QLineEdit>("edtSysAdminPassword")->setText(QStringLiteral("29"));
    child<QPushButton>("btnNext")->click();
    // Before moving on, the port page writes the typed password to the driver; here that is 29.
    EXPECT_TRUE(recording->putsAndCalls().contains(QStringLiteral("put Password=29")));
    EXPECT_TRUE(Controller().IsComConnection);
    EXPECT_EQ(main.PageIndex(), indexOf(PageClasses::SearchDevice)) << "a serial connection leads to the search";
    EXPECT_EQ(Controller().CurrentPage->PrevPage, page(PageClasses::SelectPortType));

    // The work-type page returns to the connect page whatever led to it.
    Controller().CurrentPage->PrevPage = nullptr;
    showPage(PageClasses::SelectClientType);
    // A PrevPage that points at the final page shows that Prev on the work-type page ignores it
    // and goes to index 0.
    page(PageClasses::SelectWorkType)->PrevPage = page(PageClasses::FinalMessage);
    showPage(PageClasses::SelectWorkType);
    child<QPushButton>("btnPrev")->click();
    EXPECT_EQ(main.PageIndex(), 0);

    showPage(PageClasses::FinalMessage);
    // Home goes back to the connect page, makes it the controller's current page and sets
    // NextPageClass to the work-type page.
    child<QToolButton>("btnHome")->click();
    EXPECT_EQ(main.PageIndex(), 0);
    EXPECT_FALSE(prevEnabled());
    EXPECT_EQ(Controller().CurrentPage, page(PageClasses::ConnectDevice));
    EXPECT_EQ(Controller().NextPageClass, PageClasses::SelectWorkType);

    showPage(PageClasses::FinalMessage);
    // Next on the final page leads to the connect page, as in the FinalMessage row of
    // NextOfTheSteeringPages.
    child<QPushButton>("btnNext")->click();
    EXPECT_EQ(main.PageIndex(), 0);
    // Nothing in the whole walk reached the user as an error.
    EXPECT_TRUE(prompts.errors().isEmpty()) << qPrintable(prompts.errors().join(QLatin1Char('\n')));
}

TEST_F(WizardWindow, RefusedNextKeepsThePageAndReportsTheError)
{
    TfmMain &main = open();
    showPage(PageClasses::SelectPortType);
    // An empty password fails the integer check in the port page's Next.
    child<QLineEdit>("edtSysAdminPassword")->setText(QString());
    child<QPushButton>("btnNext")->click();
    EXPECT_EQ(main.PageIndex(), indexOf(PageClasses::SelectPortType));
    // Exactly one error is shown, and the page index has not changed.
    ASSERT_EQ(prompts.errors().size(), 1);
    EXPECT_TRUE(prompts.errors().front().contains(QStringLiteral("не является целым числом")))
        << qPrintable(prompts.errors().front());
}

TEST_F(WizardWindow, ClicksAndCloseWaitForTheRunningStep)
{
    TfmMain &main = open();
    showPage(PageClasses::SelectPortType);
    child<QLineEdit>("edtSysAdminPassword")->setText(QStringLiteral("x"));
    // Starts as true, so the check below passes only if close() actually ran inside the step and
    // was refused.
    bool closedDuringStep = true;
    // The error box runs while the step still runs, as a busy pause does.
    SetPromptPresenter([&](QWidget *, const TPrompt &) {
        child<QLineEdit>("edtSysAdminPassword")->setText(QStringLiteral("30"));
        child<QPushButton>("btnNext")->click();
        closedDuringStep = main.close();
        return TPromptAnswer{};
    });
    child<QPushButton>("btnNext")->click();
    EXPECT_EQ(main.PageIndex(), indexOf(PageClasses::SelectPortType)) << "the click inside the step is ignored";
    EXPECT_FALSE(closedDuringStep);
    EXPECT_TRUE(main.isVisible());
    // Delivers the close that was put off during the step, so the window hides only now.
    QCoreApplication::processEvents();
    EXPECT_FALSE(main.isVisible()) << "the window closes once the step has ended";
}

TEST_F(WizardWindow, WorkTypesFollowTheOFDTableAndEndDisconnected)
{
    open();
    TParamPage *workType = page(PageClasses::SelectWorkType);
    auto *list = child<QListWidget>("listBox", workType);
    // Name and serial are joined into the device label as "name, зав. номер serial".
    Controller().KKTName = QStringLiteral("ККТ-Ф");
    Controller().KKTSN = QStringLiteral("0001");

    recording->clearLog();
    workType->FormShow();
    // With the seeded model value 19 the list has six rows, the sixth for OFD settings, and OFD is
    // enabled.
    EXPECT_EQ(list->count(), 6);
    EXPECT_EQ(list->item(5)->text(), QStringLiteral("Настройка связи с ОФД"));
    EXPECT_TRUE(Controller().RegParams.OFDEnabled);
    EXPECT_EQ(child<QLabel>("lblDevice", workType)->text(), QStringLiteral("ККТ-Ф, зав. номер 0001"));
    // FormShow leaves the register disconnected once it has read what it needs.
    EXPECT_EQ(recording->putsAndCalls().last(), QStringLiteral("call Disconnect"));

    // With value 0 the OFD row is gone, leaving five rows, and OFDEnabled is false.
    recording->setValue(QStringLiteral("ModelParamValue"), 0);
    workType->FormShow();
    EXPECT_EQ(list->count(), 5);
    EXPECT_FALSE(Controller().RegParams.OFDEnabled);

    // Set to true first, so the check after the failing read shows that the read left it
    // unchanged.
    Controller().RegParams.OFDEnabled = true;
    recording->clearLog();
    // The scripted result of the read makes FormShow throw an Exception.
    recording->scriptResults(QStringLiteral("ReadModelParamValue"), {51});
    EXPECT_THROW(workType->FormShow(), Exception);
    EXPECT_EQ(list->count(), 5);
    // No row is selected, so Next keeps the page until the user picks a work type.
    EXPECT_EQ(list->currentRow(), -1) << "Next stays until the user picks a work";
    EXPECT_TRUE(Controller().RegParams.OFDEnabled) << "keeps its earlier value";
    // The register is disconnected on the failing path too.
    EXPECT_EQ(recording->putsAndCalls().last(), QStringLiteral("call Disconnect"));
}

TEST_F(WizardWindow, MissingDriverDisablesNextAndSettings)
{
    // An empty maker makes the factory produce no control, so no driver exists and the connect
    // page explains why.
    ZelfaFactory::setBuiltInControlMaker({});
    open();
    EXPECT_FALSE(DriverExists());
    EXPECT_FALSE(nextEnabled());
    EXPECT_FALSE(child<QToolButton>("btnMenu")->isEnabled());
    EXPECT_EQ(child<QLabel>("lblInfo", page(PageClasses::ConnectDevice))->text(), DriverMissingMessage());
    // The message names the lowest supported driver version, 4.13.0.594.
    EXPECT_TRUE(DriverMissingMessage().contains(QStringLiteral("не ниже 4.13.0.594 и перезапустите приложение")));
    EXPECT_TRUE(prompts.errors().isEmpty());
}

// The emulated register on a file SQLite finds malformed: the wizard asks as the workbench does and, declined, shows
// why the driver did not start rather than a driver to install; agreed, it goes on with a new file.
TEST_F(WizardWindow, ADamagedRegisterFileIsShownAsTheCauseUntilTheUserResetsIt)
{
    const MalformedBuiltInRegister malformed;
    // A fatal assertion inside the helper's constructor only leaves that constructor, so the test
    // stops here when the setup failed.
    ASSERT_FALSE(HasFatalFailure());
    const EmulatorFixture &damaged = malformed.damaged;

    // Declines the offer to reset the damaged file.
    prompts.answerQuestion(false);
    open();
    EXPECT_FALSE(DriverExists());
    EXPECT_FALSE(nextEnabled());
    const QString shown = child<QLabel>("lblInfo", page(PageClasses::ConnectDevice))->text();
    // The label starts with the driver-creation warning and carries the file path and the SQLite
    // error, not the install message.
    EXPECT_TRUE(shown.startsWith(QStringLiteral("Внимание! Не удалось создать драйвер ФР\n"))) << shown.toStdString();
    EXPECT_TRUE(shown.contains(damaged.databasePath())) << shown.toStdString();
    EXPECT_TRUE(shown.contains(QStringLiteral("database disk image is malformed"))) << shown.toStdString();
    EXPECT_NE(shown, DriverMissingMessage());
    // The one question asked names the damaged file.
    ASSERT_EQ(prompts.questions().size(), 1);
    EXPECT_TRUE(prompts.questions().first().contains(damaged.databasePath()));
    window.reset();


    // Agreeing resets the file, so the driver starts and the register reports status 0.
    prompts.answerQuestion(true);
    open();
    EXPECT_TRUE(DriverExists());
    EXPECT_TRUE(nextEnabled());
    EXPECT_FALSE(child<QLabel>("lblInfo", page(PageClasses::ConnectDevice))->isVisibleTo(window.get()));
    EXPECT_EQ(Driver().GetECRStatus(), 0) << Driver().get_ResultCodeDescription().toStdString();
    EXPECT_TRUE(prompts.errors().isEmpty()) << qPrintable(prompts.errors().join(QLatin1Char('\n')));
    window.reset();
    // Drops the driver, so the next open creates one again from the damaged file.
    FreeDriver();

    // Declined, the text names the register's settings as the way out: the settings button asks again, and once
    // agreed the driver starts, its settings open and the wizard goes on.
    ASSERT_NO_FATAL_FAILURE(overwriteTablePage(damaged.databasePath(), "settings"));
    prompts.answerQuestion(false);
    open();
    EXPECT_FALSE(DriverExists());
    const QString declined = child<QLabel>("lblInfo", page(PageClasses::ConnectDevice))->text();
    EXPECT_TRUE(declined.contains(QStringLiteral("в его настройках"))) << declined.toStdString();
    auto *settings = child<QToolButton>("btnMenu");
    ASSERT_TRUE(settings->isEnabled());
    // The settings button asks the reset question again, and this time it is agreed to.
    prompts.answerQuestion(true);
    QString settingsOpened;
    // The zero timer fires from the event loop of the modal dialog opened by the click. It records
    // the dialog's name and closes it, so click() returns.
    QTimer::singleShot(0, [&settingsOpened] {
        if (QWidget *dialog = QApplication::activeModalWidget()) {
            settingsOpened = dialog->objectName();
            dialog->close();
        }
    });
    settings->click();
    // Four questions in all: one on each of the three opens and one from the settings button.
    EXPECT_EQ(prompts.questions().size(), 4);
    EXPECT_EQ(settingsOpened, QStringLiteral("fmEmulatorProperties"));
    EXPECT_TRUE(DriverExists());
    EXPECT_TRUE(nextEnabled());
    EXPECT_FALSE(child<QLabel>("lblInfo", page(PageClasses::ConnectDevice))->isVisibleTo(window.get()));
    EXPECT_EQ(Driver().GetECRStatus(), 0) << Driver().get_ResultCodeDescription().toStdString();
    EXPECT_TRUE(prompts.errors().isEmpty()) << qPrintable(prompts.errors().join(QLatin1Char('\n')));
}

TEST_F(WizardWindow, DriverVersionCheckOnTheEmulatedRegister)
{
    for (const bool legacy : {false, true}) {
        SCOPED_TRACE(legacy ? "legacy" : "current");
        emulator.createRegister()->setReportLegacyDriverVersion(legacy);
        useControl(emulator.createRegister());
        open();
        // The legacy version report makes the version unsupported, which disables Next. The
        // settings button stays enabled in both rounds.
        EXPECT_EQ(IsDriverVersionSupported(Driver()), !legacy);
        EXPECT_EQ(nextEnabled(), !legacy);
        EXPECT_TRUE(child<QToolButton>("btnMenu")->isEnabled());
        // The info label shows only in the legacy round, with the too-old message.
        EXPECT_EQ(child<QLabel>("lblInfo", page(PageClasses::ConnectDevice))->isVisibleTo(window.get()), legacy);
        if (legacy) {
            EXPECT_EQ(child<QLabel>("lblInfo", page(PageClasses::ConnectDevice))->text(), DriverTooOldMessage());
        }
        // OFD exchange is suspended in both rounds.
        EXPECT_EQ(Driver().get_OFDExchangeSuspended(), true);
        if (!legacy) {
            showPage(PageClasses::SelectWorkType);
            EXPECT_EQ(child<QListWidget>("listBox", page(PageClasses::SelectWorkType))->count(), 6);
            // After the work-type page is shown, the register is left disconnected.
            EXPECT_FALSE(Driver().get_Connected());
        }
        EXPECT_TRUE(prompts.errors().isEmpty()) << qPrintable(prompts.errors().join(QLatin1Char('\n')));
        // Each round ends by destroying the window, so the next round's open creates its driver
        // anew.
        window.reset();
    }
    EXPECT_TRUE(DriverTooOldMessage().endsWith(QStringLiteral("необходима версия не ниже 4.13.0.594")));
}

TEST_F(WizardWindow, VersionBoundary)
{
    const struct {
        int major, minor, release, build;
        bool supported;
    } cases[] = {{4, 13, 0, 593, false}, {4, 13, 0, 594, true}, {5, 0, 0, 0, true}, {4, 12, 9, 999, false}, {3, 99, 99, 9999, false}};
    // One driver serves every case, so it must read the recording's version values again on each
    // check.
    TZelfa driver(recording);
    for (const auto &c : cases) {
        recording->setValue(QStringLiteral("DriverMajorVersion"), c.major);
        recording->setValue(QStringLiteral("DriverMinorVersion"), c.minor);
        recording->setValue(QStringLiteral("DriverRelease"), c.release);
        recording->setValue(QStringLiteral("DriverBuild"), c.build);
        EXPECT_EQ(IsDriverVersionSupported(driver), c.supported) << c.major << "." << c.minor << "." << c.release << "." << c.build;
    }
}

TEST(WizardInfo, X5FileSwitchesTheModeAndTheCaption)
{
    QTemporaryDir folder;
    // X5 mode is on only while X5.ini exists in the folder, whether or not the path ends with a
    // slash.
    EXPECT_FALSE(IsX5Mode(folder.path()));
    QFile file(folder.filePath(QStringLiteral("X5.ini")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    EXPECT_TRUE(IsX5Mode(folder.path()));
    EXPECT_TRUE(IsX5Mode(folder.path() + QLatin1Char('/')));

    // The caption ends with " (64-bit)", and with " [X5]" appended when X5 mode is on.
    EXPECT_TRUE(MainCaption(true).startsWith(QStringLiteral("Мастер фискализации ")));
    EXPECT_TRUE(MainCaption(true).endsWith(QStringLiteral(" (64-bit) [X5]")));
    EXPECT_TRUE(MainCaption(false).endsWith(QStringLiteral(" (64-bit)")));
    EXPECT_TRUE(GetModuleDir().endsWith(QLatin1Char('/')));
}

#include "WizardFrameTests.moc"
