/*
 * Serves the encodings page: an editable memo with its line count shown beside it, and buttons
 * that fill the memo with code-page or sample text, load or save it, change its on-screen font and
 * print it line by line. Printing reads the lines and the font-type spin before handing the driver
 * to runHandler. It then sets the font type and print modes and prints through a TPageLoop tied to
 * FStop and the stop button, so "Прервать" can end the loop early.
 */
#include "fmuTestEncoding.h"

#include "core/receipts/PrintModes.h"
#include "core/receipts/PrintTextLogic.h"
#include "driver/untDriver.h"
#include "pages/receipts/PrintPageFields.h"
#include "toolkit/PrintPageWidgets.h"

#include <QFontDialog>
#include <QPlainTextEdit>
#include <QPushButton>

TfmTestEncoding::TfmTestEncoding(QWidget *owner)
    : TPage(owner)
{
    setObjectName(QStringLiteral("fmTestEncoding"));
    setWindowTitle(tr("Кодировки"));
    BuildControlsOrDefer();
}

void TfmTestEncoding::BuildControls()
{
    TPageBuilder page(this, TLayoutKind::Horizontal);
    TPageBuilder left = page.addLayout(TLayoutKind::Vertical, 1);
    // Each edit recounts the memo's lines into the label below.
    left.addRow({.name = memText, .caption = tr("Текст:"), .options = FieldOption::Stretch,
                 .onChange = [this] { updateLineCount(); }});
    TPageBuilder countRow = left.addLayout(TLayoutKind::Horizontal);
    countRow.addRow({.name = lblLineCount, .caption = tr("Количество строк:"), .value = QStringLiteral("0"),
                     .options = FieldOption::Stretch});

    TPageBuilder buttons = page.addLayout(TLayoutKind::Vertical);
    buttons.addLayout(TLayoutKind::Form).addRow({.name = seFontType, .caption = tr("Шрифт:"), .hint = "FontType",
                                                 .value = 1, .minimum = 1, .maximum = 10});
    buttons.addButtons({
        {"btnPrint", tr("Печать"), "PrintStringWithFont", [this] { btnPrintClick(); }},
        {btnStop, tr("Прервать"), nullptr, [this] { FStop = true; }},
        {"btnLoad", tr("Загрузить"), nullptr, [this] { LoadMemoFromFile(FControls.get(memText), this); }},
        {"btnSave", tr("Сохранить"), nullptr, [this] { SaveMemoToFile(FControls.get(memText), this); }},
        {"btnCodePage", tr("Кодовая страница"), nullptr, [this] { showLines(CodePageLines()); }},
        {"btnDeviceCodePage", tr("Кодовая страница ФР"), nullptr, [this] { showLines(DeviceCodePageLines()); }},
        {"btnArmenianText", tr("Армянский текст"), nullptr, [this] { showLines(ArmenianTextLines()); }},
        {"btnFont", tr("Шрифт (Font)"), nullptr, [this] { btnFontClick(); }},
    });
    buttons.addStretch();
    // Disabled until a print runs; EnableButtons turns it off again whenever the page's buttons
    // are switched back on.
    FControls.setEnabled(btnStop, false);
}

void TfmTestEncoding::updateLineCount()
{
    FControls.setText(lblLineCount, QString::number(MemoLines(FControls.get(memText)).size()));
}

void TfmTestEncoding::showLines(const QStringList &lines)
{
    FControls.setText(memText, lines.join(QLatin1Char('\n')));
}

void TfmTestEncoding::btnFontClick()
{
    auto *memo = FControls.get(memText);
    bool accepted = false;
    // The chosen font changes only the on-screen memo; the printed font comes from the FontType
    // spin.
    const QFont font = QFontDialog::getFont(&accepted, memo->font(), this);
    if (accepted)
        memo->setFont(font);
}

void TfmTestEncoding::btnPrintClick()
{
    // The lines and font number are read before the handler, so the printed text is the memo as it
    // was at the click.
    const QStringList lines = MemoLines(FControls.get(memText));
    const int font = FControls.number(seFontType);
    runHandler([&](TDriver &d) {
        TPageLoop loop(this, FStop, FControls.get(btnStop));
        d.put_FontType(font);
        applyPrintModes(d, {{PrintMode::ReceiptRibbon, true}, {PrintMode::JournalRibbon, true},
                            {PrintMode::SlipDocument, true}, {PrintMode::SlipCheck, false}});
        // PrintMemoLines is given the loop's keepGoing, so pressing "Прервать" can end printing
        // before the last line.
        PrintMemoLines(d, lines, [&loop] { return loop.keepGoing(); });
    });
}

void TfmTestEncoding::EnableButtons(bool value)
{
    TPage::EnableButtons(value);
    // After the base call the stop button is turned off again, so it stays disabled outside a
    // print loop.
    if (value)
        FControls.setEnabled(btnStop, false);
}
