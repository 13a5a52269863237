/*
 * Emulates the tax inspector's commands for a register with legacy fiscal memory. These cover
 * fiscalization, reading fiscalization and EKLZ activation parameters, fiscal reports over ranges
 * of shifts, the operational tax report and EKLZ short reports. Every command first goes through
 * taxCommand. On a register with a fiscal storage, taxCommand sends the bare code and answers
 * NotSupported. The reports pick shift records from legacy memory by number or by date range and
 * sum their four totals with an overflow check. They then print the result or return it in
 * properties, and write the range actually covered back into the range properties.
 * recordLegacyShift is what adds a shift record, and only on a fiscalized register without a
 * fiscal storage.
 */
#include "driver/emulator/EmulatorOperations.h"
#include "driver/emulator/OperationHelpers.h"
#include "driver/emulator/RegisterLimits.h"

#include "driver/CommandCodes.h"
#include "driver/TDateTime.h"

#include <algorithm>
#include <functional>

using namespace Emulator;

namespace {

using ShiftRecord = LegacyFiscalMemory::ShiftRecord;

// The password is at most eight decimal digits.
constexpr int32_t MaxTaxPassword = 99999999;

LegacyFiscalMemory &fiscalMemory(OperationContext &ctx)
{
    return model(ctx).legacyMemory;
}

// A command of the tax inspector: only a register with fiscal memory knows it, and only under his password.
int32_t taxCommand(OperationContext &ctx, uint16_t command)
{
    // A register with a fiscal storage does not know the command: the driver sends the code alone.
    if (hasFiscalStorage(ctx)) {
        // Even a successful send gives NotSupported, so none of these commands ever reaches the
        // model on such a register.
        const int32_t result = ctx.sendCommand(command, {}, PasswordKind::None);
        return result ? result : ResultCodes::NotSupported;
    }
    return ctx.sendCommand(command, {}, PasswordKind::TaxInspector);
}

bool digitsOnly(const QString &text)
{
    // QChar::isDigit alone would also accept digits from other scripts; the check below 128 keeps
    // only ASCII 0 to 9. An empty string is refused.
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return c.isDigit() && c.unicode() < 128; });
}

void setDateProperty(OperationContext &ctx, const QDateTime &date)
{
    // Only the date part is kept; the time of day is dropped.
    ctx.props.set<ZelfaProperty::Date>(TDateTime::fromDate(date.date()));
}

QString dateText(const QDateTime &date)
{
    // The date is written as two-digit day, month and year separated by dots.
    return date.toString(QStringLiteral("dd.MM.yy"));
}

// The shift records a report covers, oldest first.
std::vector<ShiftRecord> shiftsWhere(OperationContext &ctx, const std::function<bool(const ShiftRecord &)> &inRange)
{
    std::vector<ShiftRecord> shifts;
    std::copy_if(fiscalMemory(ctx).shifts().begin(), fiscalMemory(ctx).shifts().end(), std::back_inserter(shifts), inRange);
    return shifts;
}

std::vector<ShiftRecord> shiftsByNumbers(OperationContext &ctx)
{
    // Both bounds are inclusive. A first number above the last selects nothing, and the caller
    // then answers FNNoData.
    const int first = ctx.props.get<ZelfaProperty::FirstSessionNumber>();
    const int last = ctx.props.get<ZelfaProperty::LastSessionNumber>();
    return shiftsWhere(ctx, [&](const ShiftRecord &s) { return s.number >= first && s.number <= last; });
}

std::vector<ShiftRecord> shiftsByDates(OperationContext &ctx)
{
    const QDate first = ctx.props.get<ZelfaProperty::FirstSessionDate>().date();
    const QDate last = ctx.props.get<ZelfaProperty::LastSessionDate>().date();
    // Only the calendar date is compared, so a shift recorded at any hour of the last day is
    // included.
    return shiftsWhere(ctx, [&](const ShiftRecord &s) { return s.date.date() >= first && s.date.date() <= last; });
}

// The range the shifts really cover, in the range properties.
void answerRange(OperationContext &ctx, const std::vector<ShiftRecord> &shifts)
{
    // This needs at least one shift; every caller returns FNNoData for an empty list before
    // reaching it.
    ctx.props.set<ZelfaProperty::FirstSessionNumber>(shifts.front().number);
    ctx.props.set<ZelfaProperty::LastSessionNumber>(shifts.back().number);
    ctx.props.set<ZelfaProperty::FirstSessionDate>(TDateTime::fromDate(shifts.front().date.date()));
    ctx.props.set<ZelfaProperty::LastSessionDate>(TDateTime::fromDate(shifts.back().date.date()));
}

