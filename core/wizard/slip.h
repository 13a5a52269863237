#pragma once

#include <QString>
#include <QStringList>

// Builds fixed-width text lines: centred titles, wrapped texts and label-value pairs.
class TSlip final
{
public:
    explicit TSlip(int width);

    const QStringList &Lines() const { return FLines; }
    int Width() const { return FWidth; }
    void SetWidth(int width) { FWidth = width; }
    // Width of the label column when pairs are not right-aligned.
    int Width2() const { return FWidth2; }
    void SetWidth2(int width) { FWidth2 = width; }
    bool RightAligned() const { return FRightAligned; }
    void SetRightAligned(bool rightAligned) { FRightAligned = rightAligned; }

    void Clear() { FLines.clear(); }
    // Centred: one line, not cut. Otherwise cut into lines of Width (at least 1); empty text adds none.
    void AddStr(const QString &text, bool centered);
    // Right-aligned: label, blanks, value on Width characters (wrapped when longer); else AddPair2.
    void AddPair(const QString &label, const QString &value);
    // The label padded to Width2, ": " and the value, on one line.
    void AddPair2(const QString &label, const QString &value);

private:
    QStringList FLines;
    int FWidth;
    int FWidth2 = 0;
    bool FRightAligned = false;
};
