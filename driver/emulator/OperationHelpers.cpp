/*
 * Holds the steps that operations share: tape lines and name/value pairs, the fiscal-mode and
 * shift checks, opening a shift, and storing fiscal documents. Every fiscal document goes through
 * storeFiscalDocument. It first checks through ensureDocumentNumberLeft that a number is left,
 * then dates the document and adds the pending document tags. It stores the document, passes it to
 * the notification store, answers its number and sign, and prints them. While a shift is open, the
 * last document number stays free for the shift's closing report.
 */
#include "OperationHelpers.h"

#include "driver/DeviceTableNumbers.h"
#include "driver/emulator/RegisterLimits.h"
#include "driver/emulator/Tlv.h"

#include <QCoreApplication>

namespace Emulator {

namespace {

constexpr uint16_t ShiftNumberTag = 1038;
constexpr uint16_t CashierTag = 1021;

int lineWidth(OperationContext &ctx)
{
    const FontMetrics &font = ctx.device.profile().fonts.value(0);
    // Characters per line come from integer division: a print width of 576 with a character width
    // of 12 gives 48. When font 0 has no character width, the line is 40 characters.
    return font.charWidth > 0 ? font.printWidth / font.charWidth : 40;
}

QString fnTableText(OperationContext &ctx, int field)
{
    // The fiscal storage's table number comes from the profile, and the field is read from row 1
    // of that table.
    const int table = ctx.device.profile().parameters.value(TableModelParameter::FiscalStorage).value.toInt();
    return model(ctx).tables.value(table, 1, field).toString();
}

} // namespace

void print(OperationContext &ctx, const QString &text, int font)
{
    model(ctx).tape.printLine(text, font);
}

QString money(Currency amount)
{
    return amount.toString(2);
}

QString receiptTypeName(int type)
{
    static const char *const names[] = {QT_TRANSLATE_NOOP("Emulator", "ПРИХОД"), QT_TRANSLATE_NOOP("Emulator", "РАСХОД"),
                                        QT_TRANSLATE_NOOP("Emulator", "ВОЗВРАТ ПРИХОДА"),
                                        QT_TRANSLATE_NOOP("Emulator", "ВОЗВРАТ РАСХОДА")};
    // The type indexes the array directly, so it must be 0 to 3.
    return Texts::tr(names[type]);
}

void printPair(OperationContext &ctx, const QString &name, const QString &value)
{
    // There is always at least one space. With a width of 40, "ФД:" and "125" get 34 spaces
    // between them. When the name and value together fill the width, the line is longer than the
    // width.
    const int gap = std::max(1, static_cast<int>(lineWidth(ctx) - name.size() - value.size()));
    print(ctx, name + QString(gap, QLatin1Char(' ')) + value);
}

void setDateAndTime(OperationContext &ctx, const QDateTime &moment)
{
    ctx.props.set<ZelfaProperty::Date>(TDateTime::fromDate(moment.date()));
    ctx.props.set<ZelfaProperty::Time>(TDateTime::fromTime(moment.time()));
}

int32_t checkFiscalMode(OperationContext &ctx)
{
    // A model without a fiscal storage always passes this check.
    if (hasFiscalStorage(ctx) && model(ctx).fiscal.lifeState() != FiscalStorage::FiscalMode)
        return ResultCodes::FNWrongState;
    return ResultCodes::Ok;
}

int32_t ensureShiftForReceipt(OperationContext &ctx)
{
    DeviceModel &m = model(ctx);
    if (const int32_t result = checkFiscalMode(ctx))
        return result;
    // An expired shift is refused before a closed one is opened, so a receipt never opens a shift
    // past its 24 hours.
    if (m.shift.isOver24Hours(ctx.device.now()))
        return ResultCodes::ShiftOver24Hours;
    if (!m.shift.isOpen())
        openShift(ctx);
    return ResultCodes::Ok;
}

void openShift(OperationContext &ctx)
{
    DeviceModel &m = model(ctx);
    m.shift.open(ctx.device.now());
    print(ctx, Texts::tr("ОТЧЕТ ОБ ОТКРЫТИИ СМЕНЫ"));
    printPair(ctx, QCoreApplication::translate("Emulator", "Смена"), QString::number(m.shift.number()));
    FiscalDocument document;
    document.type = FiscalDocumentType::OpenShift;
    document.session = m.shift.number();
    document.tlv = Tlv::text(CashierTag, fnTableText(ctx, 8)) + Tlv::uint32(ShiftNumberTag, static_cast<uint32_t>(m.shift.number()));
    storeFiscalDocument(ctx, std::move(document));
    ctx.props.set<ZelfaProperty::SessionNumber>(m.shift.number());
}

bool documentOpen(OperationContext &ctx)
{
    return model(ctx).receipt.isReceiptOpen() || model(ctx).fiscal.openDocument() != FiscalStorage::NoDocument;
}

void ensureDocumentNumberLeft(OperationContext &ctx, bool besideShiftClosing)
{
    if (!hasFiscalStorage(ctx))
        return;
    const int last = model(ctx).fiscal.lastDocumentNumber();
    // For example, with a limit of M and besideShiftClosing set, the check passes while the last
    // number is below M-1. At M-1 it throws, which keeps M for the closing report. Without the
    // flag, only M itself throws.
    if (last < RegisterLimits::MaxDocumentNumber - (besideShiftClosing ? 1 : 0))
        return;
    const QString refused =
        besideShiftClosing ? Texts::tr("%1: номер фискального документа %2, предел %3; последний номер остаётся для "
                                       "отчёта о закрытии смены.")
                           : Texts::tr("%1: номер фискального документа %2, предел %3.");
    throw EAccumulationOverflow(refused.arg(ResultCodes::description(ResultCodes::AccumulationOverflow))
                                    .arg(last)
                                    .arg(RegisterLimits::MaxDocumentNumber));
}

void ensureReceiptCanClose(OperationContext &ctx, std::optional<ReceiptType> type)
{
    // The counts are checked before the number, and the number always keeps one back for the shift
    // closing.
    model(ctx).registers.ensureReceiptCountable(type);
    ensureDocumentNumberLeft(ctx, true);
}

void storeFiscalDocument(OperationContext &ctx, FiscalDocument document)
{
    DeviceModel &m = model(ctx);
    // Without a fiscal storage, nothing is stored, answered or printed.
    if (!hasFiscalStorage(ctx))
        return;
    // The shift's closing report takes the number kept for it.
    ensureDocumentNumberLeft(ctx, m.shift.isOpen() && document.type != FiscalDocumentType::CloseShift);
    // The date is always the device's current time, replacing any date the caller set.
    document.date = ctx.device.now();
    document.tlv.append(m.fiscal.takeDocumentTags());
    const FiscalDocument &stored = m.fiscal.storeDocument(std::move(document), ctx.device.random().generate());
    // Every stored document is offered to the notification store, which keeps a notification only
    // for receipts with marked goods.
    m.notifications.noteDocument(stored);
    ctx.props.set<ZelfaProperty::DocumentNumber>(stored.number);
    // The integer property carries the sign cast to 32 bits, and the string property carries it in
    // full.
    ctx.props.set<ZelfaProperty::FiscalSign>(static_cast<int32_t>(stored.fiscalSign));
    ctx.props.set<ZelfaProperty::FiscalSignAsString>(QString::number(stored.fiscalSign));
    printPair(ctx, QCoreApplication::translate("Emulator", "ФД:"), QString::number(stored.number));
    printPair(ctx, QCoreApplication::translate("Emulator", "ФП:"), QString::number(stored.fiscalSign));
}

} // namespace Emulator
