/*
 * Builds the "Текст" page and sends its strings and memo lines to the driver. Each string button
 * passes a TDriver member-function pointer to printString. printString reads the mode check boxes,
 * the string and the font, then applies them and calls the operation inside runHandler. The memo
 * is printed through PrintMemoLines under a TPageLoop that shares FStop with the stop button.
 * updateLineCount keeps the line-count label in step with the memo on every edit and page update.
 */
#include "fmuPrintText.h"

#include "core/receipts/PrintModes.h"
#include "core/receipts/PrintTextLogic.h"
#include "driver/untDriver.h"
#include "pages/receipts/PrintPageFields.h"
#include "toolkit/PrintPageWidgets.h"

#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// The order matters: modes(false) takes the first five, so SlipCheck must stay last.
const QList<PrintMode> AllModes = {PrintMode::ReceiptRibbon, PrintMode::JournalRibbon, PrintMode::SlipDocument,
                                   PrintMode::CarryStrings,  PrintMode::DelayedPrint,  PrintMode::SlipCheck};

} // namespace

TfmPrintText::TfmPrintText(QWidget *owner)
    : TPage(owner)
{
    setObjectName(QStringLiteral("fmPrintText"));
    setWindowTitle(tr("Текст"));
    BuildControlsOrDefer();
}

void TfmPrintText::BuildControls()
{
    TPageBuilder page(this, TLayoutKind::Vertical);
    TPageBuilder strings = page.addGroup({tr("Печать строк"), "gbStrings"}, TLayoutKind::Horizontal);
    TPageBuilder stringFields = strings.addLayout(TLayoutKind::Vertical, 1);
    stringFields.addLayout(TLayoutKind::Form).addRows({
        {.name = edtStringForPrinting, .caption = tr("Строка:"), .hint = "StringForPrinting", .value = tr("Строка для печати"),
         .maximum = MaxTextLength},
        {.name = seFontType, .caption = tr("Шрифт:"), .hint = "FontType", .value = 1, .minimum = 1, .maximum = 9},
    });
    // The receipt, journal and slip document modes start checked; the other three start unchecked.
    stringFields.addLayout(TLayoutKind::Vertical).addRows({
        PrintModeField(PrintMode::ReceiptRibbon, tr("Чековая лента"), true),
        PrintModeField(PrintMode::JournalRibbon, tr("Контрольная лента"), true),
        PrintModeField(PrintMode::SlipDocument, tr("ПД"), true),
        PrintModeField(PrintMode::CarryStrings, tr("Переносить строки"), false),
        PrintModeField(PrintMode::DelayedPrint, tr("Отложенная печать"), false),
        PrintModeField(PrintMode::SlipCheck, tr("Слип-чек"), false),
    });
    // PrintString and PrintStringWithWrap include the slip check mode. Only PrintStringWithFont
    // also sends the chosen font.
    strings.addLayout(TLayoutKind::Vertical).addButtons({
        {"btnPrintString", tr("Печать строки"), "PrintString", [this] { printString(&TDriver::PrintString, true, false); }},
        {"btnPrintWideString", tr("Жирная строка"), "PrintWideString", [this] { printString(&TDriver::PrintWideString, false, false); }},
        {"btnPrintStringWithFont", tr("Строка шрифтом"), "PrintStringWithFont",
         [this] { printString(&TDriver::PrintStringWithFont, false, true); }},
        {"btnPrintStringWithWrap", tr("Печать строки c переносом"), "PrintStringWithWrap",
         [this] { printString(&TDriver::PrintStringWithWrap, true, false); }},
    });

    TPageBuilder text = page.addGroup({tr("Печать текста"), "gbText"}, TLayoutKind::Horizontal);
    TPageBuilder textLeft = text.addLayout(TLayoutKind::Vertical, 1);
    textLeft.addRow({.name = memText, .caption = tr("Текст:"),
                     // Sample verse for a Russian register's printer: data, not an interface text.
                     .value = QStringLiteral("Я помню чудное мгновенье:\nПередо мной явилась ты,\nКак мимолетное виденье,\n"
                                             "Как гений чистой красоты."),
                     .options = FieldOption::Stretch,
                     .onChange = [this] { updateLineCount(); }});
    // Both scroll bars are always shown, so long lines are scrolled rather than wrapped.
    auto *memo = FControls.get(memText);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    TPageBuilder countRow = textLeft.addLayout(TLayoutKind::Horizontal);
    countRow.addRow({.name = lblLineCount, .caption = tr("Количество строк:"), .options = FieldOption::Stretch});
    TPageBuilder textButtons = text.addLayout(TLayoutKind::Vertical);
    textButtons.addButtons({
        {"btnPrint", tr("Печать"), "PrintStringWithFont", [this] { btnPrintClick(); }},
        {btnStop, tr("Прервать"), nullptr, [this] { FStop = true; }},
        {"btnOpenFile", tr("Открыть файл"), nullptr, [this] { LoadMemoFromFile(FControls.get(memText), this); }},
        {"btnSaveToFile", tr("Сохранить в файл"), nullptr, [this] { SaveMemoToFile(FControls.get(memText), this); }},
    });
    textButtons.addStretch();
    // Disabled until a memo print is running; EnableButtons keeps it off after every re-enable.
    FControls.setEnabled(btnStop, false);

    page.addGroup({tr("Нефискальный документ"), "gbNonfiscal"}, TLayoutKind::Horizontal).addButtons({
        {"btnOpenNonfiscalDocument", tr("Открыть нефискальный документ"), "OpenNonfiscalDocument",
         [this] { runHandler([](TDriver &d) { d.OpenNonfiscalDocument(); }); }},
        {"btnCloseNonFiscalDocument", tr("Закрыть нефискальный документ"), "CloseNonFiscalDocument",
         [this] { runHandler([](TDriver &d) { d.CloseNonFiscalDocument(); }); }},
    });
    // The text group takes the spare height, so the memo grows with the page.
    page.setStretch(text.parent(), 1);
    // The initial memo sample is counted at once, not only after the first edit.
    updateLineCount();
}

