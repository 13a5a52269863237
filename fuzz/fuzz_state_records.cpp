#include "driver/RNMUtils.h"
#include "driver/TavrixLib_TLB.h"
#include "driver/emulator/DeviceTables.h"
#include "driver/emulator/EmulatedRegister.h"
#include "driver/emulator/EmulatorDatabase.h"
#include "driver/emulator/FiscalStorage.h"
#include "driver/emulator/ModelProfile.h"
#include "driver/emulator/NotificationStore.h"
#include "driver/emulator/PaperTape.h"
#include "driver/emulator/PrintableText.h"
#include "driver/emulator/ReceiptModel.h"
#include "driver/emulator/RegisterLimits.h"
#include "driver/emulator/Registers.h"
#include "driver/emulator/ResultCodes.h"
#include "driver/emulator/ServiceState.h"
#include "driver/emulator/ShiftModel.h"
#include "driver/emulator/StoredRecord.h"
#include "driver/emulator/TagFormat.h"
#include "driver/emulator/Tlv.h"
#include "driver/emulator/WareBase.h"
#include "driver/emulator/ZReportBuffer.h"
#include "fuzz/FuzzRequire.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <QScopeGuard>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUuid>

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
    // The steps add 60.00 to the lines of an open receipt: one near what it carries refuses them, which is not what
    // is moved.
    const Currency headroom = RegisterLimits::MaxCash - Currency::fromScaled(1000000);
    if (!receipt.isReceiptOpen() || receipt.itemsTotal() > headroom || receipt.total() > headroom)
        return;
    // A receipt stored past today's bounds, as an earlier release could leave it, takes no line either.
    try {
        receipt.checkUsable();
    } catch (const EStoredStateRefused &) {
        return;
    }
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

// Runs statements on a register's file through a connection of its own, closed after them.
template <typename Work>
void onFile(const QString &path, Work &&work)
{
    const QString name = QUuid::createUuid().toString();
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        require(db.open());
        QSqlQuery query(db);
        work(query);
    }
    QSqlDatabase::removeDatabase(name);
}

// A register on a file of its own whose records the inputs change: its fiscal storage registered, a shift open, a
// receipt of six lines closed and one of a line left open; made once, its journal folded into the file.
class OpenReceiptRegister final
{
public:
    OpenReceiptRegister()
    {
        require(FFolder.isValid());
        {
            TZelfa driver(EmulatedRegister::create(options(templatePath())));
            driver.put_INN(QStringLiteral("7704211201"));
            driver.put_KKTRegistrationNumber(
                GenerateRNM(QStringLiteral("1"), QStringLiteral("7704211201"), QStringLiteral("0000000000012345")));
            driver.put_TaxType(1);
            driver.put_WorkMode(0);
            require(driver.FNBuildRegistrationReport() == 0);
            require(driver.OpenSession() == 0);
            for (int line = 0; line <= 6; ++line) {
                driver.put_StringForPrinting(QStringLiteral("Строка %1").arg(line));
                driver.put_Price(Currency::fromScaled(20000));
                driver.put_Quantity(1);
                driver.put_Department(1);
                require(driver.Sale() == 0);
                if (line == 5) {
                    driver.put_Summ1(Currency::fromScaled(120000));
                    require(driver.CloseCheck() == 0);
                }
            }
        }
        onFile(templatePath(), [&](QSqlQuery &query) {
            require(query.exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)")));
            require(query.exec(QStringLiteral("SELECT part, json FROM device_state WHERE part IN ('receipt', 'fiscal')")));
            while (query.next())
                FRecords.insert(query.value(0).toString(), StoredRecord::parse(query.value(1).toByteArray()));
        });
        require(FRecords.size() == 2);
    }

