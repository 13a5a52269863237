#pragma once

#include <QImage>
#include <QString>

#include <functional>

class TDriver;
class TZelfa;

// What a raster loader needs from its page: the question after a failed load, progress, and the stop check.
struct TLoaderHooks
{
    std::function<bool(const QString &question)> askYesNo; // true: go on
    std::function<void(int rowsDone)> progress;
    std::function<bool()> keepGoing;                       // false once the user asked to stop
};

// The question text after a failed load, from the driver's result code and description.
QString LoadErrorQuestion(int32_t code, const QString &description);
// Reads the result and asks whether to go on.
bool ContinueExecution(TZelfa &driver, const TLoaderHooks &hooks);

// Rows at most 200, one LoadLineData each, numbered from 1; a failed row is retried on Yes.
void LoadImageLines(TZelfa &driver, const QImage &image, bool wide, const TLoaderHooks &hooks);
// Every row, one LoadLineDataEx each, numbered from firstLine; a failed row is retried on Yes.
void LoadImageLinesEx(TZelfa &driver, const QImage &image, int firstLine, const TLoaderHooks &hooks);
// Blocks of (MaxCmdLength - 10) / 40 rows from the model's first graphics line; a failed block is skipped on Yes.
void LoadBlockGraphics(TDriver &driver, const QImage &image, const TLoaderHooks &hooks);
// "Расширенная загрузка": blocks when the model loads graphics in blocks, else line by line.
void LoadImageExtended(TDriver &driver, const QImage &image, int firstLine, const TLoaderHooks &hooks);
// Every row in one WideLoadLineData; returns the result.
int32_t LoadImageAtOnce(TZelfa &driver, const QImage &image, int firstLine);
// Trimmed rows in blocks of (MaxCmdLength - 12) / row bytes through LoadGraphics512; a failed block is sent
// again on Yes.
void LoadImage512(TDriver &driver, const QImage &image, int firstLine, bool wide, const TLoaderHooks &hooks);

// `count` raster lines of `length` black bytes; a length beyond the printer's line width is refused
// before anything is sent.
void PrintBlackLine(TDriver &driver, int count, int length);
