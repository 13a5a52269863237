#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <optional>

// Readers for what comes from outside the program: files people choose, and numbers they type.

// A file read whole only when it is no larger than a limit: the size is checked before any byte is read,
// and the read stops one byte past the limit for files whose size is not known beforehand.
struct TBoundedFile
{
    enum class Error { None, CannotOpen, IsFolder, NotRegularFile, TooLarge, ReadFailed };
    Error error = Error::None;
    QString errorString; // the system's reason for CannotOpen and ReadFailed
    QByteArray bytes;
};
TBoundedFile ReadBoundedFile(const QString &fileName, qint64 maxBytes);

// What every loader asks of a path before it opens it: a folder, or anything else that is not a regular file
// (a named pipe, whose opening waits for ever for a writer; a device; a socket), gives its error. A path that
// does not exist gives None: opening it tells why.
TBoundedFile::Error CheckRegularFile(const QString &fileName);

// How bytes without a byte-order mark are read.
enum class UnmarkedText {
    Utf8Else1251, // UTF-8 when the bytes are valid UTF-8, else Windows Cyrillic
    Windows1251,  // always Windows Cyrillic: files of systems that write nothing else
};

// The text of a file's bytes: a byte-order mark selects UTF-8 or UTF-16 and is dropped; other bytes are
// read as `unmarked` says. Throws Exception when the Windows Cyrillic code page is not available.
QString DecodeText(const QByteArray &bytes, UnmarkedText unmarked);

// A whole decimal integer: an optional sign and ASCII digits, blanks around allowed. Anything else, a
// NUL or any character after the number included, and a value outside qint64, gives nothing.
std::optional<qint64> ReadInteger(QStringView text);
// The same within minimum..maximum.
std::optional<qint64> ReadInteger(QStringView text, qint64 minimum, qint64 maximum);
