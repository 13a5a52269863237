/*
 * Handles the emulated register's receipt, cash and shift operations and registers them in an
 * operation table. Each handler first sends its command through the context, whose non-zero result
 * it returns unchanged. It then checks the document open in the ReceiptModel and the properties,
 * prints to the tape, and updates the receipt, registers, shift and fiscal storage. The first line
 * of a receipt opens it through prepareReceipt, and closeReceipt turns the open receipt into a
 * stored fiscal document before clearing it. Most refusals are result codes, but ReceiptModel
 * calls such as checkUsable and addItem throw instead.
 */
#include "driver/CommandCodes.h"
#include "driver/InputText.h"
#include "driver/emulator/EmulatorOperations.h"
#include "driver/emulator/OperationHelpers.h"
#include "driver/emulator/ReceiptSteps.h"
#include "driver/emulator/Tlv.h"
#include "driver/TagNumbers.h"

#include <cmath>
#include <limits>

using namespace Emulator;

namespace {

// The FFD operation type of a receipt: 1 sale, 2 sale return, 3 purchase, 4 purchase return.
int operationType(ReceiptType type)
{
    switch (type) {
    case ReceiptType::Sale: return 1;
    case ReceiptType::ReturnSale: return 2;
    case ReceiptType::Buy: return 3;
    case ReceiptType::ReturnBuy: return 4;
    }
    // Reached only for a value outside the four enumerators, which is then reported as a sale.
    return 1;
}

// The inverse of operationType. Any number but 1 to 4 gives none, which fnOperation turns into
// InvalidParameters.
std::optional<ReceiptType> receiptTypeOfOperation(int operation)
{
    switch (operation) {
    case 1: return ReceiptType::Sale;
    case 2: return ReceiptType::ReturnSale;
    case 3: return ReceiptType::Buy;
    case 4: return ReceiptType::ReturnBuy;
    default: return std::nullopt;
    }
}

QString receiptTitle(ReceiptType type)
{
    switch (type) {
    case ReceiptType::Sale: return Texts::tr("КАССОВЫЙ ЧЕК ПРИХОД");
    case ReceiptType::Buy: return Texts::tr("КАССОВЫЙ ЧЕК РАСХОД");
    case ReceiptType::ReturnSale: return Texts::tr("КАССОВЫЙ ЧЕК ВОЗВРАТ ПРИХОДА");
    case ReceiptType::ReturnBuy: return Texts::tr("КАССОВЫЙ ЧЕК ВОЗВРАТ РАСХОДА");
    }
    // Reached only for a value outside the four enumerators: no title is printed for it.
    return {};
}

int firstTax(OperationContext &ctx)
{
    // Takes the first non-zero of Tax1 to Tax4 in that order. For example, Tax1 = 0 and Tax2 = 3
    // give 3, and all zero give 0.
    for (int32_t tax : {ctx.props.get<ZelfaProperty::Tax1>(), ctx.props.get<ZelfaProperty::Tax2>(),
                        ctx.props.get<ZelfaProperty::Tax3>(), ctx.props.get<ZelfaProperty::Tax4>()})
        if (tax != 0)
            return tax;
    return 0;
}

// Opens a receipt of the type when none is open; refuses another document or a receipt of another type.
int32_t prepareReceipt(OperationContext &ctx, ReceiptType type)
{
    DeviceModel &m = model(ctx);
    // A receipt of the same type already open answers Ok without reopening it or printing the
    // title again, so each following line joins the receipt.
    if (m.receipt.document() == ReceiptModel::Document::NonFiscal)
        return ResultCodes::NotInSubmode;
    if (m.receipt.isReceiptOpen())
        return m.receipt.type() == type ? ResultCodes::Ok : ResultCodes::ReceiptOpen;
    if (const int32_t result = ensureShiftForReceipt(ctx))
        return result;
    ensureReceiptCanClose(ctx, type);
    // The title is printed only after every check has passed and the receipt is open, so a refused
    // first line leaves nothing on the tape.
    m.receipt.open(type);
    print(ctx, receiptTitle(type));
    return ResultCodes::Ok;
}

} // namespace

