#include "Registers.h"

#include "driver/emulator/EmulatorDatabase.h"
#include "driver/emulator/RegisterLimits.h"
#include "driver/emulator/ResultCodes.h"
#include "driver/emulator/SqlStatement.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QSqlQuery>
#include <QStringList>

#include <algorithm>
#include <array>
#include <limits>

namespace {

enum class Kind { Cash, Operation };
// Whether the shift-closing report clears a register.
enum class Lifetime { Shift, Kept };
// The pairs whose numbers depend on the register's kind of fiscal memory.
enum class Layout { Any, FiscalStorage, FiscalMemory };

// Genitive plural, prepositional plural and calculation-sign forms, in the order of ReceiptType (signs 1-4).
const char *const TypeNames[] = {QT_TRANSLATE_NOOP("Registers", "приходов"), QT_TRANSLATE_NOOP("Registers", "расходов"),
                                 QT_TRANSLATE_NOOP("Registers", "возвратов прихода"),
                                 QT_TRANSLATE_NOOP("Registers", "возвратов расхода")};
const char *const TypeNamesIn[] = {QT_TRANSLATE_NOOP("Registers", "приходах"), QT_TRANSLATE_NOOP("Registers", "расходах"),
                                   QT_TRANSLATE_NOOP("Registers", "возвратах прихода"),
                                   QT_TRANSLATE_NOOP("Registers", "возвратах расхода")};
const char *const SignNames[] = {QT_TRANSLATE_NOOP("Registers", "прихода"), QT_TRANSLATE_NOOP("Registers", "возврата прихода"),
                                 QT_TRANSLATE_NOOP("Registers", "расхода"), QT_TRANSLATE_NOOP("Registers", "возврата расхода")};

// A run of registers with one meaning. The name's %1 is words[index / perWord] when there are words (then %2
// is index % perWord + 1 when perWord > 1), else index % perWord + 1 when perWord > 1.
struct RegisterRange
{
    Kind kind;
    int first;
    int last;
    const char *name;
    const char *const *words = nullptr;
    int perWord = 1;
    Lifetime lifetime = Lifetime::Shift;
};

// Two operation registers, low and low + 1, that show the low and the high 16 bits of a 32-bit count kept
// in the source register, under its name.
struct HalfPair
{
    int low;
    int source;
    Layout layout;
};

// Cash registers.
constexpr int FirstDepartmentCash = 0;
constexpr int FirstDiscountCash = 64;
constexpr int FirstChargeCash = 68;
constexpr int FirstSalePaymentCash = 72;
constexpr int FirstShiftTotalCash = 88;
constexpr int FirstGrandTotalCash = 92;
constexpr int CashInCash = 96;
constexpr int CashOutCash = 97;
constexpr int FirstOtherPaymentCash = 99; // purchases, sale returns, purchase returns
constexpr int FirstChangeCash = 147;
constexpr int FirstShiftCorrectionCash = 151;
constexpr int FirstCorrectionCash = 155;
constexpr int FirstNonClearablePaymentCash = 192;
// Operation registers.
constexpr int FirstReceiptCount = 0;
constexpr int CashInCount = 4;
constexpr int CashOutCount = 5;
constexpr int CancelledCount = 6;
constexpr int ShiftReportCount = 7;
constexpr int FirstCorrectionCount = 8;
constexpr int FirstDiscountReceiptCount = 12;
constexpr int FirstChargeReceiptCount = 16;
constexpr int AllReceiptsCount = 20;
constexpr int AllCashInsCount = 21;
constexpr int AllCashOutsCount = 22;

constexpr int PaymentTypes = 16;

// Every register that counts something; any other number is a reserve that reads as zero.
const RegisterRange Ranges[] = {
    {Kind::Cash, 0, 63, QT_TRANSLATE_NOOP("Registers", "Накопление %1 в %2 отдел за смену"), TypeNames, 16},
    {Kind::Cash, 64, 67, QT_TRANSLATE_NOOP("Registers", "Накопление скидок с %1 за смену"), TypeNames},
    {Kind::Cash, 68, 71, QT_TRANSLATE_NOOP("Registers", "Накопление надбавок на %1 за смену"), TypeNames},
    {Kind::Cash, 72, 87, QT_TRANSLATE_NOOP("Registers", "Накопление оплат типом %1 в приходах за смену"), nullptr, 16},
    {Kind::Cash, 88, 91, QT_TRANSLATE_NOOP("Registers", "Итог %1 за смену"), TypeNames},
    {Kind::Cash, 92, 95, QT_TRANSLATE_NOOP("Registers", "Необнуляемый итог %1"), TypeNames, 1, Lifetime::Kept},
    {Kind::Cash, 96, 96, QT_TRANSLATE_NOOP("Registers", "Накопление внесений за смену")},
    {Kind::Cash, 97, 97, QT_TRANSLATE_NOOP("Registers", "Накопление выплат за смену")},
    {Kind::Cash, 98, 98, QT_TRANSLATE_NOOP("Registers", "Наличность в кассе"), nullptr, 1, Lifetime::Kept},
    {Kind::Cash, 99, 146, QT_TRANSLATE_NOOP("Registers", "Накопление оплат типом %2 в %1 за смену"), TypeNamesIn + 1, 16},
    {Kind::Cash, 147, 150, QT_TRANSLATE_NOOP("Registers", "Накопление сдачи в %1 за смену"), TypeNamesIn},
    {Kind::Cash, 151, 154, QT_TRANSLATE_NOOP("Registers", "Накопление коррекций %1 за смену"), SignNames},
    {Kind::Cash, 155, 158, QT_TRANSLATE_NOOP("Registers", "Необнуляемый итог коррекций %1"), SignNames, 1, Lifetime::Kept},
    {Kind::Cash, 192, 255, QT_TRANSLATE_NOOP("Registers", "Необнуляемое накопление оплат типом %2 в %1"), TypeNamesIn, 16,
     Lifetime::Kept},

    {Kind::Operation, 0, 3, QT_TRANSLATE_NOOP("Registers", "Количество чеков %1 за смену"), TypeNames},
    {Kind::Operation, 4, 4, QT_TRANSLATE_NOOP("Registers", "Количество внесений за смену")},
    {Kind::Operation, 5, 5, QT_TRANSLATE_NOOP("Registers", "Количество выплат за смену")},
    {Kind::Operation, 6, 6, QT_TRANSLATE_NOOP("Registers", "Количество аннулированных чеков за смену")},
    {Kind::Operation, 7, 7, QT_TRANSLATE_NOOP("Registers", "Количество отчетов о закрытии смены"), nullptr, 1, Lifetime::Kept},
    {Kind::Operation, 8, 11, QT_TRANSLATE_NOOP("Registers", "Количество чеков коррекции %1 за смену"), SignNames},
    {Kind::Operation, 12, 15, QT_TRANSLATE_NOOP("Registers", "Количество чеков %1 со скидкой за смену"), TypeNames},
    {Kind::Operation, 16, 19, QT_TRANSLATE_NOOP("Registers", "Количество чеков %1 с надбавкой за смену"), TypeNames},
    {Kind::Operation, 20, 20, QT_TRANSLATE_NOOP("Registers", "Количество чеков всего"), nullptr, 1, Lifetime::Kept},
    {Kind::Operation, 21, 21, QT_TRANSLATE_NOOP("Registers", "Количество внесений всего"), nullptr, 1, Lifetime::Kept},
    {Kind::Operation, 22, 22, QT_TRANSLATE_NOOP("Registers", "Количество выплат всего"), nullptr, 1, Lifetime::Kept},
};

const HalfPair Pairs[] = {
    {185, AllReceiptsCount, Layout::Any},
    {196, AllCashInsCount, Layout::FiscalStorage},
    {198, AllCashOutsCount, Layout::FiscalStorage},
    {195, AllCashInsCount, Layout::FiscalMemory},
    {197, AllCashOutsCount, Layout::FiscalMemory},
};

const char *const ReserveName = QT_TRANSLATE_NOOP("Registers", "Резерв");
const char *const HalfNames[] = {QT_TRANSLATE_NOOP("Registers", "%1, младшие 16 бит"),
                                 QT_TRANSLATE_NOOP("Registers", "%1, старшие 16 бит")};

const RegisterRange *findRange(Kind kind, int number)
{
    for (const RegisterRange &range : Ranges)
        if (range.kind == kind && number >= range.first && number <= range.last)
            return &range;
    return nullptr;
}

const HalfPair *findPair(int number, bool fiscalStorage)
{
    for (const HalfPair &pair : Pairs)
        if ((number == pair.low || number == pair.low + 1)
            && (pair.layout == Layout::Any || (pair.layout == Layout::FiscalStorage) == fiscalStorage))
            return &pair;
    return nullptr;
}

QString registerName(Kind kind, int number)
{
    const RegisterRange *range = findRange(kind, number);
    if (!range)
        return Registers::tr(ReserveName);
    const int index = number - range->first;
    const QString name = Registers::tr(range->name);
    if (range->words && range->perWord > 1)
        return name.arg(Registers::tr(range->words[index / range->perWord])).arg(index % range->perWord + 1);
    if (range->words)
        return name.arg(Registers::tr(range->words[index]));
    if (range->perWord > 1)
        return name.arg(index % range->perWord + 1);
    return name;
}

std::size_t at(int number)
{
    return static_cast<std::size_t>(number);
}

// Sets a register and marks its row for writing; false when it already held the value.
template <typename Value, std::size_t Count>
bool assign(std::array<Value, Count> &values, std::bitset<Count> &changed, int number, Value value)
{
    if (values[at(number)] == value)
        return false;
    values[at(number)] = value;
    changed.set(at(number));
    return true;
}

int typeIndex(ReceiptType type)
{
    return static_cast<int>(type);
}

int shiftPaymentCash(ReceiptType type, int payment)
{
    return type == ReceiptType::Sale ? FirstSalePaymentCash + payment
                                     : FirstOtherPaymentCash + (typeIndex(type) - 1) * PaymentTypes + payment;
}

int nonClearablePaymentCash(ReceiptType type, int payment)
{
    return FirstNonClearablePaymentCash + typeIndex(type) * PaymentTypes + payment;
}

constexpr QLatin1StringView CashKind("cash");
constexpr QLatin1StringView OperationKind("operation");

// A register as the messages about it name it: its kind, number and name.
QString describedRegister(Kind kind, int number)
{
    const QString described =
        kind == Kind::Cash ? Registers::tr("денежный регистр %1 «%2»") : Registers::tr("операционный регистр %1 «%2»");
    return described.arg(QString::number(number), registerName(kind, number));
}

QString registerNumberName()
{
    return Registers::tr("номер регистра");
}

// An operation would carry the register past what it holds: the description names it with its value and bound, and
// for a register of the shift says that the shift closing clears it.
EAccumulationOverflow overflowOf(Kind kind, int number, const QString &value, const QString &maximum)
{
    QString message = Registers::tr("%1: %2 = %3, предел %4.")
                          .arg(ResultCodes::description(ResultCodes::AccumulationOverflow),
                               describedRegister(kind, number), value, maximum);
    const RegisterRange *range = findRange(kind, number);
    if (range && range->lifetime == Lifetime::Shift)
        message += QLatin1Char(' ') + Registers::tr("Закрытие смены обнуляет сменные регистры.");
    return EAccumulationOverflow(message);
}

} // namespace

