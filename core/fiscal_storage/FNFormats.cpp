/*
 * Formatting helpers for the fiscal-storage pages: hexadecimal and unsigned views of driver
 * integers, and date and time texts in the user's locale.
 */
#include "core/fiscal_storage/FNFormats.h"

#include "core/untTypes.h"

#include <QLocale>

QString HexByteText(uint32_t value)
{
    // 10 gives "0Ah", while 0x1FF keeps all three digits, "1FFh".
    return QString::number(value, 16).toUpper().rightJustified(2, QLatin1Char('0')) + QLatin1Char('h');
}

QString HexAndDecimal(int32_t value)
{
    // The cast shows negatives in two's complement: -1 gives "FFFFFFFFh, -1".
    return QStringLiteral("%1, %2").arg(HexByteText(static_cast<uint32_t>(value))).arg(value);
}

QString UnsignedText(int32_t value)
{
    return QString::number(static_cast<uint32_t>(value));
}

QString LongTimeText(const QTime &time)
{
    const QLocale locale;
    const QString format = locale.timeFormat(QLocale::LongFormat).remove(QLatin1Char('t')).trimmed();
    return locale.toString(time, format);
}

QString DateTimeText(const QDateTime &dateTime)
{
    const QString date = QLocale().toString(dateTime.date(), QLocale::ShortFormat);
    if (dateTime.time() == QTime(0, 0))
        return date;
    return date + QLatin1Char(' ') + LongTimeText(dateTime.time());
}
