/*
 * Formats register-list lines and runs the three register listings. Each list loop checks for a
 * stop, sets the register number, calls the driver, aborts with the driver's error text on
 * failure, writes one line and lets the window run. runList turns the EAbort into the list's last
 * line and a false result. The operation list also remembers the low 16 bits of the first register
 * of each pair, so that the following register can show the joined 32-bit total.
 */
#include "core/service/RegisterLists.h"

#include "core/LangUtils.h"
#include "core/MemoReport.h"
#include "driver/Exceptions.h"
#include "driver/untDriver.h"

#include <algorithm>
#include <iterator>

namespace {

constexpr int32_t FirstExtendedRegister = 4096;
constexpr int32_t LastExtendedRegister = 4490;
constexpr int32_t RegisterListEnd = 51;
constexpr int OperationNameWidth = 50;
constexpr int CashNameWidth = 56;

// Must stay sorted in ascending order, because IsCountRegister looks numbers up with
// binary_search.
const int32_t CountRegisters[] = {4228, 4229, 4230, 4243, 4256, 4269, 4282, 4283, 4285, 4287, 4289, 4291, 4292, 4293,
                                  4306, 4319, 4332, 4345, 4346, 4348, 4350, 4352, 4354, 4355, 4357, 4359, 4361};

void addListHeading(TMemoReport &report, const QString &heading)
{
    report.AddRaw(QString());
    report.AddRaw(heading);
    report.AddRaw(RegisterListRule());
}

void checkStop(const TLoopEvents &events)
{
    if (events.stopRequested && events.stopRequested())
        AbortWith(UserAbortText());
}

void processEvents(const TLoopEvents &events)
{
    if (events.processEvents)
        events.processEvents();
}

[[noreturn]] void abortWithError(TDriver &driver)
{
    AbortWith(ErrorAbortText(driver.get_ResultCode(), driver.get_ResultCodeDescription()));
}

// Runs a list; an abort becomes the list's last line.
bool runList(TMemoReport &report, const std::function<void()> &list)
{
    // Only EAbort is caught here; any other exception passes to the caller.
    try {
        list();
        return true;
    } catch (const EAbort &abort) {
        report.AddRaw(abort.message());
        return false;
    }
}

} // namespace

QString RegisterLine(int32_t number, const QString &name, const QString &value, int nameWidth)
{
    // For example, number 5, name "Sum" and width 6 give "   5.Sum    : 10". A longer name is not
    // cut.
    return QStringLiteral(" %1.%2 : %3").arg(number, 3).arg(name.leftJustified(nameWidth, QLatin1Char(' ')), value);
}

QString RegisterListRule()
{
    return QLatin1Char(' ') + QString(54, QLatin1Char('-'));
}

Currency CountAsAmount(int32_t count)
{
    return Currency::fromUnits(count);
}

int64_t RoundHalfEven(Currency value)
{
    const int64_t scaled = value.scaled();
    // Integer division truncates toward zero, so units is the whole part and rest carries the
    // fraction with the value's sign.
    int64_t units = scaled / Currency::Scale;
    const int64_t rest = scaled % Currency::Scale; // same sign as scaled
    const int64_t twice = 2 * (rest < 0 ? -rest : rest);
    const int64_t away = scaled < 0 ? -1 : 1;
    // For example, 2.5 stays 2, 3.5 becomes 4, -2.5 stays -2 and -3.5 becomes -4. A rest just
    // below half never moves units.
    if (twice > Currency::Scale || (twice == Currency::Scale && units % 2 != 0))
        units += away;
    return units;
}

bool IsCountRegister(int32_t number)
{
    return std::binary_search(std::begin(CountRegisters), std::end(CountRegisters), number);
}

TOperationRegisterPairs OperationRegisterPairs(bool fiscalStorage)
{
    // Each entry is the first register of a pair; the second register is the next number. Both
    // sets share 185 and differ in the other two.
    return fiscalStorage ? TOperationRegisterPairs{{185, 196, 198}} : TOperationRegisterPairs{{185, 195, 197}};
}

