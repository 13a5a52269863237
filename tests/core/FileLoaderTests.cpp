#include "core/FileUtils.h"
#include "core/service/DumpData.h"
#include "core/wizard/OFDTemplate.h"
#include "core/wizard/X5File.h"
#include "driver/DeviceLimits.h"
#include "driver/Exceptions.h"

#include <QDir>
#include <QFile>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTemporaryDir>

#include "tests/support/ErrorText.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/SpecialFiles.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

namespace {

const QString Pangram = QStringLiteral("Съешь же ещё этих мягких французских булок, да выпей чаю");

QByteArray cp1251(const QString &text)
{
    QStringEncoder encoder("windows-1251");
    return encoder.encode(text);
}

// Bytes that are not UTF-8 (a continuation byte comes first), without line ends, NUL or 0x98, the one
// byte the Windows Cyrillic code page leaves without a character.
QByteArray garbage()
{
    QByteArray bytes;
    for (int i = 0; i < 512; ++i) {
        const char byte = static_cast<char>((i * 7 + 0x81) & 0xFF);
        if (byte != '\n' && byte != '\r' && byte != '\0' && byte != '\x98')
            bytes.append(byte);
    }
    return bytes;
}

QString decoded1251(const QByteArray &bytes)
{
    QStringDecoder decoder("windows-1251");
    return decoder.decode(bytes);
}

// What a file holds: bytes, a folder in its place, or a sparse file one byte above the loader's limit.
struct FileCase
{
    const char *name;
    enum class Kind { Bytes, Folder, AboveLimit } kind;
    QByteArray bytes;
    // The memo lines read from it; nothing when a loader refuses it.
    std::optional<QStringList> memoLines;
};

const FileCase FileCases[] = {
    {"Garbage", FileCase::Kind::Bytes, garbage(), QStringList{decoded1251(garbage())}},
    {"Empty", FileCase::Kind::Bytes, {}, QStringList()},
    {"Huge", FileCase::Kind::AboveLimit, {}, std::nullopt},
    {"Folder", FileCase::Kind::Folder, {}, std::nullopt},
    {"Nul", FileCase::Kind::Bytes, QByteArray("1\0xyz\r\n2", 8), QStringList{QStringLiteral("1") + QChar(0) + QStringLiteral("xyz"), QStringLiteral("2")}},
    {"CodePage1251", FileCase::Kind::Bytes, cp1251(Pangram + QStringLiteral("\r\n№ 5")), QStringList{Pangram, QStringLiteral("№ 5")}},
    {"Utf8WithMark", FileCase::Kind::Bytes, QByteArray("\xEF\xBB\xBF") + Pangram.toUtf8(), QStringList{Pangram}},
};

// One of the pages' file loaders: its limit, and how it reads a file.
struct Loader
{
    const char *name;
    qint64 limit;
    std::function<void(const QString &)> load;
};

const Loader Loaders[] = {
    {"Memo", MemoFileMaxBytes, [](const QString &path) { LoadMemoLines(path); }},
    {"Pdf417Data", DeviceLimits::Pdf417MaxDataBytes, [](const QString &path) { ReadFileData(path, DeviceLimits::Pdf417MaxDataBytes); }},
    {"DumpReference", 4096, [](const QString &path) { ReadDumpReference(path, 4096); }},
    {"FontBeforeTheDriverReadsIt", DeviceLimits::FontMemoryBytes,
     [](const QString &path) { CheckFileSize(path, DeviceLimits::FontMemoryBytes); }},
    {"X5File", wizard::MaxX5FileSize, [](const QString &path) { wizard::ReadX5File(path); }},
};

QString makeFile(const QTemporaryDir &folder, const FileCase &c, qint64 limit)
{
    const QString path = folder.filePath(QString::fromLatin1(c.name));
    if (c.kind == FileCase::Kind::Folder) {
        EXPECT_TRUE(QDir().mkpath(path));
        return path;
    }
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    if (c.kind == FileCase::Kind::AboveLimit)
        EXPECT_TRUE(file.resize(limit + 1));
    else
        EXPECT_EQ(file.write(c.bytes), c.bytes.size());
    return path;
}

class FileLoaders : public ::testing::TestWithParam<FileCase>
{
};

// Every loader refuses the same files with a message naming the file (and the limit it is above); what is
// read comes back byte for byte, and a memo reads it as UTF-8 when it is, else as Windows Cyrillic.
TEST_P(FileLoaders, ReadOrRefuseNamingTheFileAndItsLimit)
{
    const FileCase &c = GetParam();
    for (const Loader &loader : Loaders) {
        SCOPED_TRACE(loader.name);
        QTemporaryDir folder;
        const QString path = makeFile(folder, c, loader.limit);
        try {
            loader.load(path);
            EXPECT_TRUE(c.memoLines.has_value()) << "accepted";
        } catch (const Exception &e) {
            EXPECT_FALSE(c.memoLines.has_value()) << e.what();
            EXPECT_TRUE(e.message().contains(path)) << e.what();
            if (c.kind == FileCase::Kind::AboveLimit) {
                EXPECT_TRUE(e.message().contains(QString::number(loader.limit))) << e.what();
            }
        }
    }
    if (!c.memoLines)
        return;
    QTemporaryDir folder;
    const QString path = makeFile(folder, c, MemoFileMaxBytes);
    EXPECT_EQ(ReadFileData(path, c.bytes.size()), c.bytes);
    const QStringList lines = LoadMemoLines(path);
    EXPECT_EQ(lines, *c.memoLines);
    EXPECT_FALSE(lines.join(QString()).contains(QChar::ReplacementCharacter));
}

INSTANTIATE_TEST_SUITE_P(Files, FileLoaders, ::testing::ValuesIn(FileCases),
                         [](const ::testing::TestParamInfo<FileCase> &info) { return std::string(info.param.name); });

// No loader opens what is not a regular file, and none waits on a named pipe without a writer.
TEST(FileLoaders, RefuseWhatIsNoRegularFileBeforeOpeningIt)
{
    const SpecialFiles special;
    const PipeReaderRelease release(special.namedPipe());
    std::vector<Loader> loaders(std::begin(Loaders), std::end(Loaders));
    loaders.push_back({"OFDTemplate", 0, [](const QString &path) { wizard::LoadOFDTemplateFile(path); }});
    for (const Loader &loader : loaders)
        for (const SpecialFiles::Path &file : special.all())
            EXPECT_EQ(errorOf([&] { loader.load(file.path); }), QStringLiteral("\"%1\" не является обычным файлом").arg(file.path))
                << loader.name << ", " << file.kind;
    EXPECT_FALSE(release.freedAReader()) << "a loader waited on the named pipe";
}

TEST(MemoText, IsCutAtItsLengthWithoutSplittingACharacter)
{
    QString fits(MemoMaxCharacters, QLatin1Char('a'));
    EXPECT_FALSE(CutMemoText(fits));
    EXPECT_EQ(fits.size(), MemoMaxCharacters);

    QString longer = QString(MemoMaxCharacters - 1, QLatin1Char('a')) + QStringLiteral("😀b");
    EXPECT_TRUE(CutMemoText(longer));
    EXPECT_EQ(longer, QString(MemoMaxCharacters - 1, QLatin1Char('a')));
}

} // namespace
