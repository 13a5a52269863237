/*
 * Checks how a 16-digit registration number is built. In every row the first ten digits are the
 * given number, padded with leading zeros or cut to ten. The last six digits are check digits that
 * also change with the INN and the serial, so two rows with the same number but different INNs
 * differ only there.
 */
#include "driver/RNMUtils.h"

#include <gtest/gtest.h>

TEST(GenerateRNM, CheckDigitsTable)
{
    const struct {
        const char *name;
        const char *number, *inn, *serial;
        const char *rnm;
    } cases[] = {
        {"padded inputs", "1", "7700000000", "123", "0000000001019288"},
        {"empty inputs count as zeros", "", "", "", "0000000000027160"},
        {"full-width inputs", "0000000001", "7707083893", "00106304567890", "0000000001000287"},
        {"over-long inputs are cut to their widths", "123456789012", "7707083893", "0123456789012345678901",
         "1234567890024123"},
        {"over-long INN keeps its first 12", "1", "1234567890123", "123", "0000000001049923"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(GenerateRNM(QString::fromLatin1(c.number), QString::fromLatin1(c.inn), QString::fromLatin1(c.serial)),
                  QString::fromLatin1(c.rnm))
            << c.name;
    }
}

// 10673 has five digits, so the expected text shows the zero padding to six.
TEST(GenerateRNM, CheckDigitsAreSixDigitsWithLeadingZeros)
{
    // The CRC of the nine digits is 10673 (29B1h).
    EXPECT_EQ(RNMCheckDigits(QStringLiteral("123"), QStringLiteral("456"), QStringLiteral("789")), QStringLiteral("010673"));
}
