/*
 * Turns the single-tag page's typed fields into the driver's tag properties and parses cashless
 * amounts. TagValueFieldsOfType maps a tag type code to a set of TagValueField flags. PutTagFields
 * then writes only the fields whose flag is set in TTagFields::Enabled. CashlessAmountKopecks does
 * not depend on either and keeps no state.
 */
#include "core/fiscal_storage/FNTagValues.h"

#include "core/BinUtils.h"
#include "core/untUtil.h"
#include "driver/Exceptions.h"
#include "driver/TDateTime.h"
#include "driver/TavrixLib_TLB.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLocale>

#include <cmath>

std::optional<unsigned> TagValueFieldsOfType(int type)
{
    using namespace TagValueField;
    switch (type) {
    case 0:
    case 1:
    case 2: return Int;
    case 3:
    case 5: return Bin | Length;
    case 4:
    case 11: return FVLN | Length;
    case 6: return DateTime;
    case 7: return Str;
    case 8:
    // Codes 8 and 9 disable every value field. Unknown codes, by contrast, leave the fields as
    // they are.
    case 9: return 0u;
    default: return std::nullopt;
    }
}

void PutTagFields(TZelfa &driver, const TTagFields &fields)
{
    const unsigned enabled = fields.Enabled;
    const bool bin = enabled & TagValueField::Bin;
    const int32_t number = StrToInt(fields.Number);
    // The integer field takes 64-bit text and hands over its low 32 bits.
    const auto integer = enabled & TagValueField::Int ? static_cast<int32_t>(static_cast<uint32_t>(StrToInt64(fields.Int))) : 0;
    const double fvln = enabled & TagValueField::FVLN ? StrToFloat(fields.FVLN) : 0.0;
    // The length is also read for a Bin value, because IntToBin uses it to size the byte string.
    const int32_t length = enabled & TagValueField::Length || bin ? StrToInt(fields.Length) : 0;
    const QString binValue = bin ? BytesToString(IntToBin(StrToInt64(fields.Bin), length)) : QString();

    driver.put_TagNumber(number);
    driver.put_TagType(fields.Type);
    if (enabled & TagValueField::Int)
        driver.put_TagValueInt(integer);
    if (enabled & TagValueField::Str)
        driver.put_TagValueStr(fields.Str);
    if (enabled & TagValueField::FVLN)
        driver.put_TagValueFVLND(fvln);
    if (bin)
        driver.put_TagValueBin(binValue);
    // The time is rebuilt from hours, minutes and seconds only, so milliseconds are not passed on.
    if (enabled & TagValueField::DateTime)
        driver.put_TagValueDateTime(TDateTime::fromDateTime(
            QDateTime(fields.Date, QTime(fields.Time.hour(), fields.Time.minute(), fields.Time.second()))));
    if (enabled & TagValueField::Length)
        driver.put_TagValueLength(length);
}

int64_t CashlessAmountKopecks(const QString &text)
{
    QString decimal = text;
    // Both separators are accepted. A grouped text such as 1,000.50 becomes 1.000.50 and fails to
    // convert.
    decimal.replace(QLatin1Char(','), QLatin1Char('.'));
    QLocale point = QLocale::c();
    point.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    const double value = point.toDouble(decimal.trimmed(), &ok);
    // Worked values: 0,125 gives exactly 12.5 and so 12 kopecks, while 0.375 gives 37.5 and so 38.
    const double kopecks = value * 100.0;
    // Far beyond any amount the register keeps, and beyond what int64 holds exactly.
    if (!ok || !std::isfinite(kopecks) || std::fabs(kopecks) > 9.0e15)
        throw EConvertError(QCoreApplication::translate("untUtil", "'%1' не является допустимым числом с плавающей точкой").arg(text));
    // The default rounding mode takes an exact half to the even neighbour.
    return static_cast<int64_t>(std::nearbyint(kopecks));
}
