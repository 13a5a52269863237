/*
 * Drives the legacy receipt registration page: a grid of goods, payment and closing fields on the
 * left and a grid of operation buttons on the right, sized 3:2. Each button goes through a small
 * helper. The helper snapshots the fields with Fields(), passes them to a Set…Params function,
 * then calls a TZelfa member through a pointer inside runHandler. Extended closes first copy sums
 * 5–16 from the TfmExPayments2 dialog into FSumm. Subtotal, change and KPK results are written
 * back into read-only fields. UpdatePage reads parameter 31 to relabel the storno and cancel
 * buttons.
 */
#include "fmuReceipt.h"

#include "core/LangUtils.h"
#include "driver/untDriver.h"
#include "pages/receipts/fmuExpayments2.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>

#include <climits>

namespace {

TCodedItems checkTypes()
{
    // Each item carries its code as combo data; here the codes equal the positions, 0 to 3.
    return {
        {0, TavrixRes::tr("Продажа")},
        {1, TavrixRes::tr("Покупка")},
        {2, TavrixRes::tr("Возврат продажи")},
        {3, TavrixRes::tr("Возврат покупки")},
    };
}

TCodedItems operationTypes()
{
    // The codes jump from 3 to 16, so choosing "Сторно продажи" at position 4 sends 16, not 4.
    return {
        {0, TavrixRes::tr("Продажа")},
        {1, TavrixRes::tr("Покупка")},
        {2, TavrixRes::tr("Возврат продажи")},
        {3, TavrixRes::tr("Возврат покупки")},
        {16, TavrixRes::tr("Сторно продажи")},
        {17, TavrixRes::tr("Сторно покупки")},
        {18, TavrixRes::tr("Сторно возврата продажи")},
        {19, TavrixRes::tr("Сторно возврата покупки")},
    };
}

// The drop-down is wide enough for the longest text.
void FitDropDownWidth(QComboBox *combo)
{
    // Each item's text is measured with the combo's own font, and the view is set to the widest
    // plus a 10 px margin.
    const QFontMetrics metrics = combo->fontMetrics();
    int widest = 0;
    for (int i = 0; i < combo->count(); ++i)
        widest = std::max(widest, metrics.horizontalAdvance(combo->itemText(i)));
    combo->view()->setMinimumWidth(widest + 10);
}

// A check box or button that takes a caption's cell and its control's cell of the grid.
void SpanCaptionAndControl(QGridLayout *grid, QWidget *widget)
{
    // The widget's item is taken out of the grid and put back at the same row and column, spanning
    // one row and two columns.
    const int index = grid->indexOf(widget);
    int row = 0;
    int column = 0;
    int rowSpan = 0;
    int columnSpan = 0;
    grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
    grid->addItem(grid->takeAt(index), row, column, 1, 2);
}

std::optional<int> ChosenValue(const TPageControls &controls, const char *name)
{
    // With nothing chosen the value stays empty, so the caller can leave that driver property
    // unset.
    if (controls.index(name) < 0)
        return std::nullopt;
    return controls.itemData(name).toInt();
}

TFieldRow SpinField(const char *name, const QString &caption, const char *hint)
{
    // The spin accepts the full int range and starts at 1.
    return {.name = name, .kind = TFieldKind::Spin, .caption = caption, .hint = hint, .value = 1, .minimum = INT_MIN, .maximum = INT_MAX};
}

} // namespace

TfmReceipt::TfmReceipt(QWidget *owner)
    : TPage(owner)
{
    setObjectName(QStringLiteral("fmReceipt"));
    setWindowTitle(tr("Регистрация (устаревш.)"));
    BuildControlsOrDefer();
}

void TfmReceipt::BuildControls()
{
    TPageBuilder page(this, TLayoutKind::Horizontal);
    TPageBuilder fields = page.addLayout(TLayoutKind::Grid);
    TPageBuilder buttons = page.addLayout(TLayoutKind::Grid);
    auto *layout = static_cast<QHBoxLayout *>(page.layout());
    // Fields get three parts of the width and buttons two.
    layout->setStretch(0, 3);
    layout->setStretch(1, 2);
    BuildFields(fields);
    BuildButtons(buttons);
    // Runs once after building, so the number spin starts in the state that matches "без номера".
    NumberChanged();
}

