#include "fmuReceipt.h"

#include "core/LangUtils.h"
#include "driver/untDriver.h"
#include "pages/receipts/fmuExpayments2.h"
#include "shell/Guarded.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include <climits>
#include <functional>

namespace {

// A text field of the page: member, name, label, default text, longest text (0: any), driver hint.
struct TextField
{
    QLineEdit *TfmReceipt::*member;
    const char *name;
    const char *label;
    const char *text;
    int maxLength;
    const char *hint;
    bool readOnly;
};

// Fields in two columns: goods line on the left, payments and closing on the right.
const TextField LeftTextFields[] = {
    {&TfmReceipt::edtPrice, "edtPrice", QT_TRANSLATE_NOOP("TfmReceipt", "Цена:"), "100", 16, "Price", false},
    {&TfmReceipt::edtQuantity, "edtQuantity", QT_TRANSLATE_NOOP("TfmReceipt", "Кол-во:"), "1", 25, "Quantity", false},
    {&TfmReceipt::edtName, "edtName", QT_TRANSLATE_NOOP("TfmReceipt", "Название:"), QT_TRANSLATE_NOOP("TfmReceipt", "Булка"), 4096, "StringForPrinting", false},
    {&TfmReceipt::edtStringForPrint, "edtStringForPrint", QT_TRANSLATE_NOOP("TfmReceipt", "Строка:"), QT_TRANSLATE_NOOP("TfmReceipt", "Строка для печати"), 4096,
     "StringForPrinting", false},
    {&TfmReceipt::edtBarcode, "edtBarcode", QT_TRANSLATE_NOOP("TfmReceipt", "Штрихкод:"), "0", 0, "BarCode", false},
};
const TextField RightTextFields[] = {
    {&TfmReceipt::edtSumm1, "edtSumm1", QT_TRANSLATE_NOOP("TfmReceipt", "Сумма1:"), "0", 16, "Summ1", false},
    {&TfmReceipt::edtSumm2, "edtSumm2", QT_TRANSLATE_NOOP("TfmReceipt", "Сумма2:"), "0", 16, "Summ2", false},
    {&TfmReceipt::edtSumm3, "edtSumm3", QT_TRANSLATE_NOOP("TfmReceipt", "Сумма3:"), "0", 16, "Summ3", false},
    {&TfmReceipt::edtSumm4, "edtSumm4", QT_TRANSLATE_NOOP("TfmReceipt", "Сумма4:"), "0", 16, "Summ4", false},
    {&TfmReceipt::edtDiscountOnCheck, "edtDiscountOnCheck", QT_TRANSLATE_NOOP("TfmReceipt", "Скидка на чек,%"), "0", 100,
     "DiscountOnCheck", false},
    {&TfmReceipt::edtDiscountValue, "edtDiscountValue", QT_TRANSLATE_NOOP("TfmReceipt", "Абс. скидка (Бел.):"), "0", 25,
     "DiscountValue", false},
    {&TfmReceipt::edtChargeValue, "edtChargeValue", QT_TRANSLATE_NOOP("TfmReceipt", "Абс. надбавка (Бел.):"), "0", 25,
     "ChargeValue", false},
    {&TfmReceipt::edtCheckSubTotal, "edtCheckSubTotal", QT_TRANSLATE_NOOP("TfmReceipt", "Подытог:"), "", 0, "Summ1", true},
    {&TfmReceipt::edtChange, "edtChange", QT_TRANSLATE_NOOP("TfmReceipt", "Сдача"), "", 0, "Change", true},
    {&TfmReceipt::edtKPKStr, "edtKPKStr", QT_TRANSLATE_NOOP("TfmReceipt", "КПК:"), "", 0, "KPKStr", true},
};

struct SpinField
{
    QSpinBox *TfmReceipt::*member;
    const char *name;
    const char *label;
    const char *hint;
};

const SpinField LeftSpinFields[] = {
    {&TfmReceipt::seDepartment, "seDepartment", QT_TRANSLATE_NOOP("TfmReceipt", "Отдел:"), "Department"},
    {&TfmReceipt::seExciseCode, "seExciseCode", QT_TRANSLATE_NOOP("TfmReceipt", "Акциз:"), "ExciseCode"},
    {&TfmReceipt::edtWareCode, "edtWareCode", QT_TRANSLATE_NOOP("TfmReceipt", "Код товара:"), "WareCode"},
};

struct ComboItem
{
    const char *text;
    int value;
};

const ComboItem CheckTypes[] = {
    {QT_TRANSLATE_NOOP("TavrixRes", "Продажа"), 0},
    {QT_TRANSLATE_NOOP("TavrixRes", "Покупка"), 1},
    {QT_TRANSLATE_NOOP("TavrixRes", "Возврат продажи"), 2},
    {QT_TRANSLATE_NOOP("TavrixRes", "Возврат покупки"), 3},
};

const ComboItem OperationTypes[] = {
    {QT_TRANSLATE_NOOP("TavrixRes", "Продажа"), 0},
    {QT_TRANSLATE_NOOP("TavrixRes", "Покупка"), 1},
    {QT_TRANSLATE_NOOP("TavrixRes", "Возврат продажи"), 2},
    {QT_TRANSLATE_NOOP("TavrixRes", "Возврат покупки"), 3},
    {QT_TRANSLATE_NOOP("TavrixRes", "Сторно продажи"), 16},
    {QT_TRANSLATE_NOOP("TavrixRes", "Сторно покупки"), 17},
    {QT_TRANSLATE_NOOP("TavrixRes", "Сторно возврата продажи"), 18},
    {QT_TRANSLATE_NOOP("TavrixRes", "Сторно возврата покупки"), 19},
};

void FillCombo(QComboBox *combo, const ComboItem *first, const ComboItem *last)
{
    combo->clear();
    for (const ComboItem *item = first; item != last; ++item)
        combo->addItem(GetRes(item->text), item->value);
}

std::optional<int> ChosenValue(const QComboBox *combo)
{
    if (combo->currentIndex() < 0)
        return std::nullopt;
    return combo->currentData().toInt();
}

// Places label and control in the next row of a two-cell column of the grid.
class ColumnFiller final
{
public:
    ColumnFiller(QGridLayout *grid, int column)
        : FGrid(grid)
        , FColumn(column)
    {
    }
    void add(QWidget *owner, const QString &name, const QString &caption, QWidget *control)
    {
        auto *label = new QLabel(caption, owner);
        label->setObjectName(QStringLiteral("lbl") + name);
        label->setBuddy(control);
        FGrid->addWidget(label, FRow, FColumn);
        FGrid->addWidget(control, FRow, FColumn + 1);
        ++FRow;
    }
    void addWide(QWidget *control)
    {
        FGrid->addWidget(control, FRow, FColumn, 1, 2);
        ++FRow;
    }

private:
    QGridLayout *FGrid;
    int FColumn;
    int FRow = 0;
};

QString withoutPrefix(const char *name)
{
    return QString::fromLatin1(name).mid(name[0] == 's' ? 2 : 3);
}

} // namespace

