#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class TZelfa;

// " name: value" with the name padded to the width (24 on the font page).
QString FontMemoLine(const QString &name, const QString &value, int width = 24);

// The metrics of one font; empty when the driver refuses them.
QStringList FontMetricsLines(TZelfa &driver, int font);
// The number of fonts, then the metrics of each until the driver refuses one; empty when font 1 is refused.
QStringList AllFontsLines(TZelfa &driver);
// A heading and the character table in the font, then a feed; a failure ends the handler silently.
void PrintFontSample(TZelfa &driver, int font);
// The small user font beside the program: "<program folder>/../Fonts/font_9.spf", not resolved.
QString GetSmallFontFileName(const QString &programFolder);

// The bits of a table field that a page shows as check boxes.
struct TFieldBit
{
    int bit;
    QString caption;
};
// Table 17, field 12: what the receipt prints.
QList<TFieldBit> PrintAttributeBits();
// Table 17, field 28: which tags the receipt's electronic form leaves out.
QList<TFieldBit> MinimizeEFBits();
// The sum of 2^bit over the ticked bits.
int32_t BitsValue(const QList<int> &checkedBits);