namespace Emulator {

int32_t addItem(OperationContext &ctx, ReceiptType type, uint16_t command, ReceiptItem item)
{
    // The command goes out first, so its own refusal wins over invalid parameters.
    if (const int32_t result = ctx.sendCommand(command))
        return result;
    // The line is checked before prepareReceipt, so an invalid first line never opens a receipt.
    if (!validItem(item))
        return ResultCodes::InvalidParameters;
    if (const int32_t result = prepareReceipt(ctx, type))
        return result;
    print(ctx, item.name);
    // The quantity is shown with up to ten significant digits. For example, 1.5 prints as "1.5 x "
    // followed by the price.
    printPair(ctx, QStringLiteral("%1 x %2").arg(QString::number(item.quantity, 'g', 10), money(item.price)),
              QStringLiteral("=") + money(item.amount));
    // This throws, rather than returning a code, when a total would leave its range or the stored
    // receipt can only be cancelled.
    model(ctx).receipt.addItem(std::move(item));
    return ResultCodes::Ok;
}

ReceiptItem itemFromProperties(OperationContext &ctx)
{
    ReceiptItem item;
    item.name = ctx.props.get<ZelfaProperty::StringForPrinting>();
    item.price = ctx.props.get<ZelfaProperty::Price>();
    // A quantity that rounds to nothing is refused as a zero quantity would be.
    item.quantity = roundQuantity(ctx.props.get<ZelfaProperty::Quantity>(),
                                  quantityDecimals(ctx.device.profile().increasedQuantityPrecision));
    // Taken as given: 0 fails validItem, except in fnOperation, which maps it to 1.
    item.department = ctx.props.get<ZelfaProperty::Department>();
    item.tax = firstTax(ctx);
    // Terms the register refuses have no amount; the item is refused before it is used.
    if (validItemTerms(item.price, item.quantity))
        item.amount = itemAmount(item.price, item.quantity);
    return item;
}

} // namespace Emulator