void TfmPrintText::UpdatePage()
{
    updateLineCount();
}

void TfmPrintText::updateLineCount()
{
    FControls.setText(lblLineCount, QString::number(MemoLines(FControls.get(memText)).size()));
}

QList<PrintModeValue> TfmPrintText::modes(bool withSlipCheck) const
{
    // For example, withSlipCheck false gives ReceiptRibbon through DelayedPrint and leaves
    // SlipCheck untouched.
    return PrintModeValues(FControls, withSlipCheck ? AllModes : AllModes.first(5));
}

void TfmPrintText::printString(int32_t (TDriver::*operation)(), bool withSlipCheck, bool withFont)
{
    // The page is read before runHandler, and the lambda uses these copies by reference.
    const QList<PrintModeValue> values = modes(withSlipCheck);
    const QString text = FControls.text(edtStringForPrinting);
    const int font = FControls.number(seFontType);
    runHandler([&](TDriver &d) {
        applyPrintModes(d, values);
        d.put_StringForPrinting(text);
        if (withFont)
            d.put_FontType(font);
        (d.*operation)();
    });
}

void TfmPrintText::btnPrintClick()
{
    const QList<PrintModeValue> values = modes(false);
    // The memo is copied into a list, so edits made during printing do not change what is printed.
    const QStringList lines = MemoLines(FControls.get(memText));
    const int font = FControls.number(seFontType);
    runHandler([&](TDriver &d) {
        TPageLoop loop(this, FStop, FControls.get(btnStop));
        applyPrintModes(d, values);
        // Unlike printString, the font is always applied for the memo.
        d.put_FontType(font);
        // Printing stops as soon as keepGoing returns false, for example after "Прервать".
        PrintMemoLines(d, lines, [&loop] { return loop.keepGoing(); });
    });
}

void TfmPrintText::EnableButtons(bool value)
{
    TPage::EnableButtons(value);
    // The stop button stays off whenever buttons are re-enabled, because no memo loop is running
    // then.
    if (value)
        FControls.setEnabled(btnStop, false);
}