// Throws EAccumulationOverflow when a sum passes what a cash register carries.
std::array<Currency, 4> totalsOf(const std::vector<ShiftRecord> &shifts)
{
    // There are four totals indexed by receipt type, in the same order that printTotals labels
    // them.
    std::array<Currency, 4> totals{};
    for (const ShiftRecord &s : shifts)
        for (std::size_t i = 0; i < totals.size(); ++i)
            totals[i] = RegisterLimits::accumulated(totals[i], s.totals[i], RegisterLimits::MaxCash);
    return totals;
}

void printTotals(OperationContext &ctx, const std::array<Currency, 4> &totals)
{
    // Index i runs from 0 to 3 and is passed as the receipt type whose name labels the line.
    for (std::size_t i = 0; i < totals.size(); ++i)
        printPair(ctx, receiptTypeName(static_cast<int>(i)), money(totals[i]));
}

int32_t fiscalization(OperationContext &ctx)
{
    const int32_t newPassword = ctx.props.get<ZelfaProperty::NewPasswordTI>();
    const QString rnm = ctx.props.get<ZelfaProperty::RNM>().trimmed();
    const QString inn = ctx.props.get<ZelfaProperty::INN>().trimmed();
    if (const int32_t result = taxCommand(ctx, Command::Fiscalization))
        return result;
    DeviceModel &m = model(ctx);
    // The checks run in a fixed order: the command result, then an open shift, then an open
    // document, then parameter limits, then free fiscalizations.
    if (m.shift.isOpen())
        return ResultCodes::ShiftOpen;
    if (m.receipt.document() != ReceiptModel::Document::None)
        return ResultCodes::ReceiptOpen;
    // RNM may have up to 16 ASCII digits and INN up to 12, both after trimming, and the new
    // password must be between 0 and 99999999.
    if (newPassword < 0 || newPassword > MaxTaxPassword || !digitsOnly(rnm) || rnm.size() > 16 || !digitsOnly(inn)
        || inn.size() > 12)
        return ResultCodes::InvalidParameters;
    if (fiscalMemory(ctx).freeFiscalizations() <= 0)
        return ResultCodes::NotInMode;
    // The EKLZ number is a random value below 10^9, zero-padded to ten digits; for example, 12345
    // becomes "0000012345".
    const QString eklzNumber = QStringLiteral("%1").arg(ctx.device.random().bounded(1000000000), 10, 10, QLatin1Char('0'));
    const LegacyFiscalMemory::Fiscalization &f =
        fiscalMemory(ctx).addFiscalization({0, ctx.device.now(), rnm, inn, newPassword, m.shift.number()}, eklzNumber);
    print(ctx, Texts::tr("ФИСКАЛИЗАЦИЯ"));
    printPair(ctx, Texts::tr("РНМ"), f.rnm);
    printPair(ctx, Texts::tr("ИНН"), f.inn);
    printPair(ctx, Texts::tr("ФИСКАЛИЗАЦИЯ №"), QString::number(f.number));
    printPair(ctx, Texts::tr("ОСТАЛОСЬ"), QString::number(fiscalMemory(ctx).freeFiscalizations()));
    // The EKLZ line shows the number of the first activation in memory.
    printPair(ctx, Texts::tr("ЭКЛЗ"), fiscalMemory(ctx).activations().front().eklzNumber);
    m.tape.cut(true);
    // The answer properties carry the new record's number, the remaining fiscalizations, its shift
    // number and its date.
    ctx.props.set<ZelfaProperty::RegistrationNumber>(f.number);
    ctx.props.set<ZelfaProperty::FreeRegistration>(fiscalMemory(ctx).freeFiscalizations());
    ctx.props.set<ZelfaProperty::SessionNumber>(f.sessionNumber);
    setDateProperty(ctx, f.date);
    return ResultCodes::Ok;
}

int32_t fiscalizationParameters(OperationContext &ctx)
{
    const int number = ctx.props.get<ZelfaProperty::RegistrationNumber>();
    if (const int32_t result = taxCommand(ctx, Command::FiscalizationParameters))
        return result;
    const auto &all = fiscalMemory(ctx).fiscalizations();
    // RegistrationNumber counts from 1. With three records, 3 reads all[2], while 0 or 4 gives
    // InvalidParameters.
    if (number < 1 || number > static_cast<int>(all.size()))
        return ResultCodes::InvalidParameters;
    const LegacyFiscalMemory::Fiscalization &f = all[static_cast<std::size_t>(number - 1)];
    ctx.props.set<ZelfaProperty::NewPasswordTI>(f.taxPassword);
    ctx.props.set<ZelfaProperty::RNM>(f.rnm);
    ctx.props.set<ZelfaProperty::INN>(f.inn);
    ctx.props.set<ZelfaProperty::SessionNumber>(f.sessionNumber);
    setDateProperty(ctx, f.date);
    return ResultCodes::Ok;
}

