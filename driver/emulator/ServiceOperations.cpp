/*
 * Implements the service operations: setting the clock, the resets, the factory serial number and
 * the authentication key, each registered into the operation table. Most handlers send their
 * command first, so exchange and password failures win, then check the shift and document state
 * before changing the model. Clock changes never alter stored times; they only adjust an offset
 * kept in the service state. Setting the date takes two calls in order: setDate stores a pending
 * date and confirmDate applies it.
 */
#include "driver/emulator/EmulatorOperations.h"
#include "driver/DeviceTableNumbers.h"
#include "driver/emulator/OperationHelpers.h"
#include "driver/emulator/ServiceCommands.h"
#include "driver/emulator/Tlv.h"

#include "driver/CommandCodes.h"
#include "driver/HexConversion.h"
#include "driver/TDateTime.h"

#include <QCoreApplication>

#include <algorithm>

using namespace Emulator;

namespace {

// The key length in bytes, so the hex property must carry 32 hex digits.
constexpr int AuthKeySize = 16;

// The register's clock moves; documents and the shift keep the times they were made at.
void moveClock(OperationContext &ctx, const QDateTime &target)
{
    ServiceState &service = model(ctx).service;
    const QDateTime current = ctx.device.now();
    // The offset grows by the distance from the current reading to the target: a clock reading
    // 10:00 with a target of 09:00 adds −3600 seconds.
    service.setClockOffset(service.clockOffset() + current.secsTo(target));
}

int32_t checkNoDocument(OperationContext &ctx)
{
    if (model(ctx).receipt.document() != ReceiptModel::Document::None)
        return ResultCodes::ReceiptOpen;
    return ResultCodes::Ok;
}

int32_t setDate(OperationContext &ctx)
{
    // The property is read before the command is sent, but its validity is checked only after a
    // successful exchange.
    const QDate date = ctx.props.get<ZelfaProperty::Date>().toDateTime().date();
    if (const int32_t result = ctx.sendCommand(Command::SetDate))
        return result;
    if (!date.isValid())
        return ResultCodes::InvalidParameters;
    if (model(ctx).shift.isOpen())
        return ResultCodes::ShiftOpen;
    if (const int32_t result = checkNoDocument(ctx))
        return result;
    // The clock is not moved here; the date waits for confirmDate.
    model(ctx).service.setPendingDate(date);
    return ResultCodes::Ok;
}

// Only the date just set is confirmed; another date leaves the clock as it was.
int32_t confirmDate(OperationContext &ctx)
{
    const QDate date = ctx.props.get<ZelfaProperty::Date>().toDateTime().date();
    if (const int32_t result = ctx.sendCommand(Command::ConfirmDate))
        return result;
    ServiceState &service = model(ctx).service;
    if (!service.pendingDate().isValid())
        return ResultCodes::WrongOperation;
    // A mismatch keeps the pending date, so a later call with the right date can still confirm it.
    if (service.pendingDate() != date)
        return ResultCodes::InvalidParameters;
    // The time of day is kept and only the date changes.
    moveClock(ctx, QDateTime(date, ctx.device.now().time()));
    service.setPendingDate({});
    return ResultCodes::Ok;
}

int32_t setTime(OperationContext &ctx)
{
    const QTime time = ctx.props.get<ZelfaProperty::Time>().toDateTime().time();
    if (const int32_t result = ctx.sendCommand(Command::SetTime))
        return result;
    if (!time.isValid())
        return ResultCodes::InvalidParameters;
    if (model(ctx).shift.isOpen())
        return ResultCodes::ShiftOpen;
    // The time is applied at once and today's date is kept; there is no confirming step.
    moveClock(ctx, QDateTime(ctx.device.now().date(), time));
    return ResultCodes::Ok;
}

// General clearing: the registers start from zero.
int32_t resetSummary(OperationContext &ctx)
{
    if (const int32_t result = ctx.sendCommand(Command::ResetSummary, {}, PasswordKind::SysAdmin))
        return result;
    if (model(ctx).shift.isOpen())
        return ResultCodes::ShiftOpen;
    if (const int32_t result = checkNoDocument(ctx))
        return result;
    // Default construction gives the zeroed registers.
    model(ctx).registers = Registers();
    return ResultCodes::Ok;
}

// Technological reset: settings tables and registers back to the factory values; the fiscal storage stays.
int32_t resetSettings(OperationContext &ctx)
{
    if (const int32_t result = ctx.sendCommand(Command::ResetSettings, {}, PasswordKind::SysAdmin))
        return result;
    DeviceModel &m = model(ctx);
    if (m.shift.isOpen())
        return ResultCodes::ShiftOpen;
    if (const int32_t result = checkNoDocument(ctx))
        return result;
    // The registration data in the FN table comes from the fiscal storage and survives the reset.
    const int fnTable = ctx.device.profile().parameters.value(TableModelParameter::FiscalStorage).value.toInt();
    QList<QVariant> fnValues;
    // With no definition for that table the field count is zero, and nothing is saved or restored.
    const TableDefinition *definition = m.tables.table(fnTable);
    const int fieldCount = definition ? static_cast<int>(definition->fields.size()) : 0;
    // Row 1 is read before resetToDefaults; reading it afterwards would restore only defaults and
    // lose the registration data.
    for (int field = 1; field <= fieldCount; ++field)
        fnValues.append(m.tables.value(fnTable, 1, field));
    m.tables.resetToDefaults();
    for (int field = 1; field <= fieldCount; ++field)
        m.tables.store(fnTable, 1, field, fnValues.at(field - 1));
    m.registers = Registers();
    // The pending date is dropped as well, so an unconfirmed setDate must be repeated.
    m.service.setPendingDate({});
    return ResultCodes::Ok;
}

int32_t readSerialNumber(OperationContext &ctx)
{
    if (const int32_t result = ctx.sendCommand(Command::ReadSerialNumber))
        return result;
    const int fnTable = ctx.device.profile().parameters.value(TableModelParameter::FiscalStorage).value.toInt();
    // The serial lives in row 1, field 1 of the table named by the profile's FiscalStorage
    // parameter.
    ctx.props.set<ZelfaProperty::SerialNumber>(model(ctx).tables.value(fnTable, 1, 1).toString());
    return ResultCodes::Ok;
}

bool isZeroSerial(const QString &serial)
{
    // A serial made only of zeros counts as not yet written.
    return std::all_of(serial.cbegin(), serial.cend(), [](QChar c) { return c == u'0'; });
}

// The factory serial number is written once, into a register that has none.
int32_t setSerialNumber(OperationContext &ctx)
{
    const QString serial = ctx.props.get<ZelfaProperty::SerialNumber>();
    constexpr int MaxSerialLength = 20; // the width of the command's serial field
    const bool digitsOnly = std::all_of(serial.cbegin(), serial.cend(), [](QChar c) { return c.isDigit(); });
    // Validation runs before the command, so a bad serial causes no exchange. An empty string, 21
    // digits or any letter is refused.
    if (serial.isEmpty() || serial.size() > MaxSerialLength || !digitsOnly)
        return ResultCodes::InvalidParameters;
    if (const int32_t result = ctx.sendCommand(Command::SetSerialNumber))
        return result;
    const int fnTable = ctx.device.profile().parameters.value(TableModelParameter::FiscalStorage).value.toInt();
    // Any stored serial other than zeros blocks a second write with WrongOperation.
    if (!isZeroSerial(model(ctx).tables.value(fnTable, 1, 1).toString()))
        return ResultCodes::WrongOperation;
    model(ctx).tables.store(fnTable, 1, 1, serial);
    return ResultCodes::Ok;
}

// Puts the register back into a known state: an open receipt is cancelled, a test run and unprinted
// buffer lines are dropped.
int32_t resetECR(OperationContext &ctx)
{
    if (const int32_t result = ctx.sendCommand(Command::ResetECR))
        return result;
    DeviceModel &m = model(ctx);
    m.printing.testRunning = false;
    m.printBuffer.dropUnprinted();
    // The cancelled-receipt count grows only for an open receipt, while any open document is
    // closed, its tags are dropped and the tape is cut.
    if (m.receipt.isReceiptOpen())
        m.registers.addCancelledReceipt();
    if (m.receipt.document() != ReceiptModel::Document::None) {
        m.receipt.close();
        m.fiscal.dropDocumentTags();
        m.tape.cut(true);
    }
    return ResultCodes::Ok;
}

int32_t rebootKKT(OperationContext &ctx)
{
    if (const int32_t result = ctx.sendCommand(Command::RebootKKT, {}, PasswordKind::SysAdmin))
        return result;
    if (const int32_t result = checkNoDocument(ctx))
        return result;
    restartRegister(model(ctx));
    return ResultCodes::Ok;
}

int32_t writeAuthKey(OperationContext &ctx, uint16_t command, bool rewrite)
{
    // The key is not echoed into the exchange frames.
    if (const int32_t result = ctx.sendCommand(command, {}, PasswordKind::SysAdmin))
        return result;
    QByteArray key;
    try {
        // A malformed hex string throws, and the throw is answered as InvalidParameters.
        key = HexToBytes(ctx.props.get<ZelfaProperty::AuthKey>());
    } catch (const std::exception &) {
        return ResultCodes::InvalidParameters;
    }
    if (key.size() != AuthKeySize)
        return ResultCodes::InvalidParameters;
    ServiceState &service = model(ctx).service;
    // A write requires that no key is set yet and a rewrite requires that one is: writing over an
    // existing key, or rewriting when none is set, gives WrongOperation. ServiceState keeps only a
    // SHA-256 digest of the key.
    if (service.hasAuthKey() != rewrite)
        return ResultCodes::WrongOperation;
    service.setAuthKey(key);
    return ResultCodes::Ok;
}

int32_t resetAuthKey(OperationContext &ctx)
{
    if (const int32_t result = ctx.sendCommand(Command::ResetAuthKey, {}, PasswordKind::SysAdmin))
        return result;
    // The key is cleared whether or not one was set.
    model(ctx).service.clearAuthKey();
    return ResultCodes::Ok;
}

} // namespace

void registerServiceOperations(OperationTable &table)
{
    table.add(ZelfaOperation::SetDate, setDate);
    table.add(ZelfaOperation::ConfirmDate, confirmDate);
    table.add(ZelfaOperation::SetTime, setTime);
    table.add(ZelfaOperation::ResetSummary, resetSummary);
    table.add(ZelfaOperation::ResetSettings, resetSettings);
    table.add(ZelfaOperation::ReadSerialNumber, readSerialNumber);
    table.add(ZelfaOperation::SetSerialNumber, setSerialNumber);
    table.add(ZelfaOperation::ResetECR, resetECR);
    table.add(ZelfaOperation::RebootKKT, rebootKKT);
    // The lambdas fix the command code and the mode, so both operations share one handler.
    table.add(ZelfaOperation::WriteAuthKey, [](OperationContext &ctx) { return writeAuthKey(ctx, Command::WriteAuthKey, false); });
    table.add(ZelfaOperation::RewriteAuthKey, [](OperationContext &ctx) { return writeAuthKey(ctx, Command::RewriteAuthKey, true); });
    table.add(ZelfaOperation::ResetAuthKey, resetAuthKey);
}
