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

// Whether the file was written. status() cannot tell: it keeps the first error it had, so after a read
// that found a format error a failed write goes unreported. A new object on the same file shares the
// unwritten changes, tries them again and starts without the old error.
bool written(const QSettings &settings)
{
    return QSettings(settings.fileName(), QSettings::IniFormat).status() == QSettings::NoError;
}

bool writeOut(QSettings &settings)
{
    settings.sync();
    QFile::setPermissions(settings.fileName(), OwnerOnly);
    if (written(settings))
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
