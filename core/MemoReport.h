#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>

// The widths of a page's memo report: names are padded to `line` (to `flag` on flag lines), and
// separators are `separator` dashes long. Each page family keeps its own.
struct TMemoWidths
{
    int line;
    int flag;
    int separator = 40;
};

// The report lines that pages write into their memos: " name: value" with the name padded to a width,
// flags as "[да]" / "[нет]", dash separators.
class TMemoReport final
{
public:
    using TLineSink = std::function<void(const QString &line)>;

    // Collects the lines (lines()).
    explicit TMemoReport(TMemoWidths widths);
    // Hands every line to the sink at once, so a handler that stops half-way leaves what it wrote.
    TMemoReport(TMemoWidths widths, TLineSink sink);

    // The text as it stands, without the leading blank.
    void AddRaw(const QString &text);
    void AddMemoLine(const QString &text);
    void AddLineWidth(const QString &name, const QString &value, int width);
    void AddLine(const QString &name, const QString &value);
    void AddLine(const QString &name, int64_t value);
    void AddBool(const QString &name, bool value);
    void AddSeparator();
    // An empty line, a separator, the heading, a separator.
    void AddHeading(const QString &heading);

    // The collected lines (empty when the report has a sink).
    const QStringList &lines() const { return FLines; }

private:
    TMemoWidths FWidths;
    TLineSink FSink;
    QStringList FLines;
};

// A sink that appends to a list, for reports built away from a memo.
TMemoReport::TLineSink AppendTo(QStringList &lines);
