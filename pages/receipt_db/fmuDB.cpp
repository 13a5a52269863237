/*
 * Looks up one document in the receipt database by its number. The query fields are written to the
 * driver and either DBFindDocument or DBPrintDocument runs. On a zero result the find shows fiscal
 * sign, date and time, session number, sum and document text, while the print shows only the
 * fiscal sign and date and time. Results are cleared before every request, so a nonzero result
 * leaves them empty.
 */
#include "pages/receipt_db/fmuDB.h"

#include "core/receipt_db/ReceiptDBListing.h"
#include "core/untUtil.h"
#include "driver/TDateTime.h"
#include "driver/untDriver.h"
#include "pages/receipt_db/ReceiptDBFields.h"

namespace {

QDateTime documentDateTime(TDriver &d)
{
    // The date part of Date is joined with the time part of Time, so a date of 05.03 and a time of
    // 14:20 give one value, 05.03 14:20.
    return QDateTime(d.get_Date().date(), d.get_Time().time());
}

} // namespace

TfmDB::TfmDB(QWidget *owner)
    : TPage(owner)
{
    setObjectName(QStringLiteral("fmDB"));
    setWindowTitle(tr("БД чеков"));
    BuildControlsOrDefer();
}

void TfmDB::BuildControls()
{
    TPageBuilder page(this, TLayoutKind::Vertical);
    TPageBuilder form = page.addLayout(TLayoutKind::Form);
    AddReceiptDBFields(form);
    // The document number starts at 0.
    form.addRow({.name = edtDocumentNumber, .caption = tr("Номер ФД:"), .hint = "DocumentNumber", .value = QStringLiteral("0")});
    TPageBuilder buttons = page.addLayout(TLayoutKind::Horizontal);
    buttons.addButtons({
        {"btnDBFindDocument", tr("Найти документ"), "DBFindDocument", [this] { btnDBFindDocumentClick(); }},
        {"btnDBFindDocumentDBPrintDocument", tr("Найти и распечатать документ"), "DBPrintDocument",
         [this] { btnDBFindDocumentDBPrintDocumentClick(); }},
    });
    buttons.addStretch();
    TPageBuilder results = page.addLayout(TLayoutKind::Form);
    // Result fields are read-only and not persisted, so they hold only the last lookup.
    const unsigned readOnly = FieldOption::ReadOnly | FieldOption::NotPersisted;
    results.addRows({
        {.name = edtFiscalSign, .caption = tr("ФП документа:"), .hint = "FiscalSignAsString", .options = readOnly},
        {.name = edtDateTime, .caption = tr("Дата и время ФД:"), .hint = "Date;\nTime", .options = readOnly},
        {.name = edtSessionNumber, .caption = tr("Номер смены:"), .hint = "SessionNumber", .options = readOnly},
        {.name = edtSumm, .caption = tr("Сумма чека:"), .hint = "Summ1", .options = readOnly},
    });
    TPageBuilder text = page.addLayout(TLayoutKind::Vertical, 1);
    text.addRow({.kind = TFieldKind::Label, .value = tr("Текст документа:")});
    // The memo's own caption is empty; the label row above names it.
    text.addRow(ReceiptDBMemoRow({}));
    StyleReceiptDBMemo(FControls);
}

void TfmDB::ClearResults()
{
    for (const TEditId result : {edtFiscalSign, edtDateTime, edtSessionNumber, edtSumm})
        FControls.setText(result, {});
    FControls.setText(TReceiptDBControls::Memo, {});
}

void TfmDB::PutQuery(TDriver &d)
{
    d.put_DocumentNumber(StrToInt(FControls.text(edtDocumentNumber)));
    PutReceiptDBQuery(d, FControls);
}

void TfmDB::btnDBFindDocumentClick()
{
    // Clearing before the handler means a failed lookup never shows the previous document's
    // values.
    ClearResults();
    runHandler([&](TDriver &d) {
        PutQuery(d);
        // A nonzero result ends the handler and leaves every result field empty.
        if (d.DBFindDocument() != 0)
            return;
        FControls.setText(edtFiscalSign, d.get_FiscalSignAsString());
        FControls.setText(edtDateTime, DBDateTimeText(documentDateTime(d)));
        FControls.setText(edtSessionNumber, QString::number(d.get_SessionNumber()));
        FControls.setText(edtSumm, CurrToStr(d.get_Summ1()));
        FControls.setText(TReceiptDBControls::Memo, d.get_StringForPrinting());
    });
}

void TfmDB::btnDBFindDocumentDBPrintDocumentClick()
{
    ClearResults();
    runHandler([&](TDriver &d) {
        PutQuery(d);
        // Printing fills only the fiscal sign and the date and time; the other fields stay
        // cleared.
        if (d.DBPrintDocument() != 0)
            return;
        FControls.setText(edtFiscalSign, d.get_FiscalSignAsString());
        FControls.setText(edtDateTime, DBDateTimeText(documentDateTime(d)));
    });
}
