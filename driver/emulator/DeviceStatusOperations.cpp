/*
 * Fills the status answers of an emulated register from its model and profile: device flags,
 * fiscal memory, Ravelle and SKNO fields, and metrics. It also provides three operations that read
 * a model parameter, describe an error code or open the tables dialog. answerStatusDetails always
 * answers the date, time, port and device flags. It adds the fiscal memory block only for a
 * register without a fiscal storage, and the Ravelle and SKNO blocks only when the profile's
 * parameters enable them. The flag words are built bit by bit next to the separate properties they
 * summarise, so the two must be changed together.
 */
#include "DeviceStatusOperations.h"

#include "driver/CommandCodes.h"
#include "driver/emulator/EmulatedRegister.h"
#include "driver/emulator/EmulatorOperations.h"
#include "driver/emulator/OperationHelpers.h"
#include "driver/emulator/PeripheralOperations.h"
#include "driver/emulator/TextPrinting.h"

#include <QCoreApplication>

using namespace Emulator;

namespace {

constexpr int RavelleParameter = 28;
constexpr int SknoParameter = 57;
constexpr int ErrorDescriptionParameter = 52;
constexpr int FiscalMemoryRegistrations = 16;
constexpr int FiscalMemoryRecords = 2100;
constexpr int EcrModeShiftClosed = 4;

// True only when the profile holds the parameter and its value converts to true. An absent
// parameter falls back to a default-constructed ModelParameter.
bool capability(OperationContext &ctx, int parameter)
{
    return ctx.device.profile().parameters.value(parameter).value.toBool();
}

// The printer sensors; the legacy model carries a journal ribbon and an EKLZ.
void answerDeviceFlags(OperationContext &ctx)
{
    const bool legacy = !hasFiscalStorage(ctx);
    const bool journal = modelHasJournal(ctx);
    auto &p = ctx.props;
    p.set<ZelfaProperty::JournalRibbonIsPresent>(journal);
    p.set<ZelfaProperty::ReceiptRibbonIsPresent>(true);
    p.set<ZelfaProperty::SlipDocumentIsMoving>(false);
    p.set<ZelfaProperty::SlipDocumentIsPresent>(false);
    p.set<ZelfaProperty::EKLZIsPresent>(legacy);
    p.set<ZelfaProperty::JournalRibbonOpticalSensor>(journal);
    p.set<ZelfaProperty::ReceiptRibbonOpticalSensor>(true);
    p.set<ZelfaProperty::JournalRibbonLever>(journal);
    p.set<ZelfaProperty::ReceiptRibbonLever>(true);
    p.set<ZelfaProperty::LidPositionSensor>(false);
    p.set<ZelfaProperty::IsDrawerOpen>(drawerOpen(ctx));
    p.set<ZelfaProperty::PresenterIn>(model(ctx).peripherals.presenterIn);
    p.set<ZelfaProperty::PresenterOut>(model(ctx).peripherals.presenterOut);
    p.set<ZelfaProperty::IsEKLZOverflow>(false);
    answerNumberFormat(p, ctx.device.profile());
    // The flag word in the register's bit order.
    const uint32_t flags = bit(journal, 0) | bit(true, 1) | bit(true, 4) | bit(legacy, 5) | bit(journal, 6) | bit(true, 7)
                           | bit(journal, 8) | bit(true, 9);
    // Bits 0, 6 and 8 follow the journal, bit 5 the legacy model, and bits 1, 4, 7 and 9 are
    // always set. A legacy model with a journal gives 0x3F3, and a fiscal-storage model without
    // one gives 0x292.
    p.set<ZelfaProperty::ECRFlags>(static_cast<int32_t>(flags));
}

// Free registrations count down from 16 by the registrations made, and free records count down
// from 2100 by the shift number, both clamped at zero. With 3 registrations and shift 40 the
// answers are 13 and 2060.
void answerFiscalMemory(OperationContext &ctx)
{
    DeviceModel &m = model(ctx);
    auto &p = ctx.props;
    const int registrations = static_cast<int>(m.fiscal.registrations().size());
    p.set<ZelfaProperty::FMSoftVersion>(QStringLiteral("C.1"));
    p.set<ZelfaProperty::FMBuild>(120);
    p.set<ZelfaProperty::FMSoftDate>(TDateTime::fromDate(QDate(2019, 4, 15)));
    p.set<ZelfaProperty::RegistrationNumber>(registrations);
    p.set<ZelfaProperty::FreeRegistration>(std::max(0, FiscalMemoryRegistrations - registrations));
    p.set<ZelfaProperty::FreeRecordInFM>(std::max(0, FiscalMemoryRecords - m.shift.number()));
    const bool open = m.shift.isOpen();
    // The 24-hour flag is only computed while a shift is open, so a closed shift answers false for
    // both.
    const bool over24 = open && m.shift.isOver24Hours(ctx.device.now());
    p.set<ZelfaProperty::FM1IsPresent>(true);
    p.set<ZelfaProperty::FM2IsPresent>(false);
    p.set<ZelfaProperty::FMOverflow>(false);
    p.set<ZelfaProperty::IsBatteryLow>(true);
    p.set<ZelfaProperty::IsLastFMRecordCorrupted>(false);
    p.set<ZelfaProperty::IsFMSessionOpen>(open);
    p.set<ZelfaProperty::IsFM24HoursOver>(over24);
    // Bits 0 and 4 are always set, bit 6 follows the open shift and bit 7 the 24-hour limit. An
    // open shift inside its 24 hours gives 81.
    const uint32_t flags = bit(true, 0) | bit(true, 4) | bit(open, 6) | bit(over24, 7);
    p.set<ZelfaProperty::FMFlags>(static_cast<int32_t>(flags));
}

void answerRavelle(OperationContext &ctx)
{
    auto &p = ctx.props;
    p.set<ZelfaProperty::IsASPDMode>(false);
    p.set<ZelfaProperty::IsBlockedByWrongTaxPassword>(false);
    p.set<ZelfaProperty::IsCorruptedFMRecords>(false);
    p.set<ZelfaProperty::IsCorruptedFiscalizationInfo>(false);
    // 0: the last record is a fiscalization, else a shift total.
    p.set<ZelfaProperty::LastFMRecordType>(model(ctx).shift.number() > 0 ? 1 : 0);
}

// SKNO: the crypto module, the server link, successful identification, working order, and the shift.
void answerSkno(OperationContext &ctx)
{
    // Bits 1, 2, 6 and 11 are fixed and bit 7 follows the shift, so an open shift gives 2246 and a
    // closed one 2118.
    const uint32_t status = bit(true, 1) | bit(true, 2) | bit(true, 6) | bit(model(ctx).shift.isOpen(), 7) | bit(true, 11);
    ctx.props.set<ZelfaProperty::SKNOStatus>(static_cast<int32_t>(status));
}

int32_t readModelParam(OperationContext &ctx)
{
    // The index is read before the command is sent. It counts positions in the profile's parameter
    // map, which QMap keeps ordered by parameter number, so index 0 names the lowest parameter
    // number rather than parameter 0.
    const int32_t index = ctx.props.get<ZelfaProperty::ModelParamIndex>();
    // A nonzero result from the command exchange is returned as it stands, and no parameter is
    // answered.
    if (const int32_t result = ctx.sendCommand(Command::ModelParameter))
        return result;
    const QMap<int32_t, ModelParameter> &parameters = ctx.device.profile().parameters;
    // Valid indexes run from 0 to one less than the ModelParamCount that answerMetricsDetails
    // reports.
    if (index < 0 || index >= parameters.size())
        return ResultCodes::InvalidParameters;
    const auto found = std::next(parameters.cbegin(), index);
    ctx.props.set<ZelfaProperty::ModelParamNumber>(found.key());
    ctx.props.set<ZelfaProperty::ModelParamDescription>(found->description);
    ctx.props.set<ZelfaProperty::ModelParamValue>(found->value);
    return ResultCodes::Ok;
}

// The driver's own error table; a model without error descriptions refuses.
int32_t readErrorDescription(OperationContext &ctx)
{
    const int32_t code = ctx.props.get<ZelfaProperty::ErrorCode>();
    // The capability check comes first, so a model without error descriptions answers NotSupported
    // even for an out-of-range code. Codes outside 0 to 255 are refused before the description
    // table is consulted.
    if (!capability(ctx, ErrorDescriptionParameter))
        return ResultCodes::NotSupported;
    if (code < 0 || code > 255)
        return ResultCodes::InvalidParameters;
    ctx.props.set<ZelfaProperty::ErrorDescription>(ResultCodes::description(code));
    return ResultCodes::Ok;
}

// The register's own tables dialog; a program without one answers "not supported".
int32_t showTablesDlg(OperationContext &ctx)
{
    return EmulatedRegister::showTablesDialog(ctx.device, ctx.props.get<ZelfaProperty::ParentWnd>()) ? ResultCodes::Ok : ResultCodes::NotSupported;
}

} // namespace

