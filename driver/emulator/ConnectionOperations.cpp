#include "driver/emulator/EmulatedRegister.h"
#include "driver/emulator/EmulatorOperations.h"
#include "driver/emulator/ResultCodes.h"

namespace {

namespace Command {
constexpr uint16_t ShortStatus = 0x10;
constexpr uint16_t ReadModelParameter = 0xF7;
}

int32_t connect(OperationContext &context)
{
    return context.sendCommand(Command::ShortStatus);
}

int32_t disconnect(OperationContext &context)
{
    context.props.set<ZelfaProperty::Connected>(false);
    return ResultCodes::Ok;
}

int32_t showProperties(OperationContext &context)
{
    EmulatedRegister::showPropertiesDialog(context.device);
    return ResultCodes::Ok;
}

int32_t readModelParamValue(OperationContext &context)
{
    const int32_t number = context.props.get<ZelfaProperty::ModelParamNumber>();
    QByteArray parameters;
    parameters.append(char(number & 0xFF));
    parameters.append(char((number >> 8) & 0xFF));
    if (const int32_t result = context.sendCommand(Command::ReadModelParameter, parameters))
        return result;
    const auto found = context.device.profile().parameters.constFind(number);
    if (found == context.device.profile().parameters.cend())
        return ResultCodes::InvalidParameters;
    context.props.set<ZelfaProperty::ModelParamValue>(found->value);
    context.props.set<ZelfaProperty::ModelParamDescription>(found->description);
    context.setAnswerData(found->value.toString().toLatin1());
    return ResultCodes::Ok;
}

} // namespace

void registerConnectionOperations(OperationTable &table)
{
    table.add(ZelfaOperation::Connect, connect);
    table.add(ZelfaOperation::Disconnect, disconnect);
    table.add(ZelfaOperation::ShowProperties, showProperties);
    table.add(ZelfaOperation::ReadModelParamValue, readModelParamValue);
}
