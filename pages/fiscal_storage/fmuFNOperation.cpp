/*
 * Builds the receipt operations page and sends its fields through the driver: opening receipts,
 * adding positions, closing with extended payments and taxes, cash in and out, and a few service
 * commands. SendItem copies every position field into driver properties, and both position buttons
 * call it before FNOperation. The agent variant then asks the Agent page to send its data for the
 * same position. The closing handler takes payment sums 3 to 13 from the optional payments dialog
 * when it exists and all other values from the page's fields. UpdateForm keeps the quantity,
 * fraction and assigned status controls enabled to match the current choices, and SendItem reads
 * those enabled states.
 */
#include "pages/fiscal_storage/fmuFNOperation.h"

#include "core/FFDCodeLists.h"
#include "core/fiscal_storage/FNFormats.h"
#include "core/untUtil.h"
#include "driver/Exceptions.h"
#include "driver/untDriver.h"
#include "pages/fiscal_storage/fmuExpayments.h"
#include "pages/fiscal_storage/fmuFNAgent.h"
#include "toolkit/Guarded.h"

#include <QFont>
#include <QPlainTextEdit>

namespace {

// Each pair is the driver's tax system code and its caption; the codes are single bits, and the
// combo hands back the code as item data.
TCodedItems taxSystems()
{
    return {
        {1, TfmFNOperation::tr("ОСН")},
        {2, TfmFNOperation::tr("УСНД")},
        {4, TfmFNOperation::tr("УСНДМР")},
        {16, TfmFNOperation::tr("ЕСХН")},
        {32, TfmFNOperation::tr("ПСН")},
    };
}

// Codes 0 to 6 and 255, sent only while UpdateProductAssignedStatus keeps the combo enabled.
TCodedItems productStatuses()
{
    return {
        {0, TfmFNOperation::tr("0. Автоматический выбор")},
        {1, TfmFNOperation::tr("1. Штучный товар реализован")},
        {2, TfmFNOperation::tr("2. Мерный товар в стадии реализации")},
        {3, TfmFNOperation::tr("3. Штучный товар возвращен")},
        {4, TfmFNOperation::tr("4. Часть товара возвращена")},
        {5, TfmFNOperation::tr("5. Штучный товар, в стадии реализации")},
        {6, TfmFNOperation::tr("6. Мерный товар, реализован")},
        {255, TfmFNOperation::tr("255. Статус товара не изменился")},
    };
}

// Builds a plain combo row; handlers read its position, not item data.
TFieldRow Combo(TComboId name, const char *hint, const QString &caption, const QStringList &items)
{
    return {.name = name, .caption = caption, .hint = hint, .items = items};
}

} // namespace

TfmFNOperation::TfmFNOperation(QWidget *owner)
    : TPage(owner)
{
    setObjectName(QStringLiteral("fmFNOperation"));
    setWindowTitle(tr("Операции ФН"));
    BuildControlsOrDefer();
}

