#include "driver/CommandCodes.h"
#include "driver/emulator/CommandLayouts.h"
#include "driver/emulator/DeviceStatusOperations.h"
#include "driver/emulator/EmulatedRegister.h"
#include "driver/emulator/EmulatorOperations.h"
#include "driver/emulator/PeripheralOperations.h"
#include "driver/emulator/ResultCodes.h"
#include "driver/emulator/ServiceCommands.h"

namespace {

int32_t connect(OperationContext &context)
{
    constexpr int32_t FullStatusCommand = 2;
    const uint16_t status = context.props.get<ZelfaProperty::StatusCommand>() == FullStatusCommand ? Command::Status
                                                                                                    : Command::ShortStatus;
    if (const int32_t result = context.sendCommand(status))
        return result;
    Emulator::answerNumberFormat(context.props, context.device.profile());
    if (!context.props.get<ZelfaProperty::CheckFMConnection>())
        return ResultCodes::Ok;
    // The link to the fiscal storage is part of the connection only when asked for.
    if (!context.device.profile().hasFiscalStorage())
        return ResultCodes::NotSupported;
    return context.sendCommand(Command::FNStatus);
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
    // A driver knows its models' parameters: the register is not asked.
    context.answerWithoutExchange();
    const int32_t number = context.props.get<ZelfaProperty::ModelParamNumber>();
    const auto found = context.device.profile().parameters.constFind(number);
    if (found == context.device.profile().parameters.cend())
        return ResultCodes::InvalidParameters;
    context.props.set<ZelfaProperty::ModelParamValue>(found->value);
    context.props.set<ZelfaProperty::ModelParamDescription>(found->description);
    return ResultCodes::Ok;
}

// A served command from raw bytes: its body is decoded into a copy of the properties, so the driver's own
// inputs stay as they were, and run by the handler a typed call runs. Returns the result and the answer
// data after the error byte.
int32_t runServedCommand(OperationContext &context, const CommandLayout &layout, const QByteArray &body, QByteArray &answerData)
{
    if (!layout.operation) {
        if (const int32_t result = CommandLayouts::decodeRequest(layout, body, context.props, context.device.model().tables))
            return result;
        return runServiceCommand(context, layout.code, body, answerData).value_or(ResultCodes::NotSupported);
    }
    PropertyStore scratch = context.props;
    if (const int32_t result = CommandLayouts::decodeRequest(layout, body, scratch, context.device.model().tables))
        return result;
    OperationContext command(context.device, scratch);
    const OperationHandler *handler = context.device.handler(*layout.operation);
    const int32_t result = handler ? (*handler)(command) : ResultCodes::NotSupported;
    answerData = command.answerData();
    // The status line shows who the register took the command from.
    context.props.set<ZelfaProperty::OperatorNumber>(scratch.get<ZelfaProperty::OperatorNumber>());
    return result;
}

// The raw exchange: TransferBytes holds the command (code first) as hex text and, after the call, the
// answer frame the same way: the echoed command code, the error byte, then the command's data.
int32_t exchangeBytes(OperationContext &context)
{
    const std::optional<QByteArray> parsed = Emulator::parseTransferBytes(context.props.get<ZelfaProperty::TransferBytes>());
    if (!parsed)
        return ResultCodes::InvalidParameters;
    if (!context.lineAnswers())
        return ResultCodes::NoConnection;
    const QByteArray &request = *parsed;
    const auto lead = static_cast<uint8_t>(request[0]);
    const bool twoByteCode = lead == 0xFE || lead == 0xFF;
    const int codeLength = twoByteCode && request.size() > 1 ? 2 : 1;
    const uint16_t code = codeLength == 2 ? static_cast<uint16_t>((lead << 8) | uint8_t(request[1])) : lead;

    int32_t result = ResultCodes::NotSupported;
    QByteArray answerData;
    if (twoByteCode && codeLength == 1) {
        // The second byte of a two-byte code is missing.
        result = CommandLayouts::isCodePrefix(lead) ? ResultCodes::WrongCommandLength : ResultCodes::NotSupported;
    } else if (CommandLayouts::find(code, context.device.profile())) {
        const QByteArray body = request.mid(codeLength);
        // A served code whose sub-command byte names none of its commands.
        const CommandLayout *layout = CommandLayouts::findForRequest(code, body, context.device.profile());
        result = layout ? runServedCommand(context, *layout, body, answerData) : ResultCodes::InvalidParameters;
    }

    QByteArray answer;
    // A negative result is the driver's own: no answer came from the register.
    if (result >= 0) {
        answer = request.left(codeLength);
        answer.append(char(result & 0xFF));
        if (result == ResultCodes::Ok)
            answer.append(answerData);
    }
    context.recordRawExchange(request, answer);
    context.props.set<ZelfaProperty::TransferBytes>(QString::fromLatin1(answer.toHex(' ').toUpper()));
    return result;
}

} // namespace

void registerConnectionOperations(OperationTable &table)
{
    table.add(ZelfaOperation::Connect, connect);
    table.add(ZelfaOperation::Disconnect, disconnect);
    table.add(ZelfaOperation::ShowProperties, showProperties, StoredAccess::Dialog);
    table.add(ZelfaOperation::ReadModelParamValue, readModelParamValue);
    table.add(ZelfaOperation::ExchangeBytes, exchangeBytes);
}