Registers::Registers()
{
    FChangedCash.set();
    FChangedOperations.set();
}

std::optional<Currency> Registers::cash(int number) const
{
    if (number < 0 || number >= CashCount)
        return std::nullopt;
    return FCash[at(number)];
}

std::optional<Currency> Registers::extendedCash(int number)
{
    if (number < FirstExtendedCash || number > LastExtendedCash)
        return std::nullopt;
    return Currency();
}

QString Registers::extendedCashName(int number)
{
    return tr("Расширенный регистр %1").arg(number);
}

std::optional<int32_t> Registers::operations(int number, bool fiscalStorage) const
{
    if (number < 0 || number >= OperationCount)
        return std::nullopt;
    const HalfPair *pair = findPair(number, fiscalStorage);
    if (!pair)
        return FOperations[at(number)];
    const auto count = static_cast<uint32_t>(FOperations[at(pair->source)]);
    return static_cast<int32_t>((number == pair->low ? count : count >> 16) & 0xFFFF);
}

QString Registers::cashName(int number)
{
    return registerName(Kind::Cash, number);
}

QString Registers::operationName(int number, bool fiscalStorage)
{
    if (const HalfPair *pair = findPair(number, fiscalStorage))
        return Registers::tr(HalfNames[number - pair->low]).arg(registerName(Kind::Operation, pair->source));
    return registerName(Kind::Operation, number);
}

