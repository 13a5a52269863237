/*
 * Builds fiscal tags from the tag properties, or takes a raw TLV property, and adds them to the
 * open fiscal document or to the current receipt item. Composite (STLV) tags take three
 * operations: one begins the composite, one adds tags to it, and one sends it. Between these calls
 * the composite is held in the fiscal model. Each operation sends its command first and returns a
 * nonzero result as it is. Only after that does it check the value and then the model's state, so
 * a failed send takes priority over a bad value or a wrong mode.
 */
#include "driver/CommandCodes.h"
#include "driver/InputText.h"
#include "driver/emulator/EmulatorOperations.h"
#include "driver/emulator/OperationHelpers.h"
#include "driver/emulator/TagEncoding.h"
#include "driver/emulator/Tlv.h"

#include <cmath>
#include <limits>

using namespace Emulator;

namespace {

// The checks run in a fixed order: the command result, then a missing value (InvalidParameters),
// then a fiscal storage in post-fiscal mode (FNWrongState), then no open document (NotInMode).
int32_t sendToDocument(OperationContext &ctx, const std::optional<QByteArray> &tlv)
{
    // When no value could be built, the command still goes out with an empty payload, so its own
    // failure is reported ahead of InvalidParameters.
    if (const int32_t result = ctx.sendCommand(Command::SendTlv, tlv.value_or(QByteArray())))
        return result;
    if (!tlv)
        return ResultCodes::InvalidParameters;
    // The life state is only looked at when the register has a fiscal storage; a register without
    // one goes straight to the open-document check.
    if (hasFiscalStorage(ctx) && model(ctx).fiscal.lifeState() == FiscalStorage::PostFiscalMode)
        return ResultCodes::FNWrongState;
    if (!documentOpen(ctx))
        return ResultCodes::NotInMode;
    model(ctx).fiscal.addDocumentTags(*tlv);
    return ResultCodes::Ok;
}

// Item tags need an open receipt. When the receipt refuses the tags, the result is WrongOperation
// rather than NotInMode.
int32_t sendToItem(OperationContext &ctx, const std::optional<QByteArray> &tlv)
{
    if (const int32_t result = ctx.sendCommand(Command::SendTlvOperation, tlv.value_or(QByteArray())))
        return result;
    if (!tlv)
        return ResultCodes::InvalidParameters;
    if (!model(ctx).receipt.isReceiptOpen())
        return ResultCodes::NotInMode;
    return model(ctx).receipt.addItemTags(*tlv) ? ResultCodes::Ok : ResultCodes::WrongOperation;
}

// A stream with an entry cut short is refused whole: stored, it would swallow the tags written after it.
std::optional<QByteArray> rawTlv(OperationContext &ctx)
{
    // The property text is taken one byte per character through Latin-1.
    const QByteArray bytes = ctx.props.get<ZelfaProperty::TLVData>().toLatin1();
    const std::optional<std::vector<Tlv::Entry>> entries = Tlv::parseWhole(bytes);
    // An empty property parses to no entries and is refused in the same way as a cut entry, which
    // gives InvalidParameters after the send.
    if (!entries || entries->empty())
        return std::nullopt;
    return bytes;
}

// Only tag numbers 1 to 0xFFFF are accepted; 0 and 65536 both give InvalidParameters.
int32_t beginComposite(OperationContext &ctx)
{
    if (const int32_t result = ctx.sendCommand(Command::SendTlv))
        return result;
    const int32_t tag = ctx.props.get<ZelfaProperty::TagNumber>();
    if (tag < 1 || tag > 0xFFFF)
        return ResultCodes::InvalidParameters;
    model(ctx).fiscal.beginComposite(tag);
    return ResultCodes::Ok;
}

// The added tag is built from the same properties as a single sent tag. The model's refusal gives
// WrongOperation.
int32_t addToComposite(OperationContext &ctx)
{
    if (const int32_t result = ctx.sendCommand(Command::SendTlv))
        return result;
    const std::optional<QByteArray> tlv = tagFromProperties(ctx);
    if (!tlv)
        return ResultCodes::InvalidParameters;
    return model(ctx).fiscal.addToComposite(*tlv) ? ResultCodes::Ok : ResultCodes::WrongOperation;
}

// The composite to send is chosen by TagNumber. When there is none, SendTlv still goes out, so a
// failed send wins over WrongOperation.
int32_t sendComposite(OperationContext &ctx, bool toItem)
{
    // The composite is taken only when it can be sent, so a refused send can be repeated.
    if (toItem && !model(ctx).receipt.isReceiptOpen()) {
        // With no receipt open for an item send, the composite is left in place and the item
        // command's result, or NotInMode, is returned.
        if (const int32_t result = ctx.sendCommand(Command::SendTlvOperation))
            return result;
        return ResultCodes::NotInMode;
    }
    const std::optional<QByteArray> tlv = model(ctx).fiscal.takeComposite(ctx.props.get<ZelfaProperty::TagNumber>());
    if (!tlv) {
        if (const int32_t result = ctx.sendCommand(Command::SendTlv))
            return result;
        return ResultCodes::WrongOperation;
    }
    return toItem ? sendToItem(ctx, tlv) : sendToDocument(ctx, tlv);
}

// A VLN or bit field given as raw bytes (TagValueBin, least significant first) after its own property.
std::optional<QByteArray> rawValue(const PropertyStore &p, int32_t type)
{
    // Type 3 (VLN) and type 5 switch to raw bytes only when TagValueBin was written after their
    // own value property. For example, TagValueVLN set first and TagValueBin set second means the
    // bytes are used. An empty byte string then gives nullopt.
    const bool raw = (type == 3 && p.writtenAfter(ZelfaProperty::TagValueBin, ZelfaProperty::TagValueVLN))
                     || (type == 5 && p.writtenAfter(ZelfaProperty::TagValueBin, ZelfaProperty::TagValueInt));
    if (!raw)
        return std::nullopt;
    return p.get<ZelfaProperty::TagValueBin>().toLatin1();
}

} // namespace

