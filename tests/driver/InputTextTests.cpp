/*
 * Exercises three helpers from driver/InputText.h: one reads a signed whole number from text, with
 * optional inclusive bounds; one reads a file only when the path names a regular file, up to a
 * byte limit; one turns bytes into text, choosing the encoding by byte-order mark or by a fallback
 * rule. Each test runs a table of cases through one helper and prints the input with every
 * failure, so the failing row is named. The file test builds its own folder, plain file and link
 * to a named pipe before any read. Afterwards it checks that no read was left waiting on the pipe.
 */
#include "driver/InputText.h"

#include <QDir>
#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>

#include "tests/support/QtPrinters.h"
#include "tests/support/SpecialFiles.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <utility>
#include <vector>

namespace {

TEST(ReadInteger, TakesASignedWholeNumberAndNothingAfterIt)
{
    // Each row pairs a text with its expected parse, and nullopt means refused. The rows show what
    // is accepted: blanks and tabs around the number, one leading sign, leading zeros, and the
    // lowest qint64 itself. One past the largest qint64 is refused, as is a NUL after the digits,
    // whether or not text follows it.
    const struct {
        QString text;
        std::optional<qint64> value;
    } cases[] = {
        {QStringLiteral("42"), 42},
        {QStringLiteral(" -7\t"), -7},
        {QStringLiteral("+0"), 0},
        {QStringLiteral("007"), 7},
        {QStringLiteral("-9223372036854775808"), std::numeric_limits<qint64>::min()},
        {QStringLiteral("9223372036854775808"), std::nullopt},
        {QStringLiteral("1") + QChar(0) + QStringLiteral("xyz"), std::nullopt},
        {QStringLiteral("1") + QChar(0), std::nullopt},
        {QStringLiteral("12a"), std::nullopt},
        {QStringLiteral("1 2"), std::nullopt},
        {QStringLiteral("1.0"), std::nullopt},
        {QStringLiteral("0x10"), std::nullopt},
        {QStringLiteral("--1"), std::nullopt},
        {QStringLiteral("+-1"), std::nullopt},
        {QStringLiteral("-"), std::nullopt},
        {QString(), std::nullopt},
        {QStringLiteral("١٢"), std::nullopt}, // digits of another script are not ASCII digits
    };
    // The text is printed with each failure because the rows have no names.
    for (const auto &c : cases)
        EXPECT_EQ(ReadInteger(c.text), c.value) << c.text.toStdString();
    // The three-argument form bounds the value on both ends inclusively: with 0..255, 255 passes
    // while 256 and -1 are refused.
    EXPECT_EQ(ReadInteger(QStringLiteral("256"), 0, 255), std::nullopt);
    EXPECT_EQ(ReadInteger(QStringLiteral("255"), 0, 255), 255);
    EXPECT_EQ(ReadInteger(QStringLiteral("-1"), 0, 255), std::nullopt);
}

// Only a regular file is opened: a named pipe without a writer would hold the reader for ever.
TEST(ReadBoundedFile, OpensOnlyARegularFile)
{
    using Error = TBoundedFile::Error;
    // Constructed before any read, so that a read blocked on the pipe can be released; the last
    // check asks whether it ever had to free a reader.
    const SpecialFiles special;
    const PipeReaderRelease release(special.namedPipe());
    QTemporaryDir folder;
    const QString regular = folder.filePath(QStringLiteral("regular"));
    {
        // The file is written in its own scope so QFile is closed and the four bytes are on disk
        // before the read.
        QFile file(regular);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("data");
    }
    const QString linkToPipe = folder.filePath(QStringLiteral("link"));
    // A symbolic link whose target is the pipe is expected as NotRegularFile, so the kind of file
    // is judged after following the link.
    ASSERT_TRUE(QFile::link(special.namedPipe(), linkToPipe));
    ASSERT_TRUE(QDir().mkpath(folder.filePath(QStringLiteral("folder"))));
    // A folder is reported as IsFolder and a path that does not exist as CannotOpen, each distinct
    // from NotRegularFile.
    std::vector<std::pair<QString, Error>> cases = {
        {regular, Error::None},
        {linkToPipe, Error::NotRegularFile},
        {folder.filePath(QStringLiteral("folder")), Error::IsFolder},
        {folder.filePath(QStringLiteral("missing")), Error::CannotOpen},
    };
    // Every path SpecialFiles lists is expected to be refused as not a regular file.
    for (const SpecialFiles::Path &file : special.all())
        cases.emplace_back(file.path, Error::NotRegularFile);
    for (const auto &[path, error] : cases) {
        // The limit of 16 is above the four bytes written, so the regular file is read whole.
        const TBoundedFile file = ReadBoundedFile(path, 16);
        EXPECT_EQ(file.error, error) << path.toStdString();
        // On any error the bytes are expected empty, never a partial read.
        EXPECT_EQ(file.bytes, error == Error::None ? QByteArray("data") : QByteArray()) << path.toStdString();
    }
    EXPECT_FALSE(release.freedAReader()) << "the read waited on the named pipe";
}

TEST(DecodeText, Utf8WhenItIsElseWindowsCyrillicAndAMarkDecides)
{
    // The text mixes Cyrillic with € and №, characters that windows-1251 holds, so the cp1251
    // bytes decode back to the same string.
    const QString text = QStringLiteral("Съешь ещё, € № 5");
    QStringEncoder to1251("windows-1251");
    QStringEncoder toUtf16LE(QStringConverter::Utf16LE);
    const QByteArray cp1251 = to1251.encode(text);
    // Rows show the precedence: a UTF-8 or UTF-16LE byte-order mark decides even where Windows1251
    // is the rule, and the mark itself is not kept. Unmarked bytes under Utf8Else1251 decode as
    // UTF-8 when they are valid UTF-8, and as 1251 otherwise. Empty input gives an empty string,
    // and a NUL byte survives as a NUL character.
    const struct {
        const char *name;
        QByteArray bytes;
        UnmarkedText unmarked;
        QString expected;
    } cases[] = {
        {"UTF-8", text.toUtf8(), UnmarkedText::Utf8Else1251, text},
        {"code page 1251", cp1251, UnmarkedText::Utf8Else1251, text},
        {"UTF-8 with a mark", QByteArray("\xEF\xBB\xBF") + text.toUtf8(), UnmarkedText::Utf8Else1251, text},
        {"UTF-16 with a mark", QByteArray("\xFF\xFE") + QByteArray(toUtf16LE.encode(text)), UnmarkedText::Utf8Else1251, text},
        {"code page 1251 only", cp1251, UnmarkedText::Windows1251, text},
        {"UTF-8 with a mark where 1251 is the rule", QByteArray("\xEF\xBB\xBF") + text.toUtf8(), UnmarkedText::Windows1251,
         text},
        {"empty", {}, UnmarkedText::Utf8Else1251, QString()},
        {"NUL kept", QByteArray("a\0b", 3), UnmarkedText::Utf8Else1251, QStringLiteral("a") + QChar(0) + QStringLiteral("b")},
    };
    for (const auto &c : cases)
        EXPECT_EQ(DecodeText(c.bytes, c.unmarked), c.expected) << c.name;
}

} // namespace
