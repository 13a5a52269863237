/*
 * Builds the driver's per-user folder path one level at a time, creating each level as it is
 * appended.
 */
#include "DriverTypes.h"

#include <QDir>
#include <QStandardPaths>

QString GetUserVelmarPath()
{
    QString path = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    for (const QString &level : {QStringLiteral("VELMAR-M"), QStringLiteral("Zelfa")}) {
        path += QLatin1Char('/') + level;
        QDir().mkpath(path);
    }
    return path;
}
