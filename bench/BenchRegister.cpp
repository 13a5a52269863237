#include "bench/BenchRegister.h"

std::shared_ptr<EmulatedRegister> makeBenchRegister(const QTemporaryDir &folder)
{
    EmulatorOptions options;
    options.databasePath = folder.filePath(QStringLiteral("bench.sqlite"));
    // At a fixed offset, as the system clock is read: a local time would measure time-zone lookups.
    options.clock = [] { return QDateTime(QDate(2026, 12, 1), QTime(10, 0), Qt::OffsetFromUTC, 3 * 3600); };
    options.seed = 1;
    return std::make_shared<EmulatedRegister>(options);
}
