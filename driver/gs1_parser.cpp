#include "gs1_parser.h"

#include <algorithm>
#include <array>

namespace {

constexpr char GroupSeparator = '\x1D';
constexpr uint16_t EndOfTable = 0xFFFF;

struct gs1_tag_size_desc final
{
    uint16_t first_digits;
    uint8_t len;
};

// Identifiers longer than two digits, by their first two digits; any other start has two.
constexpr std::array<gs1_tag_size_desc, 7> TagSizes = {{
    {24, 3}, {25, 3}, {40, 3}, {41, 3}, {70, 4}, {80, 4}, {EndOfTable, 0},
}};

struct gs1_tag_desc final
{
    uint16_t tag;
    uint8_t is_fixed;
    uint8_t len;
};

// The identifiers a marking code may carry, with their value lengths (fixed, or the most for a variable one).
constexpr std::array<gs1_tag_desc, 27> Tags = {{
    {0, 1, 18}, {1, 1, 14}, {2, 1, 14}, {10, 0, 20}, {11, 1, 6}, {13, 1, 6}, {15, 1, 6}, {17, 0, 6},
    {21, 0, 20}, {240, 0, 30}, {250, 0, 30}, {253, 0, 30}, {30, 0, 8}, {37, 0, 8}, {402, 1, 17},
    {410, 1, 13}, {411, 1, 13}, {412, 1, 13}, {413, 1, 13}, {414, 1, 13}, {7003, 0, 10}, {8005, 0, 6},
    {91, 0, 4}, {92, 0, 88}, {93, 0, 4}, {94, 1, 1}, {EndOfTable, 0, 0},
}};

constexpr size_t TobaccoCodeLength = 29;
constexpr size_t FurCodeLength = 20;
constexpr qsizetype GtinLength = 14;

uint8_t gs1_check_ai_size(unsigned ai)
{
    if (ai >= 1000)
        ai /= 100;
    else if (ai >= 100)
        ai /= 10;
    for (const gs1_tag_size_desc &row : TagSizes) {
        if (row.first_digits == EndOfTable)
            break;
        if (row.first_digits == ai)
            return row.len;
    }
    return 2;
}

const gs1_tag_desc *findTag(unsigned ai)
{
    for (const gs1_tag_desc &row : Tags) {
        if (row.tag == EndOfTable)
            break;
        if (row.tag == ai)
            return &row;
    }
    return nullptr;
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Records the identifier whose value starts at `index` and moves `index` past the value.
// Returns a result code, or -1 to go on with the next identifier.
int gs1_process_ai(std::string_view code, unsigned ai, size_t &index, TMarkingDesc &desc)
{
    const gs1_tag_desc *tag = findTag(ai);
    if (tag == nullptr)
        return GS1_PARSE_BAD_AI;

    // The code is at most 65535 characters long, so the offset fits.
    const auto offset = static_cast<uint16_t>(index - 2);
    switch (ai) {
    case 0:
        desc.is_sscc_present = true;
        desc.kiz_id_offset = offset;
        break;
    case 1:
        desc.is_gtin_present = true;
        desc.kiz_id_offset = offset;
        break;
    case 17:
        desc.is_expdate_present = true;
        desc.expdate_offset = offset;
        break;
    case 21:
        desc.is_serial_present = true;
        desc.serial_offset = offset;
        break;
    case 91:
        desc.is_crypto_asymmetric = true;
        desc.kpkiz_id_offset = offset;
        break;
    case 8005:
        desc.up_offset = offset;
        break;
    case 92:
        desc.kpkiz_sign_offset = offset;
        return GS1_PARSE_OK;
    case 93:
        desc.is_crypto_symmetric = true;
        desc.kpkiz_id_offset = offset;
        return GS1_PARSE_OK;
    default:
        break;
    }

    const size_t remaining = code.size() - index;
    if (tag->is_fixed) {
        index += std::min<size_t>(tag->len, remaining);
        return -1;
    }
    const size_t start = index;
    const size_t limit = start + std::min<size_t>(tag->len, remaining);
    while (index < limit && code[index] != GroupSeparator)
        ++index;
    const size_t valueLength = index - start;
    // Sized before any error, so the record never pairs this offset with an earlier value's size.
    if (ai == 21)
        desc.serial_size = static_cast<uint16_t>(valueLength);
    else if (ai == 8005)
        desc.up_size = static_cast<uint16_t>(valueLength);
    if (index < code.size() && code[index] == GroupSeparator) {
        if (valueLength == 0)
            return GS1_PARSE_EMPTY_VALUE;
        ++index;
    }
    return -1;
}

// Walks the application identifiers of a code that no length classifies.
int walkIdentifiers(std::string_view code, TMarkingDesc &desc)
{
    size_t index = 0;
    unsigned ai = 0;
    unsigned digits = 0;
    while (index < code.size()) {
        const char c = code[index];
        if (!isDigit(c))
            return GS1_PARSE_BAD_AI;
        ai = ai * 10 + static_cast<unsigned>(c - '0');
        ++digits;
        ++index;
        if (digits < 2 || digits != gs1_check_ai_size(ai))
            continue;
        const int result = gs1_process_ai(code, ai, index, desc);
        if (result >= 0)
            return result;
        ai = 0;
        digits = 0;
    }
    return GS1_PARSE_OK;
}

} // namespace

int parse_gs1(std::string_view code, TMarkingDesc &desc)
{
    desc = TMarkingDesc{};
    if (code.size() > GS1_MAX_CODE_LENGTH)
        return GS1_PARSE_TOO_LONG;

    switch (code.size()) {
    case 8:
        desc.data_type = MARKING_TYPE_EAN8;
        return GS1_PARSE_OK;
    case 13:
        desc.data_type = MARKING_TYPE_EAN13;
        return GS1_PARSE_OK;
    case 14:
        desc.data_type = MARKING_TYPE_ITF14;
        return GS1_PARSE_OK;
    case TobaccoCodeLength:
        desc.is_crypto_tobacco = true;
        desc.data_type = MARKING_TYPE_GS1_DATAMATRIX;
        return GS1_PARSE_OK;
    case FurCodeLength:
        if (code[2] != '-' || code[9] != '-')
            return GS1_PARSE_NOT_FUR_CODE;
        desc.data_type = MARKING_TYPE_FUR;
        return GS1_PARSE_OK;
    default:
        desc.data_type = MARKING_TYPE_GS1_DATAMATRIX;
        return walkIdentifiers(code, desc);
    }
}

QString GetGTIN(const QString &text)
{
    if (text.size() <= 7 || text.size() > static_cast<qsizetype>(GS1_MAX_CODE_LENGTH))
        return {};
    std::string code;
    code.reserve(static_cast<size_t>(text.size()));
    for (const QChar character : text)
        code += static_cast<char>(character.unicode() & 0xFF);

    TMarkingDesc desc;
    if (parse_gs1(code, desc) != GS1_PARSE_OK || desc.data_type != MARKING_TYPE_GS1_DATAMATRIX)
        return {};
    if (desc.is_crypto_tobacco)
        return text.left(GtinLength);

    // Only the full value of AI 01 is a GTIN; the offset may also point at an SSCC (AI 00) or at nothing.
    const qsizetype start = desc.kiz_id_offset;
    const qsizetype valueStart = start + 2;
    if (!desc.is_gtin_present || code.compare(static_cast<size_t>(start), 2, "01") != 0
        || valueStart + GtinLength > text.size())
        return {};
    return text.mid(valueStart, GtinLength);
}
