#include "SettingsStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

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

std::unique_ptr<QSettings> open()
{
    const QString name = fileName();
    prepareFile(name);
    return std::make_unique<QSettings>(name, QSettings::IniFormat);
}

bool save(QSettings &settings)
{
    settings.sync();
    const bool written = settings.status() == QSettings::NoError;
    QFile::setPermissions(settings.fileName(), OwnerOnly);
    return written;
}

} // namespace SettingsStore
