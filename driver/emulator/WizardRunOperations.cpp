#include "driver/emulator/EmulatorOperations.h"
#include "driver/emulator/OperationHelpers.h"

using namespace Emulator;

namespace {

namespace Command {
constexpr uint16_t LongSerialNumber = 0x0F;
constexpr uint16_t ShortStatus = 0x10;
}

// The logical FN settings table; its field 1 holds the register's factory serial number.
constexpr int32_t FNSettingsModelParam = 72;

int32_t readSerialNumber(OperationContext &ctx)
{
    if (const int32_t result = ctx.sendCommand(Command::LongSerialNumber))
        return result;
    const int table = ctx.device.profile().parameters.value(FNSettingsModelParam).value.toInt();
    ctx.props.set<ZelfaProperty::SerialNumber>(model(ctx).tables.value(table, 1, 1).toString());
    return ResultCodes::Ok;
}

// The emulated printer finishes each line as it is printed, so one status request finds it idle.
int32_t waitForPrinting(OperationContext &ctx)
{
    return ctx.sendCommand(Command::ShortStatus);
}

} // namespace

void registerWizardRunOperations(OperationTable &table)
{
    table.add(ZelfaOperation::ReadSerialNumber, readSerialNumber);
    table.add(ZelfaOperation::WaitForPrinting, waitForPrinting);
}
