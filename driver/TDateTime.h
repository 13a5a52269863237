#pragma once

#include <QDateTime>
#include <QMetaType>

#include <compare>

// The driver's date and time type: an OLE date, days since 30 December 1899 with the time as the fraction.
class TDateTime final
{
public:
    constexpr TDateTime() = default;
    constexpr explicit TDateTime(double oleDate) : FValue(oleDate) {}

    // Local wall-clock time without a time zone, as the register keeps it.
    static TDateTime fromDateTime(const QDateTime &dateTime);
    static TDateTime fromDate(QDate date);
    // A time of day: the fraction of a day after the OLE epoch.
    static TDateTime fromTime(QTime time);
    QDateTime toDateTime() const;
    QDate date() const { return toDateTime().date(); }
    QTime time() const { return toDateTime().time(); }

    constexpr double value() const { return FValue; }
    constexpr auto operator<=>(const TDateTime &) const = default;

private:
    double FValue = 0.0;
};

Q_DECLARE_METATYPE(TDateTime)
