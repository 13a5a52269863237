#include "core/fiscal_storage/GS1Barcode.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    const std::string decoded = GS1DecodeBraces(text);

    // Every element consumes an identifier of at least two characters for its two brackets.
    if (decoded.size() > 2 * text.size())
        std::abort();
    if (!text.empty() && text.front() == '(' && decoded != text)
        std::abort();
    return 0;
}
