/*
 * Shows the device's full status report in a memo. "Получить" clears the memo and runs
 * TFullStatusReport through the driver, which writes its lines into the memo as it goes.
 * "Прервать" sets FStopFlag, which the report polls so it can end early. "Сохранить" writes the
 * memo's text to a file.
 */
#include "pages/service/fmuFullStatus.h"

#include "core/service/FullStatusReport.h"
#include "driver/untDriver.h"
#include "pages/service/ServiceMemo.h"
#include "toolkit/PrintPageWidgets.h"

#include <QPlainTextEdit>
#include <QPushButton>

TfmFullStatus::TfmFullStatus(QWidget *owner)
    : TPage(owner)
{
    setObjectName(QStringLiteral("fmFullStatus"));
    setWindowTitle(tr("Полное состояние"));
    BuildControlsOrDefer();
}

void TfmFullStatus::BuildControls()
{
    TPageBuilder page(this, TLayoutKind::Horizontal);
    page.addRow(ReportMemoRow(Memo));
    auto *memo = FControls.get(Memo);
    StyleReportMemo(memo);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    page.setStretch(memo, 1);

    TPageBuilder buttons = page.addLayout(TLayoutKind::Vertical);
    buttons.addButtons({
        {"btnFullEcrStatus", tr("Получить"), nullptr, [this] { btnFullEcrStatusClick(); }},
        {btnInterrupt, tr("Прервать"), nullptr, [this] { FStopFlag = true; }},
        {"btnSaveToFile", tr("Сохранить"), nullptr, [this] { SaveMemoToFile(FControls.get(Memo), this); }},
    });
    buttons.addStretch();
}

void TfmFullStatus::btnFullEcrStatusClick()
{
    runHandler([this](TDriver &driver) {
        auto *memo = FControls.get(Memo);
        // The report gets two callbacks: one lets the loop keep the page going between steps, and
        // one reads FStopFlag so that "Прервать" can end the report.
        TPageLoop loop(this, FStopFlag, FControls.get(btnInterrupt));
        memo->clear();
        TMemoReport report(FullStatusMemoWidths, AppendToMemo(memo));
        // The caret returns to the top only when Run returns true; otherwise the memo is left as
        // it stands.
        if (TFullStatusReport(driver, report, {[&loop] { loop.keepGoing(); }, [this] { return FStopFlag; }}).Run())
            MoveMemoCaretToStart(memo);
    });
}
