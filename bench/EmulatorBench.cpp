// The emulated register's cost: a receipt of ten items end to end through the binding (with the database
// write after each call), and reading stored fiscal documents back by number.
#include "driver/TavrixLib_TLB.h"
#include "driver/emulator/EmulatedRegister.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

std::shared_ptr<EmulatedRegister> makeRegister(const QTemporaryDir &folder)
{
    EmulatorOptions options;
    options.databasePath = folder.filePath(QStringLiteral("bench.sqlite"));
    options.clock = [] { return QDateTime(QDate(2026, 12, 1), QTime(10, 0)); };
    options.seed = 1;
    return std::make_shared<EmulatedRegister>(options);
}

void registerAndOpenShift(TZelfa &driver)
{
    driver.put_INN(QStringLiteral("7701234567"));
    driver.put_KKTRegistrationNumber(QStringLiteral("0000000001012345"));
    driver.put_TaxType(1);
    driver.put_WorkMode(0);
    if (driver.FNBuildRegistrationReport() != 0 || driver.OpenSession() != 0)
        throw std::runtime_error("register setup failed");
}

bool sellReceipt(TZelfa &driver, int items)
{
    for (int i = 0; i < items; ++i) {
        driver.put_StringForPrinting(QStringLiteral("Товар %1").arg(i));
        driver.put_Price(Currency::fromUnits(10 + i));
        driver.put_Quantity(1);
        driver.put_Department(1);
        driver.put_Tax1(1);
        if (driver.Sale() != 0)
            return false;
    }
    driver.put_Summ1(Currency::fromUnits(1000));
    return driver.CloseCheck() == 0;
}

void ReceiptOfTenItems(benchmark::State &state)
{
    QTemporaryDir folder;
    TZelfa driver(makeRegister(folder));
    registerAndOpenShift(driver);
    for (auto _ : state)
        if (!sellReceipt(driver, 10))
            state.SkipWithError("receipt failed");
}
BENCHMARK(ReceiptOfTenItems)->Unit(benchmark::kMillisecond);

void ReadTenThousandDocuments(benchmark::State &state)
{
    QTemporaryDir folder;
    TZelfa driver(makeRegister(folder));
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

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