void TfmReceipt::BuildFields(TPageBuilder &grid)
{
    // Index 0 means no tax, and 1 to 6 are the groups; Fields sends the index, not the text.
    const QStringList taxItems = {tr("нет"), tr("1 группа"), tr("2 группа"), tr("3 группа"),
                                  tr("4 группа"), tr("5 группа"), tr("6 группа")};
    const auto tax = [&](const char *name, int number, const char *hint) {
        return TFieldRow{.name = name, .kind = TFieldKind::Combo, .caption = tr("Налог%1:").arg(number), .hint = hint,
                         .value = 0, .items = taxItems};
    };
    auto *layout = static_cast<QGridLayout *>(grid.layout());

    // Goods line on the left, payments and closing on the right.
    grid.addRows({
        {.name = "edtPrice", .caption = tr("Цена:"), .hint = "Price", .value = QStringLiteral("100"), .maximum = 16},
        {.name = "edtQuantity", .caption = tr("Кол-во:"), .hint = "Quantity", .value = QStringLiteral("1"), .maximum = 25},
        {.name = "edtName", .caption = tr("Название:"), .hint = "StringForPrinting", .value = tr("Булка"), .maximum = 4096},
        {.name = "edtStringForPrint", .caption = tr("Строка:"), .hint = "StringForPrinting", .value = tr("Строка для печати"),
         .maximum = 4096},
        {.name = "edtBarcode", .caption = tr("Штрихкод:"), .hint = "BarCode", .value = QStringLiteral("0")},
        SpinField("seDepartment", tr("Отдел:"), "Department"),
        SpinField("seExciseCode", tr("Акциз:"), "ExciseCode"),
        SpinField("edtWareCode", tr("Код товара:"), "WareCode"),
    });
    SpanCaptionAndControl(layout, grid.addRow({.name = "cbUseWareCode", .kind = TFieldKind::Check, .caption = tr("Исп. код товара"),
                                               .hint = "UseWareCode"}));
    grid.addRows({
        CodedCombo({.name = "cbCheckType", .caption = tr("Тип:"), .hint = "CheckType"}, checkTypes()),
        CodedCombo({.name = "cbOperationType", .caption = tr("Операция:"), .hint = "OperationType"}, operationTypes()),
        tax("cbTax1", 1, "Tax1"),
        tax("cbTax2", 2, "Tax2"),
        tax("cbTax3", 3, "Tax3"),
        tax("cbTax4", 4, "Tax4"),
    });
    // Only the two coded combos are widened; the tax combos keep their default drop-down width.
    FitDropDownWidth(FControls.get<QComboBox>("cbCheckType"));
    FitDropDownWidth(FControls.get<QComboBox>("cbOperationType"));

    // The payment and closing rows go into the next caption-and-control column pair, beside the
    // goods rows.
    grid.moveToColumn(2);
    grid.addRows({
        {.name = "edtSumm1", .caption = tr("Сумма1:"), .hint = "Summ1", .value = QStringLiteral("0"), .maximum = 16},
        {.name = "edtSumm2", .caption = tr("Сумма2:"), .hint = "Summ2", .value = QStringLiteral("0"), .maximum = 16},
        {.name = "edtSumm3", .caption = tr("Сумма3:"), .hint = "Summ3", .value = QStringLiteral("0"), .maximum = 16},
        {.name = "edtSumm4", .caption = tr("Сумма4:"), .hint = "Summ4", .value = QStringLiteral("0"), .maximum = 16},
    });
    // The call adds one button, so constFirst is that button.
    QPushButton *summEx = grid.addButtons({{"btnSummEx", tr("Сумма5 – Сумма16..."), nullptr, [this] { btnSummExClick(); }}}).constFirst();
    summEx->setToolTip(tr("Суммы типов оплаты 5 – 16 для расширенного закрытия чека"));
    SpanCaptionAndControl(layout, summEx);
    grid.addRows({
        {.name = "edtDiscountOnCheck", .caption = tr("Скидка на чек,%"), .hint = "DiscountOnCheck", .value = QStringLiteral("0"),
         .maximum = 100},
        {.name = "edtDiscountValue", .caption = tr("Абс. скидка (Бел.):"), .hint = "DiscountValue", .value = QStringLiteral("0"),
         .maximum = 25},
        {.name = "edtChargeValue", .caption = tr("Абс. надбавка (Бел.):"), .hint = "ChargeValue", .value = QStringLiteral("0"),
         .maximum = 25},
        {.name = "edtCheckSubTotal", .caption = tr("Подытог:"), .hint = "Summ1", .options = FieldOption::ReadOnly},
        {.name = "edtChange", .caption = tr("Сдача"), .hint = "Change", .options = FieldOption::ReadOnly},
        {.name = "edtKPKStr", .caption = tr("КПК:"), .hint = "KPKStr", .options = FieldOption::ReadOnly},
        {.name = "cbNumber", .kind = TFieldKind::Combo, .caption = tr("Исп. номер:"), .value = 0,
         .items = {tr("без номера"), tr("№ ТРК"), tr("№ счета")}, .onChange = [this] { NumberChanged(); }},
        {.name = "seNumber", .kind = TFieldKind::Spin, .caption = tr("Номер:"), .value = 1, .minimum = INT_MIN, .maximum = INT_MAX},
    });
    // An empty stretching row at the bottom keeps the rows packed at the top.
    layout->setRowStretch(layout->rowCount(), 1);
}

