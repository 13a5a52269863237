/*
 * Prefixes each message with the owner's name and forwards it to GlobalLogger at the matching
 * level. Error adds the exception's text in brackets, the method helpers log at debug level, and
 * transmitted or received bytes go through WriteData as hex lines.
 */
#include "untLogger.h"

#include "core/BinUtils.h"
#include "core/LogFile.h"

namespace {

constexpr qsizetype BytesPerLine = 20;
constexpr int SeparatorLineLength = 60;

} // namespace

TLogger::TLogger(QString name)
    : FName(std::move(name))
{
}

QString TLogger::withName(const QString &message) const
{
    return FName + QLatin1Char(' ') + message;
}

void TLogger::Info(const QString &message) const
{
    GlobalLogger().Info(withName(message));
}

void TLogger::Debug(const QString &message) const
{
    GlobalLogger().Debug(withName(message));
}

void TLogger::Error(const QString &message, const std::exception *e) const
{
    QString text = withName(message);
    if (e)
        text += QStringLiteral(" (") + ExceptionText(*e) + QLatin1Char(')');
    GlobalLogger().Error(text);
}

void TLogger::WriteMethodName(const QString &name) const
{
    Debug(name);
}

void TLogger::WriteMethodValue(const QString &name, const QVariant &value) const
{
    Debug(QStringLiteral("%1: %2").arg(name, value.toString()));
}

void TLogger::WriteSeparator() const
{
    Info(QString(SeparatorLineLength, QLatin1Char('-')));
}

void TLogger::WriteTxData(const QByteArray &data) const
{
    WriteData(QStringLiteral("-> "), data);
}

void TLogger::WriteRxData(const QByteArray &data) const
{
    WriteData(QStringLiteral("<- "), data);
}

void TLogger::WriteData(const QString &prefix, const QByteArray &data) const
{
    qsizetype offset = 0;
    // The loop runs before testing, so empty data still logs the prefix once. Example: 45 bytes
    // give three lines, from offsets 0, 20 and 40, the last with 5 bytes.
    do {
        Debug(prefix + StrToHex(data.mid(offset, BytesPerLine)));
        offset += BytesPerLine;
    } while (offset < data.size());
}
