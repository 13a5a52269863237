// The emulated register's cost: receipts end to end through the binding (one database transaction per
// call), single calls on a register that holds little or much, and reading stored documents back by number.
// Each group runs beside a bare BEGIN IMMEDIATE / COMMIT on the same database, the floor of any call.
#include "bench/BenchRegister.h"
#include "driver/RNMUtils.h"
#include "driver/TavrixLib_TLB.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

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

bool sellReceipt(TZelfa &driver, int items)
{
    for (int i = 0; i < items; ++i)
        if (!sellItem(driver, i))
            return false;
    driver.put_Summ1(Currency::fromUnits(200 * items));
    return driver.CloseCheck() == 0;
}

// The floor: a write transaction that writes nothing, on the register's own connection.
void BareTransaction(benchmark::State &state)
{
    QTemporaryDir folder;
    auto device = makeBenchRegister(folder);
    EmulatorDatabase &database = device->database();
    for (auto _ : state) {
        database.beginWrite();
        database.commit();
    }
}
BENCHMARK(BareTransaction)->Unit(benchmark::kMicrosecond);

// What a page's handler does: three puts, one call, five gets.
void PageTransaction(benchmark::State &state)
{
    QTemporaryDir folder;
    TZelfa driver(makeBenchRegister(folder));
    registerAndOpenShift(driver);
    for (auto _ : state) {
        driver.put_Password(30);
        driver.put_RegisterNumber(98);
        driver.put_Timeout(100);
        driver.GetCashReg();
        benchmark::DoNotOptimize(driver.get_ContentsOfCashRegister());
        benchmark::DoNotOptimize(driver.get_ResultCode());
        benchmark::DoNotOptimize(driver.get_ResultCodeDescription());
        benchmark::DoNotOptimize(driver.get_ECRInput());
        benchmark::DoNotOptimize(driver.get_ECROutput());
    }
}
BENCHMARK(PageTransaction)->Unit(benchmark::kMicrosecond);

void CallThatChangesNothing(benchmark::State &state)
{
    QTemporaryDir folder;
    TZelfa driver(makeBenchRegister(folder));
    registerAndOpenShift(driver);
    for (auto _ : state)
        if (driver.GetECRStatus() != 0)
            state.SkipWithError("status failed");
}
BENCHMARK(CallThatChangesNothing)->Unit(benchmark::kMicrosecond);

// One more line sold into a receipt that already holds range(0) lines: the cost must not grow with them.
void SaleWithItemsOpen(benchmark::State &state)
{
    QTemporaryDir folder;
    TZelfa driver(makeBenchRegister(folder));
    registerAndOpenShift(driver);
    for (int i = 0; i < state.range(0); ++i)
        if (!sellItem(driver, i)) {
            state.SkipWithError("setup failed");
            return;
        }
    int i = 0;
    for (auto _ : state)
        if (!sellItem(driver, ++i))
            state.SkipWithError("sale failed");
}
BENCHMARK(SaleWithItemsOpen)->Arg(1)->Arg(400)->Unit(benchmark::kMicrosecond);

// A page transaction and a writing call after the OFD has acknowledged range(0) documents.
void CallsAfterAcknowledgedTickets(benchmark::State &state)
{
    QTemporaryDir folder;
    auto device = makeBenchRegister(folder);
    TZelfa driver(device);
    registerAndOpenShift(driver);
    // The documents are stored straight into the model: a hundred thousand receipts would take minutes.
    FiscalStorage &fiscal = device->model().fiscal;
    for (int i = 0; i < state.range(0); ++i)
        fiscal.storeDocument({0, FiscalDocumentType::Receipt, QDateTime(QDate(2026, 12, 1), QTime(10, 0)), 0, 1, 1,
                              Currency::fromUnits(1), {}},
                             static_cast<uint32_t>(i));
    device->model().save();
    if (device->acknowledgeOfdDocuments(static_cast<int>(state.range(0))) != state.range(0)) {
        state.SkipWithError("setup failed");
        return;
    }
    int i = 0;
    for (auto _ : state) {
        driver.put_RegisterNumber(98);
        driver.GetCashReg();
        benchmark::DoNotOptimize(driver.get_ContentsOfCashRegister());
        if (!sellItem(driver, ++i))
            state.SkipWithError("sale failed");
    }
}
BENCHMARK(CallsAfterAcknowledgedTickets)->Arg(0)->Arg(100000)->Unit(benchmark::kMicrosecond);

void ReceiptOfFourHundredItems(benchmark::State &state)
{
    QTemporaryDir folder;
    TZelfa driver(makeBenchRegister(folder));
    registerAndOpenShift(driver);
    for (auto _ : state)
        if (!sellReceipt(driver, 400))
            state.SkipWithError("receipt failed");
}
BENCHMARK(ReceiptOfFourHundredItems)->Unit(benchmark::kMillisecond);

void ReceiptOfTenItems(benchmark::State &state)
{
    QTemporaryDir folder;
    TZelfa driver(makeBenchRegister(folder));
    registerAndOpenShift(driver);
    for (auto _ : state)
        if (!sellReceipt(driver, 10))
            state.SkipWithError("receipt failed");
}
BENCHMARK(ReceiptOfTenItems)->Unit(benchmark::kMillisecond);

void ReadTenThousandDocuments(benchmark::State &state)
{
    QTemporaryDir folder;
    TZelfa driver(makeBenchRegister(folder));
    registerAndOpenShift(driver);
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
