// The wizard's steps on an emulated register whose file is damaged while the wizard runs: a step whose call met the
// damage and answered the reset stays on its page and says so, and one press asks about the damage once.
#include "wizard/frame/fmuMain.h"

#include "core/wizard/PageClasses.h"
#include "core/wizard/untController.h"
#include "core/wizard/untDriver.h"
#include "driver/TavrixLib_TLB.h"
#include "tests/driver/emulator/InstalledEmulatorDialogs.h"
#include "tests/support/NamedControls.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/WizardFixture.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace wizard;

namespace {

constexpr const char *ResetWords = "Эмулятор ККТ сброшен в заводское состояние, команда не выполнена";

// The wizard on a registered register whose shift is closed and whose documents have reached the OFD, at the state
// check before a re-registration without a new FN.
class WizardOnARegisterDamagedUnderIt : public WizardPageTest
{
public:
    WizardOnARegisterDamagedUnderIt()
    {
        TZelfa setup(device);
        EXPECT_EQ(registerFiscalStorage(setup), 0);
        // The registration's document is due for the OFD, which takes it at the state check's first reading.
        emulator.clock = emulator.clock.addSecs(EmulatedRegister::OfdSendDelaySeconds);
    }
    ~WizardOnARegisterDamagedUnderIt() override { window.reset(); }

    void openAtTheStateCheck()
    {
        window = std::make_unique<TfmMain>();
        window->show();
        Controller().CurrentPage = page(PageClasses::SelectWorkType);
        window->ShowPage(indexOf(PageClasses::SelectWorkType));
        chooseReRegistration();
        pressNext();
        ASSERT_EQ(window->PageIndex(), indexOf(PageClasses::CheckStatusBeforeReRegistration));
        ASSERT_TRUE(Named<QPushButton>(*window, "btnNext").isEnabled()) << title().toStdString();
        ASSERT_TRUE(prompts.shown().isEmpty()) << prompts.errors().join(QLatin1Char('\n')).toStdString();
    }

    void pressNext() { Named<QPushButton>(*window, "btnNext").click(); }
    void pressPrev() { Named<QPushButton>(*window, "btnPrev").click(); }
    TParamPage *page(const TParamPageClass &pageClass) const { return window->FindPageByClass(pageClass); }
    int indexOf(const TParamPageClass &pageClass) const { return window->Pages().PageIndexByClass(pageClass); }
    QString title() const { return Named<QLabel>(*window, "pnlTop").text(); }

    void chooseReRegistration()
    {
        Named<QListWidget>(*page(PageClasses::SelectWorkType), "listBox").setCurrentRow(1);
    }

    const InstalledEmulatorDialogs dialogs;
    std::unique_ptr<TfmMain> window;
};

using Action = void (*)(WizardOnARegisterDamagedUnderIt &);

struct StepMeetingDamage
{
    const char *what;
    // From the state check to where the wizard is when the file is damaged; none: it stays there.
    Action reach;
    // The step that meets the damage.
    Action press;
    // The page the same step reaches when it is pressed again after the reset.
    TParamPageClass then;
};

class ResetUnderAStep : public WizardOnARegisterDamagedUnderIt, public ::testing::WithParamInterface<StepMeetingDamage>
{
};

} // namespace

