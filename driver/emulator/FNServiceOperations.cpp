/*
 * Answers the fiscal storage's service queries and performs its few service actions. These cover
 * expiry and resource figures, version strings, OSU support, syncing grand totals from the
 * archive, session parameters, the calculation-state report, a debug life-state reset and the
 * fiscal barcode of a receipt. Every handler goes through requireFiscalStorage, which sends the
 * command with its password kind and then returns NotSupported if the register has no fiscal
 * storage. Figures the emulated storage does not track come from the Storage constants. The rest
 * are read from model(ctx).fiscal, its registrations and its archive, where find looks at unsaved
 * documents before the database.
 */
#include "driver/CommandCodes.h"
#include "driver/TagNumbers.h"
#include "driver/emulator/EmulatorOperations.h"
#include "driver/emulator/OperationHelpers.h"
#include "driver/emulator/RegisterLimits.h"
#include "driver/emulator/Tlv.h"

using namespace Emulator;

namespace {

// What this fiscal storage reports about itself.
namespace Storage {
constexpr int ValidMonths = 36;
constexpr int RegistrationReports = 30;
constexpr int FiveYearDocuments = 250000;
constexpr int ThirtyDayKilobytes = 4096;
const char *const SoftVersion = "fn debug v 2.13";
constexpr int DebugSoftType = 0;
const char *const Implementation = "Исполнение Эмулятор-36";
constexpr int OSUSupportedInactive = 0;
constexpr int OSUNotSupported = 255;
// The request code that the debug storage accepts for a state reset.
constexpr int ResetRequestType = 0x16;
}

// The command is sent before the storage's presence is checked, so a device error is returned
// first. The password defaults to the operator's.
int32_t requireFiscalStorage(OperationContext &ctx, uint16_t command, PasswordKind password = PasswordKind::Operator)
{
    if (const int32_t result = ctx.sendCommand(command, {}, password))
        return result;
    return hasFiscalStorage(ctx) ? ResultCodes::Ok : ResultCodes::NotSupported;
}

int32_t expirationTime(OperationContext &ctx)
{
    if (const int32_t result = requireFiscalStorage(ctx, Command::ExpirationTime))
        return result;
    const auto &registrations = model(ctx).fiscal.registrations();
    // The storage's term runs from its first registration; an unregistered one counts from today.
    const QDateTime start = registrations.empty() ? ctx.device.now() : registrations.front().date;
    // The expiry is the start date plus ValidMonths, at midnight. With 3 registrations,
    // RegistrationNumber is 3 and FreeRegistration is 27; past 30 registrations, FreeRegistration
    // stays at 0.
    setDateAndTime(ctx, QDateTime(start.date().addMonths(Storage::ValidMonths), QTime(0, 0)));
    const int done = static_cast<int>(registrations.size());
    ctx.props.set<ZelfaProperty::RegistrationNumber>(done);
    ctx.props.set<ZelfaProperty::FreeRegistration>(std::max(0, Storage::RegistrationReports - done));
    return ResultCodes::Ok;
}

int32_t version(OperationContext &ctx)
{
    if (const int32_t result = requireFiscalStorage(ctx, Command::Version))
        return result;
    ctx.props.set<ZelfaProperty::FNSoftVersion>(QString::fromLatin1(Storage::SoftVersion));
    ctx.props.set<ZelfaProperty::FNSoftType>(Storage::DebugSoftType);
    return ResultCodes::Ok;
}

int32_t implementation(OperationContext &ctx)
{
    if (const int32_t result = requireFiscalStorage(ctx, Command::Implementation))
        return result;
    ctx.props.set<ZelfaProperty::FNImplementation>(QString::fromUtf8(Storage::Implementation));
    return ResultCodes::Ok;
}

int32_t documentSize(OperationContext &ctx)
{
    if (const int32_t result = requireFiscalStorage(ctx, Command::DocumentSize))
        return result;
    const FiscalStorage &fiscal = model(ctx).fiscal;
    // Reports the size of the first unsent document's stored TLV, which includes the date, number
    // and sign tags that storeDocument adds. When that number names no stored document, the size
    // is 0.
    const auto first = fiscal.find(model(ctx).database(), fiscal.firstUnsentDocument());
    ctx.props.set<ZelfaProperty::DocumentSize>(first ? static_cast<int32_t>(first->tlv.size()) : 0);
    ctx.props.set<ZelfaProperty::NotificationSize>(0);
    return ResultCodes::Ok;
}

int32_t freeMemoryResource(OperationContext &ctx)
{
    if (const int32_t result = requireFiscalStorage(ctx, Command::FreeMemory))
        return result;
    // The documents used are taken to be the last document number, so with 1200 documents
    // FN5YearResource is 248800. The 30-day figure and the marking fill are fixed.
    const int used = model(ctx).fiscal.lastDocumentNumber();
    ctx.props.set<ZelfaProperty::FN5YearResource>(std::max(0, Storage::FiveYearDocuments - used));
    ctx.props.set<ZelfaProperty::FN30DayResource>(Storage::ThirtyDayKilobytes);
    ctx.props.set<ZelfaProperty::FNMarkingFillPercentage>(0);
    return ResultCodes::Ok;
}

int32_t osuSupportStatus(OperationContext &ctx)
{
    if (const int32_t result = requireFiscalStorage(ctx, Command::OSUSupport))
        return result;
    // NotInFirmware returns NotSupported without setting FNOSUSupportStatus, so that property
    // keeps whatever value it had before.
    switch (ctx.device.osuSupport()) {
    case EmulatedRegister::OSUSupport::NotInFirmware: return ResultCodes::NotSupported;
    case EmulatedRegister::OSUSupport::NotInStorage:
        ctx.props.set<ZelfaProperty::FNOSUSupportStatus>(Storage::OSUNotSupported);
        break;
    case EmulatedRegister::OSUSupport::Supported:
        ctx.props.set<ZelfaProperty::FNOSUSupportStatus>(Storage::OSUSupportedInactive);
        break;
    }
    return ResultCodes::Ok;
}

// The register's grand totals per receipt type become the totals of the receipts in the fiscal storage.
int32_t countersSync(OperationContext &ctx)
{
    // Recomputes all four grand totals from scratch by reading every archived document from 1 to
    // the last number, so the cost grows with the archive.
    if (const int32_t result = requireFiscalStorage(ctx, Command::CountersSync))
        return result;
    if (const int32_t result = checkFiscalMode(ctx))
        return result;
    DeviceModel &m = model(ctx);
    // Operation type (tag 1054) 1-4: sale, sale return, purchase, purchase return.
    constexpr ReceiptType byOperationType[] = {ReceiptType::Sale, ReceiptType::ReturnSale, ReceiptType::Buy,
                                               ReceiptType::ReturnBuy};
    std::array<Currency, 4> totals{};
    for (int number = 1; number <= m.fiscal.lastDocumentNumber(); ++number) {
        const std::optional<FiscalDocument> document = m.fiscal.find(m.database(), number);
        // Only Receipt documents and type 4 documents count. A missing number is skipped, but a
        // damaged row makes find throw, which stops the sync.
        if (!document || (document->type != FiscalDocumentType::Receipt && document->type != 4))
            continue;
        uint64_t operation = 0;
        uint64_t total = 0;
        for (const Tlv::Entry &entry : Tlv::parse(document->tlv)) {
            if (entry.tag == Tag::OperationType)
                operation = Tlv::number(entry.value);
            else if (entry.tag == Tag::Total)
                total = Tlv::number(entry.value);
        }
        // A document without an OperationType tag keeps operation 0 and is skipped, as is any
        // value above 4.
        if (operation < 1 || operation > 4)
            continue;
        // A grand total carries no more than a cash register: a sum past it is refused, not wrapped.
        if (total > static_cast<uint64_t>(RegisterLimits::MaxCashKopecks))
            throw EAccumulationOverflow();
        Currency &sum = totals[static_cast<std::size_t>(operation - 1)];
        // The kopeck total is converted to the Currency scale with ScaledPerKopeck and added with
        // RegisterLimits::accumulated under the MaxCash limit.
        sum = RegisterLimits::accumulated(
            sum, Currency::fromScaled(static_cast<int64_t>(total) * RegisterLimits::ScaledPerKopeck), RegisterLimits::MaxCash);
    }
    // The registers change only after the whole scan, so an overflow thrown above leaves them as
    // they were. A type with no receipts is set to zero.
    for (std::size_t i = 0; i < totals.size(); ++i)
        m.registers.setGrandTotal(byOperationType[i], totals[i]);
    return ResultCodes::Ok;
}

// These are the types counted as receipts in a shift and accepted for a barcode: Receipt plus the
// raw types 4, 31 and 41.
bool isReceipt(int type)
{
    return type == FiscalDocumentType::Receipt || type == 4 || type == 31 || type == 41;
}

// Receipts stored since the current shift's opening document.
int receiptsInShift(OperationContext &ctx)
{
    DeviceModel &m = model(ctx);
    int receipts = 0;
    // Walks backward from the last document and stops at the first shift-opening or shift-closing
    // document, or at a number that find cannot return. With 10 OpenShift and 11 and 12 Receipt,
    // it counts 2.
    for (int number = m.fiscal.lastDocumentNumber(); number > 0; --number) {
        const auto document = m.fiscal.find(m.database(), number);
        if (!document || document->type == FiscalDocumentType::OpenShift || document->type == FiscalDocumentType::CloseShift)
            break;
        if (isReceipt(document->type))
            ++receipts;
    }
    return receipts;
}

int32_t currentSessionParams(OperationContext &ctx)
{
    if (const int32_t result = requireFiscalStorage(ctx, Command::CurrentSession))
        return result;
    // A closed archive still tells its last session: the archive-closing report needs it.
    if (model(ctx).fiscal.lifeState() != FiscalStorage::PostFiscalMode)
        if (const int32_t result = checkFiscalMode(ctx))
            return result;
    const ShiftModel &shift = model(ctx).shift;
    ctx.props.set<ZelfaProperty::SessionNumber>(shift.number());
    ctx.props.set<ZelfaProperty::FNSessionState>(shift.isOpen() ? 1 : 0);
    // The receipt count is worked out only for an open shift; a closed shift reports 0.
    ctx.props.set<ZelfaProperty::ReceiptNumber>(shift.isOpen() ? receiptsInShift(ctx) : 0);
    return ResultCodes::Ok;
}

int32_t calculationReportState(OperationContext &ctx, uint16_t command)
{
    // Holds the checks shared by both calculation-state steps: the sysadmin password, fiscal mode
    // and no open ReceiptModel receipt.
    if (const int32_t result = requireFiscalStorage(ctx, command, PasswordKind::SysAdmin))
        return result;
    if (const int32_t result = checkFiscalMode(ctx))
        return result;
    if (model(ctx).receipt.document() != ReceiptModel::Document::None)
        return ResultCodes::ReceiptOpen;
    return ResultCodes::Ok;
}

// Begin only runs the checks and records nothing, so Build does not depend on Begin having been
// called.
int32_t beginCalculationReport(OperationContext &ctx)
{
    return calculationReportState(ctx, Command::BeginCalculationReport);
}

int32_t buildCalculationReport(OperationContext &ctx)
{
    if (const int32_t result = calculationReportState(ctx, Command::BuildCalculationReport))
        return result;
    DeviceModel &m = model(ctx);
    // Counted before the report itself joins the queue.
    const int unsent = m.fiscal.unsentCount();
    const auto first = m.fiscal.find(m.database(), m.fiscal.firstUnsentDocument());
    // With no unsent document, the first date falls back to the fixed date written here. That date
    // goes both into tag 1098 and into the date properties.
    const QDateTime firstDate = first ? first->date : QDateTime(QDate(1899, 12, 30), QTime(0, 0));
    print(ctx, Texts::tr("ОТЧЕТ О ТЕКУЩЕМ СОСТОЯНИИ РАСЧЕТОВ"));
    printPair(ctx, Texts::tr("НЕПЕРЕДАННЫХ ФД:"), QString::number(unsent));
    FiscalDocument document;
    document.type = FiscalDocumentType::CalculationStateReport;
    document.session = m.shift.number();
    constexpr uint16_t UnsentCountTag = 1097;
    constexpr uint16_t FirstUnsentDateTag = 1098;
    document.tlv = Tlv::uint32(UnsentCountTag, static_cast<uint32_t>(unsent)) + Tlv::unixTime(FirstUnsentDateTag, firstDate);
    // The document is stored before DocumentCount and the date are set, so if storing throws,
    // those properties stay untouched.
    storeFiscalDocument(ctx, std::move(document));
    ctx.props.set<ZelfaProperty::DocumentCount>(unsent);
    setDateAndTime(ctx, firstDate);
    m.tape.cut(false);
    return ResultCodes::Ok;
}

int32_t resetState(OperationContext &ctx)
{
    if (const int32_t result = requireFiscalStorage(ctx, Command::ResetState, PasswordKind::SysAdmin))
        return result;
    // The request type is checked after the command succeeds. After that, an open receipt and an
    // open shift each refuse the reset.
    if (ctx.props.get<ZelfaProperty::RequestType>() != Storage::ResetRequestType)
        return ResultCodes::InvalidParameters;
    DeviceModel &m = model(ctx);
    if (m.receipt.document() != ReceiptModel::Document::None)
        return ResultCodes::ReceiptOpen;
    if (m.shift.isOpen())
        return ResultCodes::ShiftOpen;
    // The debug storage goes back to the start of its life; its archive and numbering stay.
    m.fiscal.cancelDocument();
    m.fiscal.setLifeState(FiscalStorage::ReadyForFiscalization);
    return ResultCodes::Ok;
}

int32_t readFiscalBarcode(OperationContext &ctx)
{
    if (const int32_t result = requireFiscalStorage(ctx, Command::FiscalBarcode))
        return result;
    DeviceModel &m = model(ctx);
    const int number = ctx.props.get<ZelfaProperty::DocumentNumber>();
    const auto document = m.fiscal.find(m.database(), number);
    // Only types accepted by isReceipt give a barcode; any other type, or a missing number, gives
    // FNNoData.
    if (!document || !isReceipt(document->type))
        return ResultCodes::FNNoData;
    // QString::arg fills the lowest remaining placeholders. The first call replaces %1-%3 with the
    // date, the two-decimal amount and the serial, and the next three calls fill %4 with the
    // document number, %5 with the fiscal sign and %6 with the operation type.
    ctx.props.set<ZelfaProperty::BarCode>(QStringLiteral("t=%1&s=%2&fn=%3&i=%4&fp=%5&n=%6")
                                              .arg(document->date.toString(QStringLiteral("yyyyMMddTHHmm")),
                                                   document->amount.toString(2), m.fiscal.serial())
                                              .arg(document->number)
                                              .arg(document->fiscalSign)
                                              .arg(document->operationType));
    return ResultCodes::Ok;
}

} // namespace

void registerFNServiceOperations(OperationTable &table)
{
    table.add(ZelfaOperation::FNGetExpirationTime, expirationTime);
    table.add(ZelfaOperation::FNGetVersion, version);
    table.add(ZelfaOperation::FNGetImplementation, implementation);
    table.add(ZelfaOperation::FNGetDocumentSize, documentSize);
    table.add(ZelfaOperation::FNGetFreeMemoryResource, freeMemoryResource);
    table.add(ZelfaOperation::FNGetOSUSupportStatus, osuSupportStatus);
    table.add(ZelfaOperation::FNCountersSync, countersSync);
    table.add(ZelfaOperation::FNGetCurrentSessionParams, currentSessionParams);
    table.add(ZelfaOperation::FNBeginCalculationStateReport, beginCalculationReport);
    table.add(ZelfaOperation::FNBuildCalculationStateReport, buildCalculationReport);
    table.add(ZelfaOperation::FNResetState, resetState);
    table.add(ZelfaOperation::FNReadFiscalBarcode, readFiscalBarcode);
}
