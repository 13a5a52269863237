#include "driver/CommandCodes.h"
#include "driver/emulator/DeviceStatusOperations.h"
#include "driver/emulator/EmulatedRegister.h"
#include "driver/emulator/EmulatorOperations.h"
#include "driver/emulator/PeripheralOperations.h"
#include "driver/emulator/ResultCodes.h"
#include "driver/emulator/ServiceCommands.h"

#include <optional>

namespace {

// The service commands the raw exchange answers: what follows the error byte in the answer.
std::optional<QByteArray> serviceAnswer(uint16_t code)
{
    switch (code) {
    case Command::ShortStatus: return QByteArray(2, 0);
    case Command::FormatSDCard: return QByteArray();
    case Command::BoardFirmwareVersion: return QByteArrayLiteral(" 1.0.0 ");
    default: return std::nullopt;
    }
}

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

// The raw exchange: TransferBytes holds the command (code first) as hex text and, after the call, the
// answer frame the same way: the echoed command code, the error byte, then the command's data.
int32_t exchangeBytes(OperationContext &context)
{
    const std::optional<QByteArray> parsed = Emulator::parseTransferBytes(context.props.get<ZelfaProperty::TransferBytes>());
    if (!parsed)
        return ResultCodes::InvalidParameters;
    const QByteArray &request = *parsed;
    const bool twoByteCode = static_cast<uint8_t>(request[0]) == 0xFF || static_cast<uint8_t>(request[0]) == 0xFE;
    const int codeLength = twoByteCode && request.size() > 1 ? 2 : 1;
    const uint16_t code = codeLength == 2 ? static_cast<uint16_t>((uint8_t(request[0]) << 8) | uint8_t(request[1]))
                                          : static_cast<uint8_t>(request[0]);
    int32_t result = context.sendCommand(code, request.mid(codeLength + 4));
    std::optional<QByteArray> data = serviceAnswer(code);
    if (result == ResultCodes::Ok && !data) {
        QByteArray effectData;
        const std::optional<int32_t> effect = runServiceCommand(context, code, request.mid(codeLength), effectData);
        result = effect.value_or(ResultCodes::NotSupported);
        data = effectData;
    }
    QByteArray answer = request.left(codeLength);
    answer.append(char(result & 0xFF));
    if (result == ResultCodes::Ok && code == Command::FormatSDCard)
        Emulator::formatSDCard(context);
    if (result == ResultCodes::Ok) {
        context.setAnswerData(*data);
        answer.append(*data);
    }
    context.props.set<ZelfaProperty::TransferBytes>(QString::fromLatin1(answer.toHex(' ').toUpper()));
    return result;
}

} // namespace

void registerConnectionOperations(OperationTable &table)
{
    table.add(ZelfaOperation::Connect, connect);
    table.add(ZelfaOperation::Disconnect, disconnect);
    table.add(ZelfaOperation::ShowProperties, showProperties);
    table.add(ZelfaOperation::ReadModelParamValue, readModelParamValue);
    table.add(ZelfaOperation::ExchangeBytes, exchangeBytes);
}
