/*
 * Tests parse_gs1, which classifies a marking code into a TMarkingDesc of presence flags, offsets
 * and a data type, and GetGTIN, which takes a GTIN from the same kinds of text. Some lengths are
 * classified by length alone; other codes are walked identifier by identifier, with offsets
 * pointing at each identifier's first digit. Each table case compares the whole description
 * through one formatted line, so fields not named in the expectation must be zero. Two further
 * tests pin the length limits: the longest accepted code, and longer lengths, which are refused
 * with a zeroed description.
 */
#include "driver/gs1_parser.h"

#include <gtest/gtest.h>

#include <cstring>
#include <sstream>
#include <string>

namespace {

// The group separator that ends a variable-length value before the next identifier.
const std::string GS = "\x1D";
const std::string Gtin = "04600439931256";
// The walk stops at identifier 92, so nothing in this text affects the results.
const std::string Signature = "dGVzdCBzaWduYXR1cmUgb2YgdGhlIG1hcmtpbmcgY29kZQ==";

// All fields in one line, so a mismatch shows every difference at once.
std::string describe(const TMarkingDesc &d)
{
    std::ostringstream out;
    // std::hex is applied last, so only the data type prints in hex.
    out << "gtin=" << d.is_gtin_present << " sscc=" << d.is_sscc_present << " serial=" << d.is_serial_present
        << " sym=" << d.is_crypto_symmetric << " asym=" << d.is_crypto_asymmetric
        << " asym_short=" << d.is_crypto_asymmetric_short << " tobacco=" << d.is_crypto_tobacco
        << " expdate=" << d.is_expdate_present << " legacy=" << d.is_crypto_asymmetric_short_legacy
        << " kpkiz_id@" << d.kpkiz_id_offset << " kpkiz_sign@" << d.kpkiz_sign_offset
        << " kiz_id@" << d.kiz_id_offset << " expdate@" << d.expdate_offset << " serial@" << d.serial_offset
        << "+" << d.serial_size << " up@" << d.up_offset << "+" << d.up_size << " type=" << std::hex
        << d.data_type;
    return out.str();
}

// In desc, designated initialisers leave every field not named at its default.
struct ParseCase
{
    const char *name;
    std::string code;
    int result;
    TMarkingDesc desc;
};

TEST(parse_gs1, ClassifiesMarkingCodes)
{
    // Length decides first: 8, 13 and 14 characters give EAN-8, EAN-13 and ITF-14, and 29 gives a
    // tobacco code. A 20-character code is a fur code only with dashes at positions 2 and 9, and
    // fails otherwise. In walked codes, "21ABC" after a 16-character GTIN puts serial_offset at
    // 16, the 2 of 21, with serial_size 3. In the first error case the 21 sits at 16; in the
    // second, the second 21 sits at 22 (16 + 2 + 3 + 1 for the GS).
    const ParseCase cases[] = {
        // Classified by length alone, whatever the characters.
        {"EAN-8", "46000001", GS1_PARSE_OK, {.data_type = MARKING_TYPE_EAN8}},
        {"EAN-8 of letters", "ABCDEFGH", GS1_PARSE_OK, {.data_type = MARKING_TYPE_EAN8}},
        {"EAN-13", "4600000000008", GS1_PARSE_OK, {.data_type = MARKING_TYPE_EAN13}},
        {"ITF-14", Gtin, GS1_PARSE_OK, {.data_type = MARKING_TYPE_ITF14}},
        {"tobacco code", Gtin + "-nXJ5.TAAAAAAAA", GS1_PARSE_OK,
         {.is_crypto_tobacco = true, .data_type = MARKING_TYPE_GS1_DATAMATRIX}},
        {"tobacco code with a GS and a letter first", "X" + GS + std::string(27, '!'), GS1_PARSE_OK,
         {.is_crypto_tobacco = true, .data_type = MARKING_TYPE_GS1_DATAMATRIX}},
        {"fur code", "RU-430302-ABC1234567", GS1_PARSE_OK, {.data_type = MARKING_TYPE_FUR}},
        {"20 characters without the first dash", "RU0430302-ABC1234567", GS1_PARSE_NOT_FUR_CODE, {}},
        {"20 characters without the second dash", "RU-4303020ABC1234567", GS1_PARSE_NOT_FUR_CODE, {}},
        {"SSCC alone is 20 characters, so not a fur code", "00106141411234567897", GS1_PARSE_NOT_FUR_CODE, {}},

        // Walked identifier by identifier.
        {"public element string", "0109506000134352" "17201225" "10ABC123", GS1_PARSE_OK,
         {.is_gtin_present = true, .is_expdate_present = true, .kiz_id_offset = 0, .expdate_offset = 16,
          .data_type = MARKING_TYPE_GS1_DATAMATRIX}},
        {"GTIN, serial, GS, key id, GS, verification code",
         "01" + Gtin + "21JgXJ5.T" + GS + "91EE06" + GS + "92" + Signature, GS1_PARSE_OK,
         {.is_gtin_present = true, .is_serial_present = true, .is_crypto_asymmetric = true,
          .kpkiz_id_offset = 26, .kpkiz_sign_offset = 33, .serial_offset = 16, .serial_size = 7,
          .data_type = MARKING_TYPE_GS1_DATAMATRIX}},
        {"symmetric key ends the walk", "01" + Gtin + "21ABCDEF" + GS + "93dGVz" + GS + "!!", GS1_PARSE_OK,
         {.is_gtin_present = true, .is_serial_present = true, .is_crypto_symmetric = true,
          .kpkiz_id_offset = 25, .serial_offset = 16, .serial_size = 6, .data_type = MARKING_TYPE_GS1_DATAMATRIX}},
        {"verification code ends the walk whatever follows", "01" + Gtin + "92" + GS + GS + "(x)", GS1_PARSE_OK,
         {.is_gtin_present = true, .kpkiz_sign_offset = 16, .data_type = MARKING_TYPE_GS1_DATAMATRIX}},
        {"serial of exactly 20 characters with no GS, next identifier right after it",
         "01" + Gtin + "21ABCDEFGHIJ0123456789" "91EE06", GS1_PARSE_OK,
         {.is_gtin_present = true, .is_serial_present = true, .is_crypto_asymmetric = true,
          .kpkiz_id_offset = 38, .serial_offset = 16, .serial_size = 20, .data_type = MARKING_TYPE_GS1_DATAMATRIX}},
        {"four-digit identifier with its size", "01" + Gtin + "8005123456" + GS + "21ABC", GS1_PARSE_OK,
         {.is_gtin_present = true, .is_serial_present = true, .kiz_id_offset = 0, .serial_offset = 27,
          .serial_size = 3, .up_offset = 18, .up_size = 6, .data_type = MARKING_TYPE_GS1_DATAMATRIX}},
        {"three-digit identifier", "01" + Gtin + "240AB" + GS + "21XYZ", GS1_PARSE_OK,
         {.is_gtin_present = true, .is_serial_present = true, .serial_offset = 22, .serial_size = 3,
          .data_type = MARKING_TYPE_GS1_DATAMATRIX}},
        {"SSCC with a serial", "00106141411234567897" "21ABC", GS1_PARSE_OK,
         {.is_sscc_present = true, .is_serial_present = true, .kiz_id_offset = 0, .serial_offset = 20,
          .serial_size = 3, .data_type = MARKING_TYPE_GS1_DATAMATRIX}},
        {"fixed value cut short by the end", "0104600439", GS1_PARSE_OK,
         {.is_gtin_present = true, .data_type = MARKING_TYPE_GS1_DATAMATRIX}},
        {"partial identifier at the end", "01" + Gtin + "2", GS1_PARSE_OK,
         {.is_gtin_present = true, .data_type = MARKING_TYPE_GS1_DATAMATRIX}},
        {"empty code", "", GS1_PARSE_OK, {.data_type = MARKING_TYPE_GS1_DATAMATRIX}},

        // Errors keep what was recorded before them.
        {"GS right after a serial identifier", "01" + Gtin + "21" + GS + "91EE06", GS1_PARSE_EMPTY_VALUE,
         {.is_gtin_present = true, .is_serial_present = true, .serial_offset = 16,
          .data_type = MARKING_TYPE_GS1_DATAMATRIX}},
        {"second serial empty: its size is not the first one's", "01" + Gtin + "21ABC" + GS + "21" + GS,
         GS1_PARSE_EMPTY_VALUE,
         {.is_gtin_present = true, .is_serial_present = true, .serial_offset = 22, .serial_size = 0,
          .data_type = MARKING_TYPE_GS1_DATAMATRIX}},
        {"letter where an identifier digit is expected", "01" + Gtin + "X1ABC", GS1_PARSE_BAD_AI,
         {.is_gtin_present = true, .data_type = MARKING_TYPE_GS1_DATAMATRIX}},
        {"identifier the classifier does not know", "01" + Gtin + "99ABC", GS1_PARSE_BAD_AI,
         {.is_gtin_present = true, .data_type = MARKING_TYPE_GS1_DATAMATRIX}},
        {"four-digit weight identifier is unknown", "3103000123", GS1_PARSE_BAD_AI,
         {.data_type = MARKING_TYPE_GS1_DATAMATRIX}},
        {"GS after a fixed value stands where an identifier is expected", "01" + Gtin + GS + "21ABC",
         GS1_PARSE_BAD_AI, {.is_gtin_present = true, .data_type = MARKING_TYPE_GS1_DATAMATRIX}},
        {"bracket form", "(01)09506000134352(17)201225(10)ABC123", GS1_PARSE_BAD_AI,
         {.data_type = MARKING_TYPE_GS1_DATAMATRIX}},

        // The group separator written out as text or left out: the serial runs on to its 20 characters.
        {"GS replaced by its text", "01" + Gtin + "21JgXJ5.T<0x1D>91EE06<0x1D>92" + Signature, GS1_PARSE_BAD_AI,
         {.is_gtin_present = true, .is_serial_present = true, .serial_offset = 16, .serial_size = 20,
          .data_type = MARKING_TYPE_GS1_DATAMATRIX}},
        {"GS missing", "01" + Gtin + "21JgXJ5.T91EE0692" + Signature, GS1_PARSE_BAD_AI,
         {.is_gtin_present = true, .is_serial_present = true, .serial_offset = 16, .serial_size = 20,
          .data_type = MARKING_TYPE_GS1_DATAMATRIX}},
    };
    for (const ParseCase &c : cases) {
        SCOPED_TRACE(c.name);
        TMarkingDesc desc;
        // Filling with 0xAB means any field the parser leaves unset shows up as a mismatch.
        std::memset(&desc, 0xAB, sizeof desc); // must be zero-filled by the call
        EXPECT_EQ(parse_gs1(c.code, desc), c.result);
        EXPECT_EQ(describe(desc), describe(c.desc));
    }
}

TEST(parse_gs1, OffsetsReachTheLongestCode)
{
    // 8189 blocks of identifier 11 with six digits put 21 at 16 + 65512 = 65528. The length is
    // 65528 + 7 = GS1_MAX_CODE_LENGTH, so the last offset still fits.
    std::string code = "01" + Gtin;
    for (int i = 0; i < 8189; ++i)
        code += "11123456";
    code += "21ABCDE";
    ASSERT_EQ(code.size(), GS1_MAX_CODE_LENGTH);

    TMarkingDesc desc;
    ASSERT_EQ(parse_gs1(code, desc), GS1_PARSE_OK);
    EXPECT_EQ(describe(desc),
              describe({.is_gtin_present = true, .is_serial_present = true, .serial_offset = 65528,
                        .serial_size = 5, .data_type = MARKING_TYPE_GS1_DATAMATRIX}));
}

TEST(parse_gs1, RefusesCodesLongerThanSixteenBits)
{
    // Lengths that a 16-bit length would wrap onto a tobacco, a fur and an EAN-13 code.
    for (size_t wrapped : {size_t(29), size_t(20), size_t(13), size_t(0)}) {
        SCOPED_TRACE(wrapped);
        // The 16-character prefix plus the filler gives 0x10000 + wrapped characters, e.g. 65565
        // for 29, which wraps to 29 in 16 bits.
        const std::string code = "01" + Gtin + std::string(0x10000 + wrapped - 16, '1');
        TMarkingDesc desc;
        EXPECT_EQ(parse_gs1(code, desc), GS1_PARSE_TOO_LONG);
        // The refusal zeroes everything, data_type included, unlike the walk's errors, which keep
        // the Data Matrix type.
        EXPECT_EQ(describe(desc), describe({}));
    }
}

struct GtinCase
{
    const char *name;
    QString text;
    QString gtin;
};

// GetGTIN returns the 14 characters after identifier 01 wherever it stands in a walked code, or
// the first 14 characters of a 29-character tobacco code. Other kinds, codes that fail to parse, a
// GTIN cut short, and a GTIN followed by an SSCC give an empty string.
TEST(GetGTIN, TakesTheGtinOfGs1Codes)
{
    const QString gs(QChar(0x1D));
    const QString gtin = QString::fromStdString(Gtin);
    const GtinCase cases[] = {
        {"public element string", QStringLiteral("0109506000134352" "17201225" "10ABC123"),
         QStringLiteral("09506000134352")},
        {"marking code with GS", "01" + gtin + "21JgXJ5.T" + gs + "91EE06" + gs + "92dGVz", gtin},
        {"GTIN after another identifier", "21ABC" + gs + "01" + gtin + "17201225", gtin},
        {"tobacco code: its first 14 characters", gtin + "-nXJ5.TAAAAAAAA", gtin},
        {"tobacco code of letters", QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ012"),
         QStringLiteral("ABCDEFGHIJKLMN")},
        {"empty", QString(), QString()},
        {"seven characters", QStringLiteral("0104600"), QString()},
        {"EAN-8", QStringLiteral("46000001"), QString()},
        {"EAN-13", QStringLiteral("4600000000008"), QString()},
        {"ITF-14", gtin, QString()},
        {"fur code", QStringLiteral("RU-430302-ABC1234567"), QString()},
        {"classification error", "01" + gtin + "21" + gs + "91EE06", QString()},
        {"bracket form", QStringLiteral("(01)09506000134352(21)ABC"), QString()},
        // Without a complete AI 01 value the characters at the offset are no GTIN.
        {"no identifier 01", "21ABCDEFG" + gs + "91EE06", QString()},
        {"SSCC only", QStringLiteral("00106141411234567897" "21ABC"), QString()},
        {"SSCC after the GTIN", "01" + gtin + "00106141411234567897", QString()},
        {"GTIN cut short by the end", QStringLiteral("010460043993125"), QString()},
    };
    for (const GtinCase &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(GetGTIN(c.text), c.gtin);
    }
}

TEST(GetGTIN, RefusesTextLongerThanSixteenBits)
{
    // A 16-bit length would see 29 characters here and take the first 14 as a tobacco GTIN.
    const QString text = QStringLiteral("0104600439931256") + QString(0x10000 + 29 - 16, QLatin1Char('1'));
    EXPECT_TRUE(GetGTIN(text).isEmpty());
}

} // namespace
