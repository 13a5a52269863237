// Iterations per second of the connection test on the emulated register: one worker step (the shared driver's
// transaction around one status command), for each command the test can repeat, beside one bare page
// transaction (the shared driver's transaction around nothing) on the same register.
#include "bench/BenchRegister.h"
#include "core/connection/StressTests.h"
#include "driver/ZelfaFactory.h"
#include "driver/untDriver.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// The shared driver on an emulated register of its own, for the length of one benchmark.
class SharedEmulatedDriver final
{
public:
    SharedEmulatedDriver()
        : FDevice(makeBenchRegister(FFolder))
    {
        ZelfaFactory::setBuiltInControlMaker([this] { return FDevice; });
        FreeDriver();
    }
    ~SharedEmulatedDriver()
    {
        FreeDriver();
        ZelfaFactory::setBuiltInControlMaker({});
    }
    SharedEmulatedDriver(const SharedEmulatedDriver &) = delete;
    SharedEmulatedDriver &operator=(const SharedEmulatedDriver &) = delete;

private:
    QTemporaryDir FFolder;
    std::shared_ptr<EmulatedRegister> FDevice;
};

void BarePageTransaction(benchmark::State &state)
{
    const SharedEmulatedDriver shared;
    for (auto _ : state) {
        const DriverTransaction transaction;
        benchmark::DoNotOptimize(&transaction.driver());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BarePageTransaction)->Unit(benchmark::kMicrosecond);

// Argument: the status command, as TStatusQuery.
void ConnectionTestIteration(benchmark::State &state)
{
    const SharedEmulatedDriver shared;
    const auto query = static_cast<TStatusQuery>(state.range(0));
    for (auto _ : state) {
        const DriverTransaction transaction;
        if (RunStatusQuery(transaction.driver(), query) != 0) {
            state.SkipWithError("the status command failed");
            return;
        }
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(ConnectionTestIteration)
    ->ArgName("query")
    ->Arg(static_cast<int>(TStatusQuery::FNStatus))
    ->Arg(static_cast<int>(TStatusQuery::ShortStatus))
    ->Arg(static_cast<int>(TStatusQuery::DeviceMetrics))
    ->Unit(benchmark::kMicrosecond);

} // namespace
