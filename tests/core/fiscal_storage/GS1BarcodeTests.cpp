#include "core/fiscal_storage/GS1Barcode.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const std::string GS = "\x1D";

struct DecodeCase
{
    const char *name;
    std::string raw;
    std::string bracketed;
};

TEST(GS1DecodeBraces, DecodesElementStrings)
{
    const DecodeCase cases[] = {
        {"empty text", "", ""},
        {"bracket form comes back unchanged", "(01)09506000134352(17)201225(10)ABC123",
         "(01)09506000134352(17)201225(10)ABC123"},
        {"bracket form with a GS stays as it is", "(21)A" + GS + "B", "(21)A" + GS + "B"},
        {"fixed, fixed, variable to the end", "0109506000134352" "17201225" "10ABC123",
         "(01)09506000134352(17)201225(10)ABC123"},
        {"GTIN, serial ended by GS, key id", "0104600439931256" "21JgXJ5.T" + GS + "91EE06",
         "(01)04600439931256(21)JgXJ5.T(91)EE06"},
        {"full marking code with verification code",
         "0104600439931256" "21JgXJ5.T" + GS + "91EE06" + GS + "92dGVzdCBzaWduYXR1cmU=",
         "(01)04600439931256(21)JgXJ5.T(91)EE06(92)dGVzdCBzaWduYXR1cmU="},
        {"SSCC", "00106141411234567897", "(00)106141411234567897"},
        {"four-digit identifiers", "8005000365" "7003201225" "1230", "(8005)000365(7003)2012251230"},
        {"three-digit variable identifier", "2401234" + GS + "0104600439931256", "(240)1234(01)04600439931256"},
        {"310 takes six characters, the fourth digit is value", "01095212345432133103000123",
         "(01)09521234543213(310)300012"},
        {"serial of exactly 20 characters, next identifier right after it",
         "21ABCDEFGHIJ0123456789" "17201225", "(21)ABCDEFGHIJ0123456789(17)201225"},
        {"variable value is cut at its maximum length", "10ABCDEFGHIJKLMNOPQRSTUVWXY",
         "(10)ABCDEFGHIJKLMNOPQRST"},
        {"GS right after a variable identifier gives an empty value", "21" + GS + "91EE06", "(21)(91)EE06"},
        {"GS at min - 1 characters ends the value", "391123" + GS + "17201225", "(391)123(17)201225"},
        {"GS closer than min - 1 belongs to the value", "39112" + GS + "34567", "(391)12" + GS + "34567"},
        {"fixed value cut short by the end", "01123", "(01)123"},
        {"partial identifier at the end is dropped", "01095060001343528", "(01)09506000134352"},
        {"unknown start is dropped up to the next GS", "X0104600439931256" + GS + "17201225", "(17)201225"},
        {"letters only", "XYZ", ""},
        {"GS only", GS + GS, ""},
    };
    for (const DecodeCase &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(GS1DecodeBraces(c.raw), c.bracketed);
    }
}

TEST(GS1DecodeBraces, StaysWithinLongInput)
{
    // Junk that never completes an identifier, then one element after a GS.
    const std::string junk(1 << 20, 'A');
    EXPECT_EQ(GS1DecodeBraces(junk + GS + "17201225"), "(17)201225");

    // A variable value that is cut off by the end of the text.
    EXPECT_EQ(GS1DecodeBraces("92" + std::string(89, 'x')), "(92)" + std::string(89, 'x'));
}

TEST(GetAI, FindsIdentifiersExactly)
{
    struct Row
    {
        const char *id;
        int32_t min;
        int32_t max;
    };
    const Row known[] = {
        {"00", 18, 18}, {"01", 14, 14}, {"10", 1, 20}, {"21", 1, 20}, {"310", 6, 6}, {"369", 6, 6},
        {"391", 4, 18}, {"703", 4, 30}, {"7023", 1, 30}, {"8005", 6, 6}, {"8200", 1, 70}, {"92", 1, 90},
        {"99", 1, 90},
    };
    for (const Row &row : known) {
        SCOPED_TRACE(row.id);
        TAIREc record;
        ASSERT_TRUE(GetAI(row.id, record));
        EXPECT_EQ(record.id, row.id);
        EXPECT_EQ(record.min, row.min);
        EXPECT_EQ(record.max, row.max);
    }

    for (const char *unknown : {"", "0", "3", "31", "3100", "0100", "7000", "1d", " 01"}) {
        SCOPED_TRACE(unknown);
        TAIREc record;
        EXPECT_FALSE(GetAI(unknown, record));
        // The record holds the last row after a miss.
        EXPECT_EQ(record.id, "99");
    }
}

} // namespace
