#include "pages/fiscal_storage/fmuFNOperation.h"

#include "core/fiscal_storage/FNFormats.h"
#include "core/untUtil.h"
#include "driver/Exceptions.h"
#include "driver/untDriver.h"
#include "pages/fiscal_storage/fmuExpayments.h"
#include "pages/fiscal_storage/fmuFNAgent.h"
#include "shell/Guarded.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

struct TCodedItem
{
    const char *Text;
    int Code;
};

const TCodedItem TaxSystems[] = {{"ОСН", 1}, {"УСНД", 2}, {"УСНДМР", 4}, {"ЕСХН", 16}, {"ПСН", 32}};
const TCodedItem PaymentItemSigns[] = {
    {"1. Товар", 1}, {"2. Подакцизный товар", 2}, {"3. Работа", 3}, {"4. Услуга", 4},
    {"5. Ставка азартной игры", 5}, {"6. Выигрыш азартной игры", 6}, {"7. Лотерейный билет", 7},
    {"8. Выигрыш лотереи", 8}, {"9. Предоставление РИД", 9}, {"10. Платеж", 10}, {"11. Агентское вознаграждение", 11},
    {"12. Выплата", 12}, {"13. Иной предмет расчета", 13}, {"14. Имущественное право", 14},
    {"15. Внереализационный доход", 15}, {"16. Страховые взносы", 16}, {"17. Торговый сбор", 17},
    {"18. Туристический налог", 18}, {"19. Залог", 19}, {"20. Расход", 20}, {"21. Взносы на ОПС ИП", 21},
    {"22. Взносы на ОПС", 22}, {"23. Взносы на ОМС ИП", 23}, {"24. Взносы на ОМС", 24}, {"25. Взносы на ОСС", 25},
    {"26. Платеж казино", 26}, {"27. Выдача ДС", 27}, {"30. АТНМ", 30}, {"31. АТМ", 31}, {"32. ТНМ", 32}, {"33. ТМ", 33}};
const TCodedItem MeasureUnits[] = {
    {"0. шт. или ед.", 0}, {"10. Грамм", 10}, {"11. Килограмм", 11}, {"12. Тонна", 12}, {"20. Сантиметр", 20},
    {"21. Дециметр", 21}, {"22. Метр", 22}, {"30. Квадратный сантиметр", 30}, {"31. Квадратный дециметр", 31},
    {"32. Квадратный метр", 32}, {"40. Миллилитр", 40}, {"41. Литр", 41}, {"42. Кубический метр", 42},
    {"50. Киловатт час", 50}, {"51. Гигакалория", 51}, {"70. Сутки", 70}, {"71. Час", 71}, {"72. Минута", 72},
    {"73. Секунда", 73}, {"80. Килобайт", 80}, {"81. Мегабайт", 81}, {"82. Гигабайт", 82}, {"83. Терабайт", 83},
    {"255. Иное", 255}};
const TCodedItem ProductStatuses[] = {
    {"0. Автоматический выбор", 0}, {"1. Штучный товар реализован", 1}, {"2. Мерный товар в стадии реализации", 2},
    {"3. Штучный товар возвращен", 3}, {"4. Часть товара возвращена", 4}, {"5. Штучный товар, в стадии реализации", 5},
    {"6. Мерный товар, реализован", 6}, {"255. Статус товара не изменился", 255}};

template <std::size_t N>
void FillCoded(QComboBox *box, const TCodedItem (&items)[N])
{
    for (const TCodedItem &item : items)
        box->addItem(QString::fromUtf8(item.Text), item.Code);
    box->setCurrentIndex(0);
}

int32_t SelectedCode(const QComboBox *box)
{
    return box->currentData().toInt();
}

} // namespace

