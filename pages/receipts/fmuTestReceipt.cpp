#include "fmuTestReceipt.h"

#include "core/receipts/TestReceiptLogic.h"
#include "driver/untDriver.h"

#include <QCoreApplication>

TfmTestReceipt::TfmTestReceipt(QWidget *owner)
    : TPage(owner)
{
    setObjectName(QStringLiteral("fmTestReceipt"));
    setWindowTitle(tr("Тестовый чек"));
    BuildControlsOrDefer();
}

void TfmTestReceipt::BuildControls()
{
    TPageBuilder page(this, TLayoutKind::Vertical);
    page.addLayout(TLayoutKind::Form).addRows({
        {.name = seSaleCount, .caption = tr("Количество продаж:"), .value = 3, .maximum = 1000000},
        {.name = seLineCount, .caption = tr("Количество строк:"), .value = 5, .maximum = 1000000},
    });
    page.addButtons({{"btnTestReceipt", tr("Тестовый чек"), nullptr, [this] { btnTestReceiptClick(); }}});
    page.addStretch();
}

void TfmTestReceipt::btnTestReceiptClick()
{
    const int sales = FControls.number(seSaleCount);
    const int lines = FControls.number(seLineCount);
    runHandler([&](TDriver &d) {
        TBusyRetry retry;
        retry.pauseMs = FBusyPauseMs;
        retry.keepGoing = [] {
            QCoreApplication::processEvents();
            return true;
        };
        PrintTestReceipt(d, sales, lines, retry);
    }, [](TDriver &d) { d.UnlockPort(); });
}
