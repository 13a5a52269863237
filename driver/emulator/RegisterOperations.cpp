/*
 * Answers the register-reading operations. Each one exchanges its command first. It then reads the
 * register that RegisterNumber names, from the model's registers or, for the extended cash
 * command, from Registers::extendedCash, and sets the contents and name properties.
 * registerRegisterOperations adds all three to the table as operations that read stored state.
 */
#include "driver/CommandCodes.h"
#include "driver/emulator/EmulatorOperations.h"
#include "driver/emulator/OperationHelpers.h"

using namespace Emulator;

namespace {

int32_t readCashRegister(OperationContext &ctx, uint16_t command, bool extended)
{
    // A nonzero exchange result is returned as it is, and no property is set.
    if (const int32_t result = ctx.sendCommand(command))
        return result;
    const int32_t number = ctx.props.get<ZelfaProperty::RegisterNumber>();
    const std::optional<Currency> value = extended ? Registers::extendedCash(number) : model(ctx).registers.cash(number);
    // An unknown register number gives InvalidParameters, and the properties keep what they held.
    if (!value)
        return ResultCodes::InvalidParameters;
    ctx.props.set<ZelfaProperty::ContentsOfCashRegister>(*value);
    if (extended)
        ctx.props.set<ZelfaProperty::NameCashRegEx>(Registers::extendedCashName(number));
    else
        ctx.props.set<ZelfaProperty::NameCashReg>(Registers::cashName(number));
    return ResultCodes::Ok;
}

int32_t getOperationReg(OperationContext &ctx)
{
    if (const int32_t result = ctx.sendCommand(Command::OperationRegister))
        return result;
    const int32_t number = ctx.props.get<ZelfaProperty::RegisterNumber>();
    // Which operation registers exist, and their names, depend on whether the device has fiscal
    // storage.
    const bool fiscalStorage = hasFiscalStorage(ctx);
    const std::optional<int32_t> value = model(ctx).registers.operations(number, fiscalStorage);
    if (!value)
        return ResultCodes::InvalidParameters;
    ctx.props.set<ZelfaProperty::ContentsOfOperationRegister>(*value);
    ctx.props.set<ZelfaProperty::NameOperationReg>(Registers::operationName(number, fiscalStorage));
    return ResultCodes::Ok;
}

} // namespace

void registerRegisterOperations(OperationTable &table)
{
    table.add(ZelfaOperation::GetCashReg, [](OperationContext &ctx) { return readCashRegister(ctx, Command::CashRegister, false); }, StoredAccess::Reads);
    table.add(ZelfaOperation::GetCashRegEx, [](OperationContext &ctx) { return readCashRegister(ctx, Command::CashRegisterEx, true); }, StoredAccess::Reads);
    table.add(ZelfaOperation::GetOperationReg, getOperationReg, StoredAccess::Reads);
}