int32_t rangeDatesAndSessions(OperationContext &ctx)
{
    if (const int32_t result = taxCommand(ctx, Command::RangeDatesAndSessions))
        return result;
    if (fiscalMemory(ctx).shifts().empty())
        return ResultCodes::FNNoData;
    // Without a chosen range, the answer is the full span of every stored shift.
    answerRange(ctx, fiscalMemory(ctx).shifts());
    return ResultCodes::Ok;
}

// A fiscal report over the shifts chosen: short gives the totals, long a block per shift as well.
int32_t fiscalReport(OperationContext &ctx, uint16_t command, const std::vector<ShiftRecord> &shifts)
{
    if (const int32_t result = taxCommand(ctx, command))
        return result;
    LegacyFiscalMemory &fm = fiscalMemory(ctx);
    // The checks run in a fixed order: the command result, then fiscalization, then at least one
    // shift in the range.
    if (!fm.fiscalized())
        return ResultCodes::NotInMode;
    if (shifts.empty())
        return ResultCodes::FNNoData;
    // A true ReportType prints a full report with a block per shift; false prints totals only.
    const bool full = ctx.props.get<ZelfaProperty::ReportType>();
    // RNM and INN are taken from the latest fiscalization.
    const LegacyFiscalMemory::Fiscalization &last = fm.fiscalizations().back();
    print(ctx, full ? Texts::tr("ПОЛНЫЙ ФИСКАЛЬНЫЙ ОТЧЕТ") : Texts::tr("КРАТКИЙ ФИСКАЛЬНЫЙ ОТЧЕТ"));
    printPair(ctx, Texts::tr("РНМ"), last.rnm);
    printPair(ctx, Texts::tr("ИНН"), last.inn);
    printPair(ctx, Texts::tr("СМЕНЫ"), QStringLiteral("%1-%2").arg(shifts.front().number).arg(shifts.back().number));
    printPair(ctx, Texts::tr("ДАТЫ"), dateText(shifts.front().date) + QLatin1Char('-') + dateText(shifts.back().date));
    if (full) {
        for (const ShiftRecord &s : shifts) {
            printPair(ctx, Texts::tr("СМЕНА ") + QString::number(s.number), dateText(s.date));
            printTotals(ctx, s.totals);
        }
    }
    print(ctx, Texts::tr("ВСЕГО"));
    // The grand totals sum every chosen shift, shown in the full report after the per-shift
    // blocks.
    printTotals(ctx, totalsOf(shifts));
    model(ctx).tape.cut(true);
    // The full-report flag stays set until interruptFullReport clears it; a short report clears it
    // here.
    fm.setFullReportPrinting(full);
    answerRange(ctx, shifts);
    return ResultCodes::Ok;
}

int32_t reportForDates(OperationContext &ctx)
{
    return fiscalReport(ctx, Command::FiscalReportForDates, shiftsByDates(ctx));
}

int32_t reportForSessions(OperationContext &ctx)
{
    return fiscalReport(ctx, Command::FiscalReportForSessions, shiftsByNumbers(ctx));
}

int32_t interruptFullReport(OperationContext &ctx)
{
    if (const int32_t result = taxCommand(ctx, Command::InterruptFullReport))
        return result;
    // Interrupting is only allowed while the flag from a full report is set; otherwise the result
    // is NotInMode.
    if (!fiscalMemory(ctx).fullReportPrinting())
        return ResultCodes::NotInMode;
    print(ctx, Texts::tr("ОТЧЕТ ПРЕРВАН"));
    model(ctx).tape.cut(true);
    fiscalMemory(ctx).setFullReportPrinting(false);
    return ResultCodes::Ok;
}

int32_t operationalTaxReport(OperationContext &ctx)
{
    if (const int32_t result = taxCommand(ctx, Command::OperationalTaxReport))
        return result;
    DeviceModel &m = model(ctx);
    if (m.receipt.document() != ReceiptModel::Document::None)
        return ResultCodes::ReceiptOpen;
    print(ctx, Texts::tr("ОПЕРАТИВНЫЙ ОТЧЕТ НИ"));
    printPair(ctx, Texts::tr("Смена"), QString::number(m.shift.number()));
    std::array<Currency, 4> shiftTotals{};
    std::array<Currency, 4> grandTotals{};
    for (std::size_t i = 0; i < 4; ++i) {
        // Cash registers 88 to 91 supply the shift totals and 92 to 95 the grand totals, one per
        // receipt type.
        shiftTotals[i] = *m.registers.cash(88 + static_cast<int>(i));
        grandTotals[i] = *m.registers.cash(92 + static_cast<int>(i));
    }
    printTotals(ctx, shiftTotals);
    print(ctx, Texts::tr("НАРАСТАЮЩИЙ ИТОГ"));
    printTotals(ctx, grandTotals);
    // The count shown is the number of fiscalization records held, next to the number of free ones
    // left.
    printPair(ctx, Texts::tr("ФИСКАЛИЗАЦИЙ"), QString::number(fiscalMemory(ctx).fiscalizations().size()));
    printPair(ctx, Texts::tr("ОСТАЛОСЬ"), QString::number(fiscalMemory(ctx).freeFiscalizations()));
    m.tape.cut(true);
    return ResultCodes::Ok;
}