void TfmReceipt::BuildButtons(TPageBuilder &grid)
{
    // Captions for a parameter value of 0 are used until UpdatePage reads the device's value.
    const TStornoCaptions captions = StornoCaptions(0);
    grid.fillRows(2);
    // Handlers guard themselves: runHandler never lets an exception out.
    grid.addButtons({
        {"btnSale", tr("Продажа"), "Sale", [this] { GoodsOperation(&TZelfa::Sale); }},
        {"btnBuy", tr("Покупка"), "Buy", [this] { GoodsOperation(&TZelfa::Buy); }},
        {"btnReturnSale", tr("Возврат продажи"), "ReturnSale", [this] { GoodsOperation(&TZelfa::ReturnSale); }},
        {"btnReturnBuy", tr("Возврат покупки"), "ReturnBuy", [this] { GoodsOperation(&TZelfa::ReturnBuy); }},
        {"btnStorno", captions.storno, "Storno", [this] { GoodsOperation(&TZelfa::Storno); }},
        {"btnSaleEx", tr("Продажа (Точно)"), "SaleEx", [this] { GoodsOperation(&TZelfa::SaleEx); }},
        {"btnCharge", tr("Надбавка"), "Charge", [this] { GoodsOperation(&TZelfa::Charge); }},
        {"btnStornoCharge", captions.stornoCharge, "StornoCharge", [this] { GoodsOperation(&TZelfa::StornoCharge); }},
        {"btnDiscount", tr("Скидка"), "Discount", [this] { GoodsOperation(&TZelfa::Discount); }},
        {"btnStornoDiscount", captions.stornoDiscount, "StornoDiscount", [this] { GoodsOperation(&TZelfa::StornoDiscount); }},
        {"btnCheckSubTotal", tr("Подытог чека"), "CheckSubTotal", [this] { btnCheckSubTotalClick(); }},
        {"btnCashIncome", tr("Внесение"), "CashIncome", [this] { CashOperation(&TZelfa::CashIncome); }},
        {"btnCashOutcome", tr("Выплата"), "CashOutcome", [this] { CashOperation(&TZelfa::CashOutcome); }},
        {"btnOpenCheck", tr("Открыть чек"), "OpenCheck", [this] { btnOpenCheckClick(); }},
        {"btnCloseCheck", tr("Закрыть чек"), "CloseCheck", [this] { CloseOperation(TCloseKind::Plain, &TZelfa::CloseCheck); }},
        {"btnCloseCheckEx", tr("Закрыть чек расш."), "CloseCheckEx",
         [this] { CloseOperation(TCloseKind::Extended, &TZelfa::CloseCheckEx); }},
        {"btnCloseCheckWithKPK", tr("Закр. чека c КПК"), "CloseCheckWithKPK",
         [this] { CloseOperation(TCloseKind::Plain, &TZelfa::CloseCheckWithKPK, true); }},
        {"btnCloseCheckBel", tr("Закрыть чек Бел."), "CloseCheckBel",
         [this] { CloseOperation(TCloseKind::Belarusian, &TZelfa::CloseCheckBel); }},
        {"btnExcisableOperation", tr("Подакцизн. операция"), "ExcisableOperation", [this] { btnExcisableOperationClick(); }},
        {"btnSysAdminCancelCheck", tr("Адм. отмена чека"), "SysAdminCancelCheck", [this] { CancelOperation(&TZelfa::SysAdminCancelCheck); }},
        {"btnCancelCheck", captions.cancelCheck, "CancelCheck", [this] { CancelOperation(&TZelfa::CancelCheck); }},
        {"btnRepeatDocument", tr("Печать копии чека"), "RepeatDocument", [this] { PlainOperation(&TZelfa::RepeatDocument); }},
        {"btnBeep", tr("Гудок"), "Beep", [this] { PlainOperation(&TZelfa::Beep); }},
        {"btnContinuePrint", tr("Продолжить печать"), "ContinuePrint", [this] { PlainOperation(&TZelfa::ContinuePrint); }},
    });
    auto *layout = static_cast<QGridLayout *>(grid.layout());
    // The stretch row under the buttons keeps them packed at the top.
    layout->setRowStretch(layout->rowCount(), 1);
}

