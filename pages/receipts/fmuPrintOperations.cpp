/*
 * Runs paper operations. It feeds a number of lines on the receipt ribbon, journal ribbon or slip
 * document, starts or interrupts a timed test run, cuts the receipt fully or partially, continues
 * printing and runs a journal operation. Each button reads its controls before runHandler and then
 * makes its driver calls inside it.
 */
#include "fmuPrintOperations.h"

#include "driver/untDriver.h"
#include "pages/receipts/PrintPageFields.h"

namespace {

// The only modes the feed reads; they match the three check boxes built in the feed group. The
// receipt and journal boxes start checked and the slip box unchecked.
const QList<PrintMode> FeedModes = {PrintMode::ReceiptRibbon, PrintMode::JournalRibbon, PrintMode::SlipDocument};

} // namespace

TfmPrintOperations::TfmPrintOperations(QWidget *owner)
    : TPage(owner)
{
    setObjectName(QStringLiteral("fmPrintOperations"));
    setWindowTitle(tr("Операции"));
    BuildControlsOrDefer();
}

void TfmPrintOperations::BuildControls()
{
    TPageBuilder page(this, TLayoutKind::Horizontal);
    TPageBuilder feed = page.addGroup({tr("Продвижение"), "gbFeed"}, TLayoutKind::Vertical);
    feed.addLayout(TLayoutKind::Form).addRow({.name = seStringQuantity, .caption = tr("Количество строк:"),
                                              .hint = "StringQuantity", .value = 15, .maximum = 255});
    feed.addRows({
        PrintModeField(PrintMode::ReceiptRibbon, tr("Чековая лента"), true),
        PrintModeField(PrintMode::JournalRibbon, tr("Контрольная лента"), true),
        PrintModeField(PrintMode::SlipDocument, tr("Подкладной документ"), false),
    });
    feed.addButtons({{"btnFeedDocument", tr("Продвинуть документ"), "FeedDocument", [this] { btnFeedDocumentClick(); }}});

    TPageBuilder test = page.addGroup({tr("Тестовый прогон"), "gbTest"}, TLayoutKind::Vertical);
    test.addLayout(TLayoutKind::Form).addRow({.name = sePeriod, .caption = tr("Период прогона в минутах:"),
                                              .hint = "RunningPeriod", .value = 1, .maximum = 99});
    test.addButtons({
        {"btnTest", tr("Начать"), "Test", [this] { btnTestClick(); }},
        {"btnInterruptTest", tr("Прервать"), "InterruptTest", [this] { runHandler([](TDriver &d) { d.InterruptTest(); }); }},
    });

    TPageBuilder operations = page.addGroup({tr("Операции"), "gbOperations"}, TLayoutKind::Vertical);
    operations.addLayout(TLayoutKind::Form).addRows({
        {.name = cbCutType, .caption = tr("Тип отрезки:"), .hint = "CutType", .items = {tr("полная"), tr("неполная")}},
        {.name = cbOperationType, .caption = tr("Тип операции:"), .hint = "OperationType",
         .items = {tr("Печать"), tr("Очистка")}},
    });
    operations.addButtons({
        {"btnCutCheck", tr("Отрезать чек"), "CutCheck", [this] { btnCutCheckClick(); }},
        {"btnContinuePrint", tr("Продолжить печать"), "ContinuePrint", [this] { runHandler([](TDriver &d) { d.ContinuePrint(); }); }},
        {"btnJournalOperation", tr("Операция с контрольной лентой"), "JournalOperation", [this] { btnJournalOperationClick(); }},
    });
}

void TfmPrintOperations::btnFeedDocumentClick()
{
    const QList<PrintModeValue> modes = PrintModeValues(FControls, FeedModes);
    // The line count defaults to 15 and is capped at 255 by its spin box.
    const int lines = FControls.number(seStringQuantity);
    runHandler([&](TDriver &d) {
        applyPrintModes(d, modes);
        d.put_StringQuantity(lines);
        d.FeedDocument();
    });
}

void TfmPrintOperations::btnTestClick()
{
    // The period is in minutes, default 1, at most 99.
    const int period = FControls.number(sePeriod);
    runHandler([period](TDriver &d) {
        d.put_RunningPeriod(period);
        d.Test();
    });
}

void TfmPrintOperations::btnCutCheckClick()
{
    // Index 1, "неполная", sends a partial cut as true, and index 0, "полная", sends false.
    const bool partial = FControls.index(cbCutType) == 1;
    runHandler([partial](TDriver &d) {
        d.put_CutType(partial);
        d.CutCheck();
    });
}

void TfmPrintOperations::btnJournalOperationClick()
{
    // The combo's position goes straight to OperationType: 0 for "Печать" and 1 for "Очистка".
    const int operation = FControls.index(cbOperationType);
    runHandler([operation](TDriver &d) {
        d.put_OperationType(operation);
        d.JournalOperation();
    });
}
