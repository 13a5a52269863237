#include "driver/HexConversion.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

// Hex text typed by users or read from files: any text must convert without crashing, and the bytes
// read back must print as hex that reads back to the same bytes.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const QByteArray bytes = HexToBytes(text);
    if (HexToBytes(BytesToHex(bytes)) != bytes)
        std::abort();
    if (bytes.size() > text.size())
        std::abort();
    return 0;
}
