/*
 * Lays text out on a slip of fixed width and appends the finished lines to FLines. Right-aligned
 * pairs go through AddStr; all other pairs go through AddPair2.
 */
#include "core/wizard/slip.h"

#include <algorithm>

TSlip::TSlip(int width)
    : FWidth(width)
{
}

void TSlip::AddStr(const QString &text, bool centered)
{
    if (centered) {
        // Example: width 32 and a 10-character title give 11 leading blanks. A title wider than
        // the slip gets none and is not cut.
        FLines.append(QString(std::max<qsizetype>((FWidth - text.size()) / 2, 0), QLatin1Char(' ')) + text);
        return;
    }
    // A printable width below one character still has to move the cut forward.
    const qsizetype width = std::max(FWidth, 1);
    for (qsizetype position = 0; position < text.size(); position += width)
        FLines.append(text.mid(position, width));
}

void TSlip::AddPair(const QString &label, const QString &value)
{
    if (!FRightAligned) {
        AddPair2(label, value);
        return;
    }
    // At least one blank keeps label and value apart; width 20, label 8 and value 6 give 6 blanks.
    const qsizetype blanks = std::max<qsizetype>(FWidth - label.size() - value.size(), 1);
    AddStr(label + QString(blanks, QLatin1Char(' ')) + value, false);
}

void TSlip::AddPair2(const QString &label, const QString &value)
{
    // A label longer than Width2 is kept whole, so its ": " moves to the right.
    const qsizetype blanks = std::max<qsizetype>(FWidth2 - label.size(), 0);
    FLines.append(label + QString(blanks, QLatin1Char(' ')) + QStringLiteral(": ") + value);
}