void TfmFNOperation::BuildControls()
{
    QStringList departments;
    // Seventeen entries, 0 to 16, so the combo position equals the department number that SendItem
    // sends.
    for (int department = 0; department <= 16; ++department)
        departments.append(tr("%1 отдел").arg(department));
    const auto amount = [](TEditId name, const QString &caption) {
        return TFieldRow{.name = name, .caption = caption, .value = QStringLiteral("0")};
    };
    const auto check = [](TCheckId name, const QString &caption) {
        return TFieldRow{.name = name, .caption = caption};
    };

    TPageBuilder page(this, TLayoutKind::Vertical);
    TPageBuilder fields = page.addLayout(TLayoutKind::Grid);
    fields.addRows({
        Combo(cbCheckType, "CheckType", tr("Тип чека:"),
              {tr("Приход"), tr("Возврат прихода"), tr("Расход"), tr("Возврат расхода")}),
        {.name = edtName, .caption = tr("Наименов.:"), .value = tr("Товар"), .maximum = 4096},
        {.name = edtPrice, .caption = tr("Цена:"), .value = QStringLiteral("100")},
        {.name = edtQuantity, .caption = tr("Кол-во:"), .value = QStringLiteral("1")},
        {.name = chkDivisionalQuantity, .caption = tr("Дробное кол-во (ФФД 1.2):"),
         .options = FieldOption::FullWidth, .onChange = [this] { UpdateForm(); }},
        {.name = edtNumerator, .caption = tr("Числитель:"), .value = QStringLiteral("1"), .options = FieldOption::DigitsOnly},
        {.name = edtDenominator, .caption = tr("Знаменатель:"), .value = QStringLiteral("1"), .options = FieldOption::DigitsOnly},
    });
    fields.addPairedRows({
        {check(chbTaxValue, tr("Налог:")), amount(edtTaxValue, {})},
        {check(chkSumm1EnabledPosition, tr("Сумма:")), amount(edtSumm1Position, {})},
    });
    fields.addRows({
        Combo(cbTax1, "Tax1", tr("Налог:"),
              {tr("1. НДС 20%"), tr("2. НДС 10%"), tr("3. НДС 0%"), tr("4. БЕЗ НДС"), tr("5. НДС 20/120"),
               tr("6. НДС 10/110"), tr("7. НДС 5%"), tr("8. НДС 7%"), tr("9. НДС 5/105"), tr("10.НДС 7/107")}),
        CodedCombo({.name = cbPaymentTypeSign, .caption = tr("Признак способа расчета:"), .hint = "PaymentTypeSign"},
                   PaymentTypeSigns()),
    });
    fields.addRows({
        CodedCombo({.name = cbPaymentItemSign, .caption = tr("Признак предмета расчета:"), .hint = "PaymentItemSign", .value = 0,
                    .onChange = [this] { UpdateProductAssignedStatus(); }},
                   PaymentItemSigns()),
        CodedCombo({.name = cbProductAssignedStatus, .caption = tr("Присв. статус товара:"), .hint = "ProductAssignedStatus", .value = 0},
                   productStatuses()),
        CodedCombo({.name = cbMeasureUnit, .caption = tr("Мера кол-ва:"), .hint = "MeasureUnit", .value = 0}, MeasureUnits()),
        Combo(cbDepartment, "Department", tr("Отдел:"), departments),
    });

    fields.moveToColumn(2);
    fields.addRows({
        amount(edtSumm1, tr("Наличн.:")),
        amount(edtSumm2, tr("Безнал.:")),
        amount(edtSumm14, tr("Аванс:")),
        amount(edtSumm15, tr("Кредит:")),
        amount(edtSumm16, tr("ВП:")),
    });
    const char *const taxLabels[] = {
        QT_TR_NOOP("НДС 20%, сумма:"), QT_TR_NOOP("НДС 10%, сумма:"), QT_TR_NOOP("НДС 0%, сумма:"),
        QT_TR_NOOP("БЕЗ НДС, сумма:"), QT_TR_NOOP("НДС 20/120, сумма:"), QT_TR_NOOP("НДС 10/110, сумма:"),
        QT_TR_NOOP("НДС 5%, сумма:"), QT_TR_NOOP("НДС 7%, сумма:"), QT_TR_NOOP("НДС 5/105, сумма:"),
        QT_TR_NOOP("НДС 7/107, сумма:")
    };
    // Ties the ten labels one by one to the tax value edits; if either count changes, this fails
    // to compile.
    static_assert(std::size(taxLabels) == edtTaxValues.size());
    for (std::size_t i = 0; i < edtTaxValues.size(); ++i)
        fields.addRow(amount(edtTaxValues[i], tr(taxLabels[i])));
    fields.addRows({
        amount(edtRoundingSumm, tr("Округление до рубля, коп.:")),
        {.name = chkAddTaxes, .caption = tr("Передавать НДС: 5%, 7%, 5/105, 7/107  "),
         .options = FieldOption::FullWidth},
        CodedCombo({.name = cbTaxSystem, .caption = tr("Система налогообложения:"), .hint = "TaxType", .value = 0}, taxSystems()),
        {.name = edtStringForPrint, .value = tr("Строка для печати"), .options = FieldOption::FullWidth},
    });
    page.addRow({.kind = TFieldKind::Label, .value = tr("*Данные агента указываются на закладке \"Агент\"")});

    TPageBuilder buttons = page.addLayout(TLayoutKind::Grid);
    buttons.fillRows(5);
    buttons.addButtons({
        {"btnOpenCheck", tr("Открыть чек"), "OpenCheck", [this] { btnOpenCheckClick(); }},
        {"btnFNOpenCorrectionReceipt", tr("Открыть чек коррекции"), "FNOpenCheckCorrection",
         [this] { btnFNOpenCorrectionReceiptClick(); }},
        {"btnFNOperation", tr("Добавить позицию v2"), "FNOperation", [this] { btnFNOperationClick(); }},
        {"btnFNOperationAgent", tr("Добавить позицию v2 + Агент*"), "FNOperation", [this] { btnFNOperationAgentClick(); }},
        {"btnSubtotal", tr("Подытог чека"), "CheckSubTotal", [this] { btnSubtotalClick(); }},
        {"btnFNCloseCheckEx", tr("Закрытие чека расширенное v2"), "FNCloseCheckEx", [this] { btnFNCloseCheckExClick(); }},
        {"btnSummEx", tr("Расширен. типы оплат..."), nullptr, [this] { btnSummExClick(); }},
        {"btnCancelCheck", tr("Адм. отмена чека"), "SysAdminCancelCheck", [this] { btnCancelCheckClick(); }},
        {"btnCashIncome", tr("Внесение"), "CashIncome", [this] { btnCashIncomeClick(); }},
        {"btnCashOutcome", tr("Выплата"), "CashOutcome", [this] { btnCashOutcomeClick(); }},
        {"btnContinuePrint", tr("Продолжить печать"), "ContinuePrint", [this] { btnContinuePrintClick(); }},
        {"btnRepeatDocument", tr("Печать копии последнего документа"), "RepeatDocument", [this] { btnRepeatDocumentClick(); }},
        {"btnFNGetClearableSumm", tr("Запрос необнуляемых сумм"), "FNGetNonClearableSumm",
         [this] { btnFNGetClearableSummClick(); }},
    });

    QWidget *result = page.addRow({.name = memResult, .options = FieldOption::ReadOnly});
    result->setFont(FixedPitchFont());
    page.setStretch(result, 1);
    // Sets the initial enabled states from the default values above.
    UpdateForm();
}

