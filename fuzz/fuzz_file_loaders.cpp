// A text file as any bytes, read as the pages' file buttons read it: the data comes back byte for byte,
// the memo lines hold no line feed, and lines saved and loaded again are the same text.
#include "core/FileUtils.h"
#include "driver/Exceptions.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>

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
    try {
        if (ReadFileData(fileName) != data)
            std::abort();
        const QStringList lines = LoadMemoLines(fileName);
        for (const QString &line : lines)
            if (line.contains(QLatin1Char('\n')))
                std::abort();
        SaveMemoLines(fileName, lines);
        if (LoadMemoLines(fileName).join(QLatin1Char('\n')) != lines.join(QLatin1Char('\n')))
            std::abort();
    } catch (const Exception &) {
        // The temporary file is always readable and writable: an error here is a fault.
        std::abort();
    }
    return 0;
}
