// The marking pages' code texts as any bytes: the first twenty bytes are a driver's check answer, the rest
// is what the user typed or pasted. The code sent holds no line break and no group-separator notation, and
// the notation the pages show for it gives the same code back.
#include "core/fiscal_storage/MarkingCodeTexts.h"

#include <QtEndian>

#include <cstdlib>
#include <cstring>

namespace {

int32_t takeInt(const uint8_t *&bytes, size_t &size)
{
    uint8_t buffer[4] = {};
    const size_t taken = size < 4 ? size : 4;
    std::memcpy(buffer, bytes, taken);
    bytes += taken;
    size -= taken;
    return qFromLittleEndian<int32_t>(buffer);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *bytes, size_t size)
{
    TMarkingCheckAnswer answer;
    answer.CheckItemLocalResult = takeInt(bytes, size);
    answer.CheckItemLocalError = takeInt(bytes, size);
    answer.MarkingType2 = takeInt(bytes, size);
    answer.KMServerErrorCode = takeInt(bytes, size);
    answer.KMServerCheckingStatus = takeInt(bytes, size);
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(bytes), qsizetype(size));
    answer.TLVDataHex = text;

    const QString code = MarkingCodeFromText(text);
    if (code.contains(QLatin1Char('\n')) || code.contains(QLatin1String(GroupSeparatorNotation), Qt::CaseInsensitive))
        std::abort();
    if (MarkingCodeFromText(GroupSeparatorsToNotation(code)) != code)
        std::abort();
    if (TextWithoutLineBreaks(text).size() > text.size())
        std::abort();

    const QStringList report = MarkingCheckReport(answer, TCheckReportSource::CheckButton);
    if ((answer.CheckItemLocalResult == -1) != report.isEmpty())
        std::abort();
    if (ProductTypeText(answer.MarkingType2, answer.MarkingType2).isEmpty())
        std::abort();
    return 0;
}
