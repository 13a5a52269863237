/*
 * Turns the text and choices of the legacy receipt page into driver properties for each receipt
 * operation. Each Set...Params function runs CheckIntStr or chosenValue on the fields it validates
 * before writing any property, then parses amounts with GetSumm, which names the property in its
 * error, so a parse failure can stop after some properties are written. Sums and taxes are written
 * through tables of setter pointers indexed from 0.
 */
#include "ReceiptFields.h"

#include "core/LangUtils.h"
#include "core/untUtil.h"
#include "driver/Exceptions.h"
#include "driver/TavrixLib_TLB.h"

#include <QCoreApplication>
#include <QLocale>

#include <cmath>

namespace {

using CurrencySetter = void (TZelfa::*)(const Currency &);
using IntSetter = void (TZelfa::*)(const int32_t &);

// Entry i writes Summ(i + 1): the closes use entries 0 to 3 for the page's sums and 4 to 15 for
// the extra payments.
constexpr std::array<CurrencySetter, 16> SummSetters = {
    &TZelfa::put_Summ1,  &TZelfa::put_Summ2,  &TZelfa::put_Summ3,  &TZelfa::put_Summ4,
    &TZelfa::put_Summ5,  &TZelfa::put_Summ6,  &TZelfa::put_Summ7,  &TZelfa::put_Summ8,
    &TZelfa::put_Summ9,  &TZelfa::put_Summ10, &TZelfa::put_Summ11, &TZelfa::put_Summ12,
    &TZelfa::put_Summ13, &TZelfa::put_Summ14, &TZelfa::put_Summ15, &TZelfa::put_Summ16};
constexpr std::array<IntSetter, 4> TaxSetters = {&TZelfa::put_Tax1, &TZelfa::put_Tax2, &TZelfa::put_Tax3,
                                                 &TZelfa::put_Tax4};

// The untranslated property name ("Summ1" ...) that GetSumm reports on a bad amount.
QString summName(int index)
{
    return QStringLiteral("Summ%1").arg(index);
}

// "Сумма 1" .. "Сумма 4": the names the length checks report.
QString summCheckName(int index)
{
    static const char *const names[] = {QT_TRANSLATE_NOOP("TavrixRes", "Сумма 1"), QT_TRANSLATE_NOOP("TavrixRes", "Сумма 2"),
                                        QT_TRANSLATE_NOOP("TavrixRes", "Сумма 3"), QT_TRANSLATE_NOOP("TavrixRes", "Сумма 4")};
    // Only indexes 1 to 4 have names.
    return GetRes(names[index - 1]);
}

void putSumms(TZelfa &driver, const TReceiptPageFields &fields)
{
    // Writes Summ1 to Summ4 from the four sum fields.
    for (int i = 0; i < 4; ++i)
        (driver.*SummSetters[static_cast<std::size_t>(i)])(GetSumm(fields.summs[static_cast<std::size_t>(i)], summName(i + 1)));
}

void putTaxes(TZelfa &driver, const TReceiptPageFields &fields)
{
    for (std::size_t i = 0; i < TaxSetters.size(); ++i)
        (driver.*TaxSetters[i])(fields.taxes[i]);
}

void checkDiscountOnCheck(const TReceiptPageFields &fields)
{
    CheckIntStr(fields.discountOnCheck, GetRes(QT_TRANSLATE_NOOP("TavrixRes", "Скидка на чек")));
}

void checkSumms(const TReceiptPageFields &fields)
{
    // All four sums are checked, then the discount, before anything is written.
    for (int i = 0; i < 4; ++i)
        CheckIntStr(fields.summs[static_cast<std::size_t>(i)], summCheckName(i + 1));
    checkDiscountOnCheck(fields);
}

// A list without a chosen item has no value to send.
int chosenValue(const std::optional<int> &value)
{
    // An empty optional throws, so nothing is sent for an unselected list.
    if (!value)
        throw Exception(QCoreApplication::translate("ReceiptFields", "Индекс списка вне границ (-1)"));
    return *value;
}

} // namespace

