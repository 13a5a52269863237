/*
 * Builds the font page's memo text and prints font samples through the driver. FontMetricsLines
 * and AllFontsLines select a font with put_FontType, call GetFontMetrics, then read width, height
 * and count back from driver properties, so the driver keeps the last font queried.
 * PrintFontSample prints a heading and the FontTableLines character table in the chosen font, then
 * feeds paper. The two bit lists pair table-field bit numbers with captions, and BitsValue packs
 * the ticked bits back into one field value.
 */
#include "FontPageLogic.h"

#include "core/LangUtils.h"
#include "core/receipts/PrintTextLogic.h"
#include "driver/untDriver.h"

#include <QDir>

namespace {

// Lines fed after a font sample, written to StringQuantity before FeedDocument.
constexpr int SampleFeedLines = 15;

QString number(int32_t value)
{
    return QString::number(value);
}

// Print width, character width, height; the characters per line when the width is known.
void addMetrics(QStringList &lines, TZelfa &driver, bool withFontCount)
{
    // Both widths are read before any line is added, because the characters-per-line line below
    // divides one by the other.
    const int32_t printWidth = driver.get_PrintWidth();
    const int32_t charWidth = driver.get_CharWidth();
    lines.append(FontMemoLine(GetRes(QT_TRANSLATE_NOOP("TavrixRes", "Ширина печати в точках")), number(printWidth)));
    lines.append(FontMemoLine(GetRes(QT_TRANSLATE_NOOP("TavrixRes", "Ширина символа в точках")), number(charWidth)));
    lines.append(FontMemoLine(GetRes(QT_TRANSLATE_NOOP("TavrixRes", "Высота символа в точках")), number(driver.get_CharHeight())));
    if (withFontCount)
        lines.append(FontMemoLine(GetRes(QT_TRANSLATE_NOOP("TavrixRes", "Количество шрифтов")), number(driver.get_FontCount())));
    // Guards the division: with print width 576 and character width 12 the line reads 48; with a
    // character width of 0 the line is left out.
    if (charWidth > 0)
        lines.append(FontMemoLine(GetRes(QT_TRANSLATE_NOOP("TavrixRes", "Символов в строке")), number(printWidth / charWidth)));
}

} // namespace

QString FontMemoLine(const QString &name, const QString &value, int width)
{
    // A negative field width in arg pads the name on the right, so "Шрифт" (5 characters) gets 19
    // spaces before the colon when width is 24; a longer name is not cut.
    return QStringLiteral(" %1: %2").arg(name, -width).arg(value);
}

QStringList FontMetricsLines(TZelfa &driver, int font)
{
    // GetFontMetrics answers for the font selected here, so the font must be written first; a
    // non-zero result gives no lines at all.
    driver.put_FontType(font);
    if (driver.GetFontMetrics() != 0)
        return {};
    // The leading empty string puts a blank line above the metrics.
    QStringList lines{QString()};
    addMetrics(lines, driver, true);
    return lines;
}

QStringList AllFontsLines(TZelfa &driver)
{
    // Font 1 is queried first only to learn how many fonts there are.
    driver.put_FontType(1);
    if (driver.GetFontMetrics() != 0)
        return {};
    const int32_t count = driver.get_FontCount();
    QStringList lines{QString(), FontMemoLine(GetRes(QT_TRANSLATE_NOOP("TavrixRes", "Количество шрифтов")), number(count))};
    // Fonts are numbered from 1; a count of 0 leaves only the two heading lines.
    for (int font = 1; font <= count; ++font) {
        driver.put_FontType(font);
        // A refused font stops the loop but keeps the lines gathered so far.
        if (driver.GetFontMetrics() != 0)
            break;
        // A separator of one space and 33 dashes between fonts.
        lines.append(QStringLiteral(" ") + QStringLiteral("-").repeated(33));
        lines.append(FontMemoLine(GetRes(QT_TRANSLATE_NOOP("TavrixRes", "Номер шрифта")), number(font)));
        // The font count is shown once at the top, so it is not repeated per font.
        addMetrics(lines, driver, false);
    }
    return lines;
}

void PrintFontSample(TZelfa &driver, int font)
{
    driver.put_FontType(font);
    // The heading shows get_FontType read back after the write, so it names the font the driver
    // actually holds.
    driver.put_StringForPrinting(QStringLiteral("%1 %2").arg(GetRes(QT_TRANSLATE_NOOP("TavrixRes", "Шрифт")), number(driver.get_FontType())));
    // Every print goes through TDriver::Check, so the first failure ends the sample before the
    // feed.
    TDriver::Check(driver.PrintStringWithFont());
    for (const QString &line : FontTableLines()) {
        driver.put_StringForPrinting(line);
        TDriver::Check(driver.PrintStringWithFont());
    }
    driver.put_StringQuantity(SampleFeedLines);
    TDriver::Check(driver.FeedDocument());
}

QString GetSmallFontFileName(const QString &programFolder)
{
    QString folder = programFolder;
    // Adds exactly one slash, so "/opt/app" and "/opt/app/" both give
    // "/opt/app/../Fonts/font_9.spf".
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder + QStringLiteral("../Fonts/font_9.spf");
}

