// The emulated register's cost: receipts end to end through the binding (one database transaction per
// call), single calls on a register that holds little or much, the FN archive and TLV reads.
//
// The floor of any call is one write transaction that writes one small row (a prepared UPDATE inside
// BEGIN IMMEDIATE / COMMIT) on the register's own file and connection. The benchmarks with a "floor"
// counter time their work and that floor turn about in the same loop, in thread CPU time, so that load
// on a shared machine falls on both alike; "ratio" is the work per item over the floor.
#include "bench/BenchRegister.h"
#include "driver/RNMUtils.h"
#include "driver/TavrixLib_TLB.h"
#include "driver/TagNumbers.h"
#include "driver/emulator/SqlStatement.h"
#include "driver/emulator/Tlv.h"

#include <QSqlQuery>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <ctime>

namespace {

double threadCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// The floor: one small row of a table of its own, updated by a kept statement in one write transaction.
class FloorTransaction final
{
public:
    explicit FloorTransaction(EmulatorDatabase &database)
        : FDatabase(database)
    {
        FDatabase.transaction([](QSqlDatabase &db) {
            QSqlQuery query(db);
            if (!query.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS bench_floor (id INTEGER PRIMARY KEY, value INTEGER)"))
                || !query.exec(QStringLiteral("INSERT OR REPLACE INTO bench_floor (id, value) VALUES (1, 0)")))
                throw std::runtime_error("floor table not created");
        });
    }

    void run()
    {
        FDatabase.beginWrite();
        FDatabase.statement(QStringLiteral("UPDATE bench_floor SET value = value + 1 WHERE id = 1")).run();
        FDatabase.commit();
    }

    // The median of a few runs: the first after a long work runs on cold caches.
    double medianSeconds()
    {
        std::array<double, 5> seconds{};
        for (double &run : seconds) {
            const double start = threadCpuSeconds();
            this->run();
            run = threadCpuSeconds() - start;
        }
        std::nth_element(seconds.begin(), seconds.begin() + 2, seconds.end());
        return seconds[2];
    }

private:
    EmulatorDatabase &FDatabase;
};

// Runs work and the floor in turn on every iteration; the benchmark's time is the work's (thread CPU),
// "floor" the floor's in microseconds and "ratio" the work per item over the floor. Register with
// UseManualTime().
template<typename Work>
void besideFloor(benchmark::State &state, EmulatorDatabase &database, int itemsPerIteration, Work &&work)
{
    FloorTransaction floor(database);
    double workSeconds = 0;
    double floorSeconds = 0;
    for (auto _ : state) {
        const double start = threadCpuSeconds();
        if (!work()) {
            state.SkipWithError("the register refused a call");
            return;
        }
        const double worked = threadCpuSeconds();
        state.SetIterationTime(worked - start);
        workSeconds += worked - start;
        floorSeconds += floor.medianSeconds();
    }
    const auto iterations = static_cast<double>(state.iterations());
    state.counters["floor"] = floorSeconds / iterations * 1e6;
    state.counters["ratio"] = workSeconds / itemsPerIteration / floorSeconds;
    state.SetItemsProcessed(state.iterations() * itemsPerIteration);
}

void registerAndOpenShift(TZelfa &driver)
{
    // The registration number must match the INN and the register's factory serial in its check digits.
    const QString inn = QStringLiteral("7704211201");
    driver.put_INN(inn);
    driver.put_KKTRegistrationNumber(GenerateRNM(QStringLiteral("1"), inn, QStringLiteral("0000000000012345")));
    driver.put_TaxType(1);
    driver.put_WorkMode(0);
    if (driver.FNBuildRegistrationReport() != 0 || driver.OpenSession() != 0)
        throw std::runtime_error("register setup failed");
}

bool sellItem(TZelfa &driver, int i)
{
    driver.put_StringForPrinting(QStringLiteral("Товар %1").arg(i));
    driver.put_Price(Currency::fromUnits(10 + i % 100));
    driver.put_Quantity(1);
    driver.put_Department(1);
    driver.put_Tax1(1);
    return driver.Sale() == 0;
}

// Items firstItem, firstItem + 1, ...: a benchmark that sells receipt after receipt passes a running number, so
// that no receipt's lines repeat the last one's (an unchanged row would cost the store no page write).
bool sellReceipt(TZelfa &driver, int items, int firstItem = 0)
{
    for (int i = firstItem; i < firstItem + items; ++i)
        if (!sellItem(driver, i))
            return false;
    driver.put_Summ1(Currency::fromUnits(200 * items));
    return driver.CloseCheck() == 0;
}

// A register with its fiscal storage registered and a shift open, on a database of its own.
struct OpenShift
{
    QTemporaryDir folder;
    std::shared_ptr<EmulatedRegister> device = makeBenchRegister(folder);
    TZelfa driver{device};

