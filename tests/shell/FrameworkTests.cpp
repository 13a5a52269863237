/*
 * Tests the page framework on an emulated register: the TPages owner list, the two EnableButtons
 * variants, runHandler with its start and stop notifications and its guard against nesting, and
 * the tab hooks of TfmTabbedPage. TRecordingPage writes each hook call and its own destruction
 * into the global gCalls list, prefixed with its name, so a test can compare the order of calls.
 * The PageFramework fixture clears that list and routes every PageNotifier change into its
 * notifications list and then into an optional onChange callback. Its destructor unhooks the
 * notifier again.
 */
#include "driver/Exceptions.h"
#include "driver/untDriver.h"
#include "shell/fmuTabbedPage.h"
#include "tests/support/PageFixture.h"
#include "toolkit/untPages.h"

#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

// Shared call log for every TRecordingPage; checks compare it as a whole, so a test clears it just
// before the sequence it checks.
QStringList gCalls;

// Page whose UpdatePage, UpdateObject and destructor leave a "name.hook" entry in gCalls. It holds
// one enabled button and one button disabled at design time.
class TRecordingPage : public TPage
{
public:
    explicit TRecordingPage(QWidget *owner = nullptr, QString name = {})
        : TPage(owner), FName(std::move(name))
    {
        auto *layout = new QVBoxLayout(this);
        button = new QPushButton(QStringLiteral("Run"), this);
        disabledButton = new QPushButton(QStringLiteral("Off"), this);
        // Disabled before any EnableButtons call, so the tests can see which variant turns such a
        // button back on.
        disabledButton->setEnabled(false);
        layout->addWidget(button);
        layout->addWidget(disabledButton);
    }
    // These entries show which list deleted which page, and in what order.
    ~TRecordingPage() override { gCalls.append(FName + QStringLiteral(".destroyed")); }
    void UpdatePage() override { gCalls.append(FName + QStringLiteral(".UpdatePage")); }
    void UpdateObject() override { gCalls.append(FName + QStringLiteral(".UpdateObject")); }

    QPushButton *button;
    QPushButton *disabledButton;

private:
    QString FName;
};

// Derives from TRecordingPage so PageByClass can be checked against a match by base class and a
// match by exact class.
class TDerivedPage final : public TRecordingPage
{
public:
    using TRecordingPage::TRecordingPage;
};

// Never added to a list, so PageByClass for it finds nothing.
class TOtherPage final : public TPage
{
};

// Driver on a temporary emulated register, notifier and messages recorded.
class PageFramework : public DriverPageTest
{
protected:
    // The callback checks that each change comes from the global PageNotifier, records its type,
    // and only then passes it to onChange, which a test sets while the fixture lives.
    PageFramework()
        : DriverPageTest(TestRegister::Emulated)
    {
        gCalls.clear();
        PageNotifier().setOnChange([this](TPageNotifier *sender, TChangeType type) {
            EXPECT_EQ(sender, &PageNotifier());
            notifications.append(type);
            if (onChange)
                onChange(type);
        });
    }
    // Removes the callback, which captures this fixture, so no later notification reaches a
    // destroyed test.
    ~PageFramework() override { PageNotifier().setOnChange(nullptr); }

    // Change types in the order the notifier sent them, across all handlers of one test.
    QList<TChangeType> notifications;
    // Called after each change has been recorded. A test sets it to look at page state at the
    // moment of a notification, or to act from inside one.
    std::function<void(TChangeType)> onChange;
};

} // namespace

