/*
 * Registers the printing operations of the emulated register: strings in a font, wrapped strings,
 * feed, cut, font metrics, graphics and barcodes. Each handler first sends its command code
 * through ctx.sendCommand and returns that result when it is nonzero, so a command error wins over
 * a parameter error. Only then are the parameters checked and the tape model or the properties
 * changed. Fonts are numbered from 1 into the device profile's font list.
 */
#include "driver/CommandCodes.h"
#include "driver/emulator/EmulatorOperations.h"
#include "driver/emulator/OperationHelpers.h"
#include "driver/emulator/TextPrinting.h"

#include <QCoreApplication>

using namespace Emulator;

namespace {

// Font numbers start at 1: with three fonts in the profile, 1 to 3 give an entry, while 0 or 4
// give null.
const FontMetrics *fontOf(OperationContext &ctx, int font)
{
    const QList<FontMetrics> &fonts = ctx.device.profile().fonts;
    return font >= 1 && font <= fonts.size() ? &fonts[font - 1] : nullptr;
}

int32_t printInFont(OperationContext &ctx, uint16_t command, int font)
{
    if (const int32_t result = ctx.sendCommand(command))
        return result;
    // An unknown font prints nothing and reports InvalidParameters, but only after the command
    // itself has succeeded.
    if (!fontOf(ctx, font))
        return ResultCodes::InvalidParameters;
    printInModes(ctx, ctx.props.get<ZelfaProperty::StringForPrinting>(), font);
    return ResultCodes::Ok;
}

int32_t printStringWithWrap(OperationContext &ctx)
{
    if (const int32_t result = ctx.sendCommand(Command::PrintString))
        return result;
    // Unlike printInFont, this always uses font 1 with Wrapping::Always, so there is no font to
    // check.
    printInModes(ctx, ctx.props.get<ZelfaProperty::StringForPrinting>(), 1, Wrapping::Always);
    return ResultCodes::Ok;
}

int32_t feedDocument(OperationContext &ctx)
{
    const int32_t lines = ctx.props.get<ZelfaProperty::StringQuantity>();
    if (const int32_t result = ctx.sendCommand(Command::Feed))
        return result;
    // The quantity is read before the command is sent. From 1 to 255 lines are allowed, so 0 or
    // 256 feeds nothing.
    if (lines < 1 || lines > 255)
        return ResultCodes::InvalidParameters;
    model(ctx).tape.feed(lines);
    return ResultCodes::Ok;
}

int32_t cutCheck(OperationContext &ctx)
{
    // Any nonzero CutType makes a partial cut.
    const bool partial = ctx.props.get<ZelfaProperty::CutType>();
    if (const int32_t result = ctx.sendCommand(Command::Cut))
        return result;
    model(ctx).tape.cut(partial);
    return ResultCodes::Ok;
}

int32_t getFontMetrics(OperationContext &ctx)
{
    const int32_t number = ctx.props.get<ZelfaProperty::FontType>();
    if (const int32_t result = ctx.sendCommand(Command::FontMetrics))
        return result;
    const FontMetrics *font = fontOf(ctx, number);
    if (!font)
        return ResultCodes::InvalidParameters;
    ctx.props.set<ZelfaProperty::PrintWidth>(font->printWidth);
    ctx.props.set<ZelfaProperty::CharWidth>(font->charWidth);
    ctx.props.set<ZelfaProperty::CharHeight>(font->charHeight);
    // FontCount is the number of fonts in the profile, whichever font was asked for.
    ctx.props.set<ZelfaProperty::FontCount>(static_cast<int32_t>(ctx.device.profile().fonts.size()));
    return ResultCodes::Ok;
}

int32_t printGraphics(OperationContext &ctx)
{
    if (const int32_t result = ctx.sendCommand(Command::Graphics))
        return result;
    const int32_t first = ctx.props.get<ZelfaProperty::FirstLineNumber>();
    const int32_t last = ctx.props.get<ZelfaProperty::LastLineNumber>();
    // Line numbers start at 1, and a range of one line is allowed: 5-5 passes, 5-3 fails. The tape
    // records the range only as text.
    if (first < 1 || last < first)
        return ResultCodes::InvalidParameters;
    model(ctx).tape.graphics(QCoreApplication::translate("Emulator", "линии %1-%2").arg(first).arg(last));
    return ResultCodes::Ok;
}

int32_t printBarCode(OperationContext &ctx)
{
    const QString data = ctx.props.get<ZelfaProperty::BarCode>();
    if (const int32_t result = ctx.sendCommand(Command::Barcode))
        return result;
    if (data.isEmpty())
        return ResultCodes::InvalidParameters;
    model(ctx).tape.barcode(data);
    return ResultCodes::Ok;
}

} // namespace

void registerPrintOperations(OperationTable &table)
{
    // Plain strings use font 1 and wide strings font 2; PrintStringWithFont reads FontType at the
    // time of the call.
    table.add(ZelfaOperation::PrintString, [](OperationContext &ctx) { return printInFont(ctx, Command::PrintString, 1); });
    table.add(ZelfaOperation::PrintWideString, [](OperationContext &ctx) { return printInFont(ctx, Command::PrintWideString, 2); });
    table.add(ZelfaOperation::PrintStringWithFont, [](OperationContext &ctx) {
        return printInFont(ctx, Command::PrintWithFont, ctx.props.get<ZelfaProperty::FontType>());
    });
    table.add(ZelfaOperation::PrintStringWithWrap, printStringWithWrap);
    table.add(ZelfaOperation::FeedDocument, feedDocument);
    table.add(ZelfaOperation::CutCheck, cutCheck);
    table.add(ZelfaOperation::GetFontMetrics, getFontMetrics);
    // Draw and PrintGraphics512 share one handler, so both read the same first and last line
    // properties.
    table.add(ZelfaOperation::Draw, printGraphics);
    table.add(ZelfaOperation::PrintGraphics512, printGraphics);
    table.add(ZelfaOperation::PrintBarCode, printBarCode);
}