TfmReceipt::TfmReceipt(QWidget *owner)
    : TPage(owner)
{
    setObjectName(QStringLiteral("fmReceipt"));
    setWindowTitle(tr("Регистрация (устаревш.)"));
    auto *layout = new QHBoxLayout(this);
    auto *fieldGrid = new QGridLayout;
    auto *buttonGrid = new QGridLayout;
    layout->addLayout(fieldGrid, 3);
    layout->addLayout(buttonGrid, 2);
    BuildFields(fieldGrid);
    BuildButtons(buttonGrid);

    FillCheckTypes();
    FillOperationTypes();
    cbNumber->setCurrentIndex(0);
    NumberChanged();
    connect(cbNumber, &QComboBox::currentIndexChanged, this, [this] { runGuarded([this] { NumberChanged(); }, this); });
}

void TfmReceipt::BuildFields(QGridLayout *grid)
{
    ColumnFiller left(grid, 0);
    ColumnFiller right(grid, 2);
    const auto makeEdit = [this](const TextField &field) {
        auto *edit = new QLineEdit(tr(field.text), this);
        edit->setObjectName(QLatin1String(field.name));
        if (field.maxLength > 0)
            edit->setMaxLength(field.maxLength);
        edit->setReadOnly(field.readOnly);
        edit->setToolTip(QLatin1String(field.hint));
        this->*field.member = edit;
        return edit;
    };
    const auto makeCombo = [this](const char *name, const char *hint) {
        auto *combo = new QComboBox(this);
        combo->setObjectName(QLatin1String(name));
        if (hint)
            combo->setToolTip(QLatin1String(hint));
        return combo;
    };

    for (const TextField &field : LeftTextFields)
        left.add(this, withoutPrefix(field.name), tr(field.label), makeEdit(field));
    for (const SpinField &field : LeftSpinFields) {
        auto *spin = new QSpinBox(this);
        spin->setObjectName(QLatin1String(field.name));
        spin->setRange(INT_MIN, INT_MAX);
        spin->setValue(1);
        spin->setToolTip(QLatin1String(field.hint));
        this->*field.member = spin;
        left.add(this, withoutPrefix(field.name), tr(field.label), spin);
    }
    cbUseWareCode = new QCheckBox(tr("Исп. код товара"), this);
    cbUseWareCode->setObjectName(QStringLiteral("cbUseWareCode"));
    cbUseWareCode->setToolTip(QStringLiteral("UseWareCode"));
    left.addWide(cbUseWareCode);
    cbCheckType = makeCombo("cbCheckType", "CheckType");
    left.add(this, QStringLiteral("CheckType"), tr("Тип:"), cbCheckType);
    cbOperationType = makeCombo("cbOperationType", "OperationType");
    left.add(this, QStringLiteral("OperationType"), tr("Операция:"), cbOperationType);

    QComboBox *TfmReceipt::*const taxes[] = {&TfmReceipt::cbTax1, &TfmReceipt::cbTax2, &TfmReceipt::cbTax3, &TfmReceipt::cbTax4};
    const QStringList taxItems = {tr("нет"), tr("1 группа"), tr("2 группа"), tr("3 группа"),
                                  tr("4 группа"), tr("5 группа"), tr("6 группа")};
    for (int i = 0; i < 4; ++i) {
        const QByteArray name = "cbTax" + QByteArray::number(i + 1);
        const QByteArray hint = "Tax" + QByteArray::number(i + 1);
        QComboBox *combo = makeCombo(name.constData(), hint.constData());
        combo->addItems(taxItems);
        combo->setCurrentIndex(0);
        this->*taxes[i] = combo;
        left.add(this, QString::fromLatin1(hint), tr("Налог%1:").arg(i + 1), combo);
    }

    for (const TextField &field : RightTextFields) {
        right.add(this, withoutPrefix(field.name), tr(field.label), makeEdit(field));
        if (field.member == &TfmReceipt::edtSumm4) {
            btnSummEx = new QPushButton(tr("Сумма5 – Сумма16..."), this);
            btnSummEx->setObjectName(QStringLiteral("btnSummEx"));
            btnSummEx->setToolTip(tr("Суммы типов оплаты 5 – 16 для расширенного закрытия чека"));
            connect(btnSummEx, &QPushButton::clicked, this, [this] { runGuarded([this] { btnSummExClick(); }, this); });
            right.addWide(btnSummEx);
        }
    }
    cbNumber = makeCombo("cbNumber", nullptr);
    cbNumber->addItems({tr("без номера"), tr("№ ТРК"), tr("№ счета")});
    right.add(this, QStringLiteral("Number"), tr("Исп. номер:"), cbNumber);
    seNumber = new QSpinBox(this);
    seNumber->setObjectName(QStringLiteral("seNumber"));
    seNumber->setRange(INT_MIN, INT_MAX);
    seNumber->setValue(1);
    right.add(this, QStringLiteral("NumberValue"), tr("Номер:"), seNumber);
    grid->setRowStretch(grid->rowCount(), 1);
}

