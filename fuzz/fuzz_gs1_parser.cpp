/*
 * Feeds any bytes to parse_gs1 as a marking code and requires a known result code, recorded part
 * offsets that stay within the input, and a GTIN from GetGTIN that is empty or fourteen
 * characters.
 */
#include "driver/gs1_parser.h"
#include "fuzz/FuzzRequire.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string_view code(reinterpret_cast<const char *>(data), size);
    TMarkingDesc desc;
    const int result = parse_gs1(code, desc);
    require(result == GS1_PARSE_OK || result == GS1_PARSE_BAD_AI || result == GS1_PARSE_EMPTY_VALUE
            || result == GS1_PARSE_NOT_FUR_CODE || result == GS1_PARSE_TOO_LONG);

    // Recorded parts lie inside the code.
    require(size_t(desc.serial_offset) + 2 + desc.serial_size <= size || !desc.is_serial_present);
    // An up_offset of zero is read as no such part, so the bound applies only to a nonzero offset.
    require(size_t(desc.up_offset) + 2 + desc.up_size <= size || desc.up_offset == 0);
    require(size_t(desc.kiz_id_offset) + 2 <= size || !(desc.is_gtin_present || desc.is_sscc_present));

    const QString gtin = GetGTIN(QString::fromLatin1(code.data(), static_cast<qsizetype>(code.size())));
    require(gtin.isEmpty() || gtin.size() == 14);
    return 0;
}