// A short EKLZ report hands back the totals of the chosen shifts.
int32_t eklzShortReport(OperationContext &ctx, uint16_t command, const std::vector<ShiftRecord> &shifts)
{
    if (const int32_t result = taxCommand(ctx, command))
        return result;
    // At least one EKLZ activation is required. Nothing is printed; the sums are returned in Summ1
    // to Summ4.
    if (fiscalMemory(ctx).activations().empty())
        return ResultCodes::NotInMode;
    if (shifts.empty())
        return ResultCodes::FNNoData;
    const std::array<Currency, 4> totals = totalsOf(shifts);
    ctx.props.set<ZelfaProperty::Summ1>(totals[0]);
    ctx.props.set<ZelfaProperty::Summ2>(totals[1]);
    ctx.props.set<ZelfaProperty::Summ3>(totals[2]);
    ctx.props.set<ZelfaProperty::Summ4>(totals[3]);
    answerRange(ctx, shifts);
    return ResultCodes::Ok;
}

int32_t eklzReportForDates(OperationContext &ctx)
{
    return eklzShortReport(ctx, Command::EklzShortReportForDates, shiftsByDates(ctx));
}

int32_t eklzReportForSessions(OperationContext &ctx)
{
    return eklzShortReport(ctx, Command::EklzShortReportForSessions, shiftsByNumbers(ctx));
}

int32_t eklzActivationParams(OperationContext &ctx)
{
    const int number = ctx.props.get<ZelfaProperty::RegistrationNumber>();
    if (const int32_t result = taxCommand(ctx, Command::EklzActivationParams))
        return result;
    const auto &activations = fiscalMemory(ctx).activations();
    // The activation is found by its stored number, not by its position in the list, unlike a
    // fiscalization lookup.
    const auto found = std::find_if(activations.begin(), activations.end(),
                                    [&](const LegacyFiscalMemory::EklzActivation &a) { return a.number == number; });
    if (found == activations.end())
        return ResultCodes::InvalidParameters;
    setDateProperty(ctx, found->date);
    ctx.props.set<ZelfaProperty::SessionNumber>(found->sessionNumber);
    ctx.props.set<ZelfaProperty::EKLZNumber>(found->eklzNumber);
    return ResultCodes::Ok;
}

} // namespace

// Does nothing on a register with a fiscal storage or one not yet fiscalized. Otherwise it stores
// the current shift number, the current time and cash registers 88 to 91 as a new shift record.
void Emulator::recordLegacyShift(OperationContext &ctx)
{
    DeviceModel &m = model(ctx);
    if (hasFiscalStorage(ctx) || !m.legacyMemory.fiscalized())
        return;
    ShiftRecord shift{m.shift.number(), ctx.device.now(), {}};
    for (std::size_t i = 0; i < shift.totals.size(); ++i)
        shift.totals[i] = *m.registers.cash(88 + static_cast<int>(i));
    m.legacyMemory.addShift(shift);
}

void registerTaxInspectorOperations(OperationTable &table)
{
    // Each inspector operation is mapped to its handler; the four report operations share two
    // helpers, fiscalReport and eklzShortReport.
    table.add(ZelfaOperation::Fiscalization, fiscalization);
    table.add(ZelfaOperation::GetFiscalizationParameters, fiscalizationParameters);
    table.add(ZelfaOperation::GetRangeDatesAndSessions, rangeDatesAndSessions);
    table.add(ZelfaOperation::FiscalReportForDatesRange, reportForDates);
    table.add(ZelfaOperation::FiscalReportForSessionRange, reportForSessions);
    table.add(ZelfaOperation::InterruptFullReport, interruptFullReport);
    table.add(ZelfaOperation::PrintOperationalTaxReport, operationalTaxReport);
    table.add(ZelfaOperation::GetShortReportInDatesRange, eklzReportForDates);
    table.add(ZelfaOperation::GetShortReportInSessionRange, eklzReportForSessions);
    table.add(ZelfaOperation::ReadEKLZActivizationParams, eklzActivationParams);
}
