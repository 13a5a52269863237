/*
 * Builds the FFD 1.05 correction-receipt page and turns its fields into driver calls.
 * BuildControls makes one edit per AmountFields entry, then the correction settings, four buttons
 * and a read-only memo. Each button clears the memo and does its work inside runHandler. The v2
 * path writes every listed amount through SummSetter, then the flags and codes, calls
 * FNBuildCorrectionReceipt2, and AddResultLines appends the receipt number, document number and
 * fiscal sign. The basis button opens the receipt, sends the basis number and date tags, then
 * builds, in that order, while the v1 button sends only Summ1 and the check type.
 */
#include "pages/fiscal_storage/fmuFNOperation2.h"

#include "core/LangUtils.h"
#include "core/MemoReport.h"
#include "core/fiscal_storage/FNFormats.h"
#include "core/untUtil.h"
#include "driver/TDateTime.h"
#include "driver/TagNumbers.h"
#include "driver/untDriver.h"

#include <QFont>
#include <QPlainTextEdit>

namespace {


using TSummSetter = void (TZelfa::*)(const Currency &);

// Maps an amount number to its TZelfa setter by indexing the table with number - 1, so 17 gives
// put_Summ17 at index 16. Only 1..20 are valid, and the Number values in AmountFields stay in that
// range.
TSummSetter SummSetter(int number)
{
    static const TSummSetter setters[] = {
        &TZelfa::put_Summ1,  &TZelfa::put_Summ2,  &TZelfa::put_Summ3,  &TZelfa::put_Summ4,  &TZelfa::put_Summ5,
        &TZelfa::put_Summ6,  &TZelfa::put_Summ7,  &TZelfa::put_Summ8,  &TZelfa::put_Summ9,  &TZelfa::put_Summ10,
        &TZelfa::put_Summ11, &TZelfa::put_Summ12, &TZelfa::put_Summ13, &TZelfa::put_Summ14, &TZelfa::put_Summ15,
        &TZelfa::put_Summ16, &TZelfa::put_Summ17, &TZelfa::put_Summ18, &TZelfa::put_Summ19, &TZelfa::put_Summ20};
    return setters[number - 1];
}

// Looks the text up through GetRes. Callers wrap the text in QT_TRANSLATE_NOOP under the TavrixRes
// context, which marks it for translation but passes the source text here unchanged.
QString res(const char *text)
{
    return GetRes(text);
}

} // namespace

TfmFNOperation2::TfmFNOperation2(QWidget *owner)
    : TPage(owner)
{
    setObjectName(QStringLiteral("fmFNOperation2"));
    setWindowTitle(tr("Чек коррекции (ФФД 1.05)"));
    BuildControlsOrDefer();
}

void TfmFNOperation2::BuildControls()
{
    TPageBuilder page(this, TLayoutKind::Vertical);
    TPageBuilder fields = page.addLayout(TLayoutKind::Grid);
    // Rows follow AmountFields order, so Summ1..Summ12 fill the first column. tr(field.Caption)
    // finds the translation because each caption was marked in the TfmFNOperation2 context.
    for (const TAmountField &field : AmountFields) {
        if (field.Number == 17) // the added VAT rates start a second column
            fields.moveToColumn(2);
        fields.addRow({.name = field.Edit, .caption = tr(field.Caption), .hint = field.Hint, .value = QStringLiteral("0")});
    }
    // The cbCalculationSign rows are read back by position, and CalculationSign turns them into
    // codes 1 and 3. The cbTaxSystem row index becomes a bit in BuildCorrection.
    fields.addRows({
        {.name = chkAddTaxes, .caption = tr("Передавать суммы НДС: 5%, 7%, 5/105, 7/107  "),
         .hint = "AddTaxesEnabled", .options = FieldOption::FullWidth},
        {.name = cbCorrectionType, .caption = tr("Тип коррекции:"), .hint = "CorrectionType",
         .value = 0, .items = {tr("0. Cамостоятельно "), tr("1. По предписанию")}},
        {.name = cbCalculationSign, .caption = tr("Признак расчета:"), .hint = "CalculationSign",
         .value = 0, .items = {tr("1. Коррекция прихода"), tr("3. Коррекция расхода")}},
        {.name = cbTaxSystem, .caption = tr("Система налогообложения:"), .hint = "TaxType",
         .value = 0, .items = {tr("Общая"), tr("УСН доход"), tr("УСН доход - расход"), tr("ЕНВД"), tr("ЕСН"), tr("ПСН")}},
        {.name = edtDocNumber, .caption = tr("Номер док-та основания:"), .hint = "TagValueStr", .value = QStringLiteral("0"),
         .maximum = 32},
        {.name = dtpDate, .caption = tr("Дата док-та основания корр.:"), .hint = "TagValueDateTime",
         .value = QDate::currentDate(),
         .options = FieldOption::CalendarPopup},
    });

    TPageBuilder buttons = page.addLayout(TLayoutKind::Grid);
    buttons.fillRows(2);
    buttons.addButtons({
        {"btnFNBeginCorrectionReceipt", tr("Начать форм. чека коррекции (ФФД 1.05)"), "FNBeginCorrectionReceipt",
         [this] { btnFNBeginCorrectionReceiptClick(); }},
        {"btnFNBuildCorrectionReceipt2", tr("Сформировать чек коррекции v2 (ФФД 1.05)"), "FNBuildCorrectionReceipt2",
         [this] { btnFNBuildCorrectionReceipt2Click(); }},
        {"btnCorrectionReceiptWithTags", tr("Сформировать чек коррекции с основанием (ФФД 1.05)"),
         "FNBuildCorrectionReceipt2", [this] { btnCorrectionReceiptWithTagsClick(); }},
        {"btnFNBuildCorrectionReceipt", tr("Сформировать чек коррекции v1 (устаревш.)"), "FNBuildCorrectionReceipt",
         [this] { btnFNBuildCorrectionReceiptClick(); }},
    });
    // The memo gets a fixed-pitch font so the lines that TMemoReport writes with FNMemoWidths line
    // up.
    page.addRow({.name = Memo, .options = FieldOption::ReadOnly | FieldOption::Stretch});
    FControls.get(Memo)->setFont(FixedPitchFont());
}

