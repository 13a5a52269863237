#include "FileUtils.h"

#include "driver/Exceptions.h"

#include <QCoreApplication>
#include <QFile>

QByteArray ReadFileData(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw Exception(QCoreApplication::translate("FileUtils", "Не удается открыть файл \"%1\". %2").arg(fileName, file.errorString()));
    return file.readAll();
}
