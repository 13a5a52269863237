#include "SettingsStore.h"

#include "driver/LogCategories.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <utility>

namespace SettingsStore {
namespace {

QString &fileNameOverride()
{
    static QString name;
    return name;
}

constexpr QFileDevice::Permissions OwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

// Creates the file with the owner-only mode before anything is written to it.
void prepareFile(const QString &name)
{
    QDir().mkpath(QFileInfo(name).absolutePath());
    if (!QFileInfo::exists(name)) {
        QFile file(name);
        file.open(QIODevice::WriteOnly, OwnerOnly);
    }
}

std::shared_ptr<QSettings> &batchSettings()
{
    static std::shared_ptr<QSettings> settings;
    return settings;
}

WriteFailureHandler &writeFailureHandler()
{
    static WriteFailureHandler handler;
    return handler;
}

// Whether the write reached the file. The object that wrote tells, unless it already held an error from
// reading a malformed file (status() keeps the first error): then a new object on the same file tells, as it
// shares the unwritten changes and writes them again.
bool writeOut(QSettings &settings)
{
    const bool statusTellsTheWrite = settings.status() == QSettings::NoError;
    settings.sync();
    QFile::setPermissions(settings.fileName(), OwnerOnly);
    const QSettings::Status status = statusTellsTheWrite
                                         ? settings.status()
                                         : QSettings(settings.fileName(), QSettings::IniFormat).status();
    if (status == QSettings::NoError)
        return true;
    qCWarning(lcSettings, "The settings file %s could not be written", qPrintable(settings.fileName()));
    if (const WriteFailureHandler &handler = writeFailureHandler())
        handler(settings.fileName());
    return false;
}

} // namespace

QString defaultFileName()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
           + QStringLiteral("/ZV/TavrixTst.ini");
}

void setFileName(const QString &name)
{
    fileNameOverride() = name;
}

QString fileName()
{
    return fileNameOverride().isEmpty() ? defaultFileName() : fileNameOverride();
}

std::shared_ptr<QSettings> open()
{
    if (const std::shared_ptr<QSettings> &batch = batchSettings()) {
        while (!batch->group().isEmpty())
            batch->endGroup();
        return batch;
    }
    const QString name = fileName();
    prepareFile(name);
    return std::make_shared<QSettings>(name, QSettings::IniFormat);
}

bool save(QSettings &settings)
{
    if (&settings == batchSettings().get())
        return true;
    return writeOut(settings);
}

TSaveBatch::TSaveBatch()
{
    const QString name = fileName();
    prepareFile(name);
    batchSettings() = std::make_shared<QSettings>(name, QSettings::IniFormat);
}

void setWriteFailureHandler(WriteFailureHandler handler)
{
    writeFailureHandler() = std::move(handler);
}

TSaveBatch::~TSaveBatch()
{
    const std::shared_ptr<QSettings> settings = std::exchange(batchSettings(), nullptr);
    writeOut(*settings);
}

} // namespace SettingsStore
