/*
 * Emulates the fiscal storage's marking-code commands for the driver's operation table. Each
 * handler first passes its command through ctx.sendCommand or sendSubCommand, then requires a
 * fiscal storage in fiscal mode, then reads its inputs from ctx.props and writes its answers back
 * there. A GS1 DataMatrix code goes through checkItemBarcode and then acceptOrDecline. Only an
 * accepted code may then become the product code of the last item of an open receipt through
 * sendItemBarcode. sendItemCodeData builds the product code from the type, GTIN and serial
 * properties instead, and the status handlers report the check state, the codes in the open
 * receipt and the unconfirmed notifications.
 */
#include "driver/CommandCodes.h"
#include "driver/emulator/EmulatorOperations.h"
#include "driver/emulator/OperationHelpers.h"
#include "driver/emulator/Tlv.h"
#include "driver/gs1_parser.h"
#include "driver/HexConversion.h"
#include "driver/TagNumbers.h"

#include <algorithm>

using namespace Emulator;

namespace {

constexpr int NotificationCapacity = 1000; // notifications the emulated FN can keep unconfirmed
// Longest code, in bytes, that productCodeData takes for type 0.
constexpr int MaxFreeFormCode = 30;

// The code as the page hands it over: BarCode (one character per byte), else BarcodeHex.
QByteArray codeFromProperties(OperationContext &ctx)
{
    // BarCode wins whenever it is non-empty. An empty BarcodeHex then gives an empty code, which
    // every caller here refuses.
    const QString text = ctx.props.get<ZelfaProperty::BarCode>();
    if (!text.isEmpty())
        return text.toLatin1();
    return HexToBytes(ctx.props.get<ZelfaProperty::BarcodeHex>());
}

void setRecognition(OperationContext &ctx, const MarkingRecognition &r)
{
    ctx.props.set<ZelfaProperty::MarkingType>(r.markingType);
    ctx.props.set<ZelfaProperty::MarkingTypeEx>(r.markingTypeEx);
    ctx.props.set<ZelfaProperty::MarkingType2>(r.markingType2);
}

void setCheckResults(OperationContext &ctx, const MarkingCheck &check)
{
    setRecognition(ctx, check.recognition);
    ctx.props.set<ZelfaProperty::CheckItemLocalResult>(check.recognition.localResult);
    ctx.props.set<ZelfaProperty::CheckItemLocalError>(check.recognition.localError);
    ctx.props.set<ZelfaProperty::KMServerErrorCode>(check.answer.errorCode);
    ctx.props.set<ZelfaProperty::KMServerCheckingStatus>(check.answer.checkingStatus);
    // Only a server answer without error carries the check result, as a one-byte CheckResult tag;
    // on an error TLVDataHex is set to an empty string.
    const QByteArray answerTags = check.answer.errorCode == 0
                                      ? Tlv::byte(Tag::CheckResult, static_cast<uint8_t>(check.answer.checkingStatus))
                                      : QByteArray();
    ctx.props.set<ZelfaProperty::TLVDataHex>(QString::fromLatin1(answerTags.toHex().toUpper()));
}

// Counts the ProductCode entries that Tlv::parse returns for each item's tags, so an item with two
// such entries counts twice.
int markingCodesInReceipt(const ReceiptModel &receipt)
{
    int count = 0;
    for (const ReceiptItem &item : receipt.items())
        for (const Tlv::Entry &entry : Tlv::parse(item.tags))
            count += entry.tag == Tag::ProductCode ? 1 : 0;
    return count;
}

// NotSupported without a fiscal storage, FNWrongState when the storage is not in fiscal mode,
// otherwise Ok.
int32_t fiscalModeRequired(OperationContext &ctx)
{
    if (!hasFiscalStorage(ctx))
        return ResultCodes::NotSupported;
    if (model(ctx).fiscal.lifeState() != FiscalStorage::FiscalMode)
        return ResultCodes::FNWrongState;
    return ResultCodes::Ok;
}

// The command goes out before the state check, so a failure from sendCommand is reported first,
// and the command is sent even when the parameters are refused afterwards.
int32_t requireFiscalMode(OperationContext &ctx, uint16_t command, const QByteArray &parameters = {})
{
    if (const int32_t result = ctx.sendCommand(command, parameters))
        return result;
    return fiscalModeRequired(ctx);
}

// Recognises the code; inside a receipt it also becomes the product code of the last item, and a marking
// code (GS1 DataMatrix) must have been checked and accepted for that.
int32_t sendItemBarcode(OperationContext &ctx)
{
    const QByteArray code = codeFromProperties(ctx);
    if (const int32_t result = requireFiscalMode(ctx, Command::SendItemCode, code))
        return result;
    if (code.isEmpty())
        return ResultCodes::InvalidParameters;
    DeviceModel &m = model(ctx);
    const MarkingRecognition recognition = MarkingChecks::recognise(code);
    // Outside a receipt the code is only recognised and nothing is stored.
    if (m.receipt.isReceiptOpen()) {
        if (m.receipt.items().empty())
            return ResultCodes::WrongOperation;
        // A GS1 DataMatrix code is refused unless m.marking.takeAccepted finds it among the
        // accepted codes; codes of other types are added without that test.
        if (recognition.markingType == MARKING_TYPE_GS1_DATAMATRIX && !m.marking.takeAccepted(code))
            return ResultCodes::WrongOperation;
        m.receipt.addItemTags(Tlv::encode(Tag::ProductCode, code));
    }
    setRecognition(ctx, recognition);
    // No check was made by this call, so -1 replaces whatever an earlier checkItemBarcode left in
    // these properties.
    ctx.props.set<ZelfaProperty::CheckItemLocalResult>(-1);
    ctx.props.set<ZelfaProperty::KMServerErrorCode>(-1);
    return ResultCodes::Ok;
}

bool allDigits(const QByteArray &text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The FFD 1.05 product code (tag 1162): the type, then the code's data as the type prescribes.
std::optional<QByteArray> productCodeData(OperationContext &ctx)
{
    const int type = ctx.props.get<ZelfaProperty::MarkingType>();
    // Two bytes, high byte first: a type of 0x1234 gives the bytes 0x12 0x34.
    const QByteArray typeBytes = QByteArray(1, static_cast<char>(type >> 8)) + static_cast<char>(type & 0xFF);
    if (type == MARKING_TYPE_GS1_DATAMATRIX) {
        const QByteArray gtin = ctx.props.get<ZelfaProperty::GTIN>().toLatin1();
        const QByteArray serial = ctx.props.get<ZelfaProperty::SerialNumber>().toLatin1();
        // The GTIN must be exactly 14 digits. The largest, 99999999999999, is below 2^48, so it
        // fits the six little-endian bytes below.
        if (gtin.size() != 14 || !allDigits(gtin) || serial.isEmpty())
            return std::nullopt;
        return typeBytes + Tlv::littleEndian(gtin.toULongLong(), 6) + serial;
    }
    // Every other type takes its data from the BarCode or BarcodeHex code as it stands.
    const QByteArray code = codeFromProperties(ctx);
    const auto digits = [&](int length) { return code.size() == length && allDigits(code); };
    bool valid = false;
    switch (type) {
    case 0: valid = !code.isEmpty() && code.size() <= MaxFreeFormCode; break;
    case MARKING_TYPE_EAN8: valid = digits(8); break;
    case MARKING_TYPE_EAN13: valid = digits(13); break;
    case MARKING_TYPE_ITF14: valid = digits(14); break;
    // Twenty characters with dashes at positions 2 and 9, counted from zero, as in
    // "AB-CDEFGH-IJKLMNOPQR".
    case MARKING_TYPE_FUR: valid = code.size() == 20 && code.at(2) == '-' && code.at(9) == '-'; break;
    case 50452: valid = code.size() == 23; break;
    case 50462: valid = code.size() == 14; break;
    // Any other type is refused.
    default: break;
    }
    return valid ? std::optional<QByteArray>(typeBytes + code) : std::nullopt;
}

int32_t sendItemCodeData(OperationContext &ctx)
{
    if (const int32_t result = requireFiscalMode(ctx, Command::SendItemCode))
        return result;
    const std::optional<QByteArray> data = productCodeData(ctx);
    if (!data)
        return ResultCodes::InvalidParameters;
    DeviceModel &m = model(ctx);
    // The data is validated before the receipt state is checked, so bad data gives
    // InvalidParameters even outside a receipt. Unlike sendItemBarcode, this handler needs an open
    // receipt.
    if (!m.receipt.isReceiptOpen())
        return ResultCodes::NotInMode;
    return m.receipt.addItemTags(Tlv::encode(Tag::ProductCode, *data)) ? ResultCodes::Ok : ResultCodes::WrongOperation;
}

int32_t checkItemBarcode(OperationContext &ctx)
{
    const QByteArray code = codeFromProperties(ctx);
    if (const int32_t result = requireFiscalMode(ctx, Command::CheckMarkingCode, code))
        return result;
    const int itemStatus = ctx.props.get<ZelfaProperty::ItemStatus>();
    // ItemStatus must lie in 1..6, and only GS1 DataMatrix codes can be checked.
    if (code.isEmpty() || itemStatus < 1 || itemStatus > 6)
        return ResultCodes::InvalidParameters;
    if (MarkingChecks::recognise(code).markingType != MARKING_TYPE_GS1_DATAMATRIX)
        return ResultCodes::InvalidParameters;
    // The measured-goods statuses carry their measure and quantity as tags.
    const QByteArray tags = HexToBytes(ctx.props.get<ZelfaProperty::TLVDataHex>());
    if ((itemStatus == 2 || itemStatus == 4) && Tlv::parse(tags).empty())
        return ResultCodes::InvalidParameters;
    // The parsed tags are only tested for presence; MarkingChecks::check receives just the code
    // and the status.
    setCheckResults(ctx, model(ctx).marking.check(code, itemStatus));
    return ResultCodes::Ok;
}

int32_t acceptOrDecline(OperationContext &ctx, bool accept)
{
    const uint8_t action = accept ? Command::SubCommand::AcceptMarkingCode : Command::SubCommand::DeclineMarkingCode;
    if (const int32_t result = ctx.sendSubCommand(Command::AcceptMarkingCode, action))
        return result;
    // The subcommand is sent before the state check, in the same order requireFiscalMode uses for
    // whole commands.
    if (const int32_t result = fiscalModeRequired(ctx))
        return result;
    MarkingChecks &marking = model(ctx).marking;
    // Accepting or declining needs a code left on check by checkItemBarcode; without one the
    // answer is FNWrongState.
    if (!marking.hasCodeOnCheck())
        return ResultCodes::FNWrongState;
    const std::optional<MarkingCheck> check = accept ? marking.accept() : marking.decline();
    ctx.props.set<ZelfaProperty::KMServerCheckingStatus>(check->answer.checkingStatus);
    return ResultCodes::Ok;
}

int32_t clearMarkingResults(OperationContext &ctx)
{
    if (const int32_t result = requireFiscalMode(ctx, Command::ClearMarkingResults))
        return result;
    // Accepted codes that a receipt may still take are kept while it is open.
    if (model(ctx).receipt.isReceiptOpen())
        return ResultCodes::ReceiptOpen;
    // Saved results are cleared first, and then decline() is called for a code that may still be
    // on check. Its returned value is not used.
    model(ctx).marking.clearSaved();
    model(ctx).marking.decline();
    return ResultCodes::Ok;
}

int storageFillLevel(int unconfirmed)
{
    // Whole percent of NotificationCapacity, mapped to level 0 below 50%, 1 below 80%, 2 below 90%
    // and 3 above. For example, 850 unconfirmed give 85% and level 2.
    const int percent = unconfirmed * 100 / NotificationCapacity;
    return percent < 50 ? 0 : percent < 80 ? 1 : percent < 90 ? 2 : 3;
}

int32_t markingWorkStatus(OperationContext &ctx)
{
    if (const int32_t result = requireFiscalMode(ctx, Command::MarkingWorkStatus))
        return result;
    const DeviceModel &m = model(ctx);
    // Codes are counted only while a receipt is open; with none open, MCNotificationStatus and
    // MCRealizationCount are both 0.
    const int inReceipt = m.receipt.isReceiptOpen() ? markingCodesInReceipt(m.receipt) : 0;
    const int unconfirmed = static_cast<int>(m.notifications.unconfirmed().size());
    ctx.props.set<ZelfaProperty::MCCheckStatus>(m.marking.checkStatus());
    ctx.props.set<ZelfaProperty::MCNotificationStatus>(inReceipt > 0 ? 1 : 0);
    // Bit 0 a code may be checked, bit 1 accepted or declined, bit 2 results may be cleared.
    ctx.props.set<ZelfaProperty::MCCommandFlags>(1 | (m.marking.hasCodeOnCheck() ? 2 : 0)
                                                 | (m.receipt.isReceiptOpen() ? 0 : 4));
    ctx.props.set<ZelfaProperty::MCCheckResultSavedCount>(static_cast<int32_t>(m.marking.saved().size()));
    ctx.props.set<ZelfaProperty::MCRealizationCount>(inReceipt);
    ctx.props.set<ZelfaProperty::MCStorageSize>(storageFillLevel(unconfirmed));
    ctx.props.set<ZelfaProperty::MessageCount>(unconfirmed);
    return ResultCodes::Ok;
}

int32_t serverExchangeStatus(OperationContext &ctx)
{
    if (const int32_t result = requireFiscalMode(ctx, Command::ServerExchangeStatus))
        return result;
    DeviceModel &m = model(ctx);
    const auto &unconfirmed = m.notifications.unconfirmed();
    ctx.props.set<ZelfaProperty::MessageState>(unconfirmed.empty() ? 0 : 2);
    ctx.props.set<ZelfaProperty::MessageCount>(static_cast<int32_t>(unconfirmed.size()));
    ctx.props.set<ZelfaProperty::MessageNumber>(m.notifications.firstNumber());
    // The share of NotificationCapacity in use, in whole percent: 250 unconfirmed give 25.
    ctx.props.set<ZelfaProperty::FreeMemorySize>(static_cast<int32_t>(unconfirmed.size()) * 100 / NotificationCapacity);
    // Left at their defaults when nothing is unconfirmed or the receipt is not found.
    TDateTime date;
    TDateTime time;
    if (!unconfirmed.empty()) {
        // The notification's time is that of the receipt it was made from (its first tag, after the header).
        const std::vector<Tlv::Entry> body = Tlv::parse(unconfirmed.front().data.mid(4));
        // Only the first notification is read. Its DocumentNumber value is looked up among the
        // fiscal documents in m.database().
        if (!body.empty() && body.front().tag == Tag::DocumentNumber)
            if (const auto receipt = m.fiscal.find(m.database(), static_cast<int>(Tlv::number(body.front().value)))) {
                date = TDateTime::fromDate(receipt->date.date());
                time = TDateTime::fromTime(receipt->date.time());
            }
    }
    ctx.props.set<ZelfaProperty::Date>(date);
    ctx.props.set<ZelfaProperty::Time>(time);
    return ResultCodes::Ok;
}

} // namespace

// Binds each driver operation to its handler; accept and decline share acceptOrDecline through two
// lambdas.
void registerMarkingOperations(OperationTable &table)
{
    table.add(ZelfaOperation::FNSendItemBarcode, sendItemBarcode);
    table.add(ZelfaOperation::FNSendItemCodeData, sendItemCodeData);
    table.add(ZelfaOperation::FNCheckItemBarcode, checkItemBarcode);
    table.add(ZelfaOperation::FNAcceptMakringCode, [](OperationContext &ctx) { return acceptOrDecline(ctx, true); });
    table.add(ZelfaOperation::FNDeclineMarkingCode, [](OperationContext &ctx) { return acceptOrDecline(ctx, false); });
    table.add(ZelfaOperation::FNMarkingClearBuffer, clearMarkingResults);
    table.add(ZelfaOperation::FNGetMarkingCodeWorkStatus, markingWorkStatus);
    table.add(ZelfaOperation::FNGetKMServerExchangeStatus, serverExchangeStatus);
}