TfmFNOperation::TfmFNOperation(QWidget *owner)
    : TPage(owner)
{
    setObjectName(QStringLiteral("fmFNOperation"));
    setWindowTitle(tr("Операции ФН"));

    auto *grid = new QGridLayout;
    int row = 0;
    const auto addRow = [&](QWidget *field, const QString &caption, int column = 0) {
        grid->addWidget(new QLabel(caption, this), column == 0 ? row : row - 1, column * 2);
        grid->addWidget(field, column == 0 ? row++ : row - 1, column * 2 + 1);
    };
    const auto combo = [this](const char *name, const char *hint) {
        auto *box = new QComboBox(this);
        box->setObjectName(QLatin1String(name));
        if (hint)
            box->setToolTip(QLatin1String(hint));
        return box;
    };
    const auto edit = [this](const char *name, const QString &text) {
        auto *field = new QLineEdit(text, this);
        field->setObjectName(QLatin1String(name));
        return field;
    };
    const auto check = [this](const char *name, const QString &caption) {
        auto *box = new QCheckBox(caption, this);
        box->setObjectName(QLatin1String(name));
        return box;
    };

    cbCheckType = combo("cbCheckType", "CheckType");
    cbCheckType->addItems({tr("Приход"), tr("Возврат прихода"), tr("Расход"), tr("Возврат расхода")});
    cbTax1 = combo("cbTax1", "Tax1");
    cbTax1->addItems({tr("1. НДС 20%"), tr("2. НДС 10%"), tr("3. НДС 0%"), tr("4. БЕЗ НДС"), tr("5. НДС 20/120"),
                      tr("6. НДС 10/110"), tr("7. НДС 5%"), tr("8. НДС 7%"), tr("9. НДС 5/105"), tr("10.НДС 7/107")});
    cbPaymentTypeSign = combo("cbPaymentTypeSign", "PaymentTypeSign");
    cbPaymentTypeSign->addItems({tr("1. Предоплата 100%"), tr("2. Частичная предоплата"), tr("3. Аванс"),
                                 tr("4. Полный расчет"), tr("5. Частичный расчет и кредит"), tr("6. Передача в кредит"),
                                 tr("7. Оплата кредита")});
    cbPaymentItemSign = combo("cbPaymentItemSign", "PaymentItemSign");
    FillCoded(cbPaymentItemSign, PaymentItemSigns);
    cbDepartment = combo("cbDepartment", "Department");
    for (int department = 0; department <= 16; ++department)
        cbDepartment->addItem(tr("%1 отдел").arg(department));
    cbMeasureUnit = combo("cbMeasureUnit", "MeasureUnit");
    FillCoded(cbMeasureUnit, MeasureUnits);
    cbProductAssignedStatus = combo("cbProductAssignedStatus", "ProductAssignedStatus");
    FillCoded(cbProductAssignedStatus, ProductStatuses);
    cbTaxSystem = combo("cbTaxSystem", "TaxType");
    FillCoded(cbTaxSystem, TaxSystems);

    edtName = edit("edtName", tr("Товар"));
    edtName->setMaxLength(4096);
    edtPrice = edit("edtPrice", QStringLiteral("100"));
    edtQuantity = edit("edtQuantity", QStringLiteral("1"));
    edtNumerator = edit("edtNumerator", QStringLiteral("1"));
    edtDenominator = edit("edtDenominator", QStringLiteral("1"));
    edtTaxValue = edit("edtTaxValue", QStringLiteral("0"));
    edtSumm1Position = edit("edtSumm1Position", QStringLiteral("0"));
    chbTaxValue = check("chbTaxValue", tr("Налог:"));
    chkSumm1EnabledPosition = check("chkSumm1EnabledPosition", tr("Сумма:"));
    chkDivisionalQuantity = check("chkDivisionalQuantity", tr("Дробное кол-во (ФФД 1.2):"));

    addRow(cbCheckType, tr("Тип чека:"));
    addRow(edtName, tr("Наименов.:"));
    addRow(edtPrice, tr("Цена:"));
    addRow(edtQuantity, tr("Кол-во:"));
    grid->addWidget(chkDivisionalQuantity, row++, 0, 1, 2);
    addRow(edtNumerator, tr("Числитель:"));
    addRow(edtDenominator, tr("Знаменатель:"));
    grid->addWidget(chbTaxValue, row, 0);
    grid->addWidget(edtTaxValue, row++, 1);
    grid->addWidget(chkSumm1EnabledPosition, row, 0);
    grid->addWidget(edtSumm1Position, row++, 1);
    addRow(cbTax1, tr("Налог:"));
    addRow(cbPaymentTypeSign, tr("Признак способа расчета:"));
    addRow(cbPaymentItemSign, tr("Признак предмета расчета:"));
    addRow(cbProductAssignedStatus, tr("Присв. статус товара:"));
    addRow(cbMeasureUnit, tr("Мера кол-ва:"));
    addRow(cbDepartment, tr("Отдел:"));

    const int itemRows = row;
    row = 0;
    const auto closingEdit = [&](const char *name, const QString &caption) {
        QLineEdit *field = edit(name, QStringLiteral("0"));
        grid->addWidget(new QLabel(caption, this), row, 2);
        grid->addWidget(field, row++, 3);
        return field;
    };
    edtSumm1 = closingEdit("edtSumm1", tr("Наличн.:"));
    edtSumm2 = closingEdit("edtSumm2", tr("Безнал.:"));
    edtSumm14 = closingEdit("edtSumm14", tr("Аванс:"));
    edtSumm15 = closingEdit("edtSumm15", tr("Кредит:"));
    edtSumm16 = closingEdit("edtSumm16", tr("ВП:"));
    const char *const taxLabels[] = {"НДС 20%, сумма:", "НДС 10%, сумма:", "НДС 0%, сумма:", "БЕЗ НДС, сумма:",
                                     "НДС 20/120, сумма:", "НДС 10/110, сумма:", "НДС 5%, сумма:", "НДС 7%, сумма:",
                                     "НДС 5/105, сумма:", "НДС 7/107, сумма:"};
    for (std::size_t i = 0; i < edtTaxValues.size(); ++i) {
        const QByteArray name = "edtTaxValue" + QByteArray::number(int(i) + 1);
        edtTaxValues[i] = closingEdit(name.constData(), tr(taxLabels[i]));
    }
    edtRoundingSumm = closingEdit("edtRoundingSumm", tr("Округление до рубля, коп.:"));
    chkAddTaxes = check("chkAddTaxes", tr("Передавать НДС: 5%, 7%, 5/105, 7/107  "));
    grid->addWidget(chkAddTaxes, row++, 2, 1, 2);
    grid->addWidget(new QLabel(tr("Система налогообложения:"), this), row, 2);
    grid->addWidget(cbTaxSystem, row++, 3);
    edtStringForPrint = edit("edtStringForPrint", tr("Строка для печати"));
    grid->addWidget(edtStringForPrint, row++, 2, 1, 2);
    grid->addWidget(new QLabel(tr("*Данные агента указываются на закладке \"Агент\""), this), std::max(row, itemRows), 0, 1, 4);

    struct TButton
    {
        const char *Name;
        QString Caption;
        const char *Hint;
        void (TfmFNOperation::*Handler)();
    };
    const TButton buttons[] = {
        {"btnOpenCheck", tr("Открыть чек"), "OpenCheck", &TfmFNOperation::btnOpenCheckClick},
        {"btnFNOpenCorrectionReceipt", tr("Открыть чек коррекции"), "FNOpenCheckCorrection",
         &TfmFNOperation::btnFNOpenCorrectionReceiptClick},
        {"btnFNOperation", tr("Добавить позицию v2"), "FNOperation", &TfmFNOperation::btnFNOperationClick},
        {"btnFNOperationAgent", tr("Добавить позицию v2 + Агент*"), "FNOperation", &TfmFNOperation::btnFNOperationAgentClick},
        {"btnSubtotal", tr("Подытог чека"), "CheckSubTotal", &TfmFNOperation::btnSubtotalClick},
        {"btnFNCloseCheckEx", tr("Закрытие чека расширенное v2"), "FNCloseCheckEx", &TfmFNOperation::btnFNCloseCheckExClick},
        {"btnSummEx", tr("Расширен. типы оплат..."), nullptr, &TfmFNOperation::btnSummExClick},
        {"btnCancelCheck", tr("Адм. отмена чека"), "SysAdminCancelCheck", &TfmFNOperation::btnCancelCheckClick},
        {"btnCashIncome", tr("Внесение"), "CashIncome", &TfmFNOperation::btnCashIncomeClick},
        {"btnCashOutcome", tr("Выплата"), "CashOutcome", &TfmFNOperation::btnCashOutcomeClick},
        {"btnContinuePrint", tr("Продолжить печать"), "ContinuePrint", &TfmFNOperation::btnContinuePrintClick},
        {"btnRepeatDocument", tr("Печать копии последнего документа"), "RepeatDocument",
         &TfmFNOperation::btnRepeatDocumentClick},
        {"btnFNGetClearableSumm", tr("Запрос необнуляемых сумм"), "FNGetNonClearableSumm",
         &TfmFNOperation::btnFNGetClearableSummClick},
    };
    auto *buttonGrid = new QGridLayout;
    int index = 0;
    for (const TButton &spec : buttons) {
        auto *button = new QPushButton(spec.Caption, this);
        button->setObjectName(QLatin1String(spec.Name));
        if (spec.Hint)
            button->setToolTip(QLatin1String(spec.Hint));
        connect(button, &QPushButton::clicked, this, spec.Handler);
        buttonGrid->addWidget(button, index / 5, index % 5);
        ++index;
    }

    memResult = new QPlainTextEdit(this);
    memResult->setObjectName(QStringLiteral("memResult"));
    memResult->setReadOnly(true);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttonGrid);
    layout->addWidget(memResult, 1);

    connect(chkDivisionalQuantity, &QCheckBox::clicked, this, &TfmFNOperation::UpdateForm);
    connect(cbPaymentItemSign, &QComboBox::currentIndexChanged, this, &TfmFNOperation::UpdateProductAssignedStatus);
    UpdateForm();
}

