// Start-up of the test program's window: every page created, the shown one built and initialised, the
// settings restored, and the window destroyed again (settings saved, pages freed), on the offscreen platform.
#include "core/SettingsStore.h"
#include "driver/emulator/EmulatedRegister.h"
#include "driver/untDriver.h"
#include "driver/ZelfaFactory.h"
#include "programs/workbench/TavrixPages.h"
#include "shell/fmuMain.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

void MainWindowStartup(benchmark::State &state)
{
    QTemporaryDir folder;
    SettingsStore::setFileName(folder.filePath(QStringLiteral("settings.ini")));
    EmulatorOptions options;
    options.databasePath = folder.filePath(QStringLiteral("register.sqlite"));
    options.seed = 1;
    ZelfaFactory::setBuiltInControlMaker([options] { return std::make_shared<EmulatedRegister>(options); });
    const TPageGroups groups = TavrixPageGroups();
    { TfmMain first(groups); } // leaves saved settings for the measured runs to restore
    for (auto _ : state) {
        auto window = std::make_unique<TfmMain>(groups);
        benchmark::DoNotOptimize(window.get());
        window.reset();
    }
    SettingsStore::setFileName({});
}
BENCHMARK(MainWindowStartup)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