QString OperationRegisterTotalLine(int32_t number, const QString &name, int32_t contents, uint16_t firstLow)
{
    // For example, contents 2 and firstLow 5 give 0x00020005, that is 131077. When bit 15 of
    // contents is set, the cast makes the total negative.
    const auto total = static_cast<int32_t>((static_cast<uint32_t>(contents & 0xFFFF) << 16) | firstLow);
    return RegisterLine(number, name, QStringLiteral("%1 (Total: %2)").arg(contents).arg(total), OperationNameWidth);
}

bool ListOperationRegisters(TDriver &driver, TMemoReport &report, const TLoopEvents &events)
{
    addListHeading(report, TavrixRes::tr(" ОПЕРАЦИОННЫЕ РЕГИСТРЫ:"));
    return runList(report, [&] {
        // Indexed like pairs.firsts. A pair's slot is filled while its first register is read, one
        // iteration before its second uses it.
        uint16_t firstLows[3] = {0, 0, 0};
        for (int32_t number = 0; number <= LastRegister; ++number) {
            checkStop(events);
            driver.put_RegisterNumber(number);
            if (driver.GetOperationReg() != 0) {
                // RegisterListEnd ends the list normally and returns true. Any other refusal
                // aborts with the driver's error text.
                if (driver.get_ResultCode() == RegisterListEnd)
                    return;
                abortWithError(driver);
            }
            processEvents(events);
            const TOperationRegisterPairs pairs = OperationRegisterPairs(driver.CapFN());
            const int32_t contents = driver.get_ContentsOfOperationRegister();
            const QString name = driver.get_NameOperationReg();
            // The second register of a pair is tested first. It prints the total and is never
            // itself stored as a first.
            const auto pair = std::find(std::begin(pairs.firsts), std::end(pairs.firsts), number - 1);
            if (pair != std::end(pairs.firsts)) {
                report.AddRaw(OperationRegisterTotalLine(number, name, contents, firstLows[pair - std::begin(pairs.firsts)]));
                continue;
            }
            const auto first = std::find(std::begin(pairs.firsts), std::end(pairs.firsts), number);
            if (first != std::end(pairs.firsts))
                firstLows[first - std::begin(pairs.firsts)] = static_cast<uint16_t>(contents & 0xFFFF);
            report.AddRaw(RegisterLine(number, name, QString::number(contents), OperationNameWidth));
        }
    });
}

bool ListCashRegisters(TDriver &driver, TMemoReport &report, const TLoopEvents &events)
{
    addListHeading(report, TavrixRes::tr(" ДЕНЕЖНЫЕ РЕГИСТРЫ:"));
    return runList(report, [&] {
        for (int32_t number = 0; number <= LastRegister; ++number) {
            checkStop(events);
            driver.put_RegisterNumber(number);
            // Unlike the operation list, no result code ends this list early; every refusal aborts
            // it.
            if (driver.GetCashReg() != 0)
                abortWithError(driver);
            report.AddRaw(RegisterLine(number, driver.get_NameCashReg(), driver.AmountToStr(driver.get_ContentsOfCashRegister()),
                                       CashNameWidth));
            processEvents(events);
        }
    });
}

bool ListExtendedCashRegisters(TDriver &driver, TMemoReport &report, const TLoopEvents &events)
{
    addListHeading(report, TavrixRes::tr(" ДЕНЕЖНЫЕ РЕГИСТРЫ (К):"));
    return runList(report, [&] {
        // Covers 395 registers, from 4096 to 4490 inclusive.
        for (int32_t number = FirstExtendedRegister; number <= LastExtendedRegister; ++number) {
            checkStop(events);
            driver.put_RegisterNumber(number);
            if (driver.GetCashRegEx() != 0)
                abortWithError(driver);
            const Currency contents = driver.get_ContentsOfCashRegister();
            // Count registers show a whole number rounded half to even; all others are formatted
            // as money by the driver.
            const QString value = IsCountRegister(number) ? QString::number(RoundHalfEven(contents)) : driver.AmountToStr(contents);
            report.AddRaw(RegisterLine(number, driver.get_NameCashRegEx(), value, CashNameWidth));
            processEvents(events);
        }
    });
}
