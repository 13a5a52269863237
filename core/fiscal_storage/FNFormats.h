#pragma once

#include "core/MemoReport.h"

#include <QDateTime>
#include <QString>

#include <cstdint>
#include <functional>

// The widths of the fiscal-storage pages' memo reports.
inline constexpr TMemoWidths FNMemoWidths{24, 40};

// "%.2xh": at least two upper-case hexadecimal digits and "h".
QString HexByteText(uint32_t value);
// "%.2xh, %d": the hex form, then the signed decimal.
QString HexAndDecimal(int32_t value);
// A driver integer shown unsigned.
QString UnsignedText(int32_t value);
// The user's long time format without a time zone (the register's clock has none).
QString LongTimeText(const QTime &time);
// The short date and the long time of the user's locale; the time is left out at exactly midnight.
QString DateTimeText(const QDateTime &dateTime);
