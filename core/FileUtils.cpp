#include "FileUtils.h"

#include "driver/Exceptions.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>

QByteArray ReadFileData(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw Exception(QCoreApplication::translate("FileUtils", "Не удается открыть файл \"%1\". %2").arg(fileName, file.errorString()));
    return file.readAll();
}

QStringList LoadMemoLines(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw Exception(QCoreApplication::translate("FileUtils", "Не удается открыть файл \"%1\": %2").arg(fileName, file.errorString()));
    QString text = QString::fromUtf8(file.readAll());
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    return text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
}

void SaveMemoLines(const QString &fileName, const QStringList &lines)
{
    QByteArray data;
    for (const QString &line : lines)
        data.append(line.toUtf8()).append('\n');
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size() || !file.commit())
        throw Exception(QCoreApplication::translate("FileUtils", "Не удается записать файл \"%1\": %2").arg(fileName, file.errorString()));
}
