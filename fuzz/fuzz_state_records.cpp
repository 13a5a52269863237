#include "driver/emulator/DeviceTables.h"
#include "driver/emulator/EmulatorDatabase.h"
#include "driver/emulator/FiscalStorage.h"
#include "driver/emulator/ModelProfile.h"
#include "driver/emulator/NotificationStore.h"
#include "driver/emulator/PaperTape.h"
#include "driver/emulator/ReceiptModel.h"
#include "driver/emulator/Registers.h"
#include "driver/emulator/ServiceState.h"
#include "driver/emulator/ShiftModel.h"
#include "driver/emulator/StoredRecord.h"
#include "driver/emulator/WareBase.h"
#include "driver/emulator/ZReportBuffer.h"
#include "fuzz/FuzzRequire.h"

#include <QScopeGuard>
#include <QSqlDatabase>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <limits>

namespace {

// Rows the receipt's record may count before its own lines.
constexpr int SeededReceiptRows = 8;

// The tables of the parts whose records move into rows, as a register left them: every register zero, and
// receipt lines that a record may count.
void seedTables(QSqlDatabase &db)
{
    ReceiptModel::createSchema(db);
    PaperTape::createSchema(db);
    Registers::createSchema(db);
    Registers zero;
    zero.saveRows(db);
    ReceiptModel lines;
    for (int i = 0; i < SeededReceiptRows; ++i)
        lines.addItem({QStringLiteral("Строка %1").arg(i), Currency::fromScaled(10000), 1.0, Currency::fromScaled(10000)});
    lines.saveRows(db);
}

// Writes the part's rows and record as the model does, and reads both into a new part.
template <typename Part>
Part storedAndRead(QSqlDatabase &db, Part &part)
{
    part.saveRows(db);
    Part read;
    read.fromJson(StoredRecord::parse(part.record()));
    read.loadRows(db);
    return read;
}

QByteArrayList itemRecords(const ReceiptModel &receipt)
{
    QByteArrayList records;
    for (const ReceiptItem &item : receipt.items())
        records << ReceiptModel::itemRecord(item);
    return records;
}

bool sameRegisters(const Registers &a, const Registers &b)
{
    for (int number = 0; number < Registers::CashCount; ++number)
        if (a.cash(number) != b.cash(number) || a.operations(number) != b.operations(number))
            return false;
    return true;
}

// Each step changes the part, past the point where its newest values move from the record into rows; after
// every step the record and the rows read back as the part in memory.
void moveReceiptLines(const EmulatorDatabase &, QSqlDatabase &db, ReceiptModel &receipt)
{
    for (std::size_t step = 0; step <= ReceiptModel::NewestItemsLimit + 1; ++step) {
        receipt.addItem({QStringLiteral("Добавлена %1").arg(step), Currency::fromScaled(500), 2.0, Currency::fromScaled(1000)});
        if (step % 2 == 1)
            receipt.addItemTags(QByteArray("\x01\x02\x01\x00\x07", 5));
        const ReceiptModel read = storedAndRead(db, receipt);
        require(itemRecords(read) == itemRecords(receipt));
        require(read.record() == receipt.record());
    }
}

void moveTapeEntries(const EmulatorDatabase &database, QSqlDatabase &db, PaperTape &tape)
{
    for (std::size_t step = 0; step <= PaperTape::NewestEntriesLimit + 1; ++step) {
        tape.printLine(QStringLiteral("Строка ленты %1").arg(step));
        if (step % 5 == 0)
            tape.feed(2);
        const PaperTape read = storedAndRead(db, tape);
        require(read.entries(database) == tape.entries(database));
    }
}

// The steps below add at most this much to a register.
constexpr qint64 StepHeadroom = 1000000;

// Whether every register can take the steps' sums: the arithmetic of counters at their limits is not what is moved.
bool hasHeadroom(const Registers &registers)
{
    for (int number = 0; number < Registers::CashCount; ++number) {
        const qint64 cash = registers.cash(number)->scaled();
        if (cash > std::numeric_limits<qint64>::max() - StepHeadroom || cash < std::numeric_limits<qint64>::min() + StepHeadroom
            || *registers.operations(number) > std::numeric_limits<int32_t>::max() - StepHeadroom)
            return false;
    }
    return true;
}

void moveRegisters(const EmulatorDatabase &, QSqlDatabase &db, Registers &registers)
{
    if (!hasHeadroom(registers))
        return;
    Registers::ClosedReceipt receipt;
    receipt.byDepartment[0] = Currency::fromScaled(10000);
    receipt.total = Currency::fromScaled(10000);
    receipt.payments[0] = Currency::fromScaled(10000);
    const std::function<void()> steps[] = {
        [&] { registers.addReceipt(receipt); },
        [&] { registers.addCashIn(Currency::fromScaled(5000)); },
        [&] { receipt.type = ReceiptType::ReturnBuy; registers.addReceipt(receipt); },
        [&] { registers.addCorrection(3, Currency::fromScaled(700)); },
        [&] { registers.closeShift(); },
        [&] { registers.addCashOut(Currency::fromScaled(100)); },
    };
    for (const auto &step : steps) {
        step();
        const Registers read = storedAndRead(db, registers);
        require(sameRegisters(read, registers));
    }
}

// A record that its part reads, with the seeded rows, is moved on from there; the rows are seeded again after.
template <typename Part>
void moveFrom(EmulatorDatabase &store, const QJsonObject &record,
              const std::function<void(const EmulatorDatabase &, QSqlDatabase &, Part &)> &moves)
{
    QSqlDatabase db = store.connection();
    store.beginWrite();
    const auto seededAgain = qScopeGuard([&] { store.rollback(); });
    Part part;
    try {
        part.fromJson(record);
        part.loadRows(db);
    } catch (const EStoredRecordError &) {
        return;
    }
    moves(store, db, part);
}

// A record that a loader accepts is written back in a form the same loader accepts again.
void load(StatePart &part, const QJsonObject &record)
{
    try {
        part.fromJson(record);
    } catch (const EStoredRecordError &) {
        return;
    }
    try {
        part.fromJson(part.toJson());
    } catch (const EStoredRecordError &) {
        std::abort();
    }
}

} // namespace

