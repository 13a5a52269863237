// A text file as any bytes, read as the pages' file buttons read it: a file within the limit comes back byte
// for byte and a larger one is refused, the memo lines hold no line break, and lines saved and loaded again
// are the same text.
#include "core/FileUtils.h"
#include "driver/Exceptions.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>

namespace {

// Lines the memo cannot hold as they are (a lone surrogate has no UTF-8 form) are not expected back.
bool savesAsItIs(const QString &text)
{
    return QString::fromUtf8(text.toUtf8()) == text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *bytes, size_t size)
{
    static QTemporaryDir folder;
    const QString fileName = folder.filePath(QStringLiteral("memo.txt"));
    const QByteArray data(reinterpret_cast<const char *>(bytes), qsizetype(size));
    {
        QFile file(fileName);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(data) != data.size())
            std::abort();
    }
    const bool withinLimit = data.size() <= MemoFileMaxBytes;
    try {
        if (ReadFileData(fileName, MemoFileMaxBytes) != data || !withinLimit)
            std::abort();
        const QStringList lines = LoadMemoLines(fileName);
        for (const QString &line : lines)
            if (line.contains(QLatin1Char('\n')) || line.contains(QLatin1Char('\r')))
                std::abort();
        const QString whole = lines.join(QLatin1Char('\n'));
        QString cut = whole;
        if (CutMemoText(cut) != (whole.size() > MemoMaxCharacters) || cut.size() > MemoMaxCharacters || !whole.startsWith(cut))
            std::abort();
        SaveMemoLines(fileName, lines);
        if (savesAsItIs(whole) && QFile(fileName).size() <= MemoFileMaxBytes
            && LoadMemoLines(fileName).join(QLatin1Char('\n')) != whole)
            std::abort();
    } catch (const Exception &) {
        // Only a file above the limit is refused: the temporary file is always readable and writable.
        if (withinLimit)
            std::abort();
    }
    return 0;
}
