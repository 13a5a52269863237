/*
 * Implements two fiscal-storage operations that look up the OFD ticket kept for the document
 * number in the DocumentNumber property, once the device has taken the command.
 * ofdTicketByDocNumber answers the ticket's date, OFD fiscal sign and document number in
 * properties. printOperatorConfirm prints those values on the tape and cuts it. Both pass on the
 * command's error code unchanged and answer FNNoData when no ticket is stored for the number.
 */
#include "driver/CommandCodes.h"
#include "driver/emulator/EmulatorOperations.h"
#include "driver/emulator/OperationHelpers.h"
#include "driver/emulator/Tlv.h"

using namespace Emulator;

// The exchange with the OFD and the marking server: notification queue state, tickets and their printing.
namespace {

int32_t ofdTicketByDocNumber(OperationContext &ctx)
{
    // The number is read before the command is sent, because the answer writes DocumentNumber back
    // from the ticket.
    const int32_t number = ctx.props.get<ZelfaProperty::DocumentNumber>();
    if (const int32_t result = ctx.sendCommand(Command::OfdTicket))
        return result;
    const std::optional<OfdTicket> ticket = model(ctx).fiscal.ticket(ctx.device.database(), number);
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
    if (const int32_t result = ctx.sendCommand(Command::PrintOperatorConfirm))
        return result;
    const std::optional<OfdTicket> ticket = model(ctx).fiscal.ticket(ctx.device.database(), number);
    if (!ticket)
        return ResultCodes::FNNoData;
    print(ctx, Texts::tr("ПОДТВЕРЖДЕНИЕ ОПЕРАТОРА"));
    printPair(ctx, Texts::tr("ФД:"), QString::number(ticket->document));
    printPair(ctx, Texts::tr("ДАТА:"), ticket->date.toString(QStringLiteral("dd.MM.yy hh:mm")));
    // The sign prints as upper-case hex of its bytes, so the bytes 0x0a 0xff print as "0AFF".
    printPair(ctx, Texts::tr("ФПО:"), QString::fromLatin1(ticket->fiscalSignOFD.toHex().toUpper()));
    model(ctx).tape.cut(true);
    return ResultCodes::Ok;
}

} // namespace

void registerOfdExchangeOperations(OperationTable &table)
{
    table.add(ZelfaOperation::FNGetOFDTicketByDocNumber, ofdTicketByDocNumber);
    table.add(ZelfaOperation::FNPrintOperatorConfirm, printOperatorConfirm);
}
