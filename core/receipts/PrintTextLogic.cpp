/*
 * Builds the text tables shown or printed on the encodings, font and test pages, and the figures
 * and lines of the lock, speed and fonts tests. Each table line starts with "0x" and the hex code
 * of its first character from hexCode. PrintMemoLines sends lines to the driver one at a time,
 * checking each result and asking keepGoing between lines.
 */
#include "PrintTextLogic.h"

#include "core/LangUtils.h"
#include "driver/Exceptions.h"
#include "driver/TavrixLib_TLB.h"
#include "driver/untDriver.h"

#include <QLocale>
#include <QStringDecoder>

namespace {

// Upper-case hex padded with zeros: hexCode(160, 2) gives "A0", hexCode(0x530, 4) gives "0530".
QString hexCode(int code, int digits)
{
    return QString::number(code, 16).toUpper().rightJustified(digits, QLatin1Char('0'));
}

} // namespace

QStringList CodePageLines()
{
    QStringList lines;
    for (int row = 0; row < 16; ++row) {
        QString characters;
        // QChar(code) takes the code as Unicode, so codes 0 to 255 are the Latin-1 characters,
        // control codes included.
        for (int code = row * 16; code < row * 16 + 16; ++code)
            characters.append(QChar(code));
        lines.append(QStringLiteral("0x%1 %2").arg(hexCode(row * 16, 2), characters));
    }
    return lines;
}

QStringList FontTableLines()
{
    // The table needs Qt's IBM866 decoder; without it an Exception is thrown and no lines are
    // built.
    QStringDecoder codePage("IBM866");
    if (!codePage.isValid())
        throw Exception(QStringLiteral("IBM866 is not available"));
    QStringList lines;
    for (int row = 0; row < 16; ++row) {
        QByteArray codes;
        for (int code = row * 16; code < row * 16 + 16; ++code)
            codes.append(code < 0x20 || code == 0x7F ? ' ' : static_cast<char>(code));
        lines.append(QStringLiteral("0x%1 %2").arg(hexCode(row * 16, 2), QString(codePage.decode(codes))));
    }
    return lines;
}

QStringList DeviceCodePageLines()
{
    QStringList lines;
    for (int row = 0; row < 32; ++row) {
        QString references;
        // Eight references per line: the second line reads "0x08 &#8;&#9;" through "&#15;".
        for (int code = row * 8; code < row * 8 + 8; ++code)
            references.append(QStringLiteral("&#%1;").arg(code));
        lines.append(QStringLiteral("0x%1 %2").arg(hexCode(row * 8, 2), references));
    }
    return lines;
}

QStringList ArmenianTextLines()
{
    constexpr int First = 0x0530;
    QStringList lines;
    // 96 codes in steps of 8 give 12 lines, the last starting at 0x0588.
    for (int start = First; start < First + 96; start += 8) {
        QString characters;
        for (int code = start; code < start + 8; ++code)
            characters.append(QChar(code));
        lines.append(QStringLiteral("0x%1: %2").arg(hexCode(start, 4), characters));
    }
    return lines;
}

void PrintMemoLines(TZelfa &driver, const QStringList &lines, const std::function<bool()> &keepGoing)
{
    for (const QString &line : lines) {
        driver.put_StringForPrinting(line);
        TDriver::Check(driver.PrintStringWithFont());
        // Asked after the line has printed; false returns before the next line is sent.
        if (!keepGoing())
            return;
    }
}

TLockTestFigures LockTestFigures(int cycles, int errors, int64_t elapsedMs)
{
    const QLocale locale = QLocale::system();
    TLockTestFigures figures;
    figures.cycles = QString::number(cycles);
    figures.errors = QString::number(errors);
    // The product is taken in 64 bits so large cycle counts do not overflow: 500 cycles in 2000 ms
    // give 250 commands per second and 4 ms per command.
    figures.commandsPerSecond = QString::number(static_cast<int64_t>(cycles) * 1000 / elapsedMs);
    // Formatted with the system locale's decimal separator and two decimals, e.g. 3 errors in 400
    // cycles gives 0.75.
    figures.errorPercent = locale.toString(errors * 100.0 / cycles, 'f', 2);
    figures.seconds = QString::number(elapsedMs / 1000);
    figures.commandMs = QString::number(elapsedMs / cycles);
    return figures;
}

QString LockTestLine(int number, int64_t processId)
{
    return GetRes(QT_TRANSLATE_NOOP("TavrixRes", "%1: Строка для печати(ID:%2)")).arg(number).arg(processId);
}

QString PrintSpeedLine(int number)
{
    return QStringLiteral("%1 %2").arg(GetRes(QT_TRANSLATE_NOOP("TavrixRes", "Строка "))).arg(number);
}

QString PrintSpeedText(int lines, int64_t elapsedMs)
{
    // A zero or negative elapsed time yields 0 instead of dividing by it.
    const double speed = elapsedMs > 0 ? lines * 1000.0 / static_cast<double>(elapsedMs) : 0.0;
    return QLocale::system().toString(speed, 'f', 3);
}

int FontTestLineWidth(int printWidth, int charWidth)
{
    // 40 characters when the character width is unknown, otherwise whole characters per printed
    // line.
    return charWidth > 0 ? printWidth / charWidth : 40;
}

QString FontTestSample(int width)
{
    // 110 digits cut to the width; a width above 110 still gives 110 characters.
    return QStringLiteral("0123456789").repeated(11).left(width);
}

QString FontTestTitle(int font)
{
    return QStringLiteral("%1 %2").arg(GetRes(QT_TRANSLATE_NOOP("TavrixRes", "Шрифт"))).arg(font);
}

QString PrintBufferReportLine(int index, const QString &text)
{
    // The index is zero-padded to three digits: 7 gives "007: text".
    return QStringLiteral("%1: %2").arg(index, 3, 10, QLatin1Char('0')).arg(text);
}