// The text of a stored state record, as read back from the emulator's database: every part's loader must
// refuse what it cannot read with its own error, never crash or accept what it would not write; and a record
// it reads goes on moving its newest values into rows, which read back as they were.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QJsonObject record;
    try {
        record = StoredRecord::parse(QByteArray(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size)));
    } catch (const EStoredRecordError &) {
        return 0;
    }
    ShiftModel shift;
    ReceiptModel receipt;
    Registers registers;
    DeviceTables tables(ModelProfile::current());
    FiscalStorage fiscal;
    NotificationStore notifications;
    ServiceState service;
    WareBase wares;
    ZReportBuffer zReportBuffer;
    PaperTape tape;
    for (StatePart *part : std::initializer_list<StatePart *>{&shift, &receipt, &registers, &tables, &fiscal,
                                                             &notifications, &service, &wares, &zReportBuffer, &tape})
        load(*part, record);
    try {
        const ReceiptItem item = ReceiptModel::itemFromJson(record);
        // The department indexes the per-department totals of the receipt.
        if (item.department < 1 || item.department > 16)
            std::abort();
    } catch (const EStoredRecordError &) {
    }
    // A store in memory of its own, closed with it.
    EmulatorDatabase store(QStringLiteral(":memory:"));
    store.transaction(seedTables);
    moveFrom<ReceiptModel>(store, record, moveReceiptLines);
    moveFrom<PaperTape>(store, record, moveTapeEntries);
    moveFrom<Registers>(store, record, moveRegisters);
    return 0;
}