bool Registers::isReserveOperation(int number, bool fiscalStorage)
{
    return !findRange(Kind::Operation, number) && !findPair(number, fiscalStorage);
}

int32_t Registers::maxOperations(int number)
{
    const bool longCount = number == AllReceiptsCount || number == AllCashInsCount || number == AllCashOutsCount;
    return longCount ? RegisterLimits::MaxLongCount : RegisterLimits::MaxCount;
}

void Registers::Accumulation::add(int number, Currency amount)
{
    if (amount != Currency())
        cash.emplace_back(number, amount);
}

void Registers::Accumulation::count(int number)
{
    counts.push_back(number);
}

void Registers::Accumulation::countReceipt(ReceiptType type)
{
    count(FirstReceiptCount + typeIndex(type));
    count(AllReceiptsCount);
}

void Registers::apply(const Accumulation &changes)
{
    std::vector<Currency> sums;
    sums.reserve(changes.cash.size());
    for (const auto &[number, amount] : changes.cash) {
        try {
            sums.push_back(RegisterLimits::accumulated(FCash[at(number)], amount, RegisterLimits::MaxCash));
        } catch (const EAccumulationOverflow &) {
            throw overflowOf(Kind::Cash, number, FCash[at(number)].toString(2), RegisterLimits::MaxCash.toString(2));
        }
    }
    // A count read past its bound from an earlier release's file is refused here too, until the shift closing.
    std::vector<int32_t> counts;
    counts.reserve(changes.counts.size());
    for (const int number : changes.counts) {
        try {
            counts.push_back(RegisterLimits::incremented(FOperations[at(number)], maxOperations(number)));
        } catch (const EAccumulationOverflow &) {
            throw overflowOf(Kind::Operation, number, QString::number(FOperations[at(number)]),
                             QString::number(maxOperations(number)));
        }
    }
    for (std::size_t i = 0; i < sums.size(); ++i)
        setCash(changes.cash[i].first, sums[i]);
    for (std::size_t i = 0; i < counts.size(); ++i)
        setOperation(changes.counts[i], counts[i]);
}

