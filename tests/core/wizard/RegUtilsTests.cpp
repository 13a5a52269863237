#include "core/wizard/RegUtils.h"

#include <gtest/gtest.h>

TEST(CheckINN, ValidAndInvalidTexts)
{
    // A 12-digit number carries two check digits, so a correct 12th digit is not enough when the
    // 11th is wrong. Only exact ASCII digits of length 10 or 12 pass, so a trailing blank or
    // non-ASCII digits fail.
    const struct {
        const char *name;
        const char *inn;
        bool valid;
    } cases[] = {
        {"10 digits", "7707083893", true},
        {"10 digits, other", "7830002293", true},
        {"10 digits, check digit changed", "7707083894", false},
        {"12 digits", "500100732259", true},
        {"12 digits, 12th matches but 11th does not", "772000000008", false},
        {"12 digits, 12th changed", "500100732258", false},
        {"11 characters", "77070838931", false},
        {"empty", "", false},
        {"letter among digits", "77070A3893", false},
        {"letter in the check digit", "770708389X", false},
        {"blanks", "7707083893 ", false},
        {"non-ASCII digits", "\xd9\xa7\xd9\xa7\xd9\xa0\xd9\xa7\xd9\xa0\xd9\xa8\xd9\xa3\xd9\xa8\xd9\xa9\xd9\xa3", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(CheckINN(QString::fromUtf8(c.inn)), c.valid) << c.name;
}

TEST(CheckINN, CheckDigitByPosition)
{
    // Position 10 gives the check digit of a 10-digit number; 11 and 12 give the two check digits
    // of a 12-digit one. A non-digit, or a position the text is too short for, gives nullopt.
    EXPECT_EQ(INNCheckDigit(QStringLiteral("7707083893"), 10), 3);
    EXPECT_EQ(INNCheckDigit(QStringLiteral("500100732259"), 11), 5);
    EXPECT_EQ(INNCheckDigit(QStringLiteral("500100732259"), 12), 9);
    EXPECT_EQ(INNCheckDigit(QStringLiteral("77070A3893"), 10), std::nullopt);
    EXPECT_EQ(INNCheckDigit(QStringLiteral("77"), 10), std::nullopt);
    EXPECT_EQ(INNCheckDigit(QStringLiteral("7707083893"), 13), std::nullopt);
}

TEST(CompareVersions, FirstDifferingPartDecides)
{
    const struct {
        uint32_t a[4];
        int result;
    } cases[] = {
        {{4, 13, 0, 594}, 0},
        {{4, 13, 1, 0}, 1},
        {{4, 9, 999, 999}, -1},
        {{4, 13, 0, 593}, -1},
        {{5, 0, 0, 0}, 1},
        {{0xFFFFFFFFu, 0, 0, 0}, 1},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(CompareVersions(c.a[0], c.a[1], c.a[2], c.a[3], 4, 13, 0, 594), c.result)
            << c.a[0] << '.' << c.a[1] << '.' << c.a[2] << '.' << c.a[3];
    }
}

TEST(RegNames, ReasonAndFFDNames)
{
    EXPECT_EQ(GetReasonName(1), QStringLiteral("Замена ФН"));
    EXPECT_EQ(GetReasonName(4), QStringLiteral("Изменение настроек ККТ"));
    // 255, the cleared value, has no name and gives an empty string.
    EXPECT_EQ(GetReasonName(255), QString());
    EXPECT_EQ(GetFFDName(0), QStringLiteral("ФФД 1.0 beta"));
    EXPECT_EQ(GetFFDName(2), QStringLiteral("ФФД 1.05"));
    EXPECT_EQ(GetFFDName(4), QStringLiteral("ФФД 1.2"));
    EXPECT_EQ(GetFFDName(255), QString());
}