void TfmReceipt::BuildButtons(QGridLayout *grid)
{
    struct ButtonDef
    {
        QPushButton *TfmReceipt::*member;
        const char *name;
        const char *caption;
        const char *hint;
        std::function<void()> click;
    };
    const QList<ButtonDef> buttons = {
        {&TfmReceipt::btnSale, "btnSale", QT_TR_NOOP("Продажа"), "Sale", [this] { GoodsOperation(&TZelfa::Sale); }},
        {nullptr, "btnBuy", QT_TR_NOOP("Покупка"), "Buy", [this] { GoodsOperation(&TZelfa::Buy); }},
        {nullptr, "btnReturnSale", QT_TR_NOOP("Возврат продажи"), "ReturnSale", [this] { GoodsOperation(&TZelfa::ReturnSale); }},
        {nullptr, "btnReturnBuy", QT_TR_NOOP("Возврат покупки"), "ReturnBuy", [this] { GoodsOperation(&TZelfa::ReturnBuy); }},
        {&TfmReceipt::btnStorno, "btnStorno", nullptr, "Storno", [this] { GoodsOperation(&TZelfa::Storno); }},
        {nullptr, "btnSaleEx", QT_TR_NOOP("Продажа (Точно)"), "SaleEx", [this] { GoodsOperation(&TZelfa::SaleEx); }},
        {nullptr, "btnCharge", QT_TR_NOOP("Надбавка"), "Charge", [this] { GoodsOperation(&TZelfa::Charge); }},
        {&TfmReceipt::btnStornoCharge, "btnStornoCharge", nullptr, "StornoCharge", [this] { GoodsOperation(&TZelfa::StornoCharge); }},
        {nullptr, "btnDiscount", QT_TR_NOOP("Скидка"), "Discount", [this] { GoodsOperation(&TZelfa::Discount); }},
        {&TfmReceipt::btnStornoDiscount, "btnStornoDiscount", nullptr, "StornoDiscount",
         [this] { GoodsOperation(&TZelfa::StornoDiscount); }},
        {nullptr, "btnCheckSubTotal", QT_TR_NOOP("Подытог чека"), "CheckSubTotal", [this] { btnCheckSubTotalClick(); }},
        {nullptr, "btnCashIncome", QT_TR_NOOP("Внесение"), "CashIncome", [this] { CashOperation(&TZelfa::CashIncome); }},
        {nullptr, "btnCashOutcome", QT_TR_NOOP("Выплата"), "CashOutcome", [this] { CashOperation(&TZelfa::CashOutcome); }},
        {nullptr, "btnOpenCheck", QT_TR_NOOP("Открыть чек"), "OpenCheck", [this] { btnOpenCheckClick(); }},
        {nullptr, "btnCloseCheck", QT_TR_NOOP("Закрыть чек"), "CloseCheck",
         [this] { CloseOperation(TCloseKind::Plain, &TZelfa::CloseCheck); }},
        {nullptr, "btnCloseCheckEx", QT_TR_NOOP("Закрыть чек расш."), "CloseCheckEx",
         [this] { CloseOperation(TCloseKind::Extended, &TZelfa::CloseCheckEx); }},
        {nullptr, "btnCloseCheckWithKPK", QT_TR_NOOP("Закр. чека c КПК"), "CloseCheckWithKPK",
         [this] { CloseOperation(TCloseKind::Plain, &TZelfa::CloseCheckWithKPK, true); }},
        {nullptr, "btnCloseCheckBel", QT_TR_NOOP("Закрыть чек Бел."), "CloseCheckBel",
         [this] { CloseOperation(TCloseKind::Belarusian, &TZelfa::CloseCheckBel); }},
        {nullptr, "btnExcisableOperation", QT_TR_NOOP("Подакцизн. операция"), "ExcisableOperation",
         [this] { btnExcisableOperationClick(); }},
        {nullptr, "btnSysAdminCancelCheck", QT_TR_NOOP("Адм. отмена чека"), "SysAdminCancelCheck",
         [this] { CancelOperation(&TZelfa::SysAdminCancelCheck); }},
        {&TfmReceipt::btnCancelCheck, "btnCancelCheck", nullptr, "CancelCheck", [this] { CancelOperation(&TZelfa::CancelCheck); }},
        {nullptr, "btnRepeatDocument", QT_TR_NOOP("Печать копии чека"), "RepeatDocument",
         [this] { PlainOperation(&TZelfa::RepeatDocument); }},
        {nullptr, "btnBeep", QT_TR_NOOP("Гудок"), "Beep", [this] { PlainOperation(&TZelfa::Beep); }},
        {nullptr, "btnContinuePrint", QT_TR_NOOP("Продолжить печать"), "ContinuePrint", [this] { PlainOperation(&TZelfa::ContinuePrint); }},
    };
    const TStornoCaptions captions = StornoCaptions(0);
    int index = 0;
    for (const ButtonDef &def : buttons) {
        auto *button = new QPushButton(def.caption ? tr(def.caption) : QString(), this);
        button->setObjectName(QLatin1String(def.name));
        button->setToolTip(QLatin1String(def.hint));
        if (def.member)
            this->*def.member = button;
        // Handlers guard themselves: runHandler never lets an exception out.
        connect(button, &QPushButton::clicked, this, def.click);
        grid->addWidget(button, index / 2, index % 2);
        ++index;
    }
    btnStorno->setText(captions.storno);
    btnStornoCharge->setText(captions.stornoCharge);
    btnStornoDiscount->setText(captions.stornoDiscount);
    btnCancelCheck->setText(captions.cancelCheck);
    grid->setRowStretch(grid->rowCount(), 1);
}

