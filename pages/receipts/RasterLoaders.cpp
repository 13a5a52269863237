/*
 * Loads a prepared picture into the register's graphics memory in the forms different commands
 * take: one row per command, several rows packed into one extended command, the whole picture at
 * once, or trimmed blocks through the 512 loader. Before each command the loops ask TLoaderHooks
 * whether to go on, and after each success they report rows done. After a failed command,
 * ContinueExecution asks the user; with no question hook it answers no and the load stops.
 */
#include "RasterLoaders.h"

#include "driver/Exceptions.h"
#include "driver/untDriver.h"
#include "pages/receipts/RasterImage.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

constexpr int MaxLineLoaderRows = 200;

bool keepGoing(const TLoaderHooks &hooks)
{
    // An empty stop hook means the load goes on.
    return !hooks.keepGoing || hooks.keepGoing();
}

void progress(const TLoaderHooks &hooks, int rows)
{
    if (hooks.progress)
        hooks.progress(rows);
}

// One row per command, retried on Yes after a failure.
void loadRows(TZelfa &driver, const QImage &image, int rowCount, int firstLine, bool wide,
              int32_t (TZelfa::*load)(), const TLoaderHooks &hooks)
{
    int row = 0;
    while (row < rowCount && keepGoing(hooks)) {
        driver.put_LineNumber(row + firstLine);
        driver.put_LineData(BytesToLineData(GetLineData(image, row, wide, false)));
        // The member pointer picks LoadLineData or LoadLineDataEx.
        if ((driver.*load)() == 0) {
            // row advances only on success, so a Yes sends the same row again.
            ++row;
            progress(hooks, row);
        } else if (!ContinueExecution(driver, hooks)) {
            return;
        }
    }
}

} // namespace

QString LoadErrorQuestion(int32_t code, const QString &description)
{
    return QCoreApplication::translate("TavrixRes", "Error %1: %2\n\rContinue?").arg(code).arg(description);
}

bool ContinueExecution(TZelfa &driver, const TLoaderHooks &hooks)
{
    const QString question = LoadErrorQuestion(driver.get_ResultCode(), driver.get_ResultCodeDescription());
    // Without an askYesNo hook the answer is no.
    return hooks.askYesNo && hooks.askYesNo(question);
}

void LoadImageLines(TZelfa &driver, const QImage &image, bool wide, const TLoaderHooks &hooks)
{
    loadRows(driver, image, std::min(image.height(), MaxLineLoaderRows), 1, wide, &TZelfa::LoadLineData, hooks);
}

void LoadImageLinesEx(TZelfa &driver, const QImage &image, int firstLine, const TLoaderHooks &hooks)
{
    loadRows(driver, image, image.height(), firstLine, false, &TZelfa::LoadLineDataEx, hooks);
}

void LoadBlockGraphics(TDriver &driver, const QImage &image, const TLoaderHooks &hooks)
{
    // Example: a MaxCmdLength of 250 gives (250 - 10) / 40 = 6 rows per command.
    const int rowsPerCommand = (driver.MaxCmdLength() - 10) / ExtendedRowBytes;
    // A command too short for one row would send empty blocks for ever.
    if (rowsPerCommand <= 0)
        throw Exception(QCoreApplication::translate("TavrixRes", "Команда ККТ слишком коротка для строки графики"));
    const int firstDrawLine = driver.FirstDrawLine();
    int row = 0;
    while (row < image.height() && keepGoing(hooks)) {
        driver.put_LineNumber(row + firstDrawLine);
        // LineData is emptied, then rows are appended to it through get_LineData.
        driver.put_LineData(QString());
        // row advances while the block is built, so a block that fails and gets a Yes is not sent
        // again.
        for (int i = 0; i < rowsPerCommand && row < image.height(); ++i, ++row)
            driver.put_LineData(driver.get_LineData() + BytesToLineData(GetLineData(image, row, false, false)));
        if (driver.LoadLineDataEx() != 0 && !ContinueExecution(driver, hooks))
            return;
        progress(hooks, row);
    }
}

void LoadImageExtended(TDriver &driver, const QImage &image, int firstLine, const TLoaderHooks &hooks)
{
    if (driver.CapLoadBlockGraphics())
        LoadBlockGraphics(driver, image, hooks);
    else
        LoadImageLinesEx(driver, image, firstLine, hooks);
}

int32_t LoadImageAtOnce(TZelfa &driver, const QImage &image, int firstLine)
{
    driver.put_LineNumber(firstLine);
    // All rows go untrimmed, 40 bytes each, in one string.
    driver.put_LineData(BytesToLineData(GetRowsData(image, 0, image.height())));
    return driver.WideLoadLineData();
}

void LoadImage512(TDriver &driver, const QImage &image, int firstLine, bool wide, const TLoaderHooks &hooks)
{
    // The trimmed width of row 0 serves every row; a zero width means nothing to load.
    const int rowBytes = static_cast<int>(GetLineData(image, 0, wide, true).size());
    if (rowBytes == 0)
        return;
    // Example: 13-byte rows and a MaxCmdLength of 256 give (256 - 12) / 13 = 18 rows per command.
    const int rowsPerCommand = (driver.MaxCmdLength() - 12) / rowBytes;
    int row = 1;
    int loaded = 0;
    while (keepGoing(hooks)) {
        // Rows count from 1, so row 1 goes to firstLine.
        driver.put_FirstLineNumber(row + firstLine - 1);
        driver.put_LineLength(rowBytes);
        const TBlockData block = GetBlockData(image, wide, row, rowsPerCommand);
        driver.put_LineData(BytesToLineData(block.data));
        // No data means no rows are left.
        if (driver.get_LineData().isEmpty())
            return;
        // Here LineNumber carries how many rows this command holds.
        driver.put_LineNumber(block.rowCount);
        driver.put_GraphBufferType(wide ? 1 : 0);
        if (driver.LoadGraphics512() != 0) {
            if (!ContinueExecution(driver, hooks))
                return;
            // row is unchanged, so the same block is built and sent again.
            continue;
        }
        loaded += block.rowCount;
        progress(hooks, loaded);
        row += block.rowCount;
        if (block.isLast)
            return;
    }
}

void PrintBlackLine(TDriver &driver, int count, int length)
{
    driver.put_FontType(1);
    int width = driver.MaxLineWidth();
    // A width of 0 falls back to font metrics. A failing GetFontMetrics returns before anything is
    // printed.
    if (width == 0) {
        if (driver.GetFontMetrics() != 0)
            return;
        // PrintWidth is in dots; 8 dots make one byte of line data.
        width = driver.get_PrintWidth() / 8;
    }
    if (length > width)
        throw Exception(QCoreApplication::translate("TavrixRes", "Неверная длина линии"));
    driver.put_LineData(BytesToLineData(QByteArray(length, char(0xFF))));
    driver.put_LineNumber(count);
    driver.PrintLine();
}
