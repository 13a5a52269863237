/*
 * Prints one test receipt. The sale and line counts are read before runHandler; then a
 * TTestReceiptPrint with those lines and a busy-retry policy opens the receipt. It prints each
 * sale, numbered from 1, with a progress label such as "Продажа 2 из 3", and closes the receipt
 * after the last sale.
 */
#include "fmuTestReceipt.h"

#include "core/receipts/TestReceiptLogic.h"
#include "driver/Exceptions.h"
#include "driver/untDriver.h"
#include "toolkit/PrintPageWidgets.h"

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
    page.addRow({.name = lblProgress});
    page.addStretch();
}

void TfmTestReceipt::btnTestReceiptClick()
{
    const int sales = FControls.number(seSaleCount);
    const int lines = FControls.number(seLineCount);
    runHandler([&](TDriver &d) {
        // No stop button is tied to this loop; the same loop also decides whether busy repeats go
        // on.
        TPageLoop loop(this, FStopFlag, nullptr);
        FControls.setText(lblProgress, {});
        TBusyRetry retry;
        retry.pauseMs = FBusyPauseMs;
        retry.keepGoing = [&loop] { return loop.keepGoing(); };
        TTestReceiptPrint receipt(d, lines, retry);
        receipt.Begin();
        for (int sale = 1; sale <= sales; ++sale) {
            receipt.PrintSale(sale);
            FControls.setText(lblProgress, tr("Продажа %1 из %2").arg(sale).arg(sales));
            // Closing the window ends the run here, with the receipt left open for the next run to cancel.
            if (!loop.keepGoing())
                throw EAbort();
        }
        // Close is reached only after every sale has printed; an abort skips it.
        receipt.Close();
    }, [](TDriver &d) { d.UnlockPort(); });
}
