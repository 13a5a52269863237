/*
 * Tests the RNM helpers: PadZeros, BuildRNM against known numbers and against the driver's
 * GenerateRNM, and CheckRNM. CheckRNM accepts only the number BuildRNM gives for the same INN and
 * serial.
 */
#include "core/wizard/RNMUtil.h"

#include "driver/RNMUtils.h"

#include <gtest/gtest.h>

TEST(RNMUtil, PadZerosNeverCuts)
{
    EXPECT_EQ(PadZeros(QStringLiteral("123"), 6), QStringLiteral("000123"));
    EXPECT_EQ(PadZeros(QStringLiteral("1234567"), 6), QStringLiteral("1234567"));
    EXPECT_EQ(PadZeros(QString(), 3), QStringLiteral("000"));
}

TEST(RNMUtil, BuildRNMTable)
{
    // Each expected RNM is the first part padded to 10 digits followed by six more, as in
    // "0000000001" then "019288". An 11-digit first part is kept whole, so that RNM has 17
    // characters.
    const struct {
        const char *name;
        const char *first, *inn, *serial;
        const char *rnm;
    } cases[] = {
        {"same as the service page's rule", "1", "7700000000", "123", "0000000001019288"},
        {"empty", "", "", "", "0000000000027160"},
        {"over-long INN used whole", "1", "1234567890123", "123", "0000000001040689"},
        {"over-long number used whole", "12345678901", "7707083893", "42", "12345678901036455"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(BuildRNM(QString::fromLatin1(c.first), QString::fromLatin1(c.inn), QString::fromLatin1(c.serial)),
                  QString::fromLatin1(c.rnm))
            << c.name;
    }
    // Within the field widths both rules give the same number.
    EXPECT_EQ(BuildRNM(QStringLiteral("77"), QStringLiteral("7707083893"), QStringLiteral("0012345")),
              GenerateRNM(QStringLiteral("77"), QStringLiteral("7707083893"), QStringLiteral("0012345")));
}

TEST(RNMUtil, CheckRNM)
{
    const QString inn = QStringLiteral("7707083893");
    const QString serial = QStringLiteral("00106304567890");
    const QString rnm = BuildRNM(QStringLiteral("0000000001"), inn, serial);
    EXPECT_TRUE(CheckRNM(rnm, inn, serial));
    // Positions 10 to 15 are the six digits after the padded first part. Raising any one of them
    // by one, with 9 wrapping to 0, must make the check fail.
    for (int i = 10; i < 16; ++i) {
        QString changed = rnm;
        changed[i] = QChar(u'0' + (changed[i].digitValue() + 1) % 10);
        EXPECT_FALSE(CheckRNM(changed, inn, serial)) << i;
    }
    EXPECT_FALSE(CheckRNM(rnm, QStringLiteral("7830002293"), serial));
    EXPECT_FALSE(CheckRNM(rnm + '0', inn, serial));
    EXPECT_FALSE(CheckRNM(QString(), inn, serial));
}