namespace Emulator {

void answerNumberFormat(PropertyStore &props, const ModelProfile &profile)
{
    props.set<ZelfaProperty::PointPosition>(true);
    props.set<ZelfaProperty::QuantityPointPosition>(profile.increasedQuantityPrecision);
}

void answerStatusDetails(OperationContext &ctx)
{
    // The clock is read once, so Date and Time come from the same instant.
    const QDateTime now = ctx.device.now();
    auto &p = ctx.props;
    p.set<ZelfaProperty::ECRSoftDate>(TDateTime::fromDate(QDate(2025, 3, 1)));
    p.set<ZelfaProperty::Date>(TDateTime::fromDate(now.date()));
    p.set<ZelfaProperty::Time>(TDateTime::fromTime(now.time()));
    p.set<ZelfaProperty::LogicalNumber>(1);
    p.set<ZelfaProperty::PortNumber>(linkPortNumber(ctx));
    // The device flags also set the number format through answerNumberFormat, so a full status
    // answers it without a separate call.
    answerDeviceFlags(ctx);
    if (!hasFiscalStorage(ctx))
        answerFiscalMemory(ctx);
    if (capability(ctx, RavelleParameter))
        answerRavelle(ctx);
    if (capability(ctx, SknoParameter))
        answerSkno(ctx);
}

void answerShortStatusDetails(OperationContext &ctx)
{
    auto &p = ctx.props;
    const int mode = p.get<ZelfaProperty::ECRMode>();
    p.set<ZelfaProperty::PreviousECRMode>(mode == EcrModeShiftClosed ? EcrModeShiftClosed : mode);
    p.set<ZelfaProperty::PrinterHeadTemperature>(31);
    p.set<ZelfaProperty::LastPrintResult>(0);
    // The keys were updated in time: nothing to do.
    p.set<ZelfaProperty::UpdateKeysResultCode>(254);
    p.set<ZelfaProperty::UpdateKeysStatus>(0);
    // Like the full status, the short one ends with the device flags, so both answer the same
    // sensors and flag word.
    answerDeviceFlags(ctx);
}

void answerMetricsDetails(OperationContext &ctx)
{
    ctx.props.set<ZelfaProperty::UCodePageText>(QCoreApplication::translate("Emulator", "Русский"));
    // This count bounds the index that readModelParam accepts.
    ctx.props.set<ZelfaProperty::ModelParamCount>(static_cast<int32_t>(ctx.device.profile().parameters.size()));
}

} // namespace Emulator

void registerDeviceStatusOperations(OperationTable &table)
{
    // The two reads are added with the default access, while the tables dialog is registered with
    // StoredAccess::Dialog.
    table.add(ZelfaOperation::ReadModelParam, readModelParam);
    table.add(ZelfaOperation::ReadErrorDescription, readErrorDescription);
    table.add(ZelfaOperation::ShowTablesDlg, showTablesDlg, StoredAccess::Dialog);
}
