/*
 * Supplies the wizard's fixed environment: the program directory, whether X5 mode is on, the
 * Russian locale, the window caption with the program version, and the driver-version messages
 * together with the check against MinDriverVersion.
 */
#include "core/wizard/WizardInfo.h"

#include "core/wizard/RegUtils.h"
#include "ProgramVersion.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace wizard {

QString GetModuleDir()
{
    QString folder = QCoreApplication::applicationDirPath();
    // The trailing slash lets callers append file names directly.
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

bool IsX5Mode(const QString &moduleDir)
{
    // True only for an existing regular file named X5.ini in that directory; a folder with that
    // name does not count.
    return QFileInfo(QDir(moduleDir).filePath(QStringLiteral("X5.ini"))).isFile();
}

QLocale WizardLocale()
{
    return QLocale(QLocale::Russian, QLocale::Russia);
}

QString MainCaption(bool x5Mode)
{
    QString caption = QStringLiteral("Мастер фискализации %1.%2.%3.%4 (64-bit)")
                          .arg(ProgramVersion::Major)
                          .arg(ProgramVersion::Minor)
                          .arg(ProgramVersion::Release)
                          .arg(ProgramVersion::Build);
    if (x5Mode)
        caption += QStringLiteral(" [X5]");
    return caption;
}

QString MinDriverVersionText()
{
    // The four parts of MinDriverVersion, joined with dots.
    return QStringLiteral("%1.%2.%3.%4")
        .arg(MinDriverVersion[0])
        .arg(MinDriverVersion[1])
        .arg(MinDriverVersion[2])
        .arg(MinDriverVersion[3]);
}

QString DriverMissingMessage()
{
    return QStringLiteral("Внимание! Не установлен драйвер ФР\nДля корректной работы установите драйвер версии не ниже ")
           + MinDriverVersionText() + QStringLiteral(" и перезапустите приложение");
}

QString DriverNotCreatedMessage(const QString &cause)
{
    return QStringLiteral("Внимание! Не удалось создать драйвер ФР\n") + cause;
}

QString DriverTooOldMessage()
{
    return QStringLiteral("Внимание! Установленная версия драйвера ФР меньше минимальной\nДля корректной работы необходима версия не ниже ")
           + MinDriverVersionText();
}

bool IsDriverVersionSupported(TZelfa &driver)
{
    // The driver's four version parts are taken as unsigned values. The driver passes when
    // CompareVersions against MinDriverVersion gives zero or more.
    const auto major = static_cast<uint32_t>(driver.get_DriverMajorVersion());
    const auto minor = static_cast<uint32_t>(driver.get_DriverMinorVersion());
    const auto release = static_cast<uint32_t>(driver.get_DriverRelease());
    const auto build = static_cast<uint32_t>(driver.get_DriverBuild());
    return CompareVersions(major, minor, release, build, MinDriverVersion[0], MinDriverVersion[1],
                           MinDriverVersion[2], MinDriverVersion[3]) >= 0;
}

} // namespace wizard