// TagType picks the encoding: 0 is one byte, 1 is two bytes, 2 and 5 are four bytes, 3 is VLN, 4
// and 11 are FVLN with three decimals, 6 is Unix time, 7 is text and 9 is hex bytes. Any other
// type, or a tag outside 1 to 0xFFFF, gives nullopt.
std::optional<QByteArray> tagFromProperties(OperationContext &ctx)
{
    const PropertyStore &p = ctx.props;
    const int32_t number = p.get<ZelfaProperty::TagNumber>();
    if (number < 1 || number > 0xFFFF)
        return std::nullopt;
    const auto tag = static_cast<uint16_t>(number);
    const int32_t integer = p.get<ZelfaProperty::TagValueInt>();
    const int32_t type = p.get<ZelfaProperty::TagType>();
    if (const std::optional<QByteArray> raw = rawValue(p, type))
        return raw->isEmpty() ? std::nullopt : std::optional(Tlv::encode(tag, *raw));
    switch (type) {
    case 0:
        if (integer < 0 || integer > 0xFF)
            return std::nullopt;
        return Tlv::byte(tag, static_cast<uint8_t>(integer));
    case 1:
        if (integer < 0 || integer > 0xFFFF)
            return std::nullopt;
        // For example, 0x1234 is stored as the bytes 34 12.
        return Tlv::encode(tag, Tlv::littleEndian(static_cast<uint32_t>(integer), 2));
    case 2:
    case 5:
        // A negative integer is converted to its unsigned 32-bit form here, so -1 is stored as FF
        // FF FF FF.
        return Tlv::uint32(tag, static_cast<uint32_t>(integer));
    case 3: {
        const std::optional<qint64> value =
            ReadInteger(p.get<ZelfaProperty::TagValueVLN>(), 0, std::numeric_limits<qint64>::max());
        if (!value)
            return std::nullopt;
        return Tlv::vln(tag, static_cast<uint64_t>(*value));
    }
    case 4:
    case 11: {
        const double value = p.get<ZelfaProperty::TagValueFVLND>();
        if (!std::isfinite(value) || value < 0)
            return std::nullopt;
        // The value is scaled to thousandths and rounded. For example, 12.3456 becomes
        // llround(12345.6) = 12346, and the entry's value is the byte 3 followed by 3A 30.
        return Tlv::fvln(tag, static_cast<uint64_t>(std::llround(value * 1000.0)), 3);
    }
    case 6: return Tlv::unixTime(tag, p.get<ZelfaProperty::TagValueDateTime>().toDateTime());
    case 7: return Tlv::text(tag, p.get<ZelfaProperty::TagValueStr>());
    // Unlike the raw-bytes path, an empty hex string is accepted here and yields a tag with a
    // zero-length value.
    case 9: return Tlv::encode(tag, QByteArray::fromHex(p.get<ZelfaProperty::TagValueBinHex>().toLatin1()));
    default: return std::nullopt;
    }
}

void registerTagOperations(OperationTable &table)
{
    // Each plain operation targets the open document, and each "Operation" variant targets the
    // current receipt item.
    table.add(ZelfaOperation::FNSendTag, [](OperationContext &ctx) { return sendToDocument(ctx, tagFromProperties(ctx)); });
    table.add(ZelfaOperation::FNSendTagOperation, [](OperationContext &ctx) { return sendToItem(ctx, tagFromProperties(ctx)); });
    table.add(ZelfaOperation::FNSendTLV, [](OperationContext &ctx) { return sendToDocument(ctx, rawTlv(ctx)); });
    table.add(ZelfaOperation::FNSendTLVOperation, [](OperationContext &ctx) { return sendToItem(ctx, rawTlv(ctx)); });
    table.add(ZelfaOperation::FNBeginSTLVTag, beginComposite);
    table.add(ZelfaOperation::FNAddTag, addToComposite);
    table.add(ZelfaOperation::FNSendSTLVTag, [](OperationContext &ctx) { return sendComposite(ctx, false); });
    table.add(ZelfaOperation::FNSendSTLVTagOperation, [](OperationContext &ctx) { return sendComposite(ctx, true); });
}