void Registers::setCash(int number, Currency value)
{
    if (assign(FCash, FChangedCash, number, value))
        touch();
}

void Registers::setOperation(int number, int32_t value)
{
    if (assign(FOperations, FChangedOperations, number, value))
        touch();
}

void Registers::addReceipt(const ClosedReceipt &receipt)
{
    const int type = typeIndex(receipt.type);
    Accumulation changes;
    for (int department = 0; department < 16; ++department)
        changes.add(FirstDepartmentCash + type * 16 + department, receipt.byDepartment[at(department)]);
    changes.add(FirstDiscountCash + type, receipt.discounts);
    changes.add(FirstChargeCash + type, receipt.charges);
    // The change goes back in cash: the payment registers count what stays paid (the change never passes the
    // cash paid, and both are amounts of a command, so the difference cannot overflow).
    std::array<Currency, 16> paid = receipt.payments;
    paid[0] -= receipt.change;
    for (int payment = 0; payment < PaymentTypes; ++payment) {
        changes.add(shiftPaymentCash(receipt.type, payment), paid[at(payment)]);
        changes.add(nonClearablePaymentCash(receipt.type, payment), paid[at(payment)]);
    }
    changes.add(FirstShiftTotalCash + type, receipt.total);
    changes.add(FirstGrandTotalCash + type, receipt.total);
    changes.add(FirstChangeCash + type, receipt.change);
    // Cash paid for sales and purchase returns stays in the drawer; the others take it out.
    const bool cashComesIn = receipt.type == ReceiptType::Sale || receipt.type == ReceiptType::ReturnBuy;
    changes.add(DrawerCash, cashComesIn ? paid[0] : -paid[0]);
    changes.countReceipt(receipt.type);
    if (receipt.discounts != Currency())
        changes.count(FirstDiscountReceiptCount + type);
    if (receipt.charges != Currency())
        changes.count(FirstChargeReceiptCount + type);
    apply(changes);
}

