/*
 * Implements the emulated register's report operations and binds each to its operation in the
 * table. Every report follows the same path: beginReport sends the command under the
 * administrator's password, refuses while a document is open, then prints the title and the shift
 * number. The report then prints its register values as name and value pairs, and endReport cuts
 * the tape. The two Z-report operations work as a pair: one closes the shift and keeps the text
 * that closing printed in the model's buffer, and the other prints that text and empties the
 * buffer.
 */
#include "driver/CommandCodes.h"
#include "driver/emulator/EmulatorOperations.h"
#include "driver/emulator/OperationHelpers.h"
#include "driver/emulator/ReceiptSteps.h"

using namespace Emulator;

namespace {

// A report is printed outside any document, under the administrator's password.
int32_t beginReport(OperationContext &ctx, uint16_t command, const QString &title)
{
    // The command is sent before any state check, so a refused password or exchange error is
    // reported ahead of ReceiptOpen.
    if (const int32_t result = ctx.sendCommand(command, {}, PasswordKind::SysAdmin))
        return result;
    if (model(ctx).receipt.document() != ReceiptModel::Document::None)
        return ResultCodes::ReceiptOpen;
    print(ctx, title);
    printPair(ctx, Texts::tr("Смена"), QString::number(model(ctx).shift.number()));
    return ResultCodes::Ok;
}

int32_t endReport(OperationContext &ctx)
{
    model(ctx).tape.cut(true);
    return ResultCodes::Ok;
}

// Reads cash registers 88 to 91, one for each receipt type from 0 to 3.
void printTypeTotals(OperationContext &ctx)
{
    const Registers &r = model(ctx).registers;
    for (int type = 0; type < 4; ++type)
        printPair(ctx, receiptTypeName(type), money(*r.cash(88 + type)));
}

int32_t departmentReport(OperationContext &ctx)
{
    if (const int32_t result = beginReport(ctx, Command::DepartmentReport, Texts::tr("ОТЧЕТ ПО ОТДЕЛАМ")))
        return result;
    const Registers &r = model(ctx).registers;
    // The cash registers are laid out type by type, 16 departments to a type: type 2, department 5
    // reads register 2 * 16 + 5 = 37.
    for (int department = 0; department < 16; ++department) {
        print(ctx, Texts::tr("ОТДЕЛ %1").arg(department + 1));
        for (int type = 0; type < 4; ++type)
            printPair(ctx, receiptTypeName(type), money(*r.cash(type * 16 + department)));
    }
    return endReport(ctx);
}

// The register keeps no turnover by tax group; the report shows the shift's totals it is drawn from.
int32_t taxReport(OperationContext &ctx)
{
    if (const int32_t result = beginReport(ctx, Command::TaxReport, Texts::tr("ОТЧЕТ ПО НАЛОГАМ")))
        return result;
    printTypeTotals(ctx);
    return endReport(ctx);
}

int32_t operationRegisters(OperationContext &ctx)
{
    if (const int32_t result = beginReport(ctx, Command::OperationRegisters, Texts::tr("ОПЕРАЦИОННЫЕ РЕГИСТРЫ")))
        return result;
    const Registers &r = model(ctx).registers;
    // The presence of fiscal storage changes both the names and the set of reserve operations
    // skipped, so the same flag goes to every call.
    const bool fiscalStorage = hasFiscalStorage(ctx);
    for (int number = 0; number < Registers::OperationCount; ++number)
        if (!Registers::isReserveOperation(number, fiscalStorage))
            printPair(ctx, Registers::operationName(number, fiscalStorage),
                      QString::number(*r.operations(number, fiscalStorage)));
    return endReport(ctx);
}

int32_t cashierReport(OperationContext &ctx)
{
    if (const int32_t result = beginReport(ctx, Command::CashierReport, Texts::tr("ОТЧЕТ ПО КАССИРАМ")))
        return result;
    // The cashier number is looked up from the password property set for this call.
    printPair(ctx, Texts::tr("КАССИР"), QString::number(ctx.device.operatorOfPassword(ctx.props.get<ZelfaProperty::Password>())));
    printTypeTotals(ctx);
    return endReport(ctx);
}

int32_t hourlyReport(OperationContext &ctx)
{
    if (const int32_t result = beginReport(ctx, Command::HourlyReport, Texts::tr("ОТЧЕТ ПОЧАСОВОЙ")))
        return result;
    const ShiftModel &shift = model(ctx).shift;
    // The opening time is printed only while the shift is open; a closed shift prints just the
    // totals.
    if (shift.isOpen())
        printPair(ctx, Texts::tr("СМЕНА ОТКРЫТА"), shift.openedAt().toString(QStringLiteral("dd.MM.yy hh:mm")));
    printTypeTotals(ctx);
    return endReport(ctx);
}

int32_t wareReport(OperationContext &ctx)
{
    if (const int32_t result = beginReport(ctx, Command::WareReport, Texts::tr("ОТЧЕТ ПО ТОВАРАМ")))
        return result;
    const WareBase &wares = model(ctx).wares;
    for (int code : wares.codes()) {
        const WareBase::Ware ware = *wares.find(code);
        print(ctx, QStringLiteral("%1 %2").arg(code).arg(ware.name));
        const WareBase::CashRegisters registers = wares.registers(code);
        for (int type = 0; type < 4; ++type)
            printPair(ctx, receiptTypeName(type), money(registers.shift[static_cast<std::size_t>(type)]));
    }
    return endReport(ctx);
}

// The shift is closed as by the ordinary report; what it printed is kept for a later print.
int32_t zReportInBuffer(OperationContext &ctx)
{
    DeviceModel &m = model(ctx);
    // Only one report can be held. With the buffer full, the command is still exchanged so that
    // password errors come first, and then WrongOperation is returned.
    if (!m.zReportBuffer.isEmpty()) {
        if (const int32_t result = ctx.sendCommand(Command::ZReportInBuffer, {}, PasswordKind::SysAdmin))
            return result;
        return ResultCodes::WrongOperation;
    }
    // The size of the newest tape section before closing marks where the shift report's output
    // begins.
    const std::size_t printedBefore = m.tape.newest().size();
    if (const int32_t result = closeShiftReport(ctx))
        return result;
    QStringList lines;
    // Only text entries after the mark are kept in the buffer; entries of other kinds are left
    // out.
    for (const TapeEntry &entry : m.tape.takeNewestFrom(printedBefore))
        if (entry.kind == TapeEntry::Kind::Text)
            lines.append(entry.text);
    m.zReportBuffer.store(lines);
    return ResultCodes::Ok;
}

int32_t zReportFromBuffer(OperationContext &ctx)
{
    // Here the command is sent first, and the empty-buffer and open-document checks follow it.
    if (const int32_t result = ctx.sendCommand(Command::ZReportFromBuffer, {}, PasswordKind::SysAdmin))
        return result;
    DeviceModel &m = model(ctx);
    if (m.zReportBuffer.isEmpty())
        return ResultCodes::WrongOperation;
    if (m.receipt.document() != ReceiptModel::Document::None)
        return ResultCodes::ReceiptOpen;
    for (const QString &line : m.zReportBuffer.lines())
        print(ctx, line);
    // Clearing after printing lets the next zReportInBuffer store a report again.
    m.zReportBuffer.clear();
    m.tape.cut(false);
    return ResultCodes::Ok;
}

} // namespace

void registerReportOperations(OperationTable &table)
{
    table.add(ZelfaOperation::PrintDepartmentReport, departmentReport);
    table.add(ZelfaOperation::PrintTaxReport, taxReport);
    table.add(ZelfaOperation::PrintOperationReg, operationRegisters);
    table.add(ZelfaOperation::PrintCashierReport, cashierReport);
    table.add(ZelfaOperation::PrintHourlyReport, hourlyReport);
    table.add(ZelfaOperation::PrintWareReport, wareReport);
    table.add(ZelfaOperation::PrintZReportInBuffer, zReportInBuffer);
    table.add(ZelfaOperation::PrintZReportFromBuffer, zReportFromBuffer);
}