TEST_F(PageFramework, PagesOwnAndFindTheirPages)
{
    // A new list holds no pages.
    auto pages = std::make_unique<TPages>();
    EXPECT_EQ(pages->Count(), 0);
    auto *first = new TRecordingPage(nullptr, QStringLiteral("first"));
    auto *derived = new TDerivedPage(nullptr, QStringLiteral("derived"));
    auto *last = new TRecordingPage(nullptr, QStringLiteral("last"));
    // SetOwner appends each page in call order, so first gets index 0, derived 1 and last 2.
    for (TPage *page : {static_cast<TPage *>(first), static_cast<TPage *>(derived), static_cast<TPage *>(last)})
        page->SetOwner(pages.get());
    EXPECT_EQ(pages->Count(), 3);
    EXPECT_EQ(pages->GetItemIndex(derived), 1);
    // PageByClass returns the first page in list order that is of the class or derives from it.
    // first comes before derived, so it wins for TRecordingPage.
    EXPECT_EQ(pages->PageByClass<TRecordingPage>(), first);
    EXPECT_EQ(pages->PageByClass<TDerivedPage>(), derived);
    EXPECT_EQ(pages->PageByClass<TOtherPage>(), nullptr);

    delete first; // a destroyed page leaves its list
    EXPECT_EQ(pages->Count(), 2);
    EXPECT_EQ(pages->GetItemIndex(first), -1);
    // With first gone, derived is now the first page that is a TRecordingPage, so a derived class
    // counts as a match.
    EXPECT_EQ(pages->PageByClass<TRecordingPage>(), derived);

    auto other = std::make_unique<TPages>();
    last->SetOwner(other.get()); // moving a page takes it out of the first list
    EXPECT_EQ(pages->Count(), 1);
    // The page reports its new list as its owner.
    EXPECT_EQ(last->Owner(), other.get());

    // Cleared so that only the destructions done by the two lists remain.
    gCalls.clear();
    other.reset();
    pages.reset();
    // Resetting other deletes last, then resetting pages deletes derived: each list deletes the
    // pages it still owns when it is destroyed.
    EXPECT_EQ(gCalls, (QStringList{QStringLiteral("last.destroyed"), QStringLiteral("derived.destroyed")}));
}

// The page variant turns every button on, the one disabled at design time too, and notifies. The
// form variant tags the buttons it switches off and turns back on only those, and sends no
// notification.
TEST_F(PageFramework, PageVariantEnablesEveryButtonFormVariantOnlyItsOwn)
{
    TRecordingPage page;
    page.EnableButtons(false);
    EXPECT_FALSE(page.button->isEnabled());
    page.EnableButtons(true);
    EXPECT_TRUE(page.button->isEnabled());
    EXPECT_TRUE(page.disabledButton->isEnabled()) << "the page variant enables all buttons";
    // EnableButtons(false) sent ctStart and EnableButtons(true) sent ctStop, in that order.
    EXPECT_EQ(notifications, (QList<TChangeType>{TChangeType::ctStart, TChangeType::ctStop}));

    TBaseForm form;
    auto *enabled = new QPushButton(&form);
    auto *disabled = new QPushButton(&form);
    disabled->setEnabled(false);
    form.EnableButtons(false);
    EXPECT_FALSE(enabled->isEnabled());
    // Only buttons that the form itself switched off carry the DisabledByForm tag. The button that
    // was already off keeps tag 0, so re-enabling leaves it off.
    EXPECT_EQ(ControlTag::get(enabled), ControlTag::DisabledByForm);
    EXPECT_EQ(ControlTag::get(disabled), 0);
    form.EnableButtons(true);
    EXPECT_TRUE(enabled->isEnabled());
    // Re-enabling clears the tag as well.
    EXPECT_EQ(ControlTag::get(enabled), 0);
    EXPECT_FALSE(disabled->isEnabled()) << "a button disabled at design time stays disabled";
    EXPECT_EQ(notifications.size(), 2) << "the form variant sends no notification";
}