int32_t TfmFNOperation2::CalculationSign() const
{
    // Only index 1 ("3. Коррекция расхода") gives 3. Index 0, and -1 when nothing is selected,
    // both give 1.
    return FControls.index(cbCalculationSign) == 1 ? 3 : 1;
}

// Sends two tags, setting each one's number, type and value before its FNSendTag call. Type 7
// carries a string and type 6 a date, the same codes the tag page lists as "строка" and UnixTime.
void TfmFNOperation2::SendBasisTags(TDriver &d)
{
    d.put_TagNumber(Tag::CorrectionBasisNumber);
    d.put_TagType(7);
    d.put_TagValueStr(FControls.text(edtDocNumber));
    Check(d.FNSendTag());
    d.put_TagNumber(Tag::CorrectionBasisDate);
    d.put_TagType(6);
    d.put_TagValueDateTime(TDateTime::fromDate(FControls.date(dtpDate)));
    Check(d.FNSendTag());
}

void TfmFNOperation2::BuildCorrection(TDriver &d)
{
    // Each amount is parsed by GetSumm using its own hint as the name, then passed through the
    // setter chosen by its number. Summ13..Summ16 are never set here.
    for (const TAmountField &field : AmountFields)
        (d.*SummSetter(field.Number))(GetSumm(FControls.text(field.Edit), QLatin1String(field.Hint)));
    d.put_AddTaxesEnabled(FControls.isChecked(chkAddTaxes));
    d.put_CorrectionType(FControls.index(cbCorrectionType));
    d.put_CalculationSign(CalculationSign());
    // Sends the tax system as a single bit, not an index. For example, "УСН доход" (index 1) sends
    // 2 and "ПСН" (index 5) sends 32.
    d.put_TaxType(1 << FControls.index(cbTaxSystem));
    Check(d.FNBuildCorrectionReceipt2());
    // Runs only after the build call has gone through Check, so the memo shows the driver's values
    // from that build.
    AddResultLines(d);
}

void TfmFNOperation2::AddResultLines(TDriver &d)
{
    // Each line the report produces is appended to the memo, so callers clear the memo first to
    // show just one result.
    TMemoReport report(FNMemoWidths, [this](const QString &line) { FControls.get(Memo)->appendPlainText(line); });
    report.AddLine(res(QT_TRANSLATE_NOOP("TavrixRes", "Номер чека")), UnsignedText(d.get_ReceiptNumber()));
    report.AddLine(res(QT_TRANSLATE_NOOP("TavrixRes", "Номер ФД")), UnsignedText(d.get_DocumentNumber()));
    report.AddLine(res(QT_TRANSLATE_NOOP("TavrixRes", "Фискальный признак")), UnsignedText(d.get_FiscalSign()));
}

void TfmFNOperation2::btnFNBeginCorrectionReceiptClick()
{
    runHandler([&](TDriver &d) {
        FControls.get(Memo)->clear();
        // Only opens the receipt, with no amounts sent. A later build button completes it.
        Check(d.FNBeginCorrectionReceipt());
    });
}

void TfmFNOperation2::btnFNBuildCorrectionReceipt2Click()
{
    runHandler([&](TDriver &d) {
        FControls.get(Memo)->clear();
        BuildCorrection(d);
    });
}

void TfmFNOperation2::btnCorrectionReceiptWithTagsClick()
{
    runHandler([&](TDriver &d) {
        FControls.get(Memo)->clear();
        // Order matters: the receipt is opened first, then the basis tags go in, and only then is
        // it built, so the tags belong to the receipt being formed.
        Check(d.FNBeginCorrectionReceipt());
        SendBasisTags(d);
        BuildCorrection(d);
    });
}

void TfmFNOperation2::btnFNBuildCorrectionReceiptClick()
{
    runHandler([&](TDriver &d) {
        FControls.get(Memo)->clear();
        // AmountFields[0] is the Summ1 entry, so the legacy build uses only the first edit.
        d.put_Summ1(GetSumm(FControls.text(AmountFields[0].Edit), QStringLiteral("Summ1")));
        // The legacy command takes the calculation sign through CheckType, so it gets 1 or 3
        // exactly as v2 does.
        d.put_CheckType(CalculationSign());
        Check(d.FNBuildCorrectionReceipt());
        AddResultLines(d);
    });
}
