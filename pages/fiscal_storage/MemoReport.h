#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>

// The report lines that the fiscal-storage pages write into their memos: " name: value" with the name
// padded to a width, flags as "[да]" / "[нет]", dash separators. Each line goes to the sink at once, so
// a handler that stops half-way leaves the lines written before.
class TMemoReport final
{
public:
    using TLineSink = std::function<void(const QString &line)>;
    explicit TMemoReport(TLineSink sink);

    static constexpr int LineWidth = 24;
    static constexpr int BoolWidth = 40;

    // The text as it stands, without the leading blank.
    void AddRaw(const QString &text);
    void AddMemoLine(const QString &text);
    void AddLineWidth(const QString &name, const QString &value, int width);
    void AddLine(const QString &name, const QString &value);
    void AddLine(const QString &name, int64_t value);
    void AddBool(const QString &name, bool value);
    void AddSeparator();

private:
    TLineSink FSink;
};

// A sink that collects the lines, for reports built away from a memo.
TMemoReport::TLineSink AppendTo(QStringList &lines);

// "%.2xh": at least two upper-case hexadecimal digits and "h".
QString HexByteText(uint32_t value);
// "%.2xh, %d": the hex form, then the signed decimal.
QString HexAndDecimal(int32_t value);
// A driver integer shown unsigned.
QString UnsignedText(int32_t value);
// The user's long time format without a time zone (the register's clock has none).
QString LongTimeText(const QTime &time);
// The short date and the long time of the user's locale; the time is left out at exactly midnight.
QString DateTimeText(const QDateTime &dateTime);

// Whole integer text as the pages read their number boxes; anything else raises EConvertError.
int32_t StrToInt(const QString &text);
int64_t StrToInt64(const QString &text);

// Writes the lines with CR LF ends, UTF-8 without a byte-order mark; raises Exception when it cannot.
void SaveMemoLines(const QString &fileName, const QStringList &lines);
