#include "DamagedStore.h"

#include "driver/Exceptions.h"
#include "driver/LogCategories.h"
#include "driver/emulator/EmulatorDatabase.h"
#include "driver/emulator/SqlStatement.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QVariant>

#include <sqlite3.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <utility>
#include <vector>

namespace {

// SQLite finds a file's -wal and -shm by its name: moved together, the kept copy opens whole.
const QString Companions[] = {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")};

using CarriedSettings = std::vector<std::pair<QString, QVariant>>;

bool nameTaken(const QString &name)
{
    for (const QString &suffix : Companions)
        if (QFileInfo::exists(name + suffix))
            return true;
    return false;
}

// The damaged file's settings, read through SQLite on a read-only connection; none when any row of
// them cannot be read, so that a new register never starts on half of them.
CarriedSettings readableSettings(const QString &path)
{
    CarriedSettings settings;
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        try {
            SqlStatement query(db, QStringLiteral("SELECT name, value FROM settings"));
            while (query.next())
                if (!query.isNull(1))
                    settings.emplace_back(query.text(0),
                                          query.isInteger(1) ? QVariant(query.integer(1)) : QVariant(query.text(1)));
        } catch (const Exception &) {
            settings.clear();
        }
    }
    sqlite3_close(db);
    return settings;
}

// A plain rename: it opens neither file, so no lock SQLite holds on them in this process is lost.
void moveAside(const QString &path, const QString &keptName)
{
    std::vector<std::pair<QByteArray, QByteArray>> moved;
    for (const QString &suffix : Companions) {
        if (!QFileInfo::exists(path + suffix))
            continue;
        const QByteArray from = QFile::encodeName(path + suffix);
        const QByteArray to = QFile::encodeName(keptName + suffix);
        if (std::rename(from.constData(), to.constData()) != 0) {
            const QString reason = qt_error_string(errno);
            for (auto back = moved.rbegin(); back != moved.rend(); ++back)
                (void)std::rename(back->second.constData(), back->first.constData());
            throw Exception(QCoreApplication::translate("EmulatorStore",
                                                        "Не удалось сохранить повреждённую базу данных эмулятора ККТ "
                                                        "«%1» под именем «%2»: %3")
                                .arg(path + suffix, keptName + suffix, reason));
        }
        moved.emplace_back(from, to);
    }
}

QString damageMarkName(const QString &path)
{
    return path + QStringLiteral(".damage-met");
}

// The file's device and inode, read without opening it (an open and close would drop SQLite's locks on it).
std::optional<QByteArray> fileIdentity(const QString &path)
{
    struct stat status = {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return std::nullopt;
    return QByteArray::number(quint64(status.st_dev)) + ':' + QByteArray::number(quint64(status.st_ino));
}

} // namespace

namespace DamagedStore {

QString keptName(const QString &path)
{
    const QString stem =
        path + QStringLiteral(".damaged-") + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString name = stem;
    for (int number = 2; nameTaken(name); ++number)
        name = stem + QLatin1Char('-') + QString::number(number);
    return name;
}

void setAside(const QString &path, const QString &keptName)
{
    const CarriedSettings settings = readableSettings(path);
    moveAside(path, keptName);
    QFile::remove(damageMarkName(path));
    EmulatorDatabase fresh(path);
    fresh.claim(); // a new, empty file
    fresh.transaction([&](QSqlDatabase &) {
        for (const auto &[name, value] : settings)
            fresh.setSetting(name, value);
    });
}

void markDamage(const QString &path, const QString &message)
{
    const std::optional<QByteArray> identity = fileIdentity(path);
    if (!identity)
        return;
    QSaveFile mark(damageMarkName(path));
    if (!mark.open(QIODevice::WriteOnly) || mark.write(*identity + '\n' + message.toUtf8()) < 0 || !mark.commit())
        qCWarning(lcStore, "Damage met in %s is not remembered for the next start: %s", qPrintable(path),
                  qPrintable(mark.errorString()));
}

std::optional<QString> markedDamage(const QString &path)
{
    QFile mark(damageMarkName(path));
    if (!mark.exists() || !mark.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray contents = mark.readAll();
    const qsizetype lineEnd = contents.indexOf('\n');
    if (lineEnd < 0 || contents.left(lineEnd) != fileIdentity(path))
        return std::nullopt;
    return QString::fromUtf8(contents.mid(lineEnd + 1));
}

} // namespace DamagedStore
