/*
 * Registers the document-page operations: the title, header and trailer texts, finishing a
 * document, attributes, the print buffer, the test run, the journal copy, port locks and nonfiscal
 * documents. Every handler that sends a command returns that command's nonzero result before it
 * validates anything or touches the device model. Several handlers call printDelayedLines before
 * their own output, so whatever that call puts on the tape comes first. The journal copy keeps two
 * database settings, the clearing point and the ranges of earlier copies, so both outlast any one
 * register object.
 */
#include "driver/CommandCodes.h"
#include "driver/emulator/EmulatorOperations.h"
#include "driver/emulator/OperationHelpers.h"
#include "driver/emulator/PortLocks.h"
#include "driver/emulator/TextPrinting.h"

#include <QCoreApplication>

using namespace Emulator;

namespace {

// The number of lines fed before each full cut, in finishDocument and in closeNonFiscalDocument.
constexpr int FinishFeedLines = 4;
// The settings key that holds the tape entry count at the last journal clearing; no entry before
// that point is copied.
constexpr const char *JournalClearedSetting = "JournalClearedAt";

// The header of every document and the advertising text after it, as the register's text table holds them.
QStringList clicheLines()
{
    return {Texts::tr("ООО \"ЭМУЛЯТОР\""), Texts::tr("г. Москва, ул. Тестовая, 1"),
            Texts::tr("ДОБРО ПОЖАЛОВАТЬ!")};
}

QStringList trailerLines()
{
    return {Texts::tr("СПАСИБО ЗА ПОКУПКУ!")};
}

// Prints every line in font 1, each one through printInModes.
void printLines(OperationContext &ctx, const QStringList &lines)
{
    for (const QString &line : lines)
        printInModes(ctx, line, 1);
}

int32_t printDocumentTitle(OperationContext &ctx)
{
    const QString name = ctx.props.get<ZelfaProperty::DocumentName>();
    const int32_t number = ctx.props.get<ZelfaProperty::DocumentNumber>();
    if (const int32_t result = ctx.sendCommand(Command::DocumentTitle))
        return result;
    // Numbers from 0 to 9999 fit the four-digit field: 7 prints as №0007.
    if (number < 0 || number > 9999)
        return ResultCodes::InvalidParameters;
    printDelayedLines(ctx);
    printPair(ctx, name, Texts::tr("№%1").arg(number, 4, 10, QLatin1Char('0')));
    // The open document is taken to be the one after the last fiscal document: after document 41
    // it reads 42.
    ctx.props.set<ZelfaProperty::OpenDocumentNumber>(model(ctx).fiscal.lastDocumentNumber() + 1);
    return ResultCodes::Ok;
}

int32_t printCliche(OperationContext &ctx)
{
    if (const int32_t result = ctx.sendCommand(Command::ClichePrint))
        return result;
    printLines(ctx, clicheLines());
    return ResultCodes::Ok;
}

int32_t printTrailer(OperationContext &ctx)
{
    if (const int32_t result = ctx.sendCommand(Command::TrailerPrint))
        return result;
    printLines(ctx, trailerLines());
    return ResultCodes::Ok;
}

// Ends the document: the advertising text when asked, the feed to the cutter, the cut, and the next header.
int32_t finishDocument(OperationContext &ctx)
{
    const int32_t mode = ctx.props.get<ZelfaProperty::FinishDocumentMode>();
    if (const int32_t result = ctx.sendCommand(Command::FinishDocument))
        return result;
    // Mode 1 adds the trailer and mode 0 goes straight to the feed; any other value fails after
    // the command.
    if (mode != 0 && mode != 1)
        return ResultCodes::InvalidParameters;
    printDelayedLines(ctx);
    if (mode == 1)
        printLines(ctx, trailerLines());
    model(ctx).tape.feed(FinishFeedLines);
    // This is a full cut, after which the header is printed at once for the next document.
    model(ctx).tape.cut(false);
    printLines(ctx, clicheLines());
    return ResultCodes::Ok;
}

int32_t printAttribute(OperationContext &ctx)
{
    const int32_t number = ctx.props.get<ZelfaProperty::AttributeNumber>();
    const QString value = ctx.props.get<ZelfaProperty::AttributeValue>();
    if (const int32_t result = ctx.sendCommand(Command::Attribute))
        return result;
    if (number < 0 || number > 255 || value.isEmpty())
        return ResultCodes::InvalidParameters;
    printDelayedLines(ctx);
    // Runs of whitespace collapse, so "  a   b " prints "a b". A value made only of spaces passes
    // the check above and prints unchanged, because simplifying it would leave nothing.
    printPair(ctx, Texts::tr("Реквизит %1:").arg(number), value.simplified().isEmpty() ? value : value.simplified());
    return ResultCodes::Ok;
}

int32_t readPrintBufferLineNumber(OperationContext &ctx)
{
    if (const int32_t result = ctx.sendCommand(Command::PrintBuffer))
        return result;
    const PrintBuffer &buffer = model(ctx).printBuffer;
    // PrintBufferLineNumber receives every line the buffer holds, and LineNumber receives the
    // lines already printed.
    ctx.props.set<ZelfaProperty::PrintBufferLineNumber>(buffer.size());
    ctx.props.set<ZelfaProperty::LineNumber>(buffer.printedCount());
    return ResultCodes::Ok;
}

// 0 the line as kept, 1 its text only (control characters dropped), 2 every character, control ones as <0xNN>.
QString formatBufferLine(const QString &text, int format)
{
    // Only codes below 0x20 count as control characters: a line feed is dropped in format 1 and
    // shown as <0x0A> in format 2.
    if (format == 0)
        return text;
    QString result;
    for (const QChar c : text) {
        if (c.unicode() >= 0x20)
            result.append(c);
        else if (format == 2)
            result.append(QStringLiteral("<0x%1>").arg(QString::number(c.unicode(), 16).toUpper().rightJustified(2, QLatin1Char('0'))));
    }
    return result;
}

int32_t readPrintBufferLine(OperationContext &ctx)
{
    // LineNumber counts from 0 in the buffer's order, so 0 is the oldest line held.
    const int32_t index = ctx.props.get<ZelfaProperty::LineNumber>();
    const int32_t format = ctx.props.get<ZelfaProperty::PrintBufferFormat>();
    if (const int32_t result = ctx.sendCommand(Command::PrintBufferLine))
        return result;
    const std::optional<PrintBufferLine> line = model(ctx).printBuffer.line(index);
    // A missing line and an unknown format both give InvalidParameters.
    if (!line || format < 0 || format > 2)
        return ResultCodes::InvalidParameters;
    ctx.props.set<ZelfaProperty::StringForPrinting>(formatBufferLine(line->text, format));
    return ResultCodes::Ok;
}

int32_t clearPrintBuffer(OperationContext &ctx)
{
    if (const int32_t result = ctx.sendCommand(Command::ClearPrintBuffer))
        return result;
    model(ctx).printBuffer.clear();
    return ResultCodes::Ok;
}

// The built-in test run: the register prints its test page and runs until the period ends or it is stopped.
int32_t test(OperationContext &ctx)
{
    const int32_t period = ctx.props.get<ZelfaProperty::RunningPeriod>();
    if (const int32_t result = ctx.sendCommand(Command::Test))
        return result;
    // The period runs from 0 to 99 minutes; a period of 0 prints the page and ends the run at
    // once.
    if (period < 0 || period > 99)
        return ResultCodes::InvalidParameters;
    PrintingState &printing = model(ctx).printing;
    // A second test is refused while one is running; the running test is not restarted.
    if (printing.testRunning)
        return ResultCodes::NotInMode;
    printDelayedLines(ctx);
    print(ctx, Texts::tr("ТЕСТОВЫЙ ПРОГОН"));
    printPair(ctx, Texts::tr("Период, мин"), QString::number(period));
    const QString pattern = QStringLiteral("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    // Prints one pattern line per profile font, cut to that font's line width; a width of 36 or
    // more gets the whole pattern.
    for (int font = 1; font <= ctx.device.profile().fonts.size(); ++font)
        print(ctx, pattern.left(fontLineWidth(ctx, font)), font);
    // A positive period leaves the run going until InterruptTest, since nothing here ends it when
    // the period passes.
    printing.testRunning = period > 0;
    if (!printing.testRunning)
        print(ctx, Texts::tr("ТЕСТОВЫЙ ПРОГОН ЗАВЕРШЕН"));
    return ResultCodes::Ok;
}

int32_t interruptTest(OperationContext &ctx)
{
    if (const int32_t result = ctx.sendCommand(Command::InterruptTest))
        return result;
    PrintingState &printing = model(ctx).printing;
    // Only a running test can be interrupted; otherwise the result is NotInMode.
    if (!printing.testRunning)
        return ResultCodes::NotInMode;
    printing.testRunning = false;
    print(ctx, Texts::tr("ТЕСТОВЫЙ ПРОГОН ПРЕРВАН"));
    return ResultCodes::Ok;
}

int32_t continuePrint(OperationContext &ctx)
{
    if (const int32_t result = ctx.sendCommand(Command::ContinuePrint))
        return result;
    // After the command, only printDelayedLines runs.
    printDelayedLines(ctx);
    return ResultCodes::Ok;
}

// The tape entries that earlier copies of an electronic journal printed, "first-end;first-end": a copy
// is not itself journal.
constexpr const char *JournalCopiesSetting = "JournalCopies";

// Ranges are half-open, so "10-16" covers entries 10 to 15. A part without exactly one dash is
// skipped.
bool insideCopy(const QStringList &copies, std::size_t entry)
{
    for (const QString &copy : copies) {
        const QStringList bounds = copy.split(QLatin1Char('-'));
        if (bounds.size() == 2 && entry >= bounds[0].toULongLong() && entry < bounds[1].toULongLong())
            return true;
    }
    return false;
}

// Journal lines printed since the journal was last cleared, copied onto the receipt ribbon. A model without a
// journal ribbon keeps its journal electronically: the receipt ribbon's lines.
int32_t journalOperation(OperationContext &ctx)
{
    const int32_t operation = ctx.props.get<ZelfaProperty::OperationType>();
    if (const int32_t result = ctx.sendCommand(Command::JournalOperation))
        return result;
    if (operation != 0 && operation != 1)
        return ResultCodes::InvalidParameters;
    EmulatorDatabase &database = ctx.device.database();
    const std::vector<TapeEntry> entries = model(ctx).tape.entries(database);
    const QString copiesSetting = QString::fromLatin1(JournalCopiesSetting);
    if (operation == 1) {
        // Clearing stores the current entry count, so the next copy starts after everything
        // printed so far. It also forgets the copy ranges, all of which lie before that point.
        database.setSetting(QString::fromLatin1(JournalClearedSetting), static_cast<qlonglong>(entries.size()));
        database.setSetting(copiesSetting, QString());
        return ResultCodes::Ok;
    }
    const bool paperJournal = modelHasJournal(ctx);
    const TapeEntry::Station station = paperJournal ? TapeEntry::Station::Journal : TapeEntry::Station::Receipt;
    const QStringList copies = database.setting(copiesSetting).toString().split(QLatin1Char(';'), Qt::SkipEmptyParts);
    // When the journal has never been cleared, the copy starts from entry 0. The min below stops a
    // clearing point past the end from reading outside the list.
    const auto clearedAt = static_cast<std::size_t>(database.setting(QString::fromLatin1(JournalClearedSetting), 0).toLongLong());
    print(ctx, Texts::tr("КОНТРОЛЬНАЯ ЛЕНТА"));
    // Only text entries of the journal's station count; graphics, barcodes and lines of earlier
    // copies are left out.
    for (std::size_t i = std::min(clearedAt, entries.size()); i < entries.size(); ++i)
        if (entries[i].kind == TapeEntry::Kind::Text && entries[i].station == station && !insideCopy(copies, i))
            print(ctx, entries[i].text, entries[i].font);
    // On an electronic journal the copy lands on the receipt ribbon, which is the station it
    // copies, so the entries it just added are stored as a range. With 10 entries before and 6
    // added, "10-16" is stored, and the next copy skips those entries.
    if (!paperJournal) {
        // The entries are read again because printing has added to them; the first read gives the
        // start of the range.
        const std::size_t copyEnd = model(ctx).tape.entries(database).size();
        database.setSetting(copiesSetting, (copies + QStringList{QStringLiteral("%1-%2").arg(entries.size()).arg(copyEnd)})
                                               .join(QLatin1Char(';')));
    }
    return ResultCodes::Ok;
}

int32_t lockPort(OperationContext &ctx)
{
    // The lock's result goes back as the operation's result, PortBusy included.
    return PortLocks::lock(ctx);
}

int32_t unlockPort(OperationContext &ctx)
{
    // Always succeeds.
    PortLocks::unlock(ctx);
    return ResultCodes::Ok;
}

int32_t waitForPrinting(OperationContext &ctx)
{
    // Nothing happens beyond sending the command, and its result is the operation's result.
    return ctx.sendCommand(0x10);
}

int32_t openNonfiscalDocument(OperationContext &ctx)
{
    if (const int32_t result = ctx.sendCommand(Command::NonFiscalDocument))
        return result;
    // Any open document, fiscal or not, blocks a new one.
    if (model(ctx).receipt.document() != ReceiptModel::Document::None)
        return ResultCodes::ReceiptOpen;
    model(ctx).receipt.openNonFiscal();
    return ResultCodes::Ok;
}

int32_t closeNonFiscalDocument(OperationContext &ctx)
{
    if (const int32_t result = ctx.sendCommand(Command::CloseNonFiscal))
        return result;
    // Only an open nonfiscal document can be closed this way.
    if (model(ctx).receipt.document() != ReceiptModel::Document::NonFiscal)
        return ResultCodes::NotInMode;
    printDelayedLines(ctx);
    model(ctx).receipt.close();
    model(ctx).tape.feed(FinishFeedLines);
    // Unlike finishDocument, this prints neither the trailer nor the next header.
    model(ctx).tape.cut(false);
    return ResultCodes::Ok;
}

} // namespace

void registerPrintPageOperations(OperationTable &table)
{
    table.add(ZelfaOperation::PrintDocumentTitle, printDocumentTitle);
    table.add(ZelfaOperation::PrintCliche, printCliche);
    table.add(ZelfaOperation::PrintTrailer, printTrailer);
    table.add(ZelfaOperation::FinishDocument, finishDocument);
    table.add(ZelfaOperation::PrintAttribute, printAttribute);
    table.add(ZelfaOperation::ReadPrintBufferLineNumber, readPrintBufferLineNumber);
    table.add(ZelfaOperation::ReadPrintBufferLine, readPrintBufferLine);
    table.add(ZelfaOperation::ClearPrintBuffer, clearPrintBuffer);
    table.add(ZelfaOperation::Test, test);
    table.add(ZelfaOperation::InterruptTest, interruptTest);
    table.add(ZelfaOperation::ContinuePrint, continuePrint);
    table.add(ZelfaOperation::JournalOperation, journalOperation);
    table.add(ZelfaOperation::LockPort, lockPort);
    table.add(ZelfaOperation::UnlockPort, unlockPort);
    table.add(ZelfaOperation::WaitForPrinting, waitForPrinting);
    table.add(ZelfaOperation::OpenNonfiscalDocument, openNonfiscalDocument);
    table.add(ZelfaOperation::CloseNonFiscalDocument, closeNonFiscalDocument);
}
