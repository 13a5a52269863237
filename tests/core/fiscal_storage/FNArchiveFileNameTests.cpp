/*
 * Tests the archive file name built from an FN serial and two numbers. The serial is trimmed and
 * zero-padded to 16 digits, the second number padded to two digits and the third left as is, and a
 * serial that is empty or holds a non-digit throws EConvertError. The filter index picks the
 * suffix and archive type.
 */
#include "core/fiscal_storage/FNArchiveFileName.h"

#include "driver/Exceptions.h"

#include <gtest/gtest.h>

TEST(FNArchiveFileName, SerialAndDocumentNumbersArePadded)
{
    EXPECT_EQ(FNArchiveFileName(QStringLiteral(" 9999078900001234 "), 1, 5), QStringLiteral("Arc_9999078900001234_01_05"));
    EXPECT_EQ(FNArchiveFileName(QStringLiteral("123"), 7, 123), QStringLiteral("Arc_0000000000000123_07_123"));
    EXPECT_THROW(FNArchiveFileName(QStringLiteral("99990789A"), 1, 2), EConvertError);
    EXPECT_THROW(FNArchiveFileName(QString(), 1, 2), EConvertError);
}

TEST(FNArchiveFileName, FilterAppendsItsSuffixEvenWhenPresent)
{
    EXPECT_EQ(FNArchiveFileNameForFilter(QStringLiteral("/tmp/a"), 1), QStringLiteral("/tmp/a.crpt"));
    EXPECT_EQ(FNArchiveFileNameForFilter(QStringLiteral("/tmp/a.txt"), 2), QStringLiteral("/tmp/a.txt.txt"));
    EXPECT_EQ(FNArchiveTypeForFilter(1), 0);
    EXPECT_EQ(FNArchiveTypeForFilter(2), 1);
}
