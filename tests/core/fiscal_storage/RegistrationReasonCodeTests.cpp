#include "core/fiscal_storage/RegistrationReasonCodes.h"

#include <gtest/gtest.h>

TEST(RegistrationReasonCodes, TableHoldsBits0To21And31)
{
    uint32_t mask = 0;
    int previous = -1;
    for (const TReasonCodeEntry &entry : ReasonCodeTable()) {
        EXPECT_GT(entry.Bit, previous) << "bit order";
        previous = entry.Bit;
        mask |= 1u << entry.Bit;
    }
    EXPECT_EQ(ReasonCodeTable().size(), 23u);
    EXPECT_EQ(mask, DefinedReasonCodesMask);
}

TEST(RegistrationReasonCodes, TextsAndCaptions)
{
    EXPECT_EQ(ReasonCodeExText(0), QStringLiteral("Замена фискального накопителя"));
    EXPECT_EQ(ReasonCodeExText(21), QStringLiteral("Изменение версии ФФД"));
    EXPECT_EQ(ReasonCodeExText(22), QString());
    EXPECT_EQ(ReasonCodeExText(32), QString());
    EXPECT_EQ(ReasonCodeExCaption(0), QStringLiteral("1. Замена фискального накопителя"));
    EXPECT_EQ(ReasonCodeExCaption(31), QStringLiteral("32. Иные причины"));
    EXPECT_EQ(ReasonCodeExCaption(30), QString());
}

TEST(RegistrationReasonCodes, SetBitsListedInTableOrder)
{
    EXPECT_EQ(ReasonCodesExTexts(0xFFFFFFFFu).size(), 23);
    EXPECT_TRUE(ReasonCodesExTexts(0).isEmpty());
    EXPECT_TRUE(ReasonCodesExTexts(0x7FC00000u).isEmpty()) << "bits 22 to 30 have no text";
    EXPECT_EQ(ReasonCodesExTexts((1u << 31) | (1u << 6) | 1u),
              QStringList({QStringLiteral("Замена фискального накопителя"), QStringLiteral("Изменение версии модели ККТ"),
                           QStringLiteral("Иные причины")}));
}

TEST(RegistrationReasonCodes, OlderSingleReasonCode)
{
    const struct {
        int code;
        const char *text;
    } cases[] = {
        {0, ""}, {1, "Замена ФН"}, {2, "Замена ОФД"}, {3, "Изменение реквизитов"},
        {4, "Изменение настроек ККТ"}, {5, "Неизвестный код"}, {-1, "Неизвестный код"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ReasonCodeToStr(c.code), QString::fromUtf8(c.text)) << c.code;
}
