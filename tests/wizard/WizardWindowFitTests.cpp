// The wizard's window over every page of its list: the window keeps its size and every text shows whole.
#include "wizard/frame/fmuMain.h"

#include "core/wizard/untController.h"
#include "tests/support/LayoutCheck.h"
#include "tests/support/WizardFixture.h"

#include <gtest/gtest.h>

using namespace wizard;

// Every page is shown in turn, with the controller's current page set first. The window must keep
// the size it had on the first page, and CutTexts must find no clipped text.
TEST_F(WizardPageTest, EveryWizardPageFitsTheWindowAndShowsItsTextsWhole)
{
    // Any question a page asks while it is shown is declined rather than left waiting.
    prompts.answerAllQuestions(false);
    TfmMain window;
    window.show();
    SettleLayouts();
    const QSize defaultSize = window.size();
    // The window starts within SmallScreen.
    EXPECT_LE(window.frameGeometry().width(), SmallScreen.width());
    EXPECT_LE(window.frameGeometry().height(), SmallScreen.height());
    for (int index = 0; index < window.Pages().Count(); ++index) {
        TParamPage *page = window.Pages().Items(index);
        Controller().CurrentPage = page;
        window.ShowPage(index);
        SettleLayouts();
        const std::string where = (page->objectName() + QStringLiteral(" \"") + page->windowTitle() + QLatin1Char('"')).toStdString();
        EXPECT_EQ(window.size(), defaultSize) << where;
        const QStringList cut = CutTexts(window);
        EXPECT_TRUE(cut.isEmpty()) << where << ":\n" << cut.join(QLatin1Char('\n')).toStdString();
    }
    EXPECT_GT(window.Pages().Count(), 20);
}