void SetItemParams(TZelfa &driver, const TReceiptPageFields &fields)
{
    CheckIntStr(fields.quantity, GetRes(QT_TRANSLATE_NOOP("TavrixRes", "Количество")));
    // Summ1 is parsed with GetSumm but not passed through CheckIntStr here; only quantity is.
    driver.put_Summ1(GetSumm(fields.summs[0], summName(1)));
    driver.put_Price(GetSumm(fields.price, QStringLiteral("Price")));
    driver.put_Quantity(StrToFloat(fields.quantity));
    driver.put_Department(fields.department);
    putTaxes(driver, fields);
    driver.put_UseWareCode(fields.useWareCode);
    driver.put_WareCode(fields.wareCode);
    // Connect runs between the ware code and StringForPrinting; its result is not checked.
    driver.Connect();
    driver.put_StringForPrinting(fields.name);
}

void SetCashParams(TZelfa &driver, const TReceiptPageFields &fields)
{
    CheckIntStr(fields.summs[0], summCheckName(1));
    driver.put_Summ1(GetSumm(fields.summs[0], summName(1)));
}

void SetCloseParams(TZelfa &driver, const TReceiptPageFields &fields, TCloseKind kind, const TExtraPayments &extraPayments)
{
    // The plain close checks only the discount text; the other two kinds also check all four sums.
    if (kind == TCloseKind::Plain)
        checkDiscountOnCheck(fields);
    else
        checkSumms(fields);
    putSumms(driver, fields);
    // extraPayments[0] goes to Summ5 and extraPayments[11] to Summ16.
    if (kind == TCloseKind::Extended)
        for (std::size_t i = 0; i < extraPayments.size(); ++i)
            (driver.*SummSetters[i + 4])(extraPayments[i]);
    // The Belarusian close writes absolute discount and charge instead of taxes, and later skips
    // StringForPrinting.
    if (kind == TCloseKind::Belarusian) {
        driver.put_DiscountValue(GetSumm(fields.discountValue, QStringLiteral("DiscountValue")));
        driver.put_ChargeValue(GetSumm(fields.chargeValue, QStringLiteral("ChargeValue")));
    } else {
        putTaxes(driver, fields);
    }
    // The discount text has passed CheckIntStr above before it is parsed here.
    driver.put_DiscountOnCheck(StrToFloat(fields.discountOnCheck));
    if (kind != TCloseKind::Belarusian)
        driver.put_StringForPrinting(fields.stringForPrint);
}

void SetExciseParams(TZelfa &driver, const TReceiptPageFields &fields)
{
    // The choice is resolved first, so an unselected operation throws before any property is
    // written.
    const int operationType = chosenValue(fields.operationType);
    CheckIntStr(fields.price, GetRes(QT_TRANSLATE_NOOP("TavrixRes", "Цена")));
    driver.put_OperationType(operationType);
    driver.put_ExciseCode(fields.exciseCode);
    driver.put_Department(fields.department);
    driver.put_Price(GetSumm(fields.price, QStringLiteral("Price")));
    putTaxes(driver, fields);
    driver.put_StringForPrinting(fields.stringForPrint);
    driver.put_BarCode(fields.barcode);
}

void SetCheckTypeParams(TZelfa &driver, const TReceiptPageFields &fields)
{
    driver.put_CheckType(chosenValue(fields.checkType));
}

QList<Currency> ParseAmounts(const QStringList &texts, int firstIndex)
{
    QList<Currency> amounts;
    amounts.reserve(texts.size());
    for (const QString &text : texts)
        amounts.append(GetSumm(text, summName(firstIndex + static_cast<int>(amounts.size()))));
    return amounts;
}

TStornoCaptions StornoCaptions(int modelParam31)
{
    // Only parameter value 3 switches to correction captions; any other value gives the storno
    // ones.
    if (modelParam31 == 3)
        return {GetRes(QT_TRANSLATE_NOOP("TavrixRes", "Коррекция")), GetRes(QT_TRANSLATE_NOOP("TavrixRes", "Коррекция надбавки")),
                GetRes(QT_TRANSLATE_NOOP("TavrixRes", "Коррекция скидки")), GetRes(QT_TRANSLATE_NOOP("TavrixRes", "Отменить чек"))};
    return {GetRes(QT_TRANSLATE_NOOP("TavrixRes", "Сторно")), GetRes(QT_TRANSLATE_NOOP("TavrixRes", "Сторно надбавки")),
            GetRes(QT_TRANSLATE_NOOP("TavrixRes", "Сторно скидки")), GetRes(QT_TRANSLATE_NOOP("TavrixRes", "Аннулировать"))};
}
