#include "core/fiscal_storage/FNFormats.h"

#include "core/untTypes.h"
#include "driver/Exceptions.h"

#include <QCoreApplication>
#include <QLocale>
#include <QSaveFile>

QString HexByteText(uint32_t value)
{
    return QString::number(value, 16).toUpper().rightJustified(2, QLatin1Char('0')) + QLatin1Char('h');
}

QString HexAndDecimal(int32_t value)
{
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

namespace {

EConvertError notAnInteger(const QString &text)
{
    return EConvertError(QCoreApplication::translate("MemoReport", "'%1' не является целым числом").arg(text));
}

} // namespace

int32_t StrToInt(const QString &text)
{
    bool ok = false;
    const int32_t value = text.trimmed().toInt(&ok, 10);
    if (!ok)
        throw notAnInteger(text);
    return value;
}

int64_t StrToInt64(const QString &text)
{
    bool ok = false;
    const int64_t value = text.trimmed().toLongLong(&ok, 10);
    if (!ok)
        throw notAnInteger(text);
    return value;
}

void SaveMemoLines(const QString &fileName, const QStringList &lines)
{
    QByteArray data;
    for (const QString &line : lines)
        data += line.toUtf8() + "\r\n";
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size() || !file.commit())
        throw Exception(QCoreApplication::translate("MemoReport", "Не удалось записать файл \"%1\": %2")
                            .arg(fileName, file.errorString()));
}