// Bits 0 to 18, each listed once and in order.
QList<TFieldBit> PrintAttributeBits()
{
    return {
        {0, GetRes(QT_TRANSLATE_NOOP("TavrixRes", "(1048) Наименование пользователя"))},
        {1, GetRes(QT_TRANSLATE_NOOP("TavrixRes", "(1009) Адрес расчетов"))},
        {2, GetRes(QT_TRANSLATE_NOOP("TavrixRes", "(1178) Место расчетов"))},
        {3, GetRes(QT_TRANSLATE_NOOP("TavrixRes", "(1117) Эл. почта отправителя"))},
        {4, GetRes(QT_TRANSLATE_NOOP("TavrixRes", "(1008) Тел. или адр. покупателя"))},
        {5, GetRes(QT_TRANSLATE_NOOP("TavrixRes", "(1212) Признак предмета расчета"))},
        {6, GetRes(QT_TRANSLATE_NOOP("TavrixRes", "(1060) Не печатать сайт ФНС"))},
        {7, GetRes(QT_TRANSLATE_NOOP("TavrixRes", " (1102, 1103, 1104, 1105, 1106, 1107) Не печатать налог на весь чек целиком"))},
        {8, GetRes(QT_TRANSLATE_NOOP("TavrixRes", " (1199, 1200) Не печатать ставку и сумму НДС за предмет расчета"))},
        {9, GetRes(QT_TRANSLATE_NOOP("TavrixRes", "(1227) Не печатать наименование покупателя"))},
        {10, GetRes(QT_TRANSLATE_NOOP("TavrixRes", " (1222, 1223, 1005, 1016, 1026, 1044, 1073, 1074, 1075) Не печатать признак и данные агента по предмету расчета"))},
        {11, GetRes(QT_TRANSLATE_NOOP("TavrixRes", " (1224, 1171, 1225, 1226) Не печатать данные и ИНН поставщика"))},
        {12, GetRes(QT_TRANSLATE_NOOP("TavrixRes", "(1229) Не печатать акциз"))},
        {13, GetRes(QT_TRANSLATE_NOOP("TavrixRes", "(1230) Не печатать код страны происхождения"))},
        {14, GetRes(QT_TRANSLATE_NOOP("TavrixRes", "(1038, 1042) Печатать номер смены и номер чека в смене"))},
        {15, GetRes(QT_TRANSLATE_NOOP("TavrixRes", " (2106) Не печатать результат проверки КТ"))},
        {16, GetRes(QT_TRANSLATE_NOOP("TavrixRes", "(1055) Печатать СНО на 6, 7 и 9 форматах чека"))},
        {17, GetRes(QT_TRANSLATE_NOOP("TavrixRes", "(1208) (ФФД 1.2) Не печатать меру количества предмета расчета"))},
        {18, GetRes(QT_TRANSLATE_NOOP("TavrixRes", "(1228) (ФФД 1.2) Печатать ИНН покупателя"))},
    };
}

// Bits 6 to 9 have no check box; only the listed bits can be ticked.
QList<TFieldBit> MinimizeEFBits()
{
    return {
        {0, GetRes(QT_TRANSLATE_NOOP("TavrixRes", "Не формировать тег 1048  \"Наименование пользователя\""))},
        {1, GetRes(QT_TRANSLATE_NOOP("TavrixRes", "Не формировать тег 1018 \"ИНН пользователя\""))},
        {2, GetRes(QT_TRANSLATE_NOOP("TavrixRes", "Не формировать тег 1009 \"Адрес расчетов\""))},
        {3, GetRes(QT_TRANSLATE_NOOP("TavrixRes", "Не формировать тег 1187 \"Место расчетов\""))},
        {4, GetRes(QT_TRANSLATE_NOOP("TavrixRes", "Не формировать тег 1200 \"Сумма НДС за предмет расчета\""))},
        {5, GetRes(QT_TRANSLATE_NOOP("TavrixRes", "Не формировать автоматически тег 1212 \"Признак предмета расчета\" (только для ФФД 1.05)"))},
        {10, GetRes(QT_TRANSLATE_NOOP("TavrixRes", "Не формировать тег 1199 \"Ставка НДС\""))},
        {11, GetRes(QT_TRANSLATE_NOOP("TavrixRes", "Не формировать тег 1060 \"Адрес сайта ФНС\""))},
        {12, GetRes(QT_TRANSLATE_NOOP("TavrixRes", "Формировать тег 1200 \"Сумма НДС за предмет расчета\""))},
    };
}

// Each ticked bit sets 1u << bit, so {0, 2, 10} gives 1 + 4 + 1024 = 1029; a bit listed twice is
// set only once.
int32_t BitsValue(const QList<int> &checkedBits)
{
    // Built unsigned and cast at the end, so ticking bit 31 yields a negative int32_t.
    uint32_t value = 0;
    for (int bit : checkedBits)
        value |= 1u << bit;
    return static_cast<int32_t>(value);
}
