/*
 * Reads files of bounded size, decodes their bytes into text and parses decimal integers.
 * ReadBoundedFile first asks CheckRegularFile about the path, so a folder or special file is
 * refused before any open that could block. It then compares the reported size with the limit and
 * reads at most one byte past it. DecodeText lets a byte-order mark win over the caller's choice,
 * then tries strict UTF-8 and falls back to Windows-1251. The ranged ReadInteger is the unranged
 * one plus an inclusive bounds check.
 */
#include "InputText.h"

#include "driver/Exceptions.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <charconv>
#include <utility>

namespace {

std::optional<QStringConverter::Encoding> byteOrderMarkEncoding(const QByteArray &bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return QStringConverter::Utf8;
    if (bytes.startsWith("\xFF\xFE"))
        return QStringConverter::Utf16LE;
    if (bytes.startsWith("\xFE\xFF"))
        return QStringConverter::Utf16BE;
    return std::nullopt;
}

std::optional<QString> validUtf8(const QByteArray &bytes)
{
    // Stateless keeps nothing between calls, so the whole buffer is judged in this one call and
    // hasError reflects any bad sequence in it.
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QString text = decoder(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

} // namespace

TBoundedFile::Error CheckRegularFile(const QString &fileName)
{
    using Error = TBoundedFile::Error;
    const QFileInfo info(fileName);
    // A missing path passes here so that the caller's open fails and reports the system's own
    // reason.
    if (!info.exists())
        return Error::None;
    if (info.isDir())
        return Error::IsFolder;
    return info.isFile() ? Error::None : Error::NotRegularFile;
}

TBoundedFile ReadBoundedFile(const QString &fileName, qint64 maxBytes)
{
    using Error = TBoundedFile::Error;
    if (const Error kind = CheckRegularFile(fileName); kind != Error::None)
        return {kind, {}, {}};
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return {Error::CannotOpen, file.errorString(), {}};
    // The size is checked before reading, so an oversized file is never loaded into memory.
    if (file.size() > maxBytes)
        return {Error::TooLarge, {}, {}};
    // Reading one byte more than the limit tells "at the limit" from "over it": with maxBytes 100,
    // a file that grew to 150 bytes after the size check yields 101 bytes and is TooLarge, while
    // one of exactly 100 passes.
    QByteArray bytes = file.read(maxBytes + 1);
    if (file.error() != QFileDevice::NoError)
        return {Error::ReadFailed, file.errorString(), {}};
    if (bytes.size() > maxBytes)
        return {Error::TooLarge, {}, {}};
    return {Error::None, {}, std::move(bytes)};
}

QString DecodeText(const QByteArray &bytes, UnmarkedText unmarked)
{
    // A mark overrides `unmarked`: even with Windows1251, marked bytes are decoded as UTF-8 or
    // UTF-16.
    if (const std::optional<QStringConverter::Encoding> marked = byteOrderMarkEncoding(bytes)) {
        // The decoder drops the mark itself.
        QStringDecoder decoder(*marked);
        return decoder(bytes);
    }
    // Bytes that are not valid UTF-8 fall through to the code page below.
    if (unmarked == UnmarkedText::Utf8Else1251)
        if (std::optional<QString> text = validUtf8(bytes))
            return *text;
    // The code page is looked up by name, so whether it exists depends on the codecs available at
    // run time; hence the check.
    QStringDecoder decoder("windows-1251");
    if (!decoder.isValid())
        throw Exception(QStringLiteral("Кодировка Windows-1251 недоступна"));
    return decoder(bytes);
}

std::optional<qint64> ReadInteger(QStringView text)
{
    // Blanks around the number are allowed; a blank inside it fails the digit test below.
    const QStringView number = text.trimmed();
    qsizetype digitsFrom = 0;
    if (!number.isEmpty() && (number.front() == u'+' || number.front() == u'-'))
        digitsFrom = 1;
    // Empty text or a lone sign gives nothing.
    if (number.size() == digitsFrom)
        return std::nullopt;
    QByteArray latin;
    latin.reserve(number.size());
    for (qsizetype i = 0; i < number.size(); ++i) {
        const char16_t c = number[i].unicode();
        // Only ASCII digits pass after the sign, so narrowing to char below never cuts a wider
        // character.
        if (i >= digitsFrom && (c < u'0' || c > u'9'))
            return std::nullopt;
        latin.append(static_cast<char>(c));
    }
    // from_chars takes a minus sign only.
    const qsizetype skip = latin.startsWith('+') ? 1 : 0;
    qint64 value = 0;
    const char *end = latin.constData() + latin.size();
    const auto [stop, error] = std::from_chars(latin.constData() + skip, end, value);
    // A value beyond qint64 gives result_out_of_range and so nothing; every character is already a
    // digit, so stop reaches end otherwise.
    if (error != std::errc() || stop != end)
        return std::nullopt;
    return value;
}

std::optional<qint64> ReadInteger(QStringView text, qint64 minimum, qint64 maximum)
{
    const std::optional<qint64> value = ReadInteger(text);
    // Both bounds are inclusive; a minimum above the maximum rejects every value.
    if (!value || *value < minimum || *value > maximum)
        return std::nullopt;
    return value;
}
