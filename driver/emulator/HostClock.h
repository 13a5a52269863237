#pragma once

#include <QDateTime>

#include <cstdint>
#include <functional>

// The host computer's time at a fixed UTC offset, which the emulated register's clock runs on. Each
// conversion between UTC and local time makes the C library look at the zone file again, so the host's
// offset is looked up once per minute of UTC (zone changes fall on whole minutes), not on every call.
// Not thread-safe: the register reads it under its own lock.
class HostClock final
{
public:
    // An empty source reads the system clock; a test clock's time is taken at its own offset.
    explicit HostClock(std::function<QDateTime()> source = {});

    QDateTime now() const;

private:
    std::function<QDateTime()> FSource;
    mutable int FUtcOffsetSeconds = 0;
    mutable int64_t FOffsetValidUntilMSecs = 0; // UTC, milliseconds since the epoch
};