// Agreed, the reset makes the call that met the damage answer -50: the step stays on the page it started from, under
// that page's title, and says why; pressed again, it goes on with the factory register.
TEST_P(ResetUnderAStep, KeepsThePageAndSaysSo)
{
    ASSERT_NO_FATAL_FAILURE(openAtTheStateCheck());
    if (GetParam().reach)
        GetParam().reach(*this);
    ASSERT_TRUE(prompts.shown().isEmpty()) << prompts.errors().join(QLatin1Char('\n')).toStdString();
    const int startIndex = window->PageIndex();
    const QString startTitle = title();

    ASSERT_NO_FATAL_FAILURE(damageRecordForEveryProgram(emulator.databasePath(), "shift"));
    prompts.answerQuestion(true);
    GetParam().press(*this);
    ASSERT_EQ(prompts.questions().size(), 1) << "the damage was not met";
    EXPECT_EQ(window->PageIndex(), startIndex);
    EXPECT_EQ(Controller().CurrentPage, window->Pages().Items(startIndex));
    EXPECT_EQ(title(), startTitle);
    ASSERT_EQ(prompts.errors().size(), 1);
    EXPECT_TRUE(prompts.errors().first().contains(QStringLiteral("-50"))) << prompts.errors().first().toStdString();
    EXPECT_TRUE(prompts.errors().first().contains(QString::fromUtf8(ResetWords))) << prompts.errors().first().toStdString();

    GetParam().press(*this);
    EXPECT_TRUE(GetParam().then.matches(*Controller().CurrentPage)) << title().toStdString();
    EXPECT_EQ(title(), Controller().CurrentPage->windowTitle());
    EXPECT_EQ(prompts.errors().size(), 1) << prompts.errors().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(prompts.questions().size(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    WizardSteps, ResetUnderAStep,
    ::testing::Values(
        // The state check's own Next meets it (its call ends the connection the reading kept).
        StepMeetingDamage{"NextOfThePage", nullptr, [](WizardOnARegisterDamagedUnderIt &t) { t.pressNext(); },
                          PageClasses::SelectClientType},
        // The page Next leads to meets it as it reads the register. The work-type page comes back read anew, with
        // the first work chosen, which is the one for a factory register.
        StepMeetingDamage{"ReadingOfTheNextPage",
                          [](WizardOnARegisterDamagedUnderIt &t) {
                              t.pressPrev();
                              t.chooseReRegistration();
                          },
                          [](WizardOnARegisterDamagedUnderIt &t) { t.pressNext(); },
                          PageClasses::CheckStatusBeforeRegistration},
        // The page Prev leads back to meets it.
        StepMeetingDamage{"ReadingOfThePageBefore", [](WizardOnARegisterDamagedUnderIt &t) { t.pressNext(); },
                          [](WizardOnARegisterDamagedUnderIt &t) { t.pressPrev(); },
                          PageClasses::CheckStatusBeforeReRegistration}),
    [](const ::testing::TestParamInfo<StepMeetingDamage> &info) { return std::string(info.param.what); });

// A page's own button whose call met the damage: declined, it is asked once and reported once; agreed, the page stays
// and says the call was not done.
TEST_F(WizardOnARegisterDamagedUnderIt, APageButtonAsksOncePerPress)
{
    ASSERT_NO_FATAL_FAILURE(openAtTheStateCheck());
    TParamPage *stateCheck = Controller().CurrentPage;
    ASSERT_NO_FATAL_FAILURE(damageRecordForEveryProgram(emulator.databasePath(), "shift"));

    prompts.answerQuestion(false);
    Named<QPushButton>(*stateCheck, "btnSyncDateTime").click();
    EXPECT_EQ(prompts.questions().size(), 1);
    ASSERT_EQ(prompts.errors().size(), 1);
    EXPECT_TRUE(prompts.errors().first().contains(QStringLiteral("состояние смены"))) << prompts.errors().first().toStdString();

    prompts.answerQuestion(true);
    Named<QPushButton>(*stateCheck, "btnSyncDateTime").click();
    EXPECT_EQ(prompts.questions().size(), 2);
    ASSERT_EQ(prompts.errors().size(), 2);
    EXPECT_TRUE(prompts.errors().last().contains(QString::fromUtf8(ResetWords))) << prompts.errors().last().toStdString();
    EXPECT_EQ(Controller().CurrentPage, stateCheck);
    // The damage question is a yes-or-no question.
    for (const TPrompt &shown : prompts.shown()) {
        if (shown.kind == TPromptKind::Question) {
            EXPECT_FALSE(shown.okCancel) << shown.text.toStdString();
        }
    }
}

// The question a damaged file asks at the start is asked under the title of the page that starts the driver.
TEST_F(WizardPageTest, TheStartsQuestionIsAskedUnderThePagesTitle)
{
    const MalformedBuiltInRegister malformed;
    ASSERT_FALSE(HasFatalFailure());
    std::unique_ptr<TfmMain> window;
    QString titleAsked;
    SetPromptPresenter([&](QWidget *, const TPrompt &prompt) {
        if (prompt.kind == TPromptKind::Question)
            titleAsked = Named<QLabel>(*window, "pnlTop").text();
        return TPromptAnswer{};
    });
    window = std::make_unique<TfmMain>();
    window->show();
    EXPECT_FALSE(DriverExists());
    EXPECT_FALSE(titleAsked.isEmpty());
    EXPECT_EQ(titleAsked, window->Pages().Items(0)->windowTitle());
    window.reset();
}
