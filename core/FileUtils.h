#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// A text memo holds at most this many characters; its file at most four bytes for each.
inline constexpr qsizetype MemoMaxCharacters = 4096;
inline constexpr qint64 MemoFileMaxBytes = 4 * MemoMaxCharacters;

// The whole file as bytes. A folder or other path that is not a regular file, a file above maxBytes (both
// refused before it is opened or read) and a file that cannot be read raise Exception naming it, and the
// limit where that is the reason.
QByteArray ReadFileData(const QString &fileName, qint64 maxBytes);

// Refuses a folder or other path that is not a regular file, or a file above maxBytes, that another reader
// (the driver) is to read, with the same Exception; a file that does not exist is left to that reader.
void CheckFileSize(const QString &fileName, qint64 maxBytes);

// A memo's lines from and to a text file. A file is read as UTF-8 when it is valid UTF-8 (a byte-order mark
// honoured), else as Windows Cyrillic, and may hold MemoFileMaxBytes; lines are written in UTF-8 with LF
// ends and no mark. A file that cannot be read or written raises Exception naming it.
QStringList LoadMemoLines(const QString &fileName);
void SaveMemoLines(const QString &fileName, const QStringList &lines);
// Cuts a memo's text to MemoMaxCharacters, never inside a character; true when it was longer.
bool CutMemoText(QString &text);
