/*
 * Converts between Qt dates and times and the OLE day count held in TDateTime, counting from the
 * 30 December 1899 epoch with milliseconds as the unit of the day fraction.
 */
#include "TDateTime.h"

#include <cmath>

namespace {
const QDate OleEpoch(1899, 12, 30);
constexpr qint64 MillisecondsPerDay = 24LL * 60 * 60 * 1000;
}

TDateTime TDateTime::fromDateTime(const QDateTime &dateTime)
{
    const qint64 days = OleEpoch.daysTo(dateTime.date());
    const double fraction = static_cast<double>(dateTime.time().msecsSinceStartOfDay()) / MillisecondsPerDay;
    // Before the epoch the OLE fraction counts forwards from the (negative) day, so it adds in magnitude.
    return TDateTime(days >= 0 ? days + fraction : days - fraction);
}

TDateTime TDateTime::fromTime(QTime time)
{
    return TDateTime(static_cast<double>(time.msecsSinceStartOfDay()) / MillisecondsPerDay);
}

TDateTime TDateTime::fromDate(QDate date)
{
    return TDateTime(static_cast<double>(OleEpoch.daysTo(date)));
}

QDateTime TDateTime::toDateTime() const
{
    // The whole days are truncated toward zero and the time is the fraction's absolute value:
    // -1.25 gives day -1 and 06:00, which is exactly what fromDateTime builds for that moment.
    const double days = std::trunc(FValue);
    const double fraction = std::abs(FValue - days);
    qint64 msecs = std::llround(fraction * MillisecondsPerDay);
    qint64 wholeDays = static_cast<qint64>(days);
    // Rounding can reach a full day, for example a fraction of 0.9999999999 rounds to 86400000 ms.
    // That carries one day away from zero and leaves time 00:00.
    if (msecs >= MillisecondsPerDay) {
        msecs -= MillisecondsPerDay;
        wholeDays += FValue >= 0 ? 1 : -1;
    }
    return QDateTime(OleEpoch.addDays(wholeDays), QTime::fromMSecsSinceStartOfDay(static_cast<int>(msecs)));
}