void TfmReceipt::FillCheckTypes()
{
    FillCombo(cbCheckType, std::begin(CheckTypes), std::end(CheckTypes));
    SetComboDropDownWidth(cbCheckType);
}

void TfmReceipt::FillOperationTypes()
{
    FillCombo(cbOperationType, std::begin(OperationTypes), std::end(OperationTypes));
    SetComboDropDownWidth(cbOperationType);
}

void TfmReceipt::SetComboDropDownWidth(QComboBox *combo)
{
    const QFontMetrics metrics = combo->fontMetrics();
    int widest = 0;
    for (int i = 0; i < combo->count(); ++i)
        widest = std::max(widest, metrics.horizontalAdvance(combo->itemText(i)));
    combo->view()->setMinimumWidth(widest + 10);
}

void TfmReceipt::NumberChanged()
{
    // The number goes to no driver property; it is only offered for the chosen numbering.
    seNumber->setEnabled(cbNumber->currentIndex() > 0);
}

TReceiptPageFields TfmReceipt::Fields() const
{
    TReceiptPageFields fields;
    fields.price = edtPrice->text();
    fields.quantity = edtQuantity->text();
    fields.summs = {edtSumm1->text(), edtSumm2->text(), edtSumm3->text(), edtSumm4->text()};
    fields.discountOnCheck = edtDiscountOnCheck->text();
    fields.stringForPrint = edtStringForPrint->text();
    fields.name = edtName->text();
    fields.barcode = edtBarcode->text();
    fields.discountValue = edtDiscountValue->text();
    fields.chargeValue = edtChargeValue->text();
    fields.department = seDepartment->value();
    fields.taxes = {cbTax1->currentIndex(), cbTax2->currentIndex(), cbTax3->currentIndex(), cbTax4->currentIndex()};
    fields.useWareCode = cbUseWareCode->isChecked();
    fields.wareCode = edtWareCode->value();
    fields.checkType = ChosenValue(cbCheckType);
    fields.operationType = ChosenValue(cbOperationType);
    fields.exciseCode = seExciseCode->value();
    return fields;
}

