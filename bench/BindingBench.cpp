// One page transaction (three property writes, one call, the five status reads) through the binding and
// the emulated register, beside the same sequence on a plain virtual-call object: the binding's overhead.
#include "driver/TavrixLib_TLB.h"
#include "driver/emulator/EmulatedRegister.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// The baseline for the binding's cost: eight integers and four texts in fixed arrays, read and
// written by index through virtual calls.
class PlainDevice
{
public:
    virtual ~PlainDevice() = default;
    virtual void setInt(int index, int32_t value) { FInts[index] = value; }
    virtual int32_t getInt(int index) { return FInts[index]; }
    virtual QString getText(int index) { return FTexts[index]; }
    // Returns 0 only while slot 0 keeps its initial 30; the loop below never writes slot 0, so
    // every call returns 0.
    virtual int32_t call() { return FInts[0] == 30 ? 0 : 79; }

private:
    // No bounds check in setInt or getInt: integer indexes must stay within 0..7 and text indexes
    // within 0..3.
    int32_t FInts[8] = {30, 0, 0, 0, 0, 0, 0, 0};
    QString FTexts[4] = {QStringLiteral("Ошибок нет"), QStringLiteral("02 06 10 1E 00 00 00 08"),
                         QStringLiteral("02 03 10 00 1E 0D"), {}};
};

void PlainVirtualCalls(benchmark::State &state)
{
    std::unique_ptr<PlainDevice> device = std::make_unique<PlainDevice>();
    for (auto _ : state) {
        device->setInt(1, 1);
        device->setInt(2, 2);
        device->setInt(3, 3);
        // DoNotOptimize keeps each result in use, so the compiler cannot drop the reads as dead
        // code.
        benchmark::DoNotOptimize(device->call());
        benchmark::DoNotOptimize(device->getInt(4));
        benchmark::DoNotOptimize(device->getText(0));
        benchmark::DoNotOptimize(device->getText(1));
        benchmark::DoNotOptimize(device->getText(2));
        benchmark::DoNotOptimize(device->getInt(5));
    }
}
BENCHMARK(PlainVirtualCalls);

void BindingOnEmulatedRegister(benchmark::State &state)
{
    // The folder and its database file last until the benchmark returns. The register is built by
    // hand here rather than through makeBenchRegister, so only the database path is set and the
    // clock and seed keep their defaults.
    QTemporaryDir folder;
    EmulatorOptions options;
    options.databasePath = folder.filePath(QStringLiteral("bench.sqlite"));
    TZelfa driver(std::make_shared<EmulatedRegister>(options));
    // Each iteration mirrors PlainVirtualCalls: three property writes, one call, then five status
    // reads.
    for (auto _ : state) {
        driver.put_Department(1);
        driver.put_Tax1(2);
        driver.put_StringForPrinting(QStringLiteral("Товар"));
        benchmark::DoNotOptimize(driver.Connect());
        benchmark::DoNotOptimize(driver.get_ResultCode());
        benchmark::DoNotOptimize(driver.get_ResultCodeDescription());
        benchmark::DoNotOptimize(driver.get_ECRInput());
        benchmark::DoNotOptimize(driver.get_ECROutput());
        benchmark::DoNotOptimize(driver.get_OperatorNumber());
    }
}
BENCHMARK(BindingOnEmulatedRegister);

} // namespace

// Supplies main, which runs both benchmarks registered above.
BENCHMARK_MAIN();
