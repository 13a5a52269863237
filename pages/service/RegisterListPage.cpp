/*
 * Builds the shared layout of the register-list pages and runs a list into its memo. BuildControls
 * puts the memo on the left and, beside it, the caller's buttons followed by "Прервать". RunList
 * clears the memo and streams each report line into it. It gives the list two events: one keeps
 * the page loop going, the other reads FStopFlag, which the stop button sets.
 */
#include "pages/service/RegisterListPage.h"

#include "driver/untDriver.h"
#include "pages/service/ServiceMemo.h"
#include "toolkit/PrintPageWidgets.h"

#include <QPlainTextEdit>
#include <QPushButton>

TRegisterListPage::TRegisterListPage(QWidget *owner, std::initializer_list<TButtonRow> buttons)
    : TPage(owner)
    , FButtons(buttons)
{
}

void TRegisterListPage::BuildControls()
{
    TPageBuilder page(this, TLayoutKind::Horizontal);
    page.addRow(ReportMemoRow(Memo));
    auto *memo = FControls.get(Memo);
    StyleReportMemo(memo);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    page.setStretch(memo, 1);
    TPageBuilder column = page.addLayout(TLayoutKind::Vertical);
    for (const TButtonRow &button : std::as_const(FButtons))
        column.addButtons({button});
    column.addButtons({{btnStop, tr("Прервать"), nullptr, [this] { FStopFlag = true; }}});
    column.addStretch();
    FControls.setEnabled(btnStop, false);
}

void TRegisterListPage::EnableButtons(bool value)
{
    TPage::EnableButtons(value);
    // Re-enabling the page after a run must leave "Прервать" disabled, because it only means
    // something while a list runs.
    if (value)
        FControls.setEnabled(btnStop, false);
}

void TRegisterListPage::RunList(TRegisterList list)
{
    runHandler([&](TDriver &driver) {
        auto *memo = FControls.get(Memo);
        TPageLoop loop(this, FStopFlag, FControls.get(btnStop));
        memo->clear();
        TMemoReport report(TMemoWidths{0, 0}, AppendToMemo(memo));
        // Only a list that returns true is scrolled back to its first line; a stopped or failed
        // list stays at the last line written.
        if (list(driver, report, {[&loop] { loop.keepGoing(); }, [this] { return FStopFlag; }}))
            MoveMemoCaretToStart(memo);
    });
}