void TfmFNOperation::UpdateProductAssignedStatus()
{
    const int32_t kind = SelectedCode(cbPaymentItemSign);
    cbProductAssignedStatus->setEnabled(kind >= 30 && kind <= 33);
}

void TfmFNOperation::UpdateForm()
{
    const bool fraction = chkDivisionalQuantity->isChecked();
    edtQuantity->setEnabled(!fraction);
    edtNumerator->setEnabled(fraction);
    edtDenominator->setEnabled(fraction);
    UpdateProductAssignedStatus();
}

int32_t TfmFNOperation::OpenCheckType() const
{
    // The open commands number the types as the register does: sale 0, purchase 1, returns 2 and 3.
    static constexpr int32_t Codes[] = {0, 2, 1, 3};
    const int position = cbCheckType->currentIndex();
    return position >= 0 && position < 4 ? Codes[position] : 0;
}

void TfmFNOperation::SendItem(TDriver &d)
{
    d.put_TaxValueEnabled(chbTaxValue->isChecked());
    d.put_Summ1Enabled(chkSumm1EnabledPosition->isChecked());
    d.put_CheckType(cbCheckType->currentIndex() + 1);
    CheckIntStr(edtQuantity->text(), tr("Количество"));
    d.put_TaxValue(GetSumm(edtTaxValue->text(), QStringLiteral("TaxValue")));
    d.put_Tax1(cbTax1->currentIndex() + 1);
    d.put_Summ1(GetSumm(edtSumm1Position->text(), QStringLiteral("Summ1")));
    d.put_PaymentTypeSign(cbPaymentTypeSign->currentIndex() + 1);
    d.put_PaymentItemSign(SelectedCode(cbPaymentItemSign));
    d.put_ProductAssignedStatus(cbProductAssignedStatus->isEnabled() ? SelectedCode(cbProductAssignedStatus) : 0);
    d.put_Department(cbDepartment->currentIndex());
    d.put_Price(GetSumm(edtPrice->text(), QStringLiteral("Price")));
    d.put_Quantity(StrToFloat(edtQuantity->text()));
    d.put_StringForPrinting(edtName->text());
    d.put_MeasureUnit(SelectedCode(cbMeasureUnit));
    d.put_DivisionalQuantity(chkDivisionalQuantity->isChecked());
    d.put_Numerator(edtNumerator->text());
    d.put_Denominator(edtDenominator->text());
}

