/*
 * Formats memo report lines and either hands each line to a sink as soon as it is built or
 * collects it in a list. Every Add method ends in AddRaw, which picks one or the other.
 */
#include "core/MemoReport.h"

#include "core/untTypes.h"

TMemoReport::TMemoReport(TMemoWidths widths)
    : FWidths(widths)
{
}

TMemoReport::TMemoReport(TMemoWidths widths, TLineSink sink)
    : FWidths(widths), FSink(std::move(sink))
{
}

void TMemoReport::AddRaw(const QString &text)
{
    if (FSink)
        FSink(text);
    else
        FLines.append(text);
}

void TMemoReport::AddMemoLine(const QString &text)
{
    AddRaw(QLatin1Char(' ') + text);
}

void TMemoReport::AddLineWidth(const QString &name, const QString &value, int width)
{
    // A longer name is kept whole.
    AddMemoLine(name.leftJustified(width, QLatin1Char(' ')) + QStringLiteral(": ") + value);
}

void TMemoReport::AddLine(const QString &name, const QString &value)
{
    AddLineWidth(name, value, FWidths.line);
}

void TMemoReport::AddLine(const QString &name, int64_t value)
{
    AddLine(name, QString::number(value));
}

void TMemoReport::AddBool(const QString &name, bool value)
{
    AddLineWidth(name, BoolToYesNo(value), FWidths.flag);
}

void TMemoReport::AddSeparator()
{
    // E.g. with the default separator width of 40, the line is a blank followed by 40 dashes.
    AddMemoLine(QString(FWidths.separator, QLatin1Char('-')));
}

void TMemoReport::AddHeading(const QString &heading)
{
    AddRaw(QString());
    AddSeparator();
    AddRaw(heading);
    AddSeparator();
}

TMemoReport::TLineSink AppendTo(QStringList &lines)
{
    // The sink keeps a reference to the list, so the list must outlive every report that uses it.
    return [&lines](const QString &line) { lines.append(line); };
}
