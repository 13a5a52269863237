/*
 * Returns the host's time at a fixed UTC offset. A test source's time is used at its own offset;
 * otherwise the system offset is cached until the next whole UTC minute.
 */
#include "driver/emulator/HostClock.h"

HostClock::HostClock(std::function<QDateTime()> source)
    : FSource(std::move(source))
{
}

QDateTime HostClock::now() const
{
    if (FSource) {
        const QDateTime time = FSource();
        return time.timeSpec() == Qt::OffsetFromUTC ? time : time.toOffsetFromUtc(time.offsetFromUtc());
    }
    constexpr int64_t MinuteMSecs = 60 * 1000;
    const QDateTime utc = QDateTime::currentDateTimeUtc();
    const int64_t msecs = utc.toMSecsSinceEpoch();
    // The offset is looked up again on the first call (the boundary starts at 0), when the
    // boundary is reached, or when the clock steps back behind the minute before it. For example,
    // msecs 125000 gives a boundary of 180000.
    if (msecs >= FOffsetValidUntilMSecs || msecs < FOffsetValidUntilMSecs - MinuteMSecs) {
        FUtcOffsetSeconds = utc.toLocalTime().offsetFromUtc();
        FOffsetValidUntilMSecs = (msecs / MinuteMSecs + 1) * MinuteMSecs;
    }
    return utc.toOffsetFromUtc(FUtcOffsetSeconds);
}
