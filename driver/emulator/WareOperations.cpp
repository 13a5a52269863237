/*
 * Emulates the register's goods-base commands: reading, writing and deleting an entry by goods
 * code, and reading the money registers kept for a code. Each handler first goes through
 * wareCommand, which exchanges the command with the device and then checks the code range. The
 * handler then reads or changes the model's WareBase, keyed by the WareCode property. The read
 * handlers copy stored values into output properties, while the update handler builds a Ware from
 * input properties and checks it before storing. registerWareOperations binds the four handlers
 * into the operation table.
 */
#include "driver/CommandCodes.h"
#include "driver/emulator/EmulatorOperations.h"
#include "driver/emulator/OperationHelpers.h"

using namespace Emulator;

namespace {

// Highest tax group a ware may name; zero is accepted too, so each of the four tax slots must lie
// in 0..4.
constexpr int MaxTaxGroup = 4;

// Exchanges the command and answers InvalidParameters for a code outside the base's range.
int32_t wareCommand(OperationContext &ctx, uint16_t command)
{
    const int32_t code = ctx.props.get<ZelfaProperty::WareCode>();
    // A nonzero result from the exchange itself is returned unchanged before the range check, so a
    // failed exchange takes precedence over a bad code.
    if (const int32_t result = ctx.sendCommand(command))
        return result;
    // The range is 1..MaxCode: code 0 or 100000 gives InvalidParameters, while 99999 passes.
    return code >= 1 && code <= WareBase::MaxCode ? ResultCodes::Ok : ResultCodes::InvalidParameters;
}

int32_t readWare(OperationContext &ctx)
{
    if (const int32_t result = wareCommand(ctx, Command::ReadWare))
        return result;
    const std::optional<WareBase::Ware> ware = model(ctx).wares.find(ctx.props.get<ZelfaProperty::WareCode>());
    // A code in range but with no entry also answers InvalidParameters.
    if (!ware)
        return ResultCodes::InvalidParameters;
    PropertyStore &p = ctx.props;
    p.set<ZelfaProperty::Department>(ware->department);
    p.set<ZelfaProperty::Price>(ware->price);
    p.set<ZelfaProperty::StringForPrinting>(ware->name);
    // Tax slots map to Tax1..Tax4 in array order.
    p.set<ZelfaProperty::Tax1>(ware->taxes[0]);
    p.set<ZelfaProperty::Tax2>(ware->taxes[1]);
    p.set<ZelfaProperty::Tax3>(ware->taxes[2]);
    p.set<ZelfaProperty::Tax4>(ware->taxes[3]);
    return ResultCodes::Ok;
}

int32_t updateWare(OperationContext &ctx)
{
    if (const int32_t result = wareCommand(ctx, Command::UpdateWare))
        return result;
    const PropertyStore &p = ctx.props;
    WareBase::Ware ware;
    ware.department = p.get<ZelfaProperty::Department>();
    ware.price = p.get<ZelfaProperty::Price>();
    ware.name = p.get<ZelfaProperty::StringForPrinting>();
    ware.taxes = {p.get<ZelfaProperty::Tax1>(), p.get<ZelfaProperty::Tax2>(), p.get<ZelfaProperty::Tax3>(),
                  p.get<ZelfaProperty::Tax4>()};
    // Department must be 0..MaxDepartment, and a price below a default-constructed Currency is
    // refused.
    if (ware.department < 0 || ware.department > WareBase::MaxDepartment || ware.price < Currency())
        return ResultCodes::InvalidParameters;
    // Each tax group must lie in 0..MaxTaxGroup; the first bad one returns before anything is
    // stored, so a refused update leaves the base unchanged.
    for (int tax : ware.taxes)
        if (tax < 0 || tax > MaxTaxGroup)
            return ResultCodes::InvalidParameters;
    model(ctx).wares.update(p.get<ZelfaProperty::WareCode>(), ware);
    return ResultCodes::Ok;
}

int32_t removeWare(OperationContext &ctx)
{
    if (const int32_t result = wareCommand(ctx, Command::RemoveWare))
        return result;
    // remove reports false for a code with no entry, and that becomes InvalidParameters.
    return model(ctx).wares.remove(ctx.props.get<ZelfaProperty::WareCode>()) ? ResultCodes::Ok
                                                                              : ResultCodes::InvalidParameters;
}

int32_t wareCashRegisters(OperationContext &ctx)
{
    if (const int32_t result = wareCommand(ctx, Command::WareCashRegisters))
        return result;
    const int32_t code = ctx.props.get<ZelfaProperty::WareCode>();
    const WareBase &wares = model(ctx).wares;
    // The entry is checked first because QMap::value would hand back default registers for an
    // unknown code rather than fail.
    if (!wares.find(code))
        return ResultCodes::InvalidParameters;
    const WareBase::CashRegisters r = wares.registers(code);
    PropertyStore &p = ctx.props;
    // Slots follow CashRegisters' order: sale, purchase, sale return, purchase return; receipt
    // values go to the Rec properties and shift values to the Session ones.
    p.set<ZelfaProperty::RegSaleRec>(r.receipt[0]);
    p.set<ZelfaProperty::RegBuyRec>(r.receipt[1]);
    p.set<ZelfaProperty::RegSaleReturnRec>(r.receipt[2]);
    p.set<ZelfaProperty::RegBuyReturnRec>(r.receipt[3]);
    p.set<ZelfaProperty::RegSaleSession>(r.shift[0]);
    p.set<ZelfaProperty::RegBuySession>(r.shift[1]);
    p.set<ZelfaProperty::RegSaleReturnSession>(r.shift[2]);
    p.set<ZelfaProperty::RegBuyReturnSession>(r.shift[3]);
    return ResultCodes::Ok;
}

} // namespace

void registerWareOperations(OperationTable &table)
{
    table.add(ZelfaOperation::ReadWare, readWare);
    table.add(ZelfaOperation::UpdateWare, updateWare);
    table.add(ZelfaOperation::RemoveWare, removeWare);
    table.add(ZelfaOperation::GetWareBaseCashRegs, wareCashRegisters);
}
