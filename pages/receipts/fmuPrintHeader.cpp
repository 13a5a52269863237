/*
 * Prints a document title, the cliché and the advertising text, and ends a document. The first
 * title button sends the entered name and number and shows the register's running document number
 * only when the title printed. The second prints a fixed title repeatedly and waits for printing
 * after each pass. The finish button chooses whether the advertising text is added.
 */
#include "fmuPrintHeader.h"

#include "driver/untDriver.h"
#include "pages/receipts/PrintPageFields.h"

namespace {

// Number of passes made by the second title button; the loop can end earlier on the first nonzero
// result.
constexpr int TitlePasses = 10;

} // namespace

TfmPrintHeader::TfmPrintHeader(QWidget *owner)
    : TPage(owner)
{
    setObjectName(QStringLiteral("fmPrintHeader"));
    setWindowTitle(tr("Клише"));
    BuildControlsOrDefer();
}

void TfmPrintHeader::BuildControls()
{
    TPageBuilder page(this, TLayoutKind::Vertical);
    TPageBuilder title = page.addGroup({tr("Заголовок документа"), "gbTitle"}, TLayoutKind::Horizontal);
    title.addLayout(TLayoutKind::Form, 1).addRows({
        {.name = edtDocumentName, .caption = tr("Заголовок:"), .hint = "DocumentName", .value = tr("Заголовок документа"),
         .maximum = MaxTextLength},
        {.name = seDocumentNumber, .caption = tr("Номер документа:"), .hint = "DocumentNumber", .value = 0,
         .maximum = 9999},
        {.name = edtOpenDocumentNumber, .caption = tr("Сквозной номер:"), .hint = "OpenDocumentNumber",
         .options = FieldOption::ReadOnly},
    });
    title.addLayout(TLayoutKind::Vertical).addButtons({
        {"btnPrintDocumentTitle", tr("Печать заголовка"), "PrintDocumentTitle", [this] { btnPrintDocumentTitleClick(); }},
        {"btnPrintDocumentTitle2", tr("Печать заголовка 2"), "PrintDocumentTitle", [this] { btnPrintDocumentTitle2Click(); }},
    });

    TPageBuilder cliche = page.addGroup({tr("Клише и рекламный текст"), "gbCliche"}, TLayoutKind::Vertical);
    cliche.addButtons({
        {"btnPrintCliche", tr("Печать клише"), "PrintCliche", [this] { runHandler([](TDriver &d) { d.PrintCliche(); }); }},
        {"btnPrintTrailer", tr("Печать рекламного текста"), "PrintTrailer",
         [this] { runHandler([](TDriver &d) { d.PrintTrailer(); }); }},
    });
    cliche.addRow({.name = chbWithTrailer, .caption = tr("С рекламным текстом"), .hint = "FinishDocumentMode",
                   .value = true});
    cliche.addButtons({{"btnFinishDocument", tr("Конец документа"), "FinishDocument", [this] { btnFinishDocumentClick(); }}});
    page.addStretch();
}

void TfmPrintHeader::btnPrintDocumentTitleClick()
{
    const int number = FControls.number(seDocumentNumber);
    const QString name = FControls.text(edtDocumentName);
    // Stays empty unless PrintDocumentTitle returns 0, so a failed print blanks the field instead
    // of leaving the previous number.
    QString openNumber;
    runHandler([&](TDriver &d) {
        d.put_DocumentNumber(number);
        d.put_DocumentName(name);
        if (d.PrintDocumentTitle() == 0)
            openNumber = QString::number(d.get_OpenDocumentNumber());
    });
    // Written after runHandler returns, outside the driver body.
    FControls.setText(edtOpenDocumentNumber, openNumber);
}

void TfmPrintHeader::btnPrintDocumentTitle2Click()
{
    runHandler([](TDriver &d) {
        // The second title button ignores the form and always uses number 123 and name "Doc".
        d.put_DocumentNumber(123);
        d.put_DocumentName(QStringLiteral("Doc"));
        for (int pass = 0; pass < TitlePasses; ++pass)
            if (d.PrintDocumentTitle() != 0 || d.WaitForPrinting() != 0)
                return;
    });
}

void TfmPrintHeader::btnFinishDocumentClick()
{
    // The check box maps to FinishDocumentMode 1 with the advertising text and 0 without it.
    const int mode = FControls.isChecked(chbWithTrailer) ? 1 : 0;
    runHandler([mode](TDriver &d) {
        d.put_FinishDocumentMode(mode);
        d.FinishDocument();
    });
}
