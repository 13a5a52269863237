#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The whole file as bytes; a file that cannot be opened raises Exception naming it.
QByteArray ReadFileData(const QString &fileName);

// A memo's lines from and to a text file, UTF-8 without a byte-order mark: written with LF ends, read with
// LF or CR LF; a file that cannot be read or written raises Exception naming it.
QStringList LoadMemoLines(const QString &fileName);
void SaveMemoLines(const QString &fileName, const QStringList &lines);