TEST_F(PageFramework, HandlerEndsEnabledWhateverTheBodyDoes)
{
    TRecordingPage page;
    // Records each notification as its type number together with the button state at that moment.
    // This is how the test shows that buttons are switched off after ctStart is sent and back on
    // after ctStop.
    onChange = [&page](TChangeType type) {
        gCalls.append(QStringLiteral("%1 enabled=%2").arg(int(type)).arg(page.button->isEnabled()));
    };
    bool readResults = false;
    // runHandler returns true when the body runs to its end.
    EXPECT_TRUE(page.runHandler([&](TDriver &driver) {
        TPage::Check(driver.Connect());
        readResults = true;
    }));
    EXPECT_TRUE(readResults);
    // The notification comes before the buttons change.
    EXPECT_EQ(gCalls, (QStringList{QStringLiteral("0 enabled=1"), QStringLiteral("1 enabled=0")}));

    readResults = false;
    EXPECT_FALSE(page.runHandler([&](TDriver &driver) {
        // A wrong password makes Connect return a non-zero code. Check turns that code into an
        // abort, so the line after it never runs and runHandler returns false.
        driver.put_Password(12345);
        TPage::Check(driver.Connect());
        readResults = true;
    }));
    EXPECT_FALSE(readResults) << "a non-zero result ends the handler";
    // That abort shows no message; the status line is left to carry the code.
    EXPECT_TRUE(prompts.errors().isEmpty()) << "the silent abort shows nothing";

    // An Exception thrown by the body is shown once as an error, with its own message, and
    // runHandler returns false.
    EXPECT_FALSE(page.runHandler([](TDriver &) { throw Exception(QStringLiteral("Ошибка страницы")); }));
    EXPECT_EQ(prompts.errors(), QStringList{QStringLiteral("Ошибка страницы")});
    // Six notifications: a ctStart and a ctStop for each of the three runs, whether the run
    // succeeded, was aborted or threw.
    EXPECT_EQ(notifications.size(), 6);
    EXPECT_EQ(notifications.last(), TChangeType::ctStop);
    EXPECT_TRUE(page.button->isEnabled());
    // After any outcome the buttons are on again and the guard is released.
    EXPECT_FALSE(TPage::handlerRunning());
}

TEST_F(PageFramework, HandlerQueuedDuringStartIsNotNested)
{
    TRecordingPage page;
    int bodies = 0;
    onChange = [&](TChangeType type) {
        if (type == TChangeType::ctStart) { // a second click handled while the first one starts
            // The nested call, made from inside the first call's ctStart notification, returns
            // false without running its body, so only the outer body counts.
            EXPECT_FALSE(page.runHandler([&](TDriver &) { ++bodies; }));
        }
    };
    EXPECT_TRUE(page.runHandler([&](TDriver &) { ++bodies; }));
    EXPECT_EQ(bodies, 1);
    // Cleared so that the next call is not interrupted again.
    onChange = nullptr;
    EXPECT_TRUE(page.runHandler([&](TDriver &) { ++bodies; })) << "the guard is released afterwards";
}

TEST_F(PageFramework, TabHooksRunOnlyForUserChanges)
{
    TfmTabbedPage group;
    for (const char *name : {"p0", "p1", "p2"}) {
        auto *page = new TRecordingPage(nullptr, QString::fromLatin1(name));
        page->setWindowTitle(QString::fromLatin1(name));
        // AddTab uses the page's window title as its tab text. Adding calls no hook, so gCalls
        // stays empty.
        group.AddTab(page);
    }
    EXPECT_EQ(group.PageControl()->tabText(1), QStringLiteral("p1"));
    EXPECT_TRUE(gCalls.isEmpty());

    // A tab change from the tab widget calls UpdateObject on the page being left, then UpdatePage
    // on the page being entered.
    group.PageControl()->setCurrentIndex(1);
    EXPECT_EQ(gCalls, (QStringList{QStringLiteral("p0.UpdateObject"), QStringLiteral("p1.UpdatePage")}));

    gCalls.clear();
    group.SetTab(2);
    EXPECT_TRUE(gCalls.isEmpty()) << "a tab selected from code gets no hook";
    // Index 7 is past the last of the three tabs, so the group stays on tab 2.
    group.SetTab(7);
    EXPECT_EQ(group.TabIndex(), 2);

    group.PageControl()->setCurrentIndex(0);
    // The hooks name the page that SetTab selected earlier as the one being left.
    EXPECT_EQ(gCalls, (QStringList{QStringLiteral("p2.UpdateObject"), QStringLiteral("p0.UpdatePage")}));

    gCalls.clear();
    // The group's own hooks go to the page on its current tab, here p0.
    group.UpdatePage();
    group.UpdateObject();
    EXPECT_EQ(gCalls, (QStringList{QStringLiteral("p0.UpdatePage"), QStringLiteral("p0.UpdateObject")}));
}

TEST_F(PageFramework, GroupWithoutPageOnItsTabDoesNothing)
{
    TfmTabbedPage group;
    // With no tabs, and then with a tab that holds a plain QWidget instead of a TPage, the group's
    // hooks call nothing and do not fail.
    group.UpdatePage();
    group.PageControl()->addTab(new QWidget, QStringLiteral("empty"));
    group.UpdatePage();
    group.UpdateObject();
    EXPECT_TRUE(gCalls.isEmpty());
}