int32_t TfmFNOperation::SelectedCode(TComboId combo) const
{
    return FControls.itemData(combo).toInt();
}

QPlainTextEdit *TfmFNOperation::Result() const
{
    return FControls.get(memResult);
}

void TfmFNOperation::FormShow()
{
    UpdateForm();
}

void TfmFNOperation::UpdateProductAssignedStatus()
{
    const int32_t kind = SelectedCode(cbPaymentItemSign);
    // Codes 30 to 33 enable the combo; for any other sign, such as 1, it is disabled and SendItem
    // sends status 0.
    FControls.setEnabled(cbProductAssignedStatus, kind >= 30 && kind <= 33);
}

void TfmFNOperation::UpdateForm()
{
    const bool fraction = FControls.isChecked(chkDivisionalQuantity);
    FControls.setEnabled(edtQuantity, !fraction);
    FControls.setEnabled(edtNumerator, fraction);
    FControls.setEnabled(edtDenominator, fraction);
    UpdateProductAssignedStatus();
}

int32_t TfmFNOperation::OpenCheckType() const
{
    // The open commands number the types as the register does: sale 0, purchase 1, returns 2 and 3.
    static constexpr int32_t Codes[] = {0, 2, 1, 3};
    const int position = FControls.index(cbCheckType);
    return position >= 0 && position < 4 ? Codes[position] : 0;
}