void Registers::ensureReceiptCountable(std::optional<ReceiptType> type) const
{
    Accumulation close;
    if (type)
        close.countReceipt(*type);
    else
        close.count(AllReceiptsCount);
    for (const int number : close.counts)
        if (FOperations[at(number)] >= maxOperations(number))
            throw overflowOf(Kind::Operation, number, QString::number(FOperations[at(number)]),
                             QString::number(maxOperations(number)));
}

int32_t Registers::receiptsInShift() const
{
    qint64 receipts = 0;
    for (int type = 0; type < 4; ++type)
        receipts += FOperations[at(FirstReceiptCount + type)];
    return static_cast<int32_t>(std::min<qint64>(receipts, RegisterLimits::MaxStoredCount));
}

std::array<Currency, 16> Registers::nonClearablePayments(ReceiptType type) const
{
    std::array<Currency, 16> payments{};
    for (int payment = 0; payment < PaymentTypes; ++payment)
        payments[at(payment)] = FCash[at(nonClearablePaymentCash(type, payment))];
    return payments;
}

std::array<Currency, 4> Registers::corrections() const
{
    std::array<Currency, 4> corrections{};
    for (int sign = 0; sign < 4; ++sign)
        corrections[at(sign)] = FCash[at(FirstCorrectionCash + sign)];
    return corrections;
}

void Registers::addCorrection(int calculationSign, Currency amount)
{
    if (calculationSign < 1 || calculationSign > 4)
        return;
    // Calculation signs 1-4 are sale, sale return, purchase, purchase return; a correction is a receipt of its type.
    static constexpr ReceiptType typeOfSign[] = {ReceiptType::Sale, ReceiptType::ReturnSale, ReceiptType::Buy,
                                                 ReceiptType::ReturnBuy};
    Accumulation changes;
    changes.add(FirstShiftCorrectionCash + calculationSign - 1, amount);
    changes.add(FirstCorrectionCash + calculationSign - 1, amount);
    changes.count(FirstCorrectionCount + calculationSign - 1);
    changes.countReceipt(typeOfSign[calculationSign - 1]);
    apply(changes);
}

void Registers::addCancelledReceipt()
{
    countUpToBound(CancelledCount);
}

void Registers::countUpToBound(int number)
{
    if (FOperations[at(number)] < maxOperations(number))
        setOperation(number, FOperations[at(number)] + 1);
}

void Registers::setGrandTotal(ReceiptType type, Currency total)
{
    if (total < Currency() || total > RegisterLimits::MaxCash)
        throw EAccumulationOverflow();
    setCash(FirstGrandTotalCash + typeIndex(type), total);
}

void Registers::addCashIn(Currency amount)
{
    Accumulation changes;
    changes.add(CashInCash, amount);
    changes.add(DrawerCash, amount);
    changes.count(CashInCount);
    changes.count(AllCashInsCount);
    apply(changes);
}

void Registers::addCashOut(Currency amount)
{
    Accumulation changes;
    changes.add(CashOutCash, amount);
    changes.add(DrawerCash, -amount);
    changes.count(CashOutCount);
    changes.count(AllCashOutsCount);
    apply(changes);
}