namespace {

OperationHandler legacyItem(ReceiptType type, uint16_t command)
{
    // Only the type and command are captured; the properties are read anew on each call.
    return [type, command](OperationContext &ctx) { return addItem(ctx, type, command, itemFromProperties(ctx)); };
}

uint64_t kopecksOf(Currency amount)
{
    // Kopecks without sign, truncated toward zero. For example, -1.50 gives 150 and 0.0150 gives
    // 1.
    return static_cast<uint64_t>(std::llabs(amount.scaled() / 100));
}

// A term of a fractional quantity: a whole number above zero, or none.
std::optional<uint64_t> fractionTerm(const QString &text)
{
    // Any text that is not a whole number from 1 up, such as "0" or "-2", gives none.
    const std::optional<qint64> value = ReadInteger(text, 1, std::numeric_limits<qint64>::max());
    return value ? std::optional<uint64_t>(static_cast<uint64_t>(*value)) : std::nullopt;
}

// The FFD 1.2 attributes of an item beyond its price and quantity: measure, tax amount, fraction, status;
// none when the fraction is not two whole numbers above zero.
std::optional<QByteArray> itemAttributeTags(OperationContext &ctx)
{
    const PropertyStore &p = ctx.props;
    // The measure unit is always the first tag, whatever the other properties say.
    QByteArray tags = Tlv::byte(Tag::MeasureUnit, static_cast<uint8_t>(p.get<ZelfaProperty::MeasureUnit>()));
    if (p.get<ZelfaProperty::TaxValueEnabled>())
        tags += Tlv::vln(Tag::ItemTaxAmount, kopecksOf(p.get<ZelfaProperty::TaxValue>()));
    if (p.get<ZelfaProperty::DivisionalQuantity>()) {
        const std::optional<uint64_t> numerator = fractionTerm(p.get<ZelfaProperty::Numerator>());
        const std::optional<uint64_t> denominator = fractionTerm(p.get<ZelfaProperty::Denominator>());
        // One bad term refuses the whole item through fnOperation, not just the fraction.
        if (!numerator || !denominator)
            return std::nullopt;
        tags += Tlv::encode(Tag::FractionalQuantity,
                            Tlv::vln(Tag::Numerator, *numerator) + Tlv::vln(Tag::Denominator, *denominator));
    }
    // A status outside 1 to 255 is left out rather than refused.
    if (const int32_t status = p.get<ZelfaProperty::ProductAssignedStatus>(); status > 0 && status <= 255)
        tags += Tlv::byte(Tag::ProductAssignedStatus, static_cast<uint8_t>(status));
    return tags;
}

// Receipt-level tags of the extended close: tax amounts 1-6 and the advance, credit and counter payments.
QByteArray closingTags(OperationContext &ctx)
{
    const PropertyStore &p = ctx.props;
    const Currency taxes[] = {p.get<ZelfaProperty::TaxValue1>(), p.get<ZelfaProperty::TaxValue2>(),
                              p.get<ZelfaProperty::TaxValue3>(), p.get<ZelfaProperty::TaxValue4>(),
                              p.get<ZelfaProperty::TaxValue5>(), p.get<ZelfaProperty::TaxValue6>()};
    QByteArray tags;
    // Only non-zero tax amounts are written. Index i maps to TaxAmount1 + i, so TaxValue3 becomes
    // TaxAmount1 + 2.
    for (std::size_t i = 0; i < std::size(taxes); ++i)
        if (taxes[i] != Currency())
            tags += Tlv::vln(static_cast<uint16_t>(Tag::TaxAmount1 + i), kopecksOf(taxes[i]));
    // The advance, credit and counter tags are written even when their amounts are zero.
    tags += Tlv::vln(Tag::Advance, kopecksOf(p.get<ZelfaProperty::Summ14>()));
    tags += Tlv::vln(Tag::Credit, kopecksOf(p.get<ZelfaProperty::Summ15>()));
    tags += Tlv::vln(Tag::Counter, kopecksOf(p.get<ZelfaProperty::Summ16>()));
    return tags;
}

int32_t fnOperation(OperationContext &ctx)
{
    // CheckType here is an FFD operation number 1 to 4, not the 0 to 3 that openCheck takes.
    const std::optional<ReceiptType> type = receiptTypeOfOperation(ctx.props.get<ZelfaProperty::CheckType>());
    ReceiptItem item = itemFromProperties(ctx);
    if (item.department == 0)
        item.department = 1;
    item.paymentTypeSign = ctx.props.get<ZelfaProperty::PaymentTypeSign>();
    item.paymentItemSign = ctx.props.get<ZelfaProperty::PaymentItemSign>();
    // A given amount replaces the computed one. validItem does not check the amount, so it is used
    // as given.
    if (ctx.props.get<ZelfaProperty::Summ1Enabled>())
        item.amount = ctx.props.get<ZelfaProperty::Summ1>();
    const std::optional<QByteArray> attributes = itemAttributeTags(ctx);
    if (!type || !attributes) {
        // The command is still sent, so its own result wins. Either way the command goes out
        // exactly once, because in the other branch addItem sends it.
        if (const int32_t result = ctx.sendCommand(Command::FNOperation))
            return result;
        return ResultCodes::InvalidParameters;
    }
    item.tags = *attributes;
    return addItem(ctx, *type, Command::FNOperation, std::move(item));
}

int32_t openCheck(OperationContext &ctx)
{
    if (const int32_t result = ctx.sendCommand(Command::OpenCheck))
        return result;
    const int32_t checkType = ctx.props.get<ZelfaProperty::CheckType>();
    // The value is cast straight to ReceiptType, so 0 to 3 are taken as its values.
    if (checkType < 0 || checkType > 3)
        return ResultCodes::InvalidParameters;
    // Unlike prepareReceipt, an open receipt is refused here even when it has the same type.
    if (model(ctx).receipt.document() != ReceiptModel::Document::None)
        return ResultCodes::ReceiptOpen;
    return prepareReceipt(ctx, static_cast<ReceiptType>(checkType));
}

} // namespace

