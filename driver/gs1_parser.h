#pragma once

#include <QString>

#include <cstddef>
#include <cstdint>
#include <string_view>

// Where the identifying parts of a marking code lie; the layout (27 bytes, packed) is the classifier's record.
#pragma pack(push, 1)
struct TMarkingDesc final
{
    bool is_gtin_present;
    bool is_sscc_present;
    bool is_serial_present;
    bool is_crypto_symmetric;
    bool is_crypto_asymmetric;
    bool is_crypto_asymmetric_short;
    bool is_crypto_tobacco;
    bool is_expdate_present;
    bool is_crypto_asymmetric_short_legacy;
    // Each offset is the index of the value's first character minus 2.
    uint16_t kpkiz_id_offset;
    uint16_t kpkiz_sign_offset;
    uint16_t kiz_id_offset;
    uint16_t expdate_offset;
    uint16_t serial_offset;
    uint16_t serial_size;
    uint16_t up_offset;
    uint16_t up_size;
    uint16_t data_type;
};
#pragma pack(pop)
static_assert(sizeof(TMarkingDesc) == 27);

// Product code types of data_type.
enum : uint16_t {
    MARKING_TYPE_EAN8 = 0x4508,
    MARKING_TYPE_EAN13 = 0x450D,
    MARKING_TYPE_ITF14 = 0x490E,
    MARKING_TYPE_GS1_DATAMATRIX = 0x444D,
    MARKING_TYPE_FUR = 0x5246,
};

// Results of parse_gs1.
enum : int {
    GS1_PARSE_OK = 0,
    GS1_PARSE_BAD_AI = 1,          // not a digit where an identifier is expected, or an unknown identifier
    GS1_PARSE_EMPTY_VALUE = 3,     // a variable-length value ended by GS right at its start
    GS1_PARSE_NOT_FUR_CODE = 5,    // 20 characters without "-" at indexes 2 and 9
    GS1_PARSE_TOO_LONG = 6,        // longer than the record's 16-bit offsets can describe
};

// The longest code the classifier accepts: every offset and size must fit the record's 16-bit fields.
inline constexpr size_t GS1_MAX_CODE_LENGTH = 0xFFFF;

// Classifies a marking code (8-bit characters) by its length or by walking its application identifiers.
// The record is zero-filled first; the result is one of GS1_PARSE_*.
int parse_gs1(std::string_view code, TMarkingDesc &desc);

// The 14-character GTIN of a GS1 marking code (the first 14 characters of a 29-character tobacco code, else
// the value of AI 01), or an empty text when the code carries none. Each character's low byte is classified.
QString GetGTIN(const QString &text);
