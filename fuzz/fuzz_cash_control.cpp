// What the cash-control listener receives, as any bytes: the chunk's text keeps one character per byte,
// its line count agrees with the breaks the memo shows, a chunk split anywhere shows the same text, no
// memo line grows past its cap, and a port text is taken only when it is all digits naming a port.
#include "core/devices/CashControlListener.h"
#include "fuzz/FuzzRequire.h"

#include <algorithm>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *bytes, size_t size)
{
    const QByteArray chunk(reinterpret_cast<const char *>(bytes), qsizetype(size));
    for (const bool cp866 : {false, true}) {
        const QString text = CashControl::ChunkText(chunk, cp866);
        require(text.size() == chunk.size());

        CashControl::TMemoLine whole;
        const QString shown = CashControl::MemoText(text, whole, 1 << 30);
        const qsizetype breaks = shown.count(QLatin1Char('\n'));
        const bool trailingText = !shown.isEmpty() && !shown.endsWith(QLatin1Char('\n'));
        require(CashControl::CountLines(text) == uint64_t(breaks + (trailingText ? 1 : 0)));

        const qsizetype cut = size > 0 ? qsizetype(bytes[0]) % (text.size() + 1) : 0;
        CashControl::TMemoLine split;
        QString joined = CashControl::MemoText(text.left(cut), split, 1 << 30);
        joined += CashControl::MemoText(text.mid(cut), split, 1 << 30);
        require(joined == shown);

        CashControl::TMemoLine capped;
        for (const QStringView line : QStringView(CashControl::MemoText(text, capped, 16)).split(QLatin1Char('\n')))
            require(line.size() <= 16);
    }
    const QString portText = QString::fromLatin1(chunk);
    if (const std::optional<quint16> port = CashControl::ParsePort(portText)) {
        require(*port >= 1 && portText.toInt() == *port);
        require(std::all_of(portText.cbegin(), portText.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; }));
    }
    return 0;
}
