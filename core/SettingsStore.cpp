#include "SettingsStore.h"

#include "driver/LogCategories.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>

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

// Whether the file now holds every value of the settings. status() cannot tell: once reading the file
// failed it keeps that error, and a write that fails afterwards changes nothing in it.
bool fileHolds(QSettings &settings)
{
    QSettings written(settings.fileName(), QSettings::IniFormat);
    if (written.status() != QSettings::NoError)
        return false;
    if (!settings.group().isEmpty())
        written.beginGroup(settings.group());
    const QStringList keys = settings.allKeys();
    return std::all_of(keys.begin(), keys.end(), [&](const QString &key) {
        return written.contains(key) && written.value(key).toString() == settings.value(key).toString();
    });
}

bool writeOut(QSettings &settings)
{
    settings.sync();
    QFile::setPermissions(settings.fileName(), OwnerOnly);
    if (fileHolds(settings))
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