void TfmFNOperation::btnOpenCheckClick()
{
    runHandler([&](TDriver &d) {
        memResult->clear();
        d.put_CheckType(OpenCheckType());
        d.OpenCheck();
    });
}

void TfmFNOperation::btnFNOpenCorrectionReceiptClick()
{
    runHandler([&](TDriver &d) {
        memResult->clear();
        d.put_CheckType(OpenCheckType());
        d.FNOpenCheckCorrection();
    });
}

void TfmFNOperation::btnFNOperationClick()
{
    runHandler([&](TDriver &d) {
        memResult->clear();
        SendItem(d);
        d.FNOperation();
    });
}

void TfmFNOperation::btnFNOperationAgentClick()
{
    runHandler([&](TDriver &d) {
        memResult->clear();
        SendItem(d);
        Check(d.FNOperation());
        TfmFNAgent *agent = Owner() ? Owner()->PageByClass<TfmFNAgent>() : nullptr;
        if (!agent)
            throw Exception(QStringLiteral("Cannot find Agent page"));
        agent->SendAgentSignPosition(d);
        agent->SendAgentDataPosition(d);
        agent->SendSupplierINN(d);
        agent->SendSupplierDataPosition(d);
    });
}

void TfmFNOperation::btnFNCloseCheckExClick()
{
    runHandler([&](TDriver &d) {
        memResult->clear();
        if (FExPayments)
            for (std::size_t i = 0; i < FSumm.size(); ++i)
                FSumm[i] = FExPayments->Summ(TfmExPayments::First + int(i));
        d.put_Summ1(GetSumm(edtSumm1->text(), QStringLiteral("Summ1")));
        d.put_Summ2(GetSumm(edtSumm2->text(), QStringLiteral("Summ2")));
        void (TZelfa::*const extra[])(const Currency &) = {&TZelfa::put_Summ3,  &TZelfa::put_Summ4,  &TZelfa::put_Summ5,
                                                   &TZelfa::put_Summ6,  &TZelfa::put_Summ7,  &TZelfa::put_Summ8,
                                                   &TZelfa::put_Summ9,  &TZelfa::put_Summ10, &TZelfa::put_Summ11,
                                                   &TZelfa::put_Summ12, &TZelfa::put_Summ13};
        for (std::size_t i = 0; i < FSumm.size(); ++i)
            (d.*extra[i])(FSumm[i]);
        d.put_Summ14(GetSumm(edtSumm14->text(), QStringLiteral("Summ14")));
        d.put_Summ15(GetSumm(edtSumm15->text(), QStringLiteral("Summ15")));
        d.put_Summ16(GetSumm(edtSumm16->text(), QStringLiteral("Summ16")));
        void (TZelfa::*const taxes[])(const Currency &) = {&TZelfa::put_TaxValue1, &TZelfa::put_TaxValue2, &TZelfa::put_TaxValue3,
                                                   &TZelfa::put_TaxValue4, &TZelfa::put_TaxValue5, &TZelfa::put_TaxValue6,
                                                   &TZelfa::put_TaxValue7, &TZelfa::put_TaxValue8, &TZelfa::put_TaxValue9,
                                                   &TZelfa::put_TaxValue10};
        for (std::size_t i = 0; i < edtTaxValues.size(); ++i)
            (d.*taxes[i])(GetSumm(edtTaxValues[i]->text(), QStringLiteral("TaxValue%1").arg(i + 1)));
        d.put_AddTaxesEnabled(chkAddTaxes->isChecked());
        d.put_RoundingSumm(StrToInt(edtRoundingSumm->text()));
        d.put_TaxType(SelectedCode(cbTaxSystem));
        d.put_StringForPrinting(edtStringForPrint->text());
        if (d.FNCloseCheckEx() != 0)
            return;
        memResult->appendPlainText(tr("Сдача: ") + d.AmountToStr(d.get_Change()));
        memResult->appendPlainText(tr("№ ФД : ") + UnsignedText(d.get_DocumentNumber()));
        memResult->appendPlainText(tr("ФП   : ") + UnsignedText(d.get_FiscalSign()));
    });
}