    OpenShift() { registerAndOpenShift(driver); }
    EmulatorDatabase &database() { return device->database(); }
};

// A write transaction that writes nothing, on the register's own connection, beside the floor.
void BareTransaction(benchmark::State &state)
{
    QTemporaryDir folder;
    auto device = makeBenchRegister(folder);
    EmulatorDatabase &database = device->database();
    besideFloor(state, database, 1, [&] {
        database.beginWrite();
        database.commit();
        return true;
    });
}
BENCHMARK(BareTransaction)->UseManualTime()->Unit(benchmark::kMicrosecond);

// What a page's handler does: three puts, one call, five gets.
void PageTransaction(benchmark::State &state)
{
    OpenShift shift;
    TZelfa &driver = shift.driver;
    besideFloor(state, shift.database(), 1, [&] {
        driver.put_Password(30);
        driver.put_RegisterNumber(98);
        driver.put_Timeout(100);
        driver.GetCashReg();
        benchmark::DoNotOptimize(driver.get_ContentsOfCashRegister());
        benchmark::DoNotOptimize(driver.get_ResultCode());
        benchmark::DoNotOptimize(driver.get_ResultCodeDescription());
        benchmark::DoNotOptimize(driver.get_ECRInput());
        benchmark::DoNotOptimize(driver.get_ECROutput());
        return true;
    });
}
BENCHMARK(PageTransaction)->UseManualTime()->Unit(benchmark::kMicrosecond);

void CallThatChangesNothing(benchmark::State &state)
{
    OpenShift shift;
    TZelfa &driver = shift.driver;
    besideFloor(state, shift.database(), 1, [&] { return driver.GetECRStatus() == 0; });
}
BENCHMARK(CallThatChangesNothing)->UseManualTime()->Unit(benchmark::kMicrosecond);

// One more line sold into a receipt that already holds range(0) lines: the cost must not grow with them.
void SaleWithItemsOpen(benchmark::State &state)
{
    OpenShift shift;
    TZelfa &driver = shift.driver;
    for (int i = 0; i < state.range(0); ++i)
        if (!sellItem(driver, i)) {
            state.SkipWithError("setup failed");
            return;
        }
    int i = 0;
    besideFloor(state, shift.database(), 1, [&] { return sellItem(driver, ++i); });
}
BENCHMARK(SaleWithItemsOpen)->Arg(1)->Arg(400)->UseManualTime()->Unit(benchmark::kMicrosecond);

// A page transaction and a writing call after the OFD has acknowledged range(0) documents.
void CallsAfterAcknowledgedTickets(benchmark::State &state)
{
    OpenShift shift;
    TZelfa &driver = shift.driver;
    // The documents are stored straight into the model: a hundred thousand receipts would take minutes.
    FiscalStorage &fiscal = shift.device->model().fiscal;
    for (int i = 0; i < state.range(0); ++i)
        fiscal.storeDocument({0, FiscalDocumentType::Receipt, QDateTime(QDate(2026, 12, 1), QTime(10, 0)), 0, 1, 1,
                              Currency::fromUnits(1), {}},
                             static_cast<uint32_t>(i));
    shift.device->model().save();
    if (shift.device->acknowledgeOfdDocuments(static_cast<int>(state.range(0))) != state.range(0)) {
        state.SkipWithError("setup failed");
        return;
    }
    int i = 0;
    besideFloor(state, shift.database(), 1, [&] {
        driver.put_RegisterNumber(98);
        driver.GetCashReg();
        benchmark::DoNotOptimize(driver.get_ContentsOfCashRegister());
        return sellItem(driver, ++i);
    });
}
BENCHMARK(CallsAfterAcknowledgedTickets)->Arg(0)->Arg(100000)->UseManualTime()->Unit(benchmark::kMicrosecond);

// A receipt of one item as a page sells it: Sale and CloseCheck with ten puts between them.
void ReceiptOfOneItem(benchmark::State &state)
{
    OpenShift shift;
    TZelfa &driver = shift.driver;
    int receipt = 0;
    besideFloor(state, shift.database(), 1, [&] {
        driver.put_Password(30);
        driver.put_StringForPrinting(QStringLiteral("Товар %1").arg(++receipt));
        driver.put_Price(Currency::fromUnits(10));
        driver.put_Quantity(1);
        driver.put_Department(1);
        driver.put_Tax1(1);
        if (driver.Sale() != 0)
            return false;
        driver.put_Summ1(Currency::fromUnits(10));
        driver.put_Summ2(Currency());
        driver.put_Summ3(Currency());
        driver.put_Summ4(Currency());
        return driver.CloseCheck() == 0;
    });
}
BENCHMARK(ReceiptOfOneItem)->UseManualTime()->Unit(benchmark::kMicrosecond);

// A receipt of range(0) items; the ratio is per item.
void ReceiptOfItems(benchmark::State &state)
{
    OpenShift shift;
    TZelfa &driver = shift.driver;
    const auto items = static_cast<int>(state.range(0));
    int sold = 0;
    besideFloor(state, shift.database(), items, [&] {
        sold += items;
        return sellReceipt(driver, items, sold - items);
    });
}
BENCHMARK(ReceiptOfItems)->Arg(10)->Arg(100)->Arg(400)->UseManualTime()->Unit(benchmark::kMillisecond);

// Fills the archive with receipts like one sold through the binding, up to document `documents`, stored
// straight into the model: thousands of receipts sold one by one would take most of the run.
void fillArchive(OpenShift &shift, int documents)
{
    if (!sellReceipt(shift.driver, 1))
        throw std::runtime_error("receipt setup failed");
    FiscalStorage &fiscal = shift.device->model().fiscal;
    std::optional<FiscalDocument> receipt = fiscal.find(shift.database(), shift.driver.get_DocumentNumber());
    if (!receipt)
        throw std::runtime_error("receipt not stored");
    // Storing a document puts its own date, number and sign around its tags.
    QByteArray tags;
    for (const Tlv::Entry &entry : Tlv::parse(receipt->tlv))
        if (entry.tag != Tag::DateTime && entry.tag != Tag::DocumentNumber && entry.tag != Tag::FiscalSign)
            tags += Tlv::encode(entry.tag, entry.value);
    receipt->tlv = tags;
    while (fiscal.lastDocumentNumber() < documents)
        fiscal.storeDocument(*receipt, static_cast<uint32_t>(fiscal.lastDocumentNumber()));
    shift.device->model().save();
}

// One FNReadArchiveItem once range(0) documents of the archive read have been read: the cost must not grow
// with them (a hundred reads each, documents range(0) + 1 to range(0) + 100).
void ReadArchiveItemAfter(benchmark::State &state)
{
    OpenShift shift;
    TZelfa &driver = shift.driver;
    const auto before = static_cast<int>(state.range(0));
    fillArchive(shift, before + 200);
    if (driver.FNBeginReadArchive() != 0) {
        state.SkipWithError("archive read not begun");
        return;
    }
    for (int number = 1; number <= before; ++number) {
        driver.put_DocumentNumber(number);
        if (driver.FNReadArchiveItem() != 0) {
            state.SkipWithError("setup failed");
            return;
        }
    }
    int next = before;
    besideFloor(state, shift.database(), 1, [&] {
        driver.put_DocumentNumber(++next);
        return driver.FNReadArchiveItem() == 0;
    });
}
BENCHMARK(ReadArchiveItemAfter)->Arg(0)->Arg(900)->Arg(6000)->Iterations(100)->UseManualTime()->Unit(benchmark::kMicrosecond);

// A whole FN archive read of range(0) documents: FNBeginReadArchive, an item per document, FNSaveArchive
// to a file. The ratio is per document.
void ArchiveRead(benchmark::State &state)
{
    OpenShift shift;
    TZelfa &driver = shift.driver;
    const auto documents = static_cast<int>(state.range(0));
    fillArchive(shift, documents);
    driver.put_FileName(shift.folder.filePath(QStringLiteral("archive.bin")));
    driver.put_FNArchiveType(0);
    driver.put_MarkingOnly(false);
    besideFloor(state, shift.database(), documents, [&] {
        if (driver.FNBeginReadArchive() != 0)
            return false;
        for (int number = 1; number <= documents; ++number) {
            driver.put_DocumentNumber(number);
            if (driver.FNReadArchiveItem() != 0)
                return false;
        }
        return driver.FNSaveArchive() == 0;
    });
}
BENCHMARK(ArchiveRead)->Arg(100)->Arg(1000)->UseManualTime()->Unit(benchmark::kMillisecond);

// A document's TLV read whole: the request, then one read per tag until the storage has no more. The ratio
// is per call; "whole" is the whole read over the floor.
void FullTlvRead(benchmark::State &state)
{
    OpenShift shift;
    TZelfa &driver = shift.driver;
    if (!sellReceipt(driver, 1)) {
        state.SkipWithError("setup failed");
        return;
    }
    const int32_t document = driver.get_DocumentNumber();
    const auto readWhole = [&]() -> int {
        driver.put_DocumentNumber(document);
        if (driver.FNRequestFiscalDocumentTLV() != 0)
            return 0;
        int calls = 2; // the request and the read that finds no more
        for (; driver.FNReadFiscalDocumentTLV() == 0; ++calls)
            benchmark::DoNotOptimize(driver.get_TLVData());
        return calls;
    };
    const int calls = readWhole();
    besideFloor(state, shift.database(), calls, [&] { return readWhole() == calls; });
    state.counters["calls"] = calls;
    state.counters["whole"] = state.counters["ratio"] * calls;
}
BENCHMARK(FullTlvRead)->UseManualTime()->Unit(benchmark::kMicrosecond);

void ReadTenThousandDocuments(benchmark::State &state)
{
    OpenShift shift;
    TZelfa &driver = shift.driver;
    int32_t last = 0;
    while (last < 10000) {
        if (!sellReceipt(driver, 1)) {
            state.SkipWithError("setup failed");
            return;
        }
        last = driver.get_DocumentNumber();
    }
    for (auto _ : state) {
        for (int32_t number = 1; number <= last; ++number) {
            driver.put_DocumentNumber(number);
            if (driver.FNFindDocument() != 0) {
                state.SkipWithError("document not found");
                return;
            }
        }
    }
    state.SetItemsProcessed(state.iterations() * last);
}
BENCHMARK(ReadTenThousandDocuments)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
