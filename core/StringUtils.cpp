/*
 * Fits a text to exactly len characters, cutting it or zero-padding it in front.
 */
#include "StringUtils.h"

QString AddLeadingZeros(const QString &text, int len)
{
    if (len < 0)
        return {};
    if (text.size() > len)
        return text.left(len);
    return text.rightJustified(len, QLatin1Char('0'));
}