namespace Emulator {

int32_t requireReceipt(OperationContext &ctx, uint16_t command)
{
    if (const int32_t result = ctx.sendCommand(command))
        return result;
    // An open non-fiscal document counts as no receipt here.
    return model(ctx).receipt.isReceiptOpen() ? ResultCodes::Ok : ResultCodes::NotInMode;
}

int32_t stornoItem(OperationContext &ctx, uint16_t command, ReceiptItem item)
{
    if (const int32_t result = requireReceipt(ctx, command))
        return result;
    if (!validItem(item))
        return ResultCodes::InvalidParameters;
    // Nor may it take the subtotal below zero, after the discounts given.
    const ReceiptModel &receipt = model(ctx).receipt;
    // Throws before any comparison when the stored receipt can only be cancelled.
    receipt.checkUsable();
    // The storno may exceed neither its department's total nor the receipt's total. For example,
    // 100 in department 1 with a discount of 30 gives a total of 70, so a storno of 80 is refused
    // although the department holds 100.
    if (item.amount > receipt.totalsByDepartment()[static_cast<std::size_t>(item.department - 1)] || item.amount > receipt.total())
        return ResultCodes::WrongOperation;
    print(ctx, Texts::tr("СТОРНО ") + item.name);
    printPair(ctx, QString(), QStringLiteral("=-") + money(item.amount));
    // The amount is negated so that addItem subtracts it from the items total and the department
    // total.
    item.amount = -item.amount;
    model(ctx).receipt.addItem(std::move(item));
    return ResultCodes::Ok;
}

} // namespace Emulator

namespace {

int32_t storno(OperationContext &ctx)
{
    return stornoItem(ctx, Command::Storno, itemFromProperties(ctx));
}

int32_t discountOrCharge(OperationContext &ctx, bool isDiscount)
{
    if (const int32_t result = requireReceipt(ctx, isDiscount ? Command::Discount : Command::Charge))
        return result;
    const Currency amount = ctx.props.get<ZelfaProperty::Summ1>();
    // Zero and negative amounts are refused for both kinds.
    if (amount <= Currency())
        return ResultCodes::InvalidParameters;
    ReceiptModel &receipt = model(ctx).receipt;
    receipt.checkUsable();
    // A charge has no such check here; addCharge throws EAccumulationOverflow when the subtotal
    // would pass MaxCash.
    if (isDiscount && amount > receipt.total())
        return ResultCodes::WrongOperation;
    print(ctx, isDiscount ? Texts::tr("СКИДКА") : Texts::tr("НАДБАВКА"));
    printPair(ctx, ctx.props.get<ZelfaProperty::StringForPrinting>(), QStringLiteral("=") + money(amount));
    if (isDiscount)
        receipt.addDiscount(amount);
    else
        receipt.addCharge(amount);
    return ResultCodes::Ok;
}

int32_t checkSubTotal(OperationContext &ctx)
{
    if (const int32_t result = requireReceipt(ctx, Command::SubTotal))
        return result;
    // A stored receipt that can only be cancelled takes no payment, so it shows no subtotal to pay either (one not in
    // whole kopecks or below zero is no amount a command carries): it answers what keeps it from closing, as the
    // close does.
    model(ctx).receipt.checkUsable();
    // Overwrites Summ1 with the subtotal after discounts and charges.
    ctx.props.set<ZelfaProperty::Summ1>(model(ctx).receipt.total());
    return ResultCodes::Ok;
}

std::array<Currency, 16> paymentsFromProperties(OperationContext &ctx)
{
    const PropertyStore &p = ctx.props;
    // Index 0 is the cash payment, which closeReceipt treats apart from the other fifteen.
    return {p.get<ZelfaProperty::Summ1>(),  p.get<ZelfaProperty::Summ2>(),  p.get<ZelfaProperty::Summ3>(),
            p.get<ZelfaProperty::Summ4>(),  p.get<ZelfaProperty::Summ5>(),  p.get<ZelfaProperty::Summ6>(),
            p.get<ZelfaProperty::Summ7>(),  p.get<ZelfaProperty::Summ8>(),  p.get<ZelfaProperty::Summ9>(),
            p.get<ZelfaProperty::Summ10>(), p.get<ZelfaProperty::Summ11>(), p.get<ZelfaProperty::Summ12>(),
            p.get<ZelfaProperty::Summ13>(), p.get<ZelfaProperty::Summ14>(), p.get<ZelfaProperty::Summ15>(),
            p.get<ZelfaProperty::Summ16>()};
}

QByteArray receiptTags(const ReceiptModel &receipt, const Registers::ClosedReceipt &closed, int shift, int taxType)
{
    // Tag order: operation type, shift, the tax system when non-zero, one Item container per line,
    // then the total, cash and electronic amounts.
    QByteArray tlv = Tlv::byte(Tag::OperationType, static_cast<uint8_t>(operationType(receipt.type())));
    tlv += Tlv::uint32(Tag::ShiftNumber, static_cast<uint32_t>(shift));
    if (taxType != 0)
        tlv += Tlv::byte(Tag::TaxSystem, static_cast<uint8_t>(taxType));
    for (const ReceiptItem &item : receipt.items()) {
        const auto kopecks = [](Currency c) { return static_cast<uint64_t>(std::llabs(c.scaled() / 100)); };
        // The quantity is sent with three decimals, so 1.5 becomes 1500. Signs are dropped, so a
        // storno line's negative amount is written as positive.
        QByteArray members = Tlv::text(Tag::ItemName, item.name) + Tlv::vln(Tag::ItemPrice, kopecks(item.price))
                             + Tlv::fvln(Tag::ItemQuantity, static_cast<uint64_t>(std::llround(item.quantity * 1000.0)), 3)
                             + Tlv::vln(Tag::ItemAmount, kopecks(item.amount))
                             + Tlv::byte(Tag::PaymentTypeSign, static_cast<uint8_t>(item.paymentTypeSign))
                             + Tlv::byte(Tag::PaymentItemSign, static_cast<uint8_t>(item.paymentItemSign))
                             + Tlv::byte(Tag::Tax, static_cast<uint8_t>(item.tax)) + item.tags;
        tlv += Tlv::encode(Tag::Item, members);
    }
    Currency electronic;
    // Every payment but the cash one counts as electronic.
    for (std::size_t i = 1; i < closed.payments.size(); ++i)
        electronic += closed.payments[i];
    tlv += Tlv::vln(Tag::Total, static_cast<uint64_t>(closed.total.scaled() / 100));
    // Change is given only from cash. For example, cash 100 on a total of 70 leaves 30 in change,
    // so Cash is 70.
    tlv += Tlv::vln(Tag::Cash, static_cast<uint64_t>((closed.payments[0] - closed.change).scaled() / 100));
    tlv += Tlv::vln(Tag::Electronic, static_cast<uint64_t>(electronic.scaled() / 100));
    return tlv;
}

} // namespace