void TfmReceipt::ShowStornoCaptions(const TStornoCaptions &captions)
{
    FControls.setText("btnStorno", captions.storno);
    FControls.setText("btnStornoCharge", captions.stornoCharge);
    FControls.setText("btnStornoDiscount", captions.stornoDiscount);
    FControls.setText("btnCancelCheck", captions.cancelCheck);
}

void TfmReceipt::FormShow()
{
    NumberChanged();
}

// For example, "без номера" at index 0 disables the spin, while "№ ТРК" or "№ счета" enable it.
void TfmReceipt::NumberChanged()
{
    // The number goes to no driver property; it is only offered for the chosen numbering.
    FControls.setEnabled("seNumber", FControls.index("cbNumber") > 0);
}

TReceiptPageFields TfmReceipt::Fields() const
{
    // Every call re-reads the controls, so each operation uses the values shown at the moment of
    // its click.
    const TPageControls &c = FControls;
    TReceiptPageFields fields;
    fields.price = c.text("edtPrice");
    fields.quantity = c.text("edtQuantity");
    fields.summs = {c.text("edtSumm1"), c.text("edtSumm2"), c.text("edtSumm3"), c.text("edtSumm4")};
    fields.discountOnCheck = c.text("edtDiscountOnCheck");
    fields.stringForPrint = c.text("edtStringForPrint");
    fields.name = c.text("edtName");
    fields.barcode = c.text("edtBarcode");
    fields.discountValue = c.text("edtDiscountValue");
    fields.chargeValue = c.text("edtChargeValue");
    fields.department = c.number("seDepartment");
    // The taxes are sent as combo positions, so 0 is "нет".
    fields.taxes = {c.index("cbTax1"), c.index("cbTax2"), c.index("cbTax3"), c.index("cbTax4")};
    fields.useWareCode = c.isChecked("cbUseWareCode");
    fields.wareCode = c.number("edtWareCode");
    // Coded combos are sent by their data: position 4 of the operation type gives 16.
    fields.checkType = ChosenValue(c, "cbCheckType");
    fields.operationType = ChosenValue(c, "cbOperationType");
    fields.exciseCode = c.number("seExciseCode");
    return fields;
}