void Registers::closeShift()
{
    countUpToBound(ShiftReportCount);
    for (const RegisterRange &range : Ranges) {
        if (range.lifetime != Lifetime::Shift)
            continue;
        for (int number = range.first; number <= range.last; ++number) {
            if (range.kind == Kind::Cash)
                setCash(number, Currency());
            else
                setOperation(number, 0);
        }
    }
}

QJsonObject Registers::toJson() const
{
    return StoredRecord::parse(record());
}

QByteArray Registers::record() const
{
    // The record says how many rows there are, so that a lost row is noticed. Written with every receipt:
    // [number, "cash", operation] for each number it holds, without building a JSON document.
    QByteArray newest(1, '[');
    for (std::size_t number = 0; number < FNumbersInRecord.size(); ++number) {
        if (!FNumbersInRecord.test(number))
            continue;
        if (newest.size() > 1)
            newest.append(',');
        newest.append('[');
        StoredRecord::appendInteger(newest, static_cast<qint64>(number));
        newest.append(",\"");
        StoredRecord::appendInteger(newest, FCash[number].scaled());
        newest.append("\",");
        StoredRecord::appendInteger(newest, FOperations[number]);
        newest.append(']');
    }
    newest.append(']');
    return StoredRecord::Writer().json("newest", newest).integer("rows", CashCount + OperationCount).take();
}

void Registers::fromJson(const QJsonObject &json)
{
    FChangedCash.reset();
    FChangedOperations.reset();
    FNumbersInRecord.reset();
    FValuesInRecord = json.contains(QLatin1String("cash"));
    if (FValuesInRecord) {
        readOldRecord(json);
        return;
    }
    const qint64 rows = StoredRecord::integer(json, "rows", 0, INT32_MAX);
    if (rows != CashCount + OperationCount)
        throw EStoredRecordError(QCoreApplication::translate("EmulatorStore", "%1 регистров вместо %2")
                                     .arg(rows)
                                     .arg(CashCount + OperationCount));
    // A record written before it held values has none.
    if (!json.contains(QLatin1String("newest")))
        return;
    for (const QJsonValue &value : StoredRecord::array(json, "newest")) {
        const QJsonArray values = value.isArray() ? value.toArray() : QJsonArray();
        if (values.size() != 3)
            throw EStoredRecordError(
                QCoreApplication::translate("EmulatorStore", "значение регистра в записи не является массивом из 3 элементов"));
        const auto number = static_cast<int>(StoredRecord::integer(values[0], 0, CashCount - 1, registerNumberName));
        // Which of two values is the register's cannot be told: the next write would store either over it.
        if (FNumbersInRecord.test(at(number)))
            throw EStoredRecordError(
                QCoreApplication::translate("EmulatorStore", "регистр %1 записан в записи дважды").arg(number));
        FCash[at(number)] = readCash(values[1], number);
        FOperations[at(number)] = readCount(values[2], number);
        FNumbersInRecord.set(at(number));
    }
}

Currency Registers::readCash(const QJsonValue &value, int number)
{
    return StoredRecord::money(value, Currency(), RegisterLimits::MaxCash,
                               [number] { return describedRegister(Kind::Cash, number); });
}

int32_t Registers::readCount(const QJsonValue &value, int number)
{
    return static_cast<int32_t>(StoredRecord::integer(value, 0, RegisterLimits::MaxStoredCount, [number] {
        return describedRegister(Kind::Operation, number);
    }));
}

