/*
 * Reads, checks and writes files for the memos, and turns each failure into an Exception whose
 * translated message names the file. ReadFileData and CheckFileSize both get TBoundedFile error
 * kinds and send them through throwFileError, so the same kind always gives the same text.
 * LoadMemoLines reads through ReadFileData with the memo limit, then decodes and splits.
 * SaveMemoLines writes through QSaveFile, so a write that fails before commit leaves the old file
 * in place.
 */
#include "FileUtils.h"

#include "driver/Exceptions.h"
#include "driver/InputText.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSaveFile>

#include <utility>

namespace {

// Maps each error kind to its message; None and ReadFailed fall through to the general read
// message, which carries the file's own error string.
[[noreturn]] void throwFileError(const QString &fileName, qint64 maxBytes, const TBoundedFile &file)
{
    switch (file.error) {
    case TBoundedFile::Error::IsFolder:
        throw Exception(QCoreApplication::translate("FileUtils", "\"%1\" является папкой, а не файлом").arg(fileName));
    case TBoundedFile::Error::NotRegularFile:
        throw Exception(QCoreApplication::translate("FileUtils", "\"%1\" не является обычным файлом").arg(fileName));
    case TBoundedFile::Error::TooLarge:
        throw Exception(QCoreApplication::translate("FileUtils", "Файл \"%1\" больше допустимого размера: %2 байт")
                            .arg(fileName)
                            .arg(maxBytes));
    case TBoundedFile::Error::CannotOpen:
        throw Exception(
            QCoreApplication::translate("FileUtils", "Не удается открыть файл \"%1\". %2").arg(fileName, file.errorString));
    case TBoundedFile::Error::None:
    case TBoundedFile::Error::ReadFailed:
        break;
    }
    throw Exception(
        QCoreApplication::translate("FileUtils", "Не удается прочитать файл \"%1\". %2").arg(fileName, file.errorString));
}

} // namespace

QByteArray ReadFileData(const QString &fileName, qint64 maxBytes)
{
    TBoundedFile file = ReadBoundedFile(fileName, maxBytes);
    if (file.error != TBoundedFile::Error::None)
        throwFileError(fileName, maxBytes, file);
    return std::move(file.bytes);
}

void CheckFileSize(const QString &fileName, qint64 maxBytes)
{
    if (const TBoundedFile::Error kind = CheckRegularFile(fileName); kind != TBoundedFile::Error::None)
        throwFileError(fileName, maxBytes, {kind, {}, {}});
    // QFileInfo reports size 0 for a file that does not exist, so a missing file passes here and
    // is left to the reader.
    if (QFileInfo(fileName).size() > maxBytes)
        throwFileError(fileName, maxBytes, {TBoundedFile::Error::TooLarge, {}, {}});
}

QStringList LoadMemoLines(const QString &fileName)
{
    QString text = DecodeText(ReadFileData(fileName, MemoFileMaxBytes), UnmarkedText::Utf8Else1251);
    // Lines end in CR LF, LF or a lone CR, as a memo reads them, so no line keeps a CR that LF ends would
    // turn into a line break of its own on the next load.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    // Only one trailing line end is dropped, so a file that ends in a blank line keeps that empty
    // last line; e.g. "a\n\n" gives ["a", ""].
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    // An empty text gives no lines, where split would give one empty line.
    return text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
}

bool CutMemoText(QString &text)
{
    if (text.size() <= MemoMaxCharacters)
        return false;
    qsizetype length = MemoMaxCharacters;
    // A character outside the basic plane takes two; keep it whole or not at all.
    if (text.at(length - 1).isHighSurrogate())
        --length;
    text.truncate(length);
    return true;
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