namespace Emulator {

int32_t closeReceipt(OperationContext &ctx, const ReceiptClosing &closing)
{
    if (const int32_t result = requireReceipt(ctx, closing.command))
        return result;
    DeviceModel &m = model(ctx);
    ReceiptModel &receipt = m.receipt;
    // Throws for a stored receipt that can only be cancelled, before any other check.
    receipt.checkUsable();
    if (receipt.items().empty())
        return ResultCodes::ZeroReceiptTotal;
    const double percent = closing.discountPercent;
    // The negated comparison also refuses a NaN percent.
    if (!(percent >= 0.0 && percent < 100.0) || closing.discount < Currency() || closing.charge < Currency()
        || closing.paymentCount < 1 || closing.paymentCount > 16)
        return ResultCodes::InvalidParameters;
    // The percent is taken of the subtotal and rounded to kopecks, then the fixed discount is
    // added. For example, a subtotal of 200.00 at 5% plus a discount of 0.50 gives 10.50 off. With
    // no charge, the total is 189.50.
    const Currency discountOnCheck = itemAmount(receipt.total(), percent / 100.0) + closing.discount;
    const Currency total = receipt.total() - discountOnCheck + closing.charge;
    if (total < Currency())
        return ResultCodes::WrongOperation;

    Registers::ClosedReceipt closed;
    closed.type = receipt.type();
    closed.payments = paymentsFromProperties(ctx);
    // Amounts the command does not carry are not payments of this receipt.
    for (std::size_t i = static_cast<std::size_t>(closing.paymentCount); i < closed.payments.size(); ++i)
        closed.payments[i] = Currency();
    Currency paid;
    Currency nonCash;
    for (std::size_t i = 0; i < closed.payments.size(); ++i) {
        // A single negative payment refuses the whole close.
        if (closed.payments[i] < Currency())
            return ResultCodes::InvalidParameters;
        paid += closed.payments[i];
        if (i > 0)
            nonCash += closed.payments[i];
    }
    // Because non-cash payments may not exceed the total, the change always comes out of cash.
    if (nonCash > total)
        return ResultCodes::NonCashAboveTotal;
    if (paid < total)
        return ResultCodes::PaymentsBelowTotal;
    closed.change = paid - total;
    const bool cashGoesOut = closed.type == ReceiptType::Buy || closed.type == ReceiptType::ReturnSale;
    // For a purchase or a sale return, the cash paid out net of change must already be in the
    // drawer.
    if (cashGoesOut && closed.payments[0] - closed.change > m.registers.drawer())
        return ResultCodes::NotEnoughCash;
    // The discounts and charges recorded include both the receipt's own and those given at the
    // close.
    closed.byDepartment = receipt.totalsByDepartment();
    closed.discounts = receipt.discounts() + discountOnCheck;
    closed.charges = receipt.charges() + closing.charge;
    closed.total = total;
    // Taken by the registers first: a receipt they cannot carry is refused before any of it is printed or stored.
    m.registers.addReceipt(closed);

    printPair(ctx, Texts::tr("ИТОГ"), QStringLiteral("=") + money(total));
    for (std::size_t i = 0; i < closed.payments.size(); ++i)
        if (closed.payments[i] > Currency())
            printPair(ctx, i == 0 ? Texts::tr("НАЛИЧНЫМИ") : Texts::tr("ОПЛАТА %1").arg(i + 1), QStringLiteral("=") + money(closed.payments[i]));
    if (closed.change > Currency())
        printPair(ctx, Texts::tr("СДАЧА"), QStringLiteral("=") + money(closed.change));

    FiscalDocument document;
    // The correction flag set at open decides the fiscal document type.
    document.type = receipt.isCorrection() ? FiscalDocumentType::CorrectionReceipt : FiscalDocumentType::Receipt;
    document.session = m.shift.number();
    document.operationType = operationType(closed.type);
    document.amount = total;
    // The close's extra tags follow the receipt's own.
    document.tlv = receiptTags(receipt, closed, m.shift.number(), ctx.props.get<ZelfaProperty::TaxType>())
                   + closing.extraTags;
    storeFiscalDocument(ctx, std::move(document));
    // The close comes after receiptTags has read the lines, since it clears them.
    receipt.close();
    m.tape.cut(true);
    ctx.props.set<ZelfaProperty::Change>(closed.change);
    return ResultCodes::Ok;
}

} // namespace Emulator