void TfmFNOperation::SendItem(TDriver &d)
{
    d.put_TaxValueEnabled(FControls.isChecked(chbTaxValue));
    d.put_Summ1Enabled(FControls.isChecked(chkSumm1EnabledPosition));
    // FNOperation takes the combo position plus one, unlike OpenCheckType: expense at position 2
    // is 3 here but 1 when opening.
    d.put_CheckType(FControls.index(cbCheckType) + 1);
    CheckIntStr(FControls.text(edtQuantity), tr("Количество"));
    d.put_TaxValue(GetSumm(FControls.text(edtTaxValue), QStringLiteral("TaxValue")));
    d.put_Tax1(FControls.index(cbTax1) + 1);
    d.put_Summ1(GetSumm(FControls.text(edtSumm1Position), QStringLiteral("Summ1")));
    d.put_PaymentTypeSign(SelectedCode(cbPaymentTypeSign));
    d.put_PaymentItemSign(SelectedCode(cbPaymentItemSign));
    // The enabled state set by UpdateProductAssignedStatus decides this, so a disabled combo
    // always sends 0.
    const bool marked = FControls.get(cbProductAssignedStatus)->isEnabled();
    d.put_ProductAssignedStatus(marked ? SelectedCode(cbProductAssignedStatus) : 0);
    // The position is the department number, 0 to 16.
    d.put_Department(FControls.index(cbDepartment));
    d.put_Price(GetSumm(FControls.text(edtPrice), QStringLiteral("Price")));
    d.put_Quantity(StrToFloat(FControls.text(edtQuantity)));
    d.put_StringForPrinting(FControls.text(edtName));
    d.put_MeasureUnit(SelectedCode(cbMeasureUnit));
    d.put_DivisionalQuantity(FControls.isChecked(chkDivisionalQuantity));
    // Numerator and denominator are sent as text in every case, whatever the fractional flag.
    d.put_Numerator(FControls.text(edtNumerator));
    d.put_Denominator(FControls.text(edtDenominator));
}

void TfmFNOperation::btnOpenCheckClick()
{
    runHandler([&](TDriver &d) {
        Result()->clear();
        d.put_CheckType(OpenCheckType());
        d.OpenCheck();
    });
}

void TfmFNOperation::btnFNOpenCorrectionReceiptClick()
{
    runHandler([&](TDriver &d) {
        Result()->clear();
        d.put_CheckType(OpenCheckType());
        d.FNOpenCheckCorrection();
    });
}

void TfmFNOperation::btnFNOperationClick()
{
    runHandler([&](TDriver &d) {
        Result()->clear();
        SendItem(d);
        d.FNOperation();
    });
}

void TfmFNOperation::btnFNOperationAgentClick()
{
    runHandler([&](TDriver &d) {
        Result()->clear();
        SendItem(d);
        // The position's result goes through Check before any agent data is sent for it.
        Check(d.FNOperation());
        // The Agent page is looked up through the owner by its class; with no owner or no such
        // page this throws and no agent data is sent.
        TfmFNAgent *agent = Owner() ? Owner()->PageByClass<TfmFNAgent>() : nullptr;
        if (!agent)
            throw Exception(QStringLiteral("Cannot find Agent page"));
        // That page is built first, then its four Send methods run in this order.
        agent->ensureBuilt();
        agent->SendAgentSignPosition(d);
        agent->SendAgentDataPosition(d);
        agent->SendSupplierINN(d);
        agent->SendSupplierDataPosition(d);
    });
}