void TfmReceipt::UpdateExPayments()
{
    const TfmExPayments2 *dialog = FExPayments;
    for (int index = TfmExPayments2::First; index <= TfmExPayments2::Last; ++index)
        FSumm[static_cast<std::size_t>(index - TfmExPayments2::First)] = dialog ? dialog->Summ(index) : Currency();
}

void TfmReceipt::UpdatePage()
{
    TPage::UpdatePage();
    if (!DriverExists())
        return;
    DriverTransaction transaction;
    TDriver &driver = transaction.driver();
    if (driver.get_ModelIndex() == 0)
        return;
    // A refused read ends here silently and leaves the captions as they are.
    const TStornoCaptions captions = StornoCaptions(driver.ReadIntParam(31));
    btnStorno->setText(captions.storno);
    btnStornoCharge->setText(captions.stornoCharge);
    btnStornoDiscount->setText(captions.stornoDiscount);
    btnCancelCheck->setText(captions.cancelCheck);
}

void TfmReceipt::GoodsOperation(TOperation operation)
{
    runHandler([this, operation](TDriver &driver) {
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
        if (kind == TCloseKind::Extended)
            UpdateExPayments();
        SetCloseParams(driver, Fields(), kind, FSumm);
        const bool closed = (driver.*operation)() == 0;
        edtChange->setText(closed ? driver.AmountToStr(driver.get_Change()) : QString());
        if (showKPK)
            edtKPKStr->setText(closed ? driver.get_KPKStr() : QString());
    });
}

void TfmReceipt::CancelOperation(TOperation operation)
{
    runHandler([operation](TDriver &driver) {
        (driver.*operation)();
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
        const bool done = driver.CheckSubTotal() == 0;
        edtCheckSubTotal->setText(done ? driver.AmountToStr(driver.get_Summ1()) : QString());
    });
}

void TfmReceipt::btnOpenCheckClick()
{
    runHandler([this](TDriver &driver) {
        SetCheckTypeParams(driver, Fields());
        driver.OpenCheck();
    });
}

void TfmReceipt::btnExcisableOperationClick()
{
    runHandler([this](TDriver &driver) {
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