namespace {

int32_t closeCheck(OperationContext &ctx)
{
    // Four payments, Summ1 to Summ4, with DiscountOnCheck as the percent.
    return closeReceipt(ctx, {.command = Command::CloseCheck,
                              .paymentCount = 4,
                              .discountPercent = ctx.props.get<ZelfaProperty::DiscountOnCheck>()});
}

int32_t fnCloseCheckEx(OperationContext &ctx)
{
    const int32_t roundingKopecks = ctx.props.get<ZelfaProperty::RoundingSumm>();
    // The rounding, 0 to 99 kopecks, is taken off the total as a fixed discount. For example, 45
    // takes 0.45 off.
    if (roundingKopecks < 0 || roundingKopecks > 99)
        return ResultCodes::InvalidParameters;
    return closeReceipt(ctx, {.command = Command::FNCloseCheck,
                              .discount = Currency::fromScaled(int64_t(roundingKopecks) * 100),
                              .extraTags = closingTags(ctx)});
}

int32_t cancelCheck(OperationContext &ctx, PasswordKind password)
{
    // The password kind distinguishes the operator's cancel from the system administrator's.
    if (const int32_t result = ctx.sendCommand(Command::CancelCheck, {}, password))
        return result;
    DeviceModel &m = model(ctx);
    if (m.receipt.document() == ReceiptModel::Document::None)
        return ResultCodes::NotInMode;
    // Only a fiscal receipt is counted as cancelled; a non-fiscal document is simply closed.
    if (m.receipt.isReceiptOpen())
        m.registers.addCancelledReceipt();
    // No checkUsable here: close clears the stored fault, so a receipt that can only be cancelled
    // ends here.
    m.receipt.close();
    m.fiscal.dropDocumentTags();
    print(ctx, Texts::tr("ЧЕК АННУЛИРОВАН"));
    m.tape.cut(true);
    return ResultCodes::Ok;
}

int32_t cashInOut(OperationContext &ctx, bool income)
{
    if (const int32_t result = ctx.sendCommand(income ? Command::CashIncome : Command::CashOutcome))
        return result;
    DeviceModel &m = model(ctx);
    const Currency amount = ctx.props.get<ZelfaProperty::Summ1>();
    if (amount <= Currency())
        return ResultCodes::InvalidParameters;
    // Refused while any document is open, including a non-fiscal one.
    if (m.receipt.document() != ReceiptModel::Document::None)
        return ResultCodes::ReceiptOpen;
    if (m.shift.isOver24Hours(ctx.device.now()))
        return ResultCodes::ShiftOver24Hours;
    // A payout may not exceed the cash in the drawer.
    if (!income && amount > m.registers.drawer())
        return ResultCodes::NotEnoughCash;
    print(ctx, income ? Texts::tr("ВНЕСЕНИЕ") : Texts::tr("ВЫПЛАТА"));
    printPair(ctx, QString(), QStringLiteral("=") + money(amount));
    if (income)
        m.registers.addCashIn(amount);
    else
        m.registers.addCashOut(amount);
    m.tape.cut(true);
    return ResultCodes::Ok;
}

int32_t openSession(OperationContext &ctx)
{
    if (const int32_t result = ctx.sendCommand(Command::OpenSession))
        return result;
    DeviceModel &m = model(ctx);
    if (m.receipt.document() != ReceiptModel::Document::None)
        return ResultCodes::ReceiptOpen;
    if (m.shift.isOpen())
        return ResultCodes::ShiftOpen;
    // Here the fiscal mode is checked after the document and shift states; beginShiftDocument
    // checks it before them.
    if (const int32_t result = checkFiscalMode(ctx))
        return result;
    const int openDocument = m.fiscal.openDocument();
    // An opening report begun by beginShiftDocument is the one fiscal document this accepts as
    // already open.
    if (openDocument != FiscalStorage::NoDocument && openDocument != FiscalStorage::OpenShiftReport)
        return ResultCodes::FNWrongState;
    openShift(ctx);
    m.tape.cut(true);
    return ResultCodes::Ok;
}

void printReport(OperationContext &ctx, const QString &title)
{
    const Registers &r = model(ctx).registers;
    print(ctx, title);
    printPair(ctx, Texts::tr("Смена"), QString::number(model(ctx).shift.number()));
    // One line per receipt type 0 to 3, taken from the cash register at 88 + type.
    for (int type = 0; type < 4; ++type)
        printPair(ctx, receiptTypeName(type), money(*r.cash(88 + type)));
    printPair(ctx, Texts::tr("ВНЕСЕНИЯ"), money(*r.cash(96)));
    printPair(ctx, Texts::tr("ВЫПЛАТЫ"), money(*r.cash(97)));
    printPair(ctx, Texts::tr("НАЛИЧНОСТЬ"), money(r.drawer()));
}

int32_t xReport(OperationContext &ctx)
{
    if (const int32_t result = ctx.sendCommand(Command::XReport, {}, PasswordKind::SysAdmin))
        return result;
    if (model(ctx).receipt.document() != ReceiptModel::Document::None)
        return ResultCodes::ReceiptOpen;
    // Prints the totals without changing any register, shift or fiscal state.
    printReport(ctx, Texts::tr("ОТЧЕТ БЕЗ ГАШЕНИЯ"));
    model(ctx).tape.cut(true);
    return ResultCodes::Ok;
}

int32_t zReport(OperationContext &ctx)
{
    if (const int32_t result = ctx.sendCommand(Command::ZReport, {}, PasswordKind::SysAdmin))
        return result;
    DeviceModel &m = model(ctx);
    if (m.receipt.document() != ReceiptModel::Document::None)
        return ResultCodes::ReceiptOpen;
    if (!m.shift.isOpen())
        return ResultCodes::ShiftClosed;
    const int openDocument = m.fiscal.openDocument();
    // An open document must be the closing report begun by beginShiftDocument, or none.
    if (openDocument != FiscalStorage::NoDocument && openDocument != FiscalStorage::CloseShiftReport)
        return ResultCodes::FNWrongState;
    // The report is printed from the registers before closeShift changes them.
    printReport(ctx, Texts::tr("ОТЧЕТ О ЗАКРЫТИИ СМЕНЫ"));
    FiscalDocument document;
    document.type = FiscalDocumentType::CloseShift;
    document.session = m.shift.number();
    document.tlv = Tlv::uint32(Tag::ShiftNumber, static_cast<uint32_t>(m.shift.number()));
    // The fiscal document is stored before the registers, wares and shift are closed.
    storeFiscalDocument(ctx, std::move(document));
    recordLegacyShift(ctx);
    m.registers.closeShift();
    m.wares.closeShift();
    m.shift.close();
    m.tape.cut(false);
    // The property is set from the shift after it has closed.
    ctx.props.set<ZelfaProperty::SessionNumber>(m.shift.number());
    return ResultCodes::Ok;
}

int32_t beginShiftDocument(OperationContext &ctx, bool opening)
{
    // Sends the same command as the full operation, with the system administrator's password, and
    // only begins the fiscal document. openSession or zReport then accept that open document.
    if (const int32_t result = ctx.sendCommand(opening ? Command::OpenSession : Command::ZReport, {}, PasswordKind::SysAdmin))
        return result;
    DeviceModel &m = model(ctx);
    if (const int32_t result = checkFiscalMode(ctx))
        return result;
    if (m.receipt.document() != ReceiptModel::Document::None)
        return ResultCodes::ReceiptOpen;
    if (m.shift.isOpen() == opening)
        return opening ? ResultCodes::ShiftOpen : ResultCodes::ShiftClosed;
    // The closing report has the number kept for it; the opening needs that one besides its own.
    if (opening)
        ensureDocumentNumberLeft(ctx, true);
    m.fiscal.beginDocument(opening ? FiscalStorage::OpenShiftReport : FiscalStorage::CloseShiftReport);
    return ResultCodes::Ok;
}

} // namespace

