/*
 * Writes log lines to one file under a recursive mutex. The file is opened lazily by the first
 * write after enabling or renaming, and it is rolled over when it grows past the size limit. Every
 * public writer builds its text and passes it to write(), which adds the time, the thread id and
 * the level tag, masks secrets in the whole line and appends CR LF. A roll-over shifts the
 * numbered copies F.i.log up by one, drops the copy at the count, renames the live file to F.1.log
 * and opens a new one.
 */
#include "LogFile.h"

#include "driver/Exceptions.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

#include <unistd.h>

namespace {

constexpr int64_t BytesPerMegabyte = int64_t(1) << 20;

const char TraceTag[] = "[TRACE] ";
const char InfoTag[] = "[ INFO] ";
const char ErrorTag[] = "[ERROR] ";
const char DebugTag[] = "[DEBUG] ";

QString header()
{
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("dd.MM.yyyy hh:mm:ss.zzz"));
    // The thread id is padded to eight digits; e.g. 4213 becomes "00004213".
    return QStringLiteral("[%1] [%2] ").arg(stamp).arg(static_cast<qlonglong>(gettid()), 8, 10, QLatin1Char('0'));
}

QString quotedText(const QString &text)
{
    if (text.isEmpty())
        return QStringLiteral("''");
    QString result;
    bool inQuotes = false;
    for (const QChar c : text) {
        const bool control = c.unicode() < 32;
        // A quote opens before each run of printable characters and closes before a control
        // character, so e.g. "ab\tc" becomes 'ab'#$09'c'.
        if (control == inQuotes) {
            result += QLatin1Char('\'');
            inQuotes = !inQuotes;
        }
        if (control)
            result += QStringLiteral("#$%1").arg(c.unicode(), 2, 16, QLatin1Char('0')).toUpper();
        else
            result += c;
    }
    if (inQuotes)
        result += QLatin1Char('\'');
    return result;
}

QString valuesText(const QVariantList &values)
{
    QStringList parts;
    for (const QVariant &value : values)
        parts << LogValueText(value);
    return QLatin1Char('(') + parts.join(QStringLiteral(", ")) + QLatin1Char(')');
}

QString rolledName(const QString &fileName, int64_t index)
{
    return QStringLiteral("%1.%2.log").arg(fileName).arg(index);
}

// Numbers i of the existing files F.i.log, newest first: a roll-over touches only what is there.
QList<int64_t> rolledIndexes(const QString &fileName)
{
    const QFileInfo info(fileName);
    const QString prefix = info.fileName() + QLatin1Char('.');
    QList<int64_t> indexes;
    const QStringList names = info.dir().entryList({prefix + QStringLiteral("*.log")}, QDir::Files);
    for (const QString &name : names) {
        bool ok = false;
        // The part between the prefix and ".log" must be a whole number of at least 1; e.g. for
        // "app.log", "app.log.3.log" gives 3 and "app.log.x.log" is skipped.
        const int64_t index = name.mid(prefix.size(), name.size() - prefix.size() - 4).toLongLong(&ok);
        if (ok && index >= 1)
            indexes << index;
    }
    std::sort(indexes.begin(), indexes.end(), std::greater<>());
    return indexes;
}

} // namespace

QString ExceptionText(const std::exception &e)
{
    if (const auto *own = dynamic_cast<const Exception *>(&e))
        return own->message();
    return QString::fromLocal8Bit(e.what());
}

QString LogValueText(const QVariant &value)
{
    if (value.isNull())
        return QStringLiteral("NULL");
    // Only string values are quoted; every other type uses QVariant's own text.
    if (value.metaType() == QMetaType::fromType<QString>())
        return quotedText(value.toString());
    return value.toString();
}

QString MaskSecrets(const QString &line)
{
    // A secret key, bare or quoted, then "=" or ":", then a quoted value, a scheme and credentials, or a word.
    static const QRegularExpression secret(
        QStringLiteral("(\"?)\\b([\\w-]*(?:password|passwd|token|secret|authorization))\\1(\\s*[=:]\\s*)"
                       "(\"(?:[^\"\\\\]|\\\\.)*\"|(?:bearer|basic)\\s+[^\\s,;&\"]+|[^\\s,;&\"}\\]]+)"),
        QRegularExpression::CaseInsensitiveOption);
    QString result;
    qsizetype copied = 0;
    QRegularExpressionMatchIterator it = secret.globalMatch(line);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        // A quoted value stays in quotes, so the line keeps its shape; e.g. password="a b" becomes
        // password="***", and token: xyz becomes token: ***.
        const bool quotedValue = match.captured(4).startsWith(QLatin1Char('"'));
        result += QStringView(line).mid(copied, match.capturedStart(4) - copied);
        result += quotedValue ? QStringLiteral("\"***\"") : QStringLiteral("***");
        copied = match.capturedEnd(4);
    }
    result += QStringView(line).mid(copied);
    return result;
}

