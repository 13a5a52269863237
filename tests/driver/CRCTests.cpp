/*
 * Checks the CRC helpers on the standard check string, on empty input and on bytes above 0x7F. The
 * 16-bit one takes optional trailing arguments, the last being the initial value that empty input
 * returns.
 */
#include "driver/CRCUtils.h"

#include <QByteArray>

#include <gtest/gtest.h>

TEST(CRCUtils, MatchPublishedCheckValues)
{
    const QByteArray digits("123456789");
    EXPECT_EQ(CRCCITT16(digits), 0x29B1);
    EXPECT_EQ(CRCCITT16(digits, 0x1021, 0xFFFF), 0x29B1);
    EXPECT_EQ(CRC32(digits), 0xCBF43926u);
}

TEST(CRCUtils, EmptyDataGivesTheInitialValue)
{
    EXPECT_EQ(CRCCITT16(QByteArray()), 0xFFFF);
    EXPECT_EQ(CRCCITT16(QByteArray(), 0x1021, 0x1D0F), 0x1D0F);
    EXPECT_EQ(CRC32(QByteArray()), 0u);
}

TEST(CRCUtils, HighBytesAreTakenUnsigned)
{
    // 0xFF as a signed char must not smear ones into the high bits.
    EXPECT_EQ(CRCCITT16(QByteArray("\xFF\xFF", 2)), 0x0000);
    EXPECT_EQ(CRC32(QByteArray("\x80", 1)), 0x3FBA6CADu);
}

TEST(CRCUtils, CRC32ContinuesOverPieces)
{
    // The first call's result seeds the second, so "1234" then "56789" must equal the single-pass
    // value.
    EXPECT_EQ(CRC32(QByteArray("56789"), CRC32(QByteArray("1234"))), 0xCBF43926u);
}
