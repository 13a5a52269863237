#pragma once

#include <QByteArray>
#include <QString>

// The whole file as bytes; a file that cannot be opened raises Exception naming it.
QByteArray ReadFileData(const QString &fileName);