// The layout before the rows: the first 99 cash and 8 operation registers, the never-cleared payments and the
// correction totals as arrays in the record.
void Registers::readOldRecord(const QJsonObject &json)
{
    constexpr int OldCashCount = 99;
    constexpr int OldOperationCount = 8;
    FCash = {};
    FOperations = {};
    const QJsonArray cash = StoredRecord::array(json, "cash", OldCashCount);
    for (int i = 0; i < OldCashCount; ++i)
        FCash[at(i)] = readCash(cash.at(i), i);
    const QJsonArray counts = StoredRecord::array(json, "operations", OldOperationCount);
    for (int i = 0; i < OldOperationCount; ++i)
        FOperations[at(i)] = readCount(counts.at(i), i);
    const QJsonArray payments = StoredRecord::array(json, "nonClearablePayments", 4 * PaymentTypes);
    for (int i = 0; i < 4 * PaymentTypes; ++i)
        FCash[at(FirstNonClearablePaymentCash + i)] = readCash(payments.at(i), FirstNonClearablePaymentCash + i);
    const QJsonArray corrections = StoredRecord::array(json, "corrections", 4);
    for (int i = 0; i < 4; ++i)
        FCash[at(FirstCorrectionCash + i)] = readCash(corrections.at(i), FirstCorrectionCash + i);
    // The rows are written with the next write.
    FChangedCash.set();
    FChangedOperations.set();
    touch();
}

static_assert(Registers::CashCount == Registers::OperationCount, "a stored row holds a cash and an operation register");

namespace {

// The rows of the earlier layout's table as the current one keeps them, one per number with both registers.
// The layouts earlier releases kept the registers in, a row per register: keyed by kind and number in one table, or
// by number in a table per kind. Each gives its (number, cash, operation) pairs as the rows of today's layout.
struct EarlierLayout
{
    QStringList tables;
    QString pairs;
};

const std::array<EarlierLayout, 2> &earlierLayouts()
{
    static const std::array<EarlierLayout, 2> layouts{{
        {{QStringLiteral("registers")},
         QStringLiteral("SELECT c.number AS number, c.value AS cash, o.value AS operation FROM main.registers c "
                        "JOIN main.registers o ON o.kind = '%2' AND o.number = c.number "
                        "WHERE c.kind = '%1' AND typeof(c.number) = 'integer'")
             .arg(CashKind, OperationKind)},
        {{QStringLiteral("cash_registers"), QStringLiteral("operation_registers")},
         QStringLiteral("SELECT c.number AS number, c.value AS cash, o.value AS operation FROM main.cash_registers c "
                        "JOIN main.operation_registers o ON o.number = c.number WHERE typeof(c.number) = 'integer'")},
    }};
    return layouts;
}

// The tables of the main database among those the layouts name.
QStringList tablesOfEarlierLayouts(QSqlDatabase &db)
{
    QSqlQuery query(db);
    StoredRecord::ensure(query.exec(QStringLiteral("SELECT name FROM main.sqlite_schema WHERE type = 'table' AND name "
                                                   "IN ('registers', 'cash_registers', 'operation_registers', "
                                                   "'register_values')")),
                         query);
    QStringList tables;
    while (query.next())
        tables << query.value(0).toString();
    return tables;
}

// The pairs of every earlier layout the file holds; empty when it holds none.
QString earlierLayoutPairs(const QStringList &tables)
{
    QStringList pairs;
    for (const EarlierLayout &layout : earlierLayouts())
        if (std::all_of(layout.tables.begin(), layout.tables.end(), [&](const QString &t) { return tables.contains(t); }))
            pairs << layout.pairs;
    return pairs.join(QStringLiteral(" UNION ALL "));
}

} // namespace

void Registers::createSchema(QSqlDatabase &db)
{
    // A row per register number holds that number's cash and operation register. The 256 small rows fit one
    // page, so a receipt writes one page of registers, and an update finds its row by the row id.
    QSqlQuery query(db);
    StoredRecord::ensure(query.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS register_values (number INTEGER PRIMARY KEY, "
                                                   "cash INTEGER NOT NULL, operation INTEGER NOT NULL)")),
                         query);
    // A file of an earlier layout: the pairs move over, and its tables go. A number without both rows, or that is no
    // integer, stays behind, so that the load counts it as lost.
    const QStringList tables = tablesOfEarlierLayouts(db);
    const QString pairs = earlierLayoutPairs(tables);
    if (pairs.isEmpty())
        return;
    StoredRecord::ensure(query.exec(QStringLiteral("INSERT OR REPLACE INTO register_values (number, cash, operation) ") + pairs),
                         query);
    for (const EarlierLayout &layout : earlierLayouts())
        for (const QString &table : layout.tables)
            if (tables.contains(table))
                StoredRecord::ensure(query.exec(QStringLiteral("DROP TABLE %1").arg(table)), query);
}