void TfmReceipt::UpdateExPayments()
{
    const TfmExPayments2 *dialog = FExPayments;
    // Dialog index First goes to FSumm[0], and so on up to Last. Without a dialog every sum is a
    // default Currency.
    for (int index = TfmExPayments2::First; index <= TfmExPayments2::Last; ++index)
        FSumm[static_cast<std::size_t>(index - TfmExPayments2::First)] = dialog ? dialog->Summ(index) : Currency();
}

void TfmReceipt::UpdatePage()
{
    TPage::UpdatePage();
    // With no driver, or a model index of 0, the captions stay as they are.
    if (!DriverExists())
        return;
    DriverTransaction transaction;
    TDriver &driver = transaction.driver();
    if (driver.get_ModelIndex() == 0)
        return;
    // A refused read ends here silently and leaves the captions as they are.
    ShowStornoCaptions(StornoCaptions(driver.ReadIntParam(31)));
}
void TfmReceipt::GoodsOperation(TOperation operation)
{
    runHandler([this, operation](TDriver &driver) {
        // Fields are applied before the operation, because the operation uses the driver
        // properties just set.
        SetItemParams(driver, Fields());
        (driver.*operation)();
    });
}

void TfmReceipt::CashOperation(TOperation operation)
{
    runHandler([this, operation](TDriver &driver) {
        SetCashParams(driver, Fields());
        (driver.*operation)();
    });
}

void TfmReceipt::CloseOperation(TCloseKind kind, TOperation operation, bool showKPK)
{
    runHandler([this, kind, operation, showKPK](TDriver &driver) {
        // Only the extended close refreshes FSumm from the dialog, and it does so before
        // SetCloseParams reads it.
        if (kind == TCloseKind::Extended)
            UpdateExPayments();
        SetCloseParams(driver, Fields(), kind, FSumm);
        // A close counts as done only on result 0; otherwise the change field is cleared rather
        // than left with an old value.
        const bool closed = (driver.*operation)() == 0;
        FControls.setText("edtChange", closed ? driver.AmountToStr(driver.get_Change()) : QString());
        // Only the KPK close fills the KPK field; other closes leave it untouched.
        if (showKPK)
            FControls.setText("edtKPKStr", closed ? driver.get_KPKStr() : QString());
    });
}

void TfmReceipt::CancelOperation(TOperation operation)
{
    runHandler([operation](TDriver &driver) {
        (driver.*operation)();
        // The first-string property is reset to 0 after every cancel, whatever the cancel
        // returned.
        driver.put_OperationBlockFirstString(0);
    });
}

void TfmReceipt::PlainOperation(TOperation operation)
{
    runHandler([operation](TDriver &driver) { (driver.*operation)(); });
}

void TfmReceipt::btnCheckSubTotalClick()
{
    runHandler([this](TDriver &driver) {
        // The subtotal is taken from Summ1 only after a zero result; any other result clears the
        // field.
        const bool done = driver.CheckSubTotal() == 0;
        FControls.setText("edtCheckSubTotal", done ? driver.AmountToStr(driver.get_Summ1()) : QString());
    });
}

void TfmReceipt::btnOpenCheckClick()
{
    runHandler([this](TDriver &driver) {
        // Sets the check and operation types from the combos before opening, so an empty choice
        // leaves those properties unset.
        SetCheckTypeParams(driver, Fields());
        driver.OpenCheck();
    });
}

void TfmReceipt::btnExcisableOperationClick()
{
    runHandler([this](TDriver &driver) {
        // The fields are applied before ExcisableOperation is called.
        SetExciseParams(driver, Fields());
        driver.ExcisableOperation();
    });
}

void TfmReceipt::btnSummExClick()
{
    // The dialog keeps its amounts on OK; the page takes them at the next extended close.
    if (FExPayments)
        FExPayments->exec();
}
