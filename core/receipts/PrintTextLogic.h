#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>

class TZelfa;

// Code-page tables of the encodings page.
QStringList CodePageLines();       // 16 lines of 16 characters, codes 0 to 255
QStringList DeviceCodePageLines(); // 32 lines of 8 "&#N;" references
// The font's table as the register prints it: codes 20h to FFh of its code page (866), 16 to a line, a blank
// in place of each control code, which the register does not print.
QStringList FontTableLines();
QStringList ArmenianTextLines();   // U+0530 to U+058F in 12 lines of 8

// Prints each line with PrintStringWithFont (the caller set the modes and the font); a non-zero result
// ends the run silently (EAbort); keepGoing runs after each line and false stops before the next.
void PrintMemoLines(TZelfa &driver, const QStringList &lines, const std::function<bool()> &keepGoing);

// The result labels of the lock test.
struct TLockTestFigures
{
    QString cycles;
    QString errors;
    QString commandsPerSecond;
    QString errorPercent;
    QString seconds;
    QString commandMs;
};
// elapsedMs and cycles are positive.
TLockTestFigures LockTestFigures(int cycles, int errors, int64_t elapsedMs);
QString LockTestLine(int number, int64_t processId);
inline const QString LockTestSeparator = QString(31, QLatin1Char('-'));

QString PrintSpeedLine(int number);
QString PrintSpeedText(int lines, int64_t elapsedMs);

// The fonts test: 40 characters for a font without a fixed width.
int FontTestLineWidth(int printWidth, int charWidth);
QString FontTestSample(int width);
QString FontTestTitle(int font);

QString PrintBufferReportLine(int index, const QString &text);
