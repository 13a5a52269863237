#include "fmuPrintText.h"

#include "core/receipts/PrintTextLogic.h"
#include "driver/untDriver.h"
#include "pages/receipts/PrintPageFields.h"
#include "toolkit/PrintPageWidgets.h"

#include <QBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

const QList<PrintMode> AllModes = {PrintMode::ReceiptRibbon, PrintMode::JournalRibbon, PrintMode::SlipDocument,
                                   PrintMode::CarryStrings,  PrintMode::DelayedPrint,  PrintMode::SlipCheck};

void stretch(const TPageBuilder &builder, int index)
{
    static_cast<QBoxLayout *>(builder.layout())->setStretch(index, 1);
}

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
    TPageBuilder stringFields = strings.addLayout(TLayoutKind::Vertical);
    stringFields.addLayout(TLayoutKind::Form).addRows({
        {.name = "edtStringForPrinting", .caption = tr("Строка:"), .hint = "StringForPrinting", .value = tr("Строка для печати"),
         .maximum = MaxTextLength},
        {.name = "seFontType", .kind = TFieldKind::Spin, .caption = tr("Шрифт:"), .hint = "FontType", .value = 1, .minimum = 1, .maximum = 9},
    });
    stringFields.addLayout(TLayoutKind::Vertical).addRows({
        PrintModeField(PrintMode::ReceiptRibbon, tr("Чековая лента"), true),
        PrintModeField(PrintMode::JournalRibbon, tr("Контрольная лента"), true),
        PrintModeField(PrintMode::SlipDocument, tr("ПД"), true),
        PrintModeField(PrintMode::CarryStrings, tr("Переносить строки"), false),
        PrintModeField(PrintMode::DelayedPrint, tr("Отложенная печать"), false),
        PrintModeField(PrintMode::SlipCheck, tr("Слип-чек"), false),
    });
    stretch(strings, 0);
    strings.addLayout(TLayoutKind::Vertical).addButtons({
        {"btnPrintString", tr("Печать строки"), "PrintString", [this] { printString(&TDriver::PrintString, true, false); }},
        {"btnPrintWideString", tr("Жирная строка"), "PrintWideString", [this] { printString(&TDriver::PrintWideString, false, false); }},
        {"btnPrintStringWithFont", tr("Строка шрифтом"), "PrintStringWithFont",
         [this] { printString(&TDriver::PrintStringWithFont, false, true); }},
        {"btnPrintStringWithWrap", tr("Печать строки c переносом"), "PrintStringWithWrap",
         [this] { printString(&TDriver::PrintStringWithWrap, true, false); }},
    });

    TPageBuilder text = page.addGroup({tr("Печать текста"), "gbText"}, TLayoutKind::Horizontal);
    TPageBuilder textLeft = text.addLayout(TLayoutKind::Vertical);
    textLeft.addRow({.name = "memText", .kind = TFieldKind::Memo, .caption = tr("Текст:"),
                     // Sample verse for a Russian register's printer: data, not an interface text.
                     .value = QStringLiteral("Я помню чудное мгновенье:\nПередо мной явилась ты,\nКак мимолетное виденье,\n"
                                             "Как гений чистой красоты."),
                     .onChange = [this] { updateLineCount(); }});
    stretch(textLeft, 1);
    auto *memo = FControls.get<QPlainTextEdit>("memText");
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    TPageBuilder countRow = textLeft.addLayout(TLayoutKind::Horizontal);
    countRow.addRow({.name = "lblLineCount", .kind = TFieldKind::Label, .caption = tr("Количество строк:")});
    stretch(countRow, 1);
    stretch(text, 0);
    TPageBuilder textButtons = text.addLayout(TLayoutKind::Vertical);
    textButtons.addButtons({
        {"btnPrint", tr("Печать"), "PrintStringWithFont", [this] { btnPrintClick(); }},
        {"btnStop", tr("Прервать"), nullptr, [this] { FStop = true; }},
        {"btnOpenFile", tr("Открыть файл"), nullptr, [this] { LoadMemoFromFile(FControls.get<QPlainTextEdit>("memText"), this); }},
        {"btnSaveToFile", tr("Сохранить в файл"), nullptr, [this] { SaveMemoToFile(FControls.get<QPlainTextEdit>("memText"), this); }},
    });
    textButtons.addStretch();
    FControls.setEnabled("btnStop", false);

    page.addGroup({tr("Нефискальный документ"), "gbNonfiscal"}, TLayoutKind::Horizontal).addButtons({
        {"btnOpenNonfiscalDocument", tr("Открыть нефискальный документ"), "OpenNonfiscalDocument",
         [this] { runHandler([](TDriver &d) { d.OpenNonfiscalDocument(); }); }},
        {"btnCloseNonFiscalDocument", tr("Закрыть нефискальный документ"), "CloseNonFiscalDocument",
         [this] { runHandler([](TDriver &d) { d.CloseNonFiscalDocument(); }); }},
    });
    stretch(page, 1);
    updateLineCount();
}

void TfmPrintText::UpdatePage()
{
    updateLineCount();
}

void TfmPrintText::updateLineCount()
{
    FControls.setText("lblLineCount", QString::number(MemoLines(FControls.get<QPlainTextEdit>("memText")).size()));
}

QList<PrintModeValue> TfmPrintText::modes(bool withSlipCheck) const
{
    return PrintModeValues(FControls, withSlipCheck ? AllModes : AllModes.first(5));
}

void TfmPrintText::printString(int32_t (TDriver::*operation)(), bool withSlipCheck, bool withFont)
{
    const QList<PrintModeValue> values = modes(withSlipCheck);
    const QString text = FControls.text("edtStringForPrinting");
    const int font = FControls.number("seFontType");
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
    const QStringList lines = MemoLines(FControls.get<QPlainTextEdit>("memText"));
    const int font = FControls.number("seFontType");
    runHandler([&](TDriver &d) {
        TPageLoop loop(this, FStop, FControls.get<QPushButton>("btnStop"));
        applyPrintModes(d, values);
        d.put_FontType(font);
        PrintMemoLines(d, lines, [&loop] { return loop.keepGoing(); });
    });
}

void TfmPrintText::EnableButtons(bool value)
{
    TPage::EnableButtons(value);
    if (value)
        FControls.setEnabled("btnStop", false);
}
