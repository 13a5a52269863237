#include "SettingsStore.h"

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

bool writeOut(QSettings &settings)
{
    settings.sync();
    const bool written = settings.status() == QSettings::NoError;
    QFile::setPermissions(settings.fileName(), OwnerOnly);
    return written;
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

TSaveBatch::~TSaveBatch()
{
    const std::shared_ptr<QSettings> settings = std::exchange(batchSettings(), nullptr);
    if (!writeOut(*settings))
        qWarning("The settings file %s could not be written", qPrintable(settings->fileName()));
}

} // namespace SettingsStore
