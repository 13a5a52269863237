// TLV parsing and the text of a stored document, over bytes as the document store may hold them.
#include "driver/emulator/DocumentText.h"
#include "driver/emulator/Tlv.h"
#include "fuzz/FuzzRequire.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *bytes, size_t size)
{
    const QByteArray data(reinterpret_cast<const char *>(bytes), static_cast<qsizetype>(size));

    // Entries lie one after another within the input; only a truncated tail is left over.
    qsizetype covered = 0;
    for (const Tlv::Entry &entry : Tlv::parse(data))
        covered += 4 + entry.value.size();
    require(covered <= data.size());
    require(data.size() - covered < 4 || Tlv::parse(data.mid(covered)).empty());

    FiscalDocument document;
    document.number = 1;
    document.type = 3;
    document.tlv = data;
    for (const bool showTagNumbers : {false, true}) {
        const QString text = documentText(document, showTagNumbers);
        require(text.startsWith(QStringLiteral("Документ №1, тип 3")));
    }
    return 0;
}