void TfmFNOperation::btnFNCloseCheckExClick()
{
    runHandler([&](TDriver &d) {
        Result()->clear();
        // Without the payments dialog, FSumm keeps whatever it held before, and those values still
        // go to Summ3 to Summ13 below.
        if (FExPayments)
            for (std::size_t i = 0; i < FSumm.size(); ++i)
                FSumm[i] = FExPayments->Summ(TfmExPayments::First + int(i));
        d.put_Summ1(GetSumm(FControls.text(edtSumm1), QStringLiteral("Summ1")));
        d.put_Summ2(GetSumm(FControls.text(edtSumm2), QStringLiteral("Summ2")));
        // Eleven setters, Summ3 to Summ13, matched to FSumm by position; FSumm must not hold more
        // entries than this array.
        void (TZelfa::*const extra[])(const Currency &) = {&TZelfa::put_Summ3,  &TZelfa::put_Summ4,  &TZelfa::put_Summ5,
                                                   &TZelfa::put_Summ6,  &TZelfa::put_Summ7,  &TZelfa::put_Summ8,
                                                   &TZelfa::put_Summ9,  &TZelfa::put_Summ10, &TZelfa::put_Summ11,
                                                   &TZelfa::put_Summ12, &TZelfa::put_Summ13};
        for (std::size_t i = 0; i < FSumm.size(); ++i)
            (d.*extra[i])(FSumm[i]);
        d.put_Summ14(GetSumm(FControls.text(edtSumm14), QStringLiteral("Summ14")));
        d.put_Summ15(GetSumm(FControls.text(edtSumm15), QStringLiteral("Summ15")));
        d.put_Summ16(GetSumm(FControls.text(edtSumm16), QStringLiteral("Summ16")));
        void (TZelfa::*const taxes[])(const Currency &) = {&TZelfa::put_TaxValue1, &TZelfa::put_TaxValue2, &TZelfa::put_TaxValue3,
                                                   &TZelfa::put_TaxValue4, &TZelfa::put_TaxValue5, &TZelfa::put_TaxValue6,
                                                   &TZelfa::put_TaxValue7, &TZelfa::put_TaxValue8, &TZelfa::put_TaxValue9,
                                                   &TZelfa::put_TaxValue10};
        static_assert(std::size(taxes) == edtTaxValues.size());
        for (std::size_t i = 0; i < edtTaxValues.size(); ++i)
            (d.*taxes[i])(GetSumm(FControls.text(edtTaxValues[i]), QStringLiteral("TaxValue%1").arg(i + 1)));
        d.put_AddTaxesEnabled(FControls.isChecked(chkAddTaxes));
        d.put_RoundingSumm(StrToInt(FControls.text(edtRoundingSumm)));
        d.put_TaxType(SelectedCode(cbTaxSystem));
        d.put_StringForPrinting(FControls.text(edtStringForPrint));
        // Change, document number and fiscal sign are shown only when closing returns 0.
        if (d.FNCloseCheckEx() != 0)
            return;
        Result()->appendPlainText(tr("Сдача: ") + d.AmountToStr(d.get_Change()));
        Result()->appendPlainText(tr("№ ФД : ") + UnsignedText(d.get_DocumentNumber()));
        Result()->appendPlainText(tr("ФП   : ") + UnsignedText(d.get_FiscalSign()));
    });
}

void TfmFNOperation::btnFNGetClearableSummClick()
{
    runHandler([&](TDriver &d) {
        Result()->clear();
        d.FNGetNonClearableSumm();
        // The four sums are listed in order as Сумма 1 to Сумма 4.
        const Currency summs[] = {d.get_Summ1(), d.get_Summ2(), d.get_Summ3(), d.get_Summ4()};
        for (std::size_t i = 0; i < std::size(summs); ++i)
            Result()->appendPlainText(tr("Сумма %1: ").arg(i + 1) + CurrToStr(summs[i]));
    });
}

void TfmFNOperation::btnCancelCheckClick()
{
    runHandler([&](TDriver &d) {
        Result()->clear();
        d.SysAdminCancelCheck();
        d.put_OperationBlockFirstString(0);
    });
}

// Shared by cash income and outcome: both take the amount from edtSumm1, the cash field, and call
// the driver command given as a member pointer; its result is not checked.
void TfmFNOperation::CashInOut(int32_t (TDriver::*operation)())
{
    runHandler([&](TDriver &d) {
        CheckIntStr(FControls.text(edtSumm1), tr("Сумма 1"));
        d.put_Summ1(GetSumm(FControls.text(edtSumm1), QStringLiteral("Summ1")));
        (d.*operation)();
    });
}

void TfmFNOperation::btnCashIncomeClick()
{
    CashInOut(&TDriver::CashIncome);
}

void TfmFNOperation::btnCashOutcomeClick()
{
    CashInOut(&TDriver::CashOutcome);
}

void TfmFNOperation::btnContinuePrintClick()
{
    runHandler([&](TDriver &d) { d.ContinuePrint(); });
}

void TfmFNOperation::btnSubtotalClick()
{
    runHandler([&](TDriver &d) {
        Result()->clear();
        Check(d.CheckSubTotal());
        Result()->appendPlainText(tr("Подытог чека: ") + d.AmountToStr(d.get_Summ1()));
    });
}

void TfmFNOperation::btnRepeatDocumentClick()
{
    runHandler([&](TDriver &d) { d.RepeatDocument(); });
}

void TfmFNOperation::btnSummExClick()
{
    runGuarded(
        [this] {
            // Without the dialog the button does nothing; sums entered in it are read back when
            // the receipt is closed.
            if (FExPayments)
                FExPayments->exec();
        },
        this);
}
