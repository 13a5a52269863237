/*
 * Prints text on the stations that the properties ask for and the device profile provides. Lines
 * are wrapped or cut to the font's width. Every line is logged in the print buffer, marked as
 * printed or not. When printing is not delayed, lines still held from an earlier delayed print go
 * out first, so the tape keeps the order in which text was given. printDelayedLines prints exactly
 * those held lines.
 */
#include "TextPrinting.h"

#include "driver/emulator/OperationHelpers.h"

#include <QRegularExpression>

namespace Emulator {

namespace {

constexpr int JournalParameter = 22;
constexpr int SlipParameter = 20;

bool modelHasSlip(OperationContext &ctx)
{
    return ctx.device.profile().parameters.value(SlipParameter).value.toBool();
}

QList<TapeEntry::Station> chosenStations(OperationContext &ctx)
{
    QList<TapeEntry::Station> stations;
    if (ctx.props.get<ZelfaProperty::UseReceiptRibbon>())
        stations.append(TapeEntry::Station::Receipt);
    // The journal and the slip are only used when both the property asks for them and the model
    // has them; the receipt ribbon only needs its property.
    if (ctx.props.get<ZelfaProperty::UseJournalRibbon>() && modelHasJournal(ctx))
        stations.append(TapeEntry::Station::Journal);
    if (ctx.props.get<ZelfaProperty::UseSlipDocument>() && modelHasSlip(ctx))
        stations.append(TapeEntry::Station::Slip);
    return stations;
}

QStringList wrappedLines(const QString &text, int width, bool wrap)
{
    QStringList result;
    // All three line endings split the text, so "a\r\nb" gives two lines, not three.
    const QStringList lines = text.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")));
    for (const QString &line : lines) {
        if (!wrap || line.size() <= width) {
            // Without wrapping, a long line is cut. At width 40, a 50-character line keeps its
            // first 40 characters, and an empty line stays as an empty line.
            result.append(line.left(width));
            continue;
        }
        // With wrapping, a 50-character line at width 40 becomes one line of 40 characters and one
        // of 10.
        for (qsizetype pos = 0; pos < line.size(); pos += width)
            result.append(line.mid(pos, width));
    }
    return result;
}

} // namespace

bool modelHasJournal(OperationContext &ctx)
{
    return ctx.device.profile().parameters.value(JournalParameter).value.toBool();
}

int fontLineWidth(OperationContext &ctx, int font)
{
    const FontMetrics metrics = ctx.device.profile().fonts.value(font - 1);
    // Fonts are numbered from 1. For example, a print width of 384 with a character width of 12
    // gives 32 characters, and the result is never below 1.
    return metrics.charWidth > 0 ? std::max(1, metrics.printWidth / metrics.charWidth) : 40;
}

void printInModes(OperationContext &ctx, const QString &text, int font, Wrapping wrapping)
{
    const bool wrap = wrapping == Wrapping::Always || ctx.props.get<ZelfaProperty::CarryStrings>();
    const bool delayed = ctx.props.get<ZelfaProperty::DelayedPrint>();
    PrintBuffer &buffer = model(ctx).printBuffer;
    if (!delayed)
        printDelayedLines(ctx);
    const QStringList lines = wrappedLines(text, fontLineWidth(ctx, font), wrap);
    for (const TapeEntry::Station station : chosenStations(ctx)) {
        for (const QString &line : lines) {
            // The last field marks whether the line was printed now; takeUnprinted later returns
            // only the lines marked false.
            buffer.append({line, font, station, !delayed});
            if (!delayed)
                model(ctx).tape.printLine(line, font, station);
        }
    }
}

void printDelayedLines(OperationContext &ctx)
{
    for (const PrintBufferLine &line : model(ctx).printBuffer.takeUnprinted())
        model(ctx).tape.printLine(line.text, line.font, line.station);
}

} // namespace Emulator
