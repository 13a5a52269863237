#include "driver/emulator/EmulatorOperations.h"
#include "driver/emulator/OperationHelpers.h"
#include "driver/emulator/Tlv.h"

#include <QCoreApplication>

using namespace Emulator;

// The exchange with the OFD and the marking server: notification queue state, tickets and their printing.
namespace {

namespace Command {
constexpr uint16_t KMServerStatus = 0xFF50;
constexpr uint16_t OfdTicket = 0xFF3E;
constexpr uint16_t PrintOperatorConfirm = 0xFF4F;
}

QString tr(const char *text)
{
    return QCoreApplication::translate("Emulator", text);
}

int32_t kmServerExchangeStatus(OperationContext &ctx)
{
    if (const int32_t result = ctx.sendCommand(Command::KMServerStatus))
        return result;
    const NotificationStore &notifications = model(ctx).notifications;
    const auto count = static_cast<int32_t>(notifications.unconfirmed().size());
    ctx.props.set<ZelfaProperty::MessageState>(0);
    ctx.props.set<ZelfaProperty::MessageCount>(count);
    ctx.props.set<ZelfaProperty::MessageNumber>(notifications.firstNumber());
    // Without a waiting notification the date is zero: every notification has its ticket.
    ctx.props.set<ZelfaProperty::Date>(TDateTime());
    ctx.props.set<ZelfaProperty::Time>(TDateTime());
    if (count > 0)
        setDateAndTime(ctx, ctx.device.now());
    ctx.props.set<ZelfaProperty::FreeMemorySize>(std::min(100, count * 100 / 2000));
    return ResultCodes::Ok;
}

int32_t ofdTicketByDocNumber(OperationContext &ctx)
{
    const int32_t number = ctx.props.get<ZelfaProperty::DocumentNumber>();
    if (const int32_t result = ctx.sendCommand(Command::OfdTicket, Tlv::littleEndian(static_cast<uint32_t>(number), 4)))
        return result;
    const std::optional<OfdTicket> ticket = model(ctx).fiscal.ticket(number);
    if (!ticket)
        return ResultCodes::FNNoData;
    setDateAndTime(ctx, ticket->date);
    ctx.props.set<ZelfaProperty::FiscalSignOFD>(QString::fromLatin1(ticket->fiscalSignOFD));
    ctx.props.set<ZelfaProperty::DocumentNumber>(ticket->document);
    return ResultCodes::Ok;
}

int32_t printOperatorConfirm(OperationContext &ctx)
{
    const int32_t number = ctx.props.get<ZelfaProperty::DocumentNumber>();
    if (const int32_t result = ctx.sendCommand(Command::PrintOperatorConfirm, Tlv::littleEndian(static_cast<uint32_t>(number), 4)))
        return result;
    const std::optional<OfdTicket> ticket = model(ctx).fiscal.ticket(number);
    if (!ticket)
        return ResultCodes::FNNoData;
    print(ctx, tr("ПОДТВЕРЖДЕНИЕ ОПЕРАТОРА"));
    printPair(ctx, tr("ФД:"), QString::number(ticket->document));
    printPair(ctx, tr("ДАТА:"), ticket->date.toString(QStringLiteral("dd.MM.yy hh:mm")));
    printPair(ctx, tr("ФПО:"), QString::fromLatin1(ticket->fiscalSignOFD.toHex().toUpper()));
    model(ctx).tape.cut(true);
    return ResultCodes::Ok;
}

} // namespace

void registerOfdExchangeOperations(OperationTable &table)
{
    table.add(ZelfaOperation::FNGetKMServerExchangeStatus, kmServerExchangeStatus);
    table.add(ZelfaOperation::FNGetOFDTicketByDocNumber, ofdTicketByDocNumber);
    table.add(ZelfaOperation::FNPrintOperatorConfirm, printOperatorConfirm);
}