void TfmFNOperation::btnFNGetClearableSummClick()
{
    runHandler([&](TDriver &d) {
        memResult->clear();
        d.FNGetNonClearableSumm();
        const Currency summs[] = {d.get_Summ1(), d.get_Summ2(), d.get_Summ3(), d.get_Summ4()};
        for (std::size_t i = 0; i < std::size(summs); ++i)
            memResult->appendPlainText(tr("Сумма %1: ").arg(i + 1) + QLocale().toString(summs[i].toDouble(), 'f', 2));
    });
}

void TfmFNOperation::btnCancelCheckClick()
{
    runHandler([&](TDriver &d) {
        memResult->clear();
        d.SysAdminCancelCheck();
        d.put_OperationBlockFirstString(0);
    });
}

void TfmFNOperation::CashInOut(int32_t (TDriver::*operation)())
{
    runHandler([&](TDriver &d) {
        CheckIntStr(edtSumm1->text(), tr("Сумма 1"));
        d.put_Summ1(GetSumm(edtSumm1->text(), QStringLiteral("Summ1")));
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
        memResult->clear();
        Check(d.CheckSubTotal());
        memResult->appendPlainText(tr("Подытог чека: ") + d.AmountToStr(d.get_Summ1()));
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
            if (FExPayments)
                FExPayments->exec();
        },
        this);
}
