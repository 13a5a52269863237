#include "driver/CommandCodes.h"
#include "driver/emulator/EmulatedRegister.h"
#include "driver/emulator/EmulatorOperations.h"
#include "driver/emulator/ResultCodes.h"

#include <optional>

namespace {

// The service commands the raw exchange answers: what follows the error byte in the answer.
std::optional<QByteArray> serviceAnswer(uint16_t code)
{
    switch (code) {
    case Command::ShortStatus: return QByteArray(2, 0);
    case Command::FormatSDCard:
    case Command::EthernetSpeed:
    case Command::LastDocumentDate:
    case Command::EnterDFU: return QByteArray();
    case Command::BoardFirmwareVersion: return QByteArrayLiteral(" 1.0.0 ");
    default: return std::nullopt;
    }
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
    if (const int32_t result = context.sendCommand(Command::ReadModelParameter, parameters, PasswordKind::None))
        return result;
    const auto found = context.device.profile().parameters.constFind(number);
    if (found == context.device.profile().parameters.cend())
        return ResultCodes::InvalidParameters;
    context.props.set<ZelfaProperty::ModelParamValue>(found->value);
    context.props.set<ZelfaProperty::ModelParamDescription>(found->description);
    context.setAnswerData(found->value.toString().toLatin1());
    return ResultCodes::Ok;
}

// The raw exchange: TransferBytes holds the command (code first) as hex text and, after the call, the
// answer (code, error byte, data) the same way.
int32_t exchangeBytes(OperationContext &context)
{
    const QByteArray request = QByteArray::fromHex(context.props.get<ZelfaProperty::TransferBytes>().toLatin1());
    if (request.isEmpty())
        return ResultCodes::InvalidParameters;
    const bool twoByteCode = static_cast<uint8_t>(request[0]) == 0xFF || static_cast<uint8_t>(request[0]) == 0xFE;
    const int codeLength = twoByteCode && request.size() > 1 ? 2 : 1;
    const uint16_t code = codeLength == 2 ? static_cast<uint16_t>((uint8_t(request[0]) << 8) | uint8_t(request[1]))
                                          : static_cast<uint8_t>(request[0]);
    int32_t result = context.sendCommand(code, request.mid(codeLength + 4));
    const std::optional<QByteArray> data = serviceAnswer(code);
    if (result == ResultCodes::Ok && !data)
        result = ResultCodes::NotSupported;
    QByteArray answer = request.left(codeLength);
    answer.append(char(result & 0xFF));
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