TLogFile::TLogFile() = default;

TLogFile::~TLogFile()
{
    closeFile();
}

bool TLogFile::Enabled() const
{
    std::lock_guard lock(FLock);
    return FEnabled;
}

void TLogFile::SetEnabled(bool value)
{
    std::lock_guard lock(FLock);
    // Switching off closes the file; switching on leaves the opening to the next write.
    if (value == FEnabled)
        return;
    FEnabled = value;
    closeFile();
}

QString TLogFile::FileName() const
{
    std::lock_guard lock(FLock);
    return FFileName;
}

void TLogFile::SetFileName(const QString &value)
{
    std::lock_guard lock(FLock);
    if (value == FFileName)
        return;
    closeFile();
    FFileName = value;
}

int32_t TLogFile::MaxFileSize() const
{
    std::lock_guard lock(FLock);
    return FMaxFileSize;
}

void TLogFile::SetMaxFileSize(int32_t value)
{
    std::lock_guard lock(FLock);
    FMaxFileSize = value;
}

int32_t TLogFile::MaxFileCount() const
{
    std::lock_guard lock(FLock);
    return FMaxFileCount;
}

void TLogFile::SetMaxFileCount(int32_t value)
{
    std::lock_guard lock(FLock);
    FMaxFileCount = value;
}

void TLogFile::Trace(const QString &text) { write(TraceTag, text); }
void TLogFile::Info(const QString &text) { write(InfoTag, text); }
void TLogFile::Error(const QString &text) { write(ErrorTag, text); }
void TLogFile::Debug(const QString &text) { write(DebugTag, text); }

void TLogFile::Error(const QString &text, const std::exception &e)
{
    write(ErrorTag, text + QLatin1Char(' ') + ExceptionText(e));
}

void TLogFile::Trace(const QString &text, const QVariantList &values) { write(TraceTag, text + valuesText(values)); }
void TLogFile::Info(const QString &text, const QVariantList &values) { write(InfoTag, text + valuesText(values)); }
void TLogFile::Error(const QString &text, const QVariantList &values) { write(ErrorTag, text + valuesText(values)); }
void TLogFile::Debug(const QString &text, const QVariantList &values) { write(DebugTag, text + valuesText(values)); }

void TLogFile::Debug(const QString &text, const QVariantList &values, const QVariant &result)
{
    write(DebugTag, text + valuesText(values) + QLatin1Char('=') + LogValueText(result));
}

void TLogFile::Debug(const QString &text, const QVariant &result)
{
    write(DebugTag, text + QLatin1Char('=') + LogValueText(result));
}

void TLogFile::write(const char *levelTag, const QString &text)
{
    std::lock_guard lock(FLock);
    if (!FEnabled)
        return;
    const QByteArray line = MaskSecrets(header() + QLatin1String(levelTag) + text).toUtf8() + "\r\n";
    // When no name is set or the open fails, the line is dropped, and each later write tries to
    // open the file again.
    if (!FFile.isOpen() && !openFile())
        return;
    FFile.write(line);
    // The check runs after the write, so the file can pass the limit by one line; the product is
    // 64-bit, and e.g. a limit of 1 rolls over once the file passes 1048576 bytes.
    if (FMaxFileSize > 0 && FFile.size() > FMaxFileSize * BytesPerMegabyte)
        rollOver();
}

bool TLogFile::openFile()
{
    if (FFileName.isEmpty())
        return false;
    const QDir folder = QFileInfo(FFileName).dir();
    // Only the last folder level is made; if its parent is missing, the open fails and the line is
    // dropped.
    if (!folder.exists())
        QDir().mkdir(folder.path());
    FFile.setFileName(FFileName);
    return FFile.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered,
                      QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

void TLogFile::closeFile()
{
    if (FFile.isOpen())
        FFile.close();
}

void TLogFile::rollOver()
{
    // With no count the file keeps growing, and each later write past the limit calls this again
    // to no effect.
    if (FMaxFileCount <= 0)
        return;
    const int64_t count = FMaxFileCount;
    QFile::remove(FFileName + QLatin1Char('.') + QString::number(count));
    QFile::remove(rolledName(FFileName, count));
    // Newest first means the highest index moves first, so each rename finds its target free; e.g.
    // with count 3, F.2.log becomes F.3.log and then F.1.log becomes F.2.log.
    for (const int64_t index : rolledIndexes(FFileName)) {
        if (index < count)
            QFile::rename(rolledName(FFileName, index), rolledName(FFileName, index + 1));
    }
    closeFile();
    // The live file is closed before the rename; opening it again creates an empty file under the
    // same name.
    QFile::rename(FFileName, rolledName(FFileName, 1));
    openFile();
}

TLogFile &GlobalLogger()
{
    // A function-local static, built on first use and shared by all threads.
    static TLogFile logger;
    return logger;
}
