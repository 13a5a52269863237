/*
 * Handles the correction receipts, the non-clearable totals and the receipt-level tags of the
 * fiscal storage, registered through registerFNReceiptOperations. Every handler first sends its
 * command through ctx.sendCommand and returns that result if it is non-zero; only after that does
 * it check properties and model state, so a device error takes precedence over a parameter error.
 * A correction takes one of three paths: openCheckCorrection opens a ReceiptModel receipt,
 * beginCorrectionReceipt begins a FiscalStorage receipt document to collect tags, and
 * buildCorrection builds the TLV, updates the registers and stores the document in one step. The
 * query handlers copy register totals into the Summ properties.
 */
#include "driver/CommandCodes.h"
#include "driver/emulator/EmulatorOperations.h"
#include "driver/emulator/OperationHelpers.h"
#include "driver/emulator/RegisterLimits.h"
#include "driver/emulator/TagDescriptions.h"
#include "driver/emulator/Tlv.h"
#include "driver/TagNumbers.h"

#include <cmath>

using namespace Emulator;

// FFD 1.05 correction receipts, the non-clearable totals and the receipt-level attributes of the fiscal storage.
namespace {

// Converts an amount to whole kopecks for a TLV. The scaled value is divided by 100 with
// truncation toward zero, and then the sign is dropped, so a scaled -12345 gives 123.
uint64_t absoluteKopecks(Currency amount)
{
    return static_cast<uint64_t>(std::llabs(amount.scaled() / 100));
}

// Maps CheckType 0-3 by a straight cast, so it relies on the first four ReceiptType values being
// in CheckType order. CheckType 4 or -1 gives nullopt.
std::optional<ReceiptType> receiptTypeOfCheckType(int32_t checkType)
{
    if (checkType < 0 || checkType > 3)
        return std::nullopt;
    return static_cast<ReceiptType>(checkType);
}

// The calculation sign of a correction (1 sale, 2 sale return, 3 purchase, 4 purchase return).
bool validCalculationSign(int32_t sign)
{
    return sign >= 1 && sign <= 4;
}

// Validates CheckType first, then refuses while any receipt is open, then runs the shift check.
// The receipt opens and the heading prints only after ensureReceiptCanClose.
int32_t openCheckCorrection(OperationContext &ctx)
{
    if (const int32_t result = ctx.sendCommand(Command::OpenCorrection))
        return result;
    const std::optional<ReceiptType> type = receiptTypeOfCheckType(ctx.props.get<ZelfaProperty::CheckType>());
    if (!type)
        return ResultCodes::InvalidParameters;
    DeviceModel &m = model(ctx);
    if (m.receipt.document() != ReceiptModel::Document::None)
        return ResultCodes::ReceiptOpen;
    if (const int32_t result = ensureShiftForReceipt(ctx))
        return result;
    // Here the type is already known, whereas beginCorrectionReceipt passes nullopt.
    ensureReceiptCanClose(ctx, *type);
    m.receipt.open(*type, true);
    print(ctx, Texts::tr("КАССОВЫЙ ЧЕК КОРРЕКЦИИ"));
    return ResultCodes::Ok;
}

// Begins a receipt document in the fiscal storage for the two-step correction. It refuses while
// either a ReceiptModel receipt or any fiscal document is open, and it opens no ReceiptModel
// receipt and prints nothing.
int32_t beginCorrectionReceipt(OperationContext &ctx)
{
    if (const int32_t result = ctx.sendCommand(Command::OpenCorrection))
        return result;
    DeviceModel &m = model(ctx);
    if (m.receipt.document() != ReceiptModel::Document::None || m.fiscal.openDocument() != FiscalStorage::NoDocument)
        return ResultCodes::ReceiptOpen;
    if (const int32_t result = ensureShiftForReceipt(ctx))
        return result;
    // Its type, and so the counts of that type, come with its build.
    ensureReceiptCanClose(ctx, std::nullopt);
    // buildCorrection accepts this begun document as well as no document at all.
    m.fiscal.beginDocument(FiscalStorage::ReceiptDocument);
    return ResultCodes::Ok;
}

// A correction receipt made in one command: Summ1 the total, then the amounts that the variant carries.
int32_t buildCorrection(OperationContext &ctx, bool secondVersion)
{
    const PropertyStore &p = ctx.props;
    if (const int32_t result = ctx.sendCommand(secondVersion ? Command::BuildCorrection2 : Command::BuildCorrection))
        return result;
    DeviceModel &m = model(ctx);
    if (m.receipt.document() != ReceiptModel::Document::None)
        return ResultCodes::ReceiptOpen;
    // The first variant takes its calculation sign from CheckType and always uses correction type
    // 0. The second reads CalculationSign and CorrectionType, and CorrectionType must be 0 or 1.
    // Both variants refuse a negative Summ1.
    const int32_t sign = secondVersion ? p.get<ZelfaProperty::CalculationSign>() : p.get<ZelfaProperty::CheckType>();
    const int32_t correctionType = secondVersion ? p.get<ZelfaProperty::CorrectionType>() : 0;
    const Currency total = p.get<ZelfaProperty::Summ1>();
    if (!validCalculationSign(sign) || correctionType < 0 || correctionType > 1 || total < Currency())
        return ResultCodes::InvalidParameters;
    // The one-command form needs no begun document (the register begins it itself), but a shift.
    if (m.fiscal.openDocument() != FiscalStorage::NoDocument && m.fiscal.openDocument() != FiscalStorage::ReceiptDocument)
        return ResultCodes::FNWrongState;
    if (const int32_t result = ensureShiftForReceipt(ctx))
        return result;

    // These tags are common to both variants: the sign as one byte, the current shift number, the
    // correction type and the total in kopecks.
    QByteArray tlv = Tlv::byte(Tag::OperationType, static_cast<uint8_t>(sign))
                     + Tlv::uint32(Tag::ShiftNumber, static_cast<uint32_t>(m.shift.number()))
                     + Tlv::byte(Tag::CorrectionType, static_cast<uint8_t>(correctionType))
                     + Tlv::vln(Tag::Total, absoluteKopecks(total));
    // Version 2 writes Summ2-Summ12 to CorrectionAmounts in order, with Summ2 at index 0 and zeros
    // included. It writes Summ17-Summ20 only when AddTaxesEnabled is set, and puts the tax system
    // last. Version 1 repeats the total as the first correction amount.
    if (secondVersion) {
        const Currency amounts[] = {p.get<ZelfaProperty::Summ2>(),  p.get<ZelfaProperty::Summ3>(),
                                    p.get<ZelfaProperty::Summ4>(),  p.get<ZelfaProperty::Summ5>(),
                                    p.get<ZelfaProperty::Summ6>(),  p.get<ZelfaProperty::Summ7>(),
                                    p.get<ZelfaProperty::Summ8>(),  p.get<ZelfaProperty::Summ9>(),
                                    p.get<ZelfaProperty::Summ10>(), p.get<ZelfaProperty::Summ11>(),
                                    p.get<ZelfaProperty::Summ12>()};
        for (std::size_t i = 0; i < std::size(amounts); ++i)
            tlv += Tlv::vln(Tag::CorrectionAmounts[i], absoluteKopecks(amounts[i]));
        if (p.get<ZelfaProperty::AddTaxesEnabled>()) {
            const Currency added[] = {p.get<ZelfaProperty::Summ17>(), p.get<ZelfaProperty::Summ18>(),
                                      p.get<ZelfaProperty::Summ19>(), p.get<ZelfaProperty::Summ20>()};
            for (std::size_t i = 0; i < std::size(added); ++i)
                tlv += Tlv::vln(Tag::AddedTaxAmounts[i], absoluteKopecks(added[i]));
        }
        tlv += Tlv::byte(Tag::TaxSystem, static_cast<uint8_t>(p.get<ZelfaProperty::TaxType>()));
    } else {
        tlv += Tlv::vln(Tag::CorrectionAmounts[0], absoluteKopecks(total));
    }

    print(ctx, Texts::tr("КАССОВЫЙ ЧЕК КОРРЕКЦИИ"));
    printPair(ctx, Texts::tr("ИТОГ"), QStringLiteral("=") + money(total));
    FiscalDocument document;
    document.type = FiscalDocumentType::CorrectionReceipt;
    document.session = m.shift.number();
    document.operationType = sign;
    document.amount = total;
    document.tlv = tlv;
    try {
        // addCorrection runs before the document is stored, so an overflow leaves the archive
        // without this correction. By that point the heading and the total have already been
        // printed.
        m.registers.addCorrection(sign, total);
        storeFiscalDocument(ctx, std::move(document));
    } catch (const EAccumulationOverflow &e) {
        // The counts of the correction's type are known only here: a document begun for it stays begun, and the
        // shift closing waits until it is cancelled.
        if (m.fiscal.openDocument() != FiscalStorage::ReceiptDocument)
            throw;
        throw EAccumulationOverflow(e.message() + QLatin1Char(' ')
                                    + Texts::tr("Начат документ ФН: чтобы закрыть смену, сначала отмените его "
                                                "(FNCancelDocument)."));
    }
    m.tape.cut(true);
    // Numbered among the shift's receipts, itself counted.
    ctx.props.set<ZelfaProperty::ReceiptNumber>(m.registers.receiptsInShift());
    return ResultCodes::Ok;
}

// Copies four grand-total registers into Summ1-Summ4. A register that cash() does not return reads
// as zero.
int32_t nonClearableSumm(OperationContext &ctx)
{
    if (const int32_t result = ctx.sendCommand(Command::NonClearable))
        return result;
    const Registers &r = model(ctx).registers;
    // Sale, sale return, purchase, purchase return: grand-total registers 92, 94, 93, 95.
    ctx.props.set<ZelfaProperty::Summ1>(r.cash(92).value_or(Currency()));
    ctx.props.set<ZelfaProperty::Summ2>(r.cash(94).value_or(Currency()));
    ctx.props.set<ZelfaProperty::Summ3>(r.cash(93).value_or(Currency()));
    ctx.props.set<ZelfaProperty::Summ4>(r.cash(95).value_or(Currency()));
    return ResultCodes::Ok;
}

// Writes values to Summ1-Summ16 and zeroes the rest. With N = 4, Summ5-Summ16 are reset to 0
// rather than keeping an earlier call's results. Values past the sixteenth would not be written.
template <std::size_t N>
void setSumms(OperationContext &ctx, const std::array<Currency, N> &values)
{
    static constexpr ZelfaProperty summs[] = {
        ZelfaProperty::Summ1,  ZelfaProperty::Summ2,  ZelfaProperty::Summ3,  ZelfaProperty::Summ4,
        ZelfaProperty::Summ5,  ZelfaProperty::Summ6,  ZelfaProperty::Summ7,  ZelfaProperty::Summ8,
        ZelfaProperty::Summ9,  ZelfaProperty::Summ10, ZelfaProperty::Summ11, ZelfaProperty::Summ12,
        ZelfaProperty::Summ13, ZelfaProperty::Summ14, ZelfaProperty::Summ15, ZelfaProperty::Summ16};
    for (std::size_t i = 0; i < std::size(summs); ++i)
        ctx.props.setValue(summs[i], ZelfaValue::toVariant(i < N ? values[i] : Currency()));
}

// CheckType 1-4 (FFD numbering): the payments of that receipt type; 5: the corrections by sign.
int32_t nonClearableSummEx(OperationContext &ctx)
{
    // CheckType is read before the command is sent, but its range is checked only after the
    // command succeeds.
    const int32_t checkType = ctx.props.get<ZelfaProperty::CheckType>();
    if (const int32_t result = ctx.sendCommand(Command::NonClearableEx))
        return result;
    const Registers &r = model(ctx).registers;
    static constexpr ReceiptType byFfdType[] = {ReceiptType::Sale, ReceiptType::ReturnSale, ReceiptType::Buy,
                                                ReceiptType::ReturnBuy};
    // The FFD number indexes byFfdType from zero, so CheckType 3 selects Buy.
    if (checkType >= 1 && checkType <= 4)
        setSumms(ctx, r.nonClearablePayments(byFfdType[checkType - 1]));
    else if (checkType == 5)
        setSumms(ctx, r.corrections());
    else
        return ResultCodes::InvalidParameters;
    return ResultCodes::Ok;
}

// A document tag made by the register from a property of its own.
int32_t sendDocumentTag(OperationContext &ctx, const QByteArray &tlv, bool valid)
{
    if (const int32_t result = ctx.sendCommand(Command::SendTlv, tlv))
        return result;
    // The tag is sent even when it is invalid. The device's answer comes first, then validity,
    // then the storage must be in fiscal mode, and then a document must be open.
    if (!valid)
        return ResultCodes::InvalidParameters;
    if (!hasFiscalStorage(ctx) || model(ctx).fiscal.lifeState() != FiscalStorage::FiscalMode)
        return ResultCodes::FNWrongState;
    if (!documentOpen(ctx))
        return ResultCodes::NotInMode;
    // The tags are appended to the open document's tags, and FiscalStorage::addDocumentTags runs
    // checkPrintableTags on them first.
    model(ctx).fiscal.addDocumentTags(tlv);
    return ResultCodes::Ok;
}

int32_t sendCustomerEmail(OperationContext &ctx)
{
    const QString email = ctx.props.get<ZelfaProperty::CustomerEmail>();
    // An empty address, or one longer than 64 UTF-16 code units, is refused only after the send.
    return sendDocumentTag(ctx, Tlv::text(Tag::CustomerEmail, email), !email.isEmpty() && email.size() <= 64);
}

int32_t sendSenderEmail(OperationContext &ctx)
{
    const QString email = ctx.props.get<ZelfaProperty::EmailAddress>();
    return sendDocumentTag(ctx, Tlv::text(Tag::SenderEmail, email), !email.isEmpty() && email.size() <= 64);
}

int32_t sendUserAttribute(OperationContext &ctx)
{
    const QString name = ctx.props.get<ZelfaProperty::UserAttributeName>();
    const QString value = ctx.props.get<ZelfaProperty::UserAttributeValue>();
    const QByteArray tlv = Tlv::encode(Tag::UserAttribute, Tlv::text(Tag::UserAttributeName, name)
                                                                + Tlv::text(Tag::UserAttributeValue, value));
    // The name and the value are nested inside one UserAttribute TLV. Unlike the email addresses,
    // empty strings pass here; the limits are 64 and 256 code units.
    return sendDocumentTag(ctx, tlv, name.size() <= 64 && value.size() <= 256);
}

int32_t tagDescription(OperationContext &ctx)
{
    const int32_t number = ctx.props.get<ZelfaProperty::TagNumber>();
    // The tag number travels as two little-endian bytes, so 1054 (0x041E) is sent as 1E 04.
    if (const int32_t result = ctx.sendCommand(Command::SendTlv, Tlv::littleEndian(static_cast<uint32_t>(number), 2)))
        return result;
    const std::optional<TagDescription> known = describeTag(number);
    // A number that describeTag does not know gives InvalidParameters and leaves the three Tag
    // properties unchanged.
    if (!known)
        return ResultCodes::InvalidParameters;
    ctx.props.set<ZelfaProperty::TagType>(known->type);
    ctx.props.set<ZelfaProperty::TagValueLength>(known->length);
    ctx.props.set<ZelfaProperty::TagDescription>(known->description);
    return ResultCodes::Ok;
}

} // namespace

void registerFNReceiptOperations(OperationTable &table)
{
    table.add(ZelfaOperation::FNOpenCheckCorrection, openCheckCorrection);
    table.add(ZelfaOperation::FNBeginCorrectionReceipt, beginCorrectionReceipt);
    // Both build operations share buildCorrection. The flag picks the command, the set of
    // properties read and the extra tags.
    table.add(ZelfaOperation::FNBuildCorrectionReceipt, [](OperationContext &ctx) { return buildCorrection(ctx, false); });
    table.add(ZelfaOperation::FNBuildCorrectionReceipt2, [](OperationContext &ctx) { return buildCorrection(ctx, true); });
    table.add(ZelfaOperation::FNGetNonClearableSumm, nonClearableSumm);
    table.add(ZelfaOperation::FNGetNonClearableSummEx, nonClearableSummEx);
    table.add(ZelfaOperation::FNSendCustomerEmail, sendCustomerEmail);
    table.add(ZelfaOperation::FNSendSenderEmail, sendSenderEmail);
    table.add(ZelfaOperation::FNSendUserAttribute, sendUserAttribute);
    table.add(ZelfaOperation::FNGetTagDescription, tagDescription);
}