int32_t Emulator::closeShiftReport(OperationContext &ctx)
{
    // The public name for the closing report, with exactly zReport's checks and effects.
    return zReport(ctx);
}

void registerReceiptOperations(OperationTable &table)
{
    // The four old item commands differ only in receipt type and command code.
    table.add(ZelfaOperation::Sale, legacyItem(ReceiptType::Sale, Command::Sale));
    table.add(ZelfaOperation::Buy, legacyItem(ReceiptType::Buy, Command::Buy));
    table.add(ZelfaOperation::ReturnSale, legacyItem(ReceiptType::ReturnSale, Command::ReturnSale));
    table.add(ZelfaOperation::ReturnBuy, legacyItem(ReceiptType::ReturnBuy, Command::ReturnBuy));
    table.add(ZelfaOperation::FNOperation, fnOperation);
    table.add(ZelfaOperation::OpenCheck, openCheck);
    table.add(ZelfaOperation::Storno, storno);
    table.add(ZelfaOperation::Discount, [](OperationContext &ctx) { return discountOrCharge(ctx, true); });
    table.add(ZelfaOperation::Charge, [](OperationContext &ctx) { return discountOrCharge(ctx, false); });
    table.add(ZelfaOperation::CheckSubTotal, checkSubTotal);
    table.add(ZelfaOperation::CloseCheck, closeCheck);
    table.add(ZelfaOperation::FNCloseCheckEx, fnCloseCheckEx);
    table.add(ZelfaOperation::CancelCheck, [](OperationContext &ctx) { return cancelCheck(ctx, PasswordKind::Operator); });
    table.add(ZelfaOperation::SysAdminCancelCheck, [](OperationContext &ctx) { return cancelCheck(ctx, PasswordKind::SysAdmin); });
    table.add(ZelfaOperation::CashIncome, [](OperationContext &ctx) { return cashInOut(ctx, true); });
    table.add(ZelfaOperation::CashOutcome, [](OperationContext &ctx) { return cashInOut(ctx, false); });
    // The old and FN session openings share one handler, as the cleaning report and the FN close
    // do below.
    table.add(ZelfaOperation::OpenSession, openSession);
    table.add(ZelfaOperation::FNOpenSession, openSession);
    table.add(ZelfaOperation::FNBeginOpenSession, [](OperationContext &ctx) { return beginShiftDocument(ctx, true); });
    table.add(ZelfaOperation::FNBeginCloseSession, [](OperationContext &ctx) { return beginShiftDocument(ctx, false); });
    table.add(ZelfaOperation::PrintReportWithoutCleaning, xReport);
    table.add(ZelfaOperation::PrintReportWithCleaning, zReport);
    table.add(ZelfaOperation::FNCloseSession, zReport);
}
