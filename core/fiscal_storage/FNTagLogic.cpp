/*
 * Formats tag data for the fiscal storage pages. It splits agent phone lists, packs the seven
 * agent check boxes into a sign byte, and turns non-clearable totals into text lines. Every amount
 * goes through TwoDecimals, which rounds a Currency's scaled value to hundredths and prints it
 * with the user's decimal point. Labels are marked with QT_TRANSLATE_NOOP in the
 * TfmNonClearableSumm context and are translated through NonClearableTexts only when the lines are
 * built. No function keeps state, so they can be called in any order.
 */
#include "core/fiscal_storage/FNTagLogic.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>
#include <cstdlib>

namespace {

// The space and every control code below it count as blanks, and each one ends an unquoted item.
bool isSeparator(QChar c)
{
    return c.unicode() <= 0x20;
}

// Gives tr() the TfmNonClearableSumm context, the same one the QT_TRANSLATE_NOOP markers use, so
// the marked labels find their translations.
class NonClearableTexts final
{
    Q_DECLARE_TR_FUNCTIONS(TfmNonClearableSumm)
};

// "%.2f" of an exact amount, with the user's decimal separator.
QString TwoDecimals(Currency value)
{
    // Rounds scaled() to a multiple of 100, half away from zero, then divides. Scaled 12345 gives
    // 123 hundredths, printed 1.23, and scaled -5000 gives -5050 / 100 = -50 hundredths.
    const int64_t hundredths = (value.scaled() + (value.scaled() >= 0 ? 50 : -50)) / 100;
    const int64_t whole = hundredths / 100;
    const int64_t fraction = std::llabs(hundredths % 100);
    // QString::number drops the sign of a zero whole part, so it is added here: -50 hundredths
    // prints as -0.50, while -150 prints as -1.50 from the whole part alone.
    const QString sign = hundredths < 0 && whole == 0 ? QStringLiteral("-") : QString();
    return sign + QString::number(whole) + QLocale().decimalPoint() + QStringLiteral("%1").arg(fraction, 2, 10, QLatin1Char('0'));
}

} // namespace

QStringList SplitPhoneList(const QString &text)
{
    QStringList items;
    int i = 0;
    const int n = text.size();
    while (i < n) {
        while (i < n && isSeparator(text[i]))
            ++i;
        if (i >= n)
            break;
        QString item;
        // A quote takes everything up to the next quote, commas and blanks included, and an
        // unclosed quote takes the rest of the text. Characters after the closing quote and before
        // a comma become a separate item: "a"x,b gives a, x, b.
        if (text[i] == QLatin1Char('"')) {
            ++i;
            while (i < n && text[i] != QLatin1Char('"'))
                item += text[i++];
            if (i < n)
                ++i;
        } else {
            while (i < n && text[i] != QLatin1Char(',') && !isSeparator(text[i]))
                item += text[i++];
        }
        items << item.trimmed();
        while (i < n && isSeparator(text[i]))
            ++i;
        // Only one comma is consumed per item, so a,,b gives a, an empty item, then b. A comma
        // followed only by blanks does not reach the end here, so a, followed by a blank gives
        // just a.
        if (i < n && text[i] == QLatin1Char(',')) {
            ++i;
            if (i == n)
                items << QString();
        }
    }
    return items;
}

int AgentSign(const std::array<bool, 7> &bits)
{
    // Bit i of the sign is box i, so checking boxes 0 and 2 gives 5.
    int sign = 0;
    for (std::size_t bit = 0; bit < bits.size(); ++bit)
        if (bits[bit])
            sign |= 1 << bit;
    return sign;
}

QStringList NonClearableSummLines(const std::array<Currency, 4> &summs)
{
    const char *const words[] = {QT_TRANSLATE_NOOP("TfmNonClearableSumm", "Приход"),
                                 QT_TRANSLATE_NOOP("TfmNonClearableSumm", "Возврат прихода"),
                                 QT_TRANSLATE_NOOP("TfmNonClearableSumm", "Расход"),
                                 QT_TRANSLATE_NOOP("TfmNonClearableSumm", "Возврат расхода")};
    QStringList lines;
    // summs[i] is printed after the label words[i], so the array order must match the order of the
    // four labels.
    for (std::size_t i = 0; i < summs.size(); ++i)
        lines << NonClearableTexts::tr(words[i]) + QStringLiteral(": ") + TwoDecimals(summs[i]);
    return lines;
}

QStringList NonClearableSummExLines(int checkType, const std::array<Currency, 16> &summs)
{
    const char *const typeWords[] = {QT_TRANSLATE_NOOP("TfmNonClearableSumm", "прихода"),
                                     QT_TRANSLATE_NOOP("TfmNonClearableSumm", "возврата прихода"),
                                     QT_TRANSLATE_NOOP("TfmNonClearableSumm", "расхода"),
                                     QT_TRANSLATE_NOOP("TfmNonClearableSumm", "возврата расхода"),
                                     QT_TRANSLATE_NOOP("TfmNonClearableSumm", "коррекции")};
    // A type outside 1 to 5 leaves the word empty (heading ends in a blank and a colon) and falls
    // through to the sixteen-line form.
    const QString word = checkType >= 1 && checkType <= 5 ? NonClearableTexts::tr(typeWords[checkType - 1]) : QString();
    QStringList lines{NonClearableTexts::tr("Необн. суммы") + QLatin1Char(' ') + word + QLatin1Char(':')};
    if (checkType == 5) {
        const char *const labels[] = {QT_TRANSLATE_NOOP("TfmNonClearableSumm", "Коррекция прихода"),
                                      QT_TRANSLATE_NOOP("TfmNonClearableSumm", "Коррекция возврата прихода"),
                                      QT_TRANSLATE_NOOP("TfmNonClearableSumm", "Коррекция расхода"),
                                      QT_TRANSLATE_NOOP("TfmNonClearableSumm", "Коррекция возврата расхода")};
        // Padded after translation, so that the amounts stay in one column in either language.
        QStringList names;
        for (const char *label : labels)
            names << NonClearableTexts::tr(label);
        const qsizetype width = std::max_element(names.begin(), names.end(), [](const QString &a, const QString &b) {
                                    return a.size() < b.size();
                                })->size();
        // Type 5 prints only the first four amounts and ignores the other twelve.
        for (std::size_t i = 0; i < 4; ++i)
            lines << names[qsizetype(i)].leftJustified(width) + QStringLiteral(": ") + TwoDecimals(summs[i]);
        return lines;
    }
    Currency total;
    for (std::size_t i = 0; i < summs.size(); ++i) {
        // leftJustified(6) adds one blank to Summ1 through Summ9, so their colons line up with
        // those of Summ10 through Summ16.
        lines << QStringLiteral("Summ%1").arg(i + 1).leftJustified(6) + QStringLiteral(": ") + TwoDecimals(summs[i]);
        total += summs[i];
    }
    lines << QString(25, QLatin1Char('-'));
    lines << QStringLiteral("Total : ") + TwoDecimals(total);
    return lines;
}
