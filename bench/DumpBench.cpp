// Reading a 1 MiB dump (the program memory) block by block through the binding, as the dump page's worker
// does (one database transaction per block), beside a plain copy of the same bytes: the floor of any read.
#include "bench/BenchRegister.h"
#include "driver/TavrixLib_TLB.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstring>

namespace {

constexpr int ProgramMemory = 0x06;
constexpr qsizetype DumpSize = 1024 * 1024;

QByteArray readDump(TZelfa &driver)
{
    driver.put_DeviceCode(ProgramMemory);
    if (driver.DampRequest() != 0)
        throw std::runtime_error("dump request refused");
    const int32_t blocks = driver.get_DataBlockNumber();
    QByteArray dump;
    dump.reserve(DumpSize);
    for (int32_t block = 0; block < blocks; ++block) {
        if (driver.GetData() != 0)
            throw std::runtime_error("block refused");
        dump.append(driver.get_DataBlock().toLatin1());
    }
    driver.InterruptDataStream();
    return dump;
}

void BM_ReadDumpThroughDriver(benchmark::State &state)
{
    QTemporaryDir folder;
    TZelfa driver(makeBenchRegister(folder));
    for (auto _ : state) {
        const QByteArray dump = readDump(driver);
        if (dump.size() != DumpSize)
            state.SkipWithError("short dump");
        benchmark::DoNotOptimize(dump.constData());
    }
    state.SetBytesProcessed(state.iterations() * DumpSize);
}
BENCHMARK(BM_ReadDumpThroughDriver)->Unit(benchmark::kMillisecond);

void BM_PlainCopyOfTheSameBytes(benchmark::State &state)
{
    QTemporaryDir folder;
    TZelfa driver(makeBenchRegister(folder));
    const QByteArray source = readDump(driver);
    QByteArray target(source.size(), Qt::Uninitialized);
    for (auto _ : state) {
        std::memcpy(target.data(), source.constData(), static_cast<std::size_t>(source.size()));
        benchmark::DoNotOptimize(target.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * source.size());
}
BENCHMARK(BM_PlainCopyOfTheSameBytes)->Unit(benchmark::kMicrosecond);

} // namespace