QStringList Registers::readEarlierLayout(QSqlDatabase &db)
{
    const QStringList tables = tablesOfEarlierLayouts(db);
    const QString pairs = earlierLayoutPairs(tables);
    if (pairs.isEmpty())
        return {};
    // As createSchema moves them: a pair replaces the row of its number.
    QString rows = pairs;
    if (tables.contains(QLatin1String("register_values")))
        rows += QStringLiteral(" UNION ALL SELECT number, cash, operation FROM main.register_values "
                               "WHERE number NOT IN (SELECT number FROM (%1))")
                    .arg(pairs);
    return {QStringLiteral("CREATE TEMP VIEW register_values AS ") + rows};
}

void Registers::clear(QSqlDatabase &db)
{
    QSqlQuery query(db);
    StoredRecord::ensure(query.exec(QStringLiteral("DELETE FROM register_values")), query);
}

void Registers::loadRows(QSqlDatabase &db)
{
    if (FValuesInRecord)
        return;
    // A number the record holds keeps the record's values: its row holds older ones.
    std::bitset<CashCount> read;
    SqlStatement &query =
        EmulatorDatabase::statement(db, QStringLiteral("SELECT number, cash, operation FROM register_values"));
    forEachRow(query, [&](const SqlStatement &row) {
        using StoredRecord::columnInteger;
        const auto number = static_cast<int>(columnInteger(row, 0, 0, CashCount - 1, registerNumberName));
        const Currency cash = StoredRecord::columnMoney(row, 1, Currency(), RegisterLimits::MaxCash,
                                                        [number] { return describedRegister(Kind::Cash, number); });
        const qint64 operation = columnInteger(row, 2, 0, RegisterLimits::MaxStoredCount,
                                               [number] { return describedRegister(Kind::Operation, number); });
        const std::size_t index = at(number);
        read.set(index);
        if (FNumbersInRecord.test(index))
            return;
        FCash[index] = cash;
        FOperations[index] = static_cast<int32_t>(operation);
    });
    if (!read.all())
        throw EStoredRecordError(QCoreApplication::translate("EmulatorStore", "прочитано %1 регистров вместо %2")
                                     .arg(2 * read.count())
                                     .arg(CashCount + OperationCount));
    FChangedCash.reset();
    FChangedOperations.reset();
}

void Registers::saveRows(QSqlDatabase &db)
{
    const std::bitset<CashCount> newer = FNumbersInRecord | FChangedCash | FChangedOperations;
    FChangedCash.reset();
    FChangedOperations.reset();
    if (newer.count() <= NewestNumbersLimit && !FValuesInRecord) {
        FNumbersInRecord = newer;
        return;
    }
    // The rows are there once written: an update finds its row with one search, where an insert that falls
    // back to an update searches twice and opens a statement journal. A row missing yet is inserted.
    SqlStatement &update = EmulatorDatabase::statement(
        db, QStringLiteral("UPDATE register_values SET cash = ?, operation = ? WHERE number = ?"));
    for (std::size_t number = 0; number < newer.size(); ++number) {
        if (!newer.test(number))
            continue;
        update.bind(0, FCash[number].scaled()).bind(1, FOperations[number]).bind(2, number).run();
        if (update.changes() == 0)
            EmulatorDatabase::statement(
                db, QStringLiteral("INSERT INTO register_values (number, cash, operation) VALUES (?, ?, ?)"))
                .bind(0, number)
                .bind(1, FCash[number].scaled())
                .bind(2, FOperations[number])
                .run();
    }
    FNumbersInRecord.reset();
    FValuesInRecord = false;
}
