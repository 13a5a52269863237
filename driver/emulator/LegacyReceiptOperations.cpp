/*
 * Maps the operations of the older receipt format onto the shared receipt steps. Each handler
 * reads its inputs from ctx.props and checks them. It then hands off to addItem, stornoItem or
 * closeReceipt, or works on the tape itself. On bad input the command is still sent with
 * ctx.sendCommand, so a nonzero device answer is returned before the emulator's own
 * InvalidParameters or WrongOperation. registerLegacyReceiptOperations adds every handler to the
 * operation table.
 */
#include "driver/CommandCodes.h"
#include "driver/emulator/EmulatorOperations.h"
#include "driver/emulator/OperationHelpers.h"
#include "driver/emulator/ReceiptSteps.h"

#include <optional>

using namespace Emulator;

// The receipt operations of the older receipt format that only the legacy receipt page calls.
namespace {

// A sale whose line amount is given exactly in Summ1; without one it is price times quantity.
int32_t saleEx(OperationContext &ctx)
{
    ReceiptItem item = itemFromProperties(ctx);
    const Currency exactAmount = ctx.props.get<ZelfaProperty::Summ1>();
    // A negative Summ1 is refused. Zero keeps price times quantity, and a positive value replaces
    // the amount.
    if (exactAmount < Currency()) {
        if (const int32_t result = ctx.sendCommand(Command::SaleEx))
            return result;
        return ResultCodes::InvalidParameters;
    }
    // For example, price 10, quantity 3 and Summ1 29.99 give a line of 29.99 instead of 30.
    if (exactAmount > Currency())
        item.amount = exactAmount;
    return addItem(ctx, ReceiptType::Sale, Command::SaleEx, std::move(item));
}

// Takes back (part of) the discounts or charges given in the open receipt.
int32_t stornoDiscountOrCharge(OperationContext &ctx, bool isDiscount)
{
    // Whatever requireReceipt reports for the matching command is returned unchanged.
    if (const int32_t result = requireReceipt(ctx, isDiscount ? Command::StornoDiscount : Command::StornoCharge))
        return result;
    const Currency amount = ctx.props.get<ZelfaProperty::Summ1>();
    // A zero or negative amount to take back is refused.
    if (amount <= Currency())
        return ResultCodes::InvalidParameters;
    ReceiptModel &receipt = model(ctx).receipt;
    receipt.checkUsable();
    // A charge taken back may not leave the subtotal below zero, after the discounts given.
    if (amount > (isDiscount ? receipt.discounts() : receipt.charges()) || (!isDiscount && amount > receipt.total()))
        return ResultCodes::WrongOperation;
    print(ctx, isDiscount ? Texts::tr("СТОРНО СКИДКИ") : Texts::tr("СТОРНО НАДБАВКИ"));
    printPair(ctx, ctx.props.get<ZelfaProperty::StringForPrinting>(), QStringLiteral("=-") + money(amount));
    // The storno is recorded as a negative discount or charge of the same amount, so the receipt's
    // sums shrink by it.
    if (isDiscount)
        receipt.addDiscount(-amount);
    else
        receipt.addCharge(-amount);
    return ResultCodes::Ok;
}

double discountPercent(OperationContext &ctx)
{
    // DiscountOnCheck is the percentage on the whole receipt, passed to each close below.
    return ctx.props.get<ZelfaProperty::DiscountOnCheck>();
}

int32_t closeCheckEx(OperationContext &ctx)
{
    // This close reads sixteen payments; the plain and Belarusian closes read four.
    return closeReceipt(ctx, {.command = Command::CloseCheckEx, .paymentCount = 16, .discountPercent = discountPercent(ctx)});
}

// The Belarusian close: absolute discount and charge on the whole receipt besides the percentage.
int32_t closeCheckBel(OperationContext &ctx)
{
    return closeReceipt(ctx, {.command = Command::CloseCheckBel,
                              .paymentCount = 4,
                              .discountPercent = discountPercent(ctx),
                              .discount = ctx.props.get<ZelfaProperty::DiscountValue>(),
                              .charge = ctx.props.get<ZelfaProperty::ChargeValue>()});
}

// A plain close that answers the receipt's control code (KPK): its number and a ten-digit value.
int32_t closeCheckWithKPK(OperationContext &ctx)
{
    // The type is taken before closeReceipt runs, so the counter chosen is the one for the receipt
    // being closed.
    const ReceiptType type = model(ctx).receipt.type();
    if (const int32_t result =
            closeReceipt(ctx, {.command = Command::CloseCheck, .paymentCount = 4, .discountPercent = discountPercent(ctx)}))
        return result;
    const DeviceModel &m = model(ctx);
    // With a fiscal storage the number is the last document's; otherwise it is the operations
    // counter for this receipt type, or 0 when there is none.
    const int32_t number = hasFiscalStorage(ctx) ? m.fiscal.lastDocumentNumber()
                                                 : m.registers.operations(static_cast<int>(type)).value_or(0);
    // The value is below 10^10, so it always fits the ten zero-padded digits of KPKStr.
    const quint64 value = ctx.device.random().bounded(Q_UINT64_C(10000000000));
    ctx.props.set<ZelfaProperty::KPKNumber>(number);
    // For example, number 42 and value 123 give "00000042 #0000000123".
    ctx.props.set<ZelfaProperty::KPKStr>(QStringLiteral("%1 #%2").arg(number, 8, 10, QLatin1Char('0'))
                                             .arg(value, 10, 10, QLatin1Char('0')));
    return ResultCodes::Ok;
}

struct ExcisableKind
{
    ReceiptType type;
    bool storno;
};

// OperationType: 0-3 a line of that receipt type, 16-19 its storno.
std::optional<ExcisableKind> excisableKind(int32_t operationType)
{
    // For example, 2 is a line of receipt type 2, and 17 is a storno of type 1.
    if (operationType >= 0 && operationType <= 3)
        return ExcisableKind{static_cast<ReceiptType>(operationType), false};
    if (operationType >= 16 && operationType <= 19)
        return ExcisableKind{static_cast<ReceiptType>(operationType - 16), true};
    return std::nullopt;
}

int32_t excisableOperation(OperationContext &ctx)
{
    const std::optional<ExcisableKind> kind = excisableKind(ctx.props.get<ZelfaProperty::OperationType>());
    const int32_t exciseCode = ctx.props.get<ZelfaProperty::ExciseCode>();
    // An unknown operation type or a negative excise code is refused after the device's answer.
    if (!kind || exciseCode < 0) {
        if (const int32_t result = ctx.sendCommand(Command::ExcisableOperation))
            return result;
        return ResultCodes::InvalidParameters;
    }
    ReceiptItem item = itemFromProperties(ctx);
    // An excisable line is always one piece, with its amount equal to its price.
    item.quantity = 1.0;
    item.amount = item.price;
    const ReceiptModel &receipt = model(ctx).receipt;
    // A storno is refused only when an open receipt is of another type. With no receipt open,
    // stornoItem decides.
    if (kind->storno && receipt.isReceiptOpen() && receipt.type() != kind->type) {
        if (const int32_t result = ctx.sendCommand(Command::ExcisableOperation))
            return result;
        return ResultCodes::WrongOperation;
    }
    const int32_t result = kind->storno ? stornoItem(ctx, Command::ExcisableOperation, std::move(item))
                                        : addItem(ctx, kind->type, Command::ExcisableOperation, std::move(item));
    if (result != ResultCodes::Ok)
        return result;
    printPair(ctx, Texts::tr("АКЦИЗ"), QString::number(exciseCode));
    const QString barcode = ctx.props.get<ZelfaProperty::BarCode>();
    if (!barcode.isEmpty())
        printPair(ctx, Texts::tr("ШК"), barcode);
    return ResultCodes::Ok;
}

// Prints the last finished document again, from the tape, under a copy heading.
int32_t repeatDocument(OperationContext &ctx)
{
    if (const int32_t result = ctx.sendCommand(Command::RepeatDocument))
        return result;
    DeviceModel &m = model(ctx);
    if (m.receipt.document() != ReceiptModel::Document::None)
        return ResultCodes::ReceiptOpen;
    // The tape is walked from its end. Lines after the last cut are skipped, and text between the
    // last cut and the one before it is gathered. Each line is inserted at the front to keep
    // printing order. For example, A, Cut, B, C, Cut gives B then C.
    const std::vector<TapeEntry> entries = m.tape.entries(m.database());
    std::vector<TapeEntry> lines;
    bool lastCutSeen = false;
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
        if (entry->kind == TapeEntry::Kind::Cut) {
            if (lastCutSeen)
                break;
            lastCutSeen = true;
        } else if (lastCutSeen && entry->kind == TapeEntry::Kind::Text) {
            lines.insert(lines.begin(), *entry);
        }
    }
    // An empty last document, or a tape with no cut, cannot be repeated.
    if (lines.empty())
        return ResultCodes::WrongOperation;
    print(ctx, Texts::tr("КОПИЯ"));
    for (const TapeEntry &line : lines)
        print(ctx, line.text, line.font);
    m.tape.cut(true);
    return ResultCodes::Ok;
}

// Commands that only reach the device: a beep, and continuing a print the device has kept.
OperationHandler exchangeOnly(uint16_t command)
{
    // Only the device's answer is returned; the emulated model is not touched.
    return [command](OperationContext &ctx) { return ctx.sendCommand(command); };
}

} // namespace

void registerLegacyReceiptOperations(OperationTable &table)
{
    table.add(ZelfaOperation::SaleEx, saleEx);
    // The lambdas fix which of the two stornos the shared handler performs.
    table.add(ZelfaOperation::StornoDiscount, [](OperationContext &ctx) { return stornoDiscountOrCharge(ctx, true); });
    table.add(ZelfaOperation::StornoCharge, [](OperationContext &ctx) { return stornoDiscountOrCharge(ctx, false); });
    table.add(ZelfaOperation::CloseCheckEx, closeCheckEx);
    table.add(ZelfaOperation::CloseCheckBel, closeCheckBel);
    table.add(ZelfaOperation::CloseCheckWithKPK, closeCheckWithKPK);
    table.add(ZelfaOperation::ExcisableOperation, excisableOperation);
    table.add(ZelfaOperation::RepeatDocument, repeatDocument);
    table.add(ZelfaOperation::Beep, exchangeOnly(Command::Beep));
}