    // The template's records with the input's fields in place of theirs, written to a fresh copy of its file;
    // false, nothing written, when the input has none of their fields.
    bool writeChanged(const QJsonObject &input) const
    {
        QHash<QString, QJsonObject> changed;
        for (auto part = FRecords.cbegin(); part != FRecords.cend(); ++part) {
            QJsonObject record = part.value();
            for (auto field = input.begin(); field != input.end(); ++field)
                if (record.contains(field.key()))
                    record.insert(field.key(), field.value());
            if (record != part.value())
                changed.insert(part.key(), record);
        }
        if (changed.isEmpty())
            return false;
        for (const QString &suffix : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")})
            QFile::remove(path() + suffix);
        require(QFile::copy(templatePath(), path()));
        onFile(path(), [&](QSqlQuery &query) {
            for (auto part = changed.cbegin(); part != changed.cend(); ++part) {
                require(query.prepare(QStringLiteral("UPDATE device_state SET json = ? WHERE part = ?")));
                query.addBindValue(QString::fromUtf8(QJsonDocument(part.value()).toJson(QJsonDocument::Compact)));
                query.addBindValue(part.key());
                require(query.exec());
            }
        });
        return true;
    }

    EmulatorOptions options() const { return options(path()); }

private:
    static EmulatorOptions options(const QString &path)
    {
        EmulatorOptions options;
        options.databasePath = path;
        options.clock = [] { return QDateTime(QDate(2026, 12, 1), QTime(10, 0)); };
        options.seed = 20261201;
        return options;
    }
    QString templatePath() const { return FFolder.filePath(QStringLiteral("template.sqlite")); }
    QString path() const { return FFolder.filePath(QStringLiteral("register.sqlite")); }

    QTemporaryDir FFolder;
    QHash<QString, QJsonObject> FRecords;
};

// Whatever open receipt and fiscal storage load, closing the receipt as a user would is refused, or stores a
// document the register reads back whole, with no control character in a text tag. A call that fails with an
// error instead of a result code is a finding too: it throws out of the binding.
void closeStoredReceipt(const QJsonObject &input)
{
    static const OpenReceiptRegister stored;
    if (!stored.writeChanged(input))
        return;
    std::shared_ptr<EmulatedRegister> device;
    try {
        device = EmulatedRegister::create(stored.options());
    } catch (const EStoredRecordError &) {
        return;
    }
    TZelfa driver(device);
    if (driver.CheckSubTotal() != 0)
        return;
    driver.put_Summ1(driver.get_Summ1());
    if (driver.CloseCheck() != 0)
        return;
    driver.put_DocumentNumber(driver.get_DocumentNumber());
    require(driver.FNRequestFiscalDocumentTLV() == 0);
    QByteArray tlv;
    while (driver.FNReadFiscalDocumentTLV() == 0)
        tlv += driver.get_TLVData().toLatin1();
    require(driver.get_ResultCode() == ResultCodes::FNNoData && tlv.size() == driver.get_DataLength());
    require(Tlv::parseWhole(tlv).has_value());
    try {
        checkPrintableTags(tlv);
    } catch (const EUnprintableText &) {
        std::abort();
    }
}

} // namespace

// The register's store and its calls run on Qt's core, as in the programs.
extern "C" int LLVMFuzzerInitialize(int *, char ***argv)
{
    static int count = 1;
    static char *arguments[] = {(*argv)[0], nullptr};
    static QCoreApplication application(count, arguments);
    return 0;
}

// The text of a stored state record, as read back from the emulator's database: every part's loader must
// refuse what it cannot read with its own error, never crash or accept what it would not write; and a record
// it reads goes on moving its newest values into rows, which read back as they were. Its fields, put into a
// register's open receipt and fiscal storage, load as damage or let the receipt close as its calls allow.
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
    for (StatePart *part : std::initializer_list<StatePart *>{&shift, &registers, &tables, &fiscal, &notifications,
                                                             &service, &wares, &zReportBuffer, &tape})
        load(*part, record);
    // A receipt that counts lines in rows is whole, and checked, only with its rows (moveFrom below).
    if (record.value(QLatin1String("itemCount")).toDouble() <= record.value(QLatin1String("items")).toArray().size())
        load(receipt, record);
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
    closeStoredReceipt(record);
    return 0;
}
