/*
 * Checks the three coded lists the pages offer (payment type signs, payment item signs and measure
 * units) for their codes, order and texts. It also checks how CodedItemIndex maps a code to a list
 * position, falling back to position 0.
 */
#include "core/FFDCodeLists.h"

#include <gtest/gtest.h>

namespace {

// Pulls out the codes in list order, so a whole list can be compared with the expected sequence in
// one step.
QList<int32_t> codesOf(const TCodedItems &items)
{
    QList<int32_t> codes;
    for (const TCodedItem &item : items)
        codes << item.code;
    return codes;
}

} // namespace

// Each list holds every code the pages offered, in their order, and each text starts with its own code.
TEST(FFDCodeLists, HoldTheCodesThePagesOfferedWithTheirTexts)
{
    const QList<int32_t> measureUnits{0, 10, 11, 12, 20, 21, 22, 30, 31, 32, 40, 41, 42, 50, 51, 70, 71, 72, 73, 80, 81, 82, 83, 255};
    QList<int32_t> itemSigns;
    // Item signs run from 1 to 33 with 28 and 29 absent, 31 codes in all.
    for (int32_t code = 1; code <= 33; ++code)
        if (code != 28 && code != 29)
            itemSigns << code;
    const struct
    {
        const char *list;
        TCodedItems items;
        QList<int32_t> codes;
        QString first;
        QString last;
    } lists[] = {
        {"PaymentTypeSigns", PaymentTypeSigns(), {1, 2, 3, 4, 5, 6, 7}, QStringLiteral("1. Предоплата 100%"),
         QStringLiteral("7. Оплата кредита")},
        {"PaymentItemSigns", PaymentItemSigns(), itemSigns, QStringLiteral("1. Товар"), QStringLiteral("33. ТМ")},
        {"MeasureUnits", MeasureUnits(), measureUnits, QStringLiteral("0. шт. или ед."), QStringLiteral("255. Иное")},
    };
    for (const auto &list : lists) {
        SCOPED_TRACE(list.list);
        EXPECT_EQ(codesOf(list.items), list.codes);
        // An assertion rather than an expectation, because first() and last() must not be called
        // on an empty list.
        ASSERT_FALSE(list.items.isEmpty());
        EXPECT_EQ(list.items.first().text, list.first);
        EXPECT_EQ(list.items.last().text, list.last);
        for (const TCodedItem &item : list.items)
            EXPECT_TRUE(item.text.startsWith(QStringLiteral("%1. ").arg(item.code))) << item.text.toStdString();
    }
    // Position 2 holds code 11 because 0 and 10 come first. Position 17 holds 18 because item
    // signs start at 1 with no gap before 28.
    EXPECT_EQ(MeasureUnits().at(2).text, QStringLiteral("11. Килограмм"));
    EXPECT_EQ(PaymentItemSigns().at(17).text, QStringLiteral("18. Туристический налог"));
}

TEST(FFDCodeLists, AnUnknownCodeSelectsTheFirstItem)
{
    const TCodedItems units = MeasureUnits();
    EXPECT_EQ(CodedItemIndex(units, 0), 0);
    // Code 41 is at position 11: 0, 10, 11, 12, 20, 21, 22, 30, 31, 32, 40, 41.
    EXPECT_EQ(CodedItemIndex(units, 41), 11);
    EXPECT_EQ(CodedItemIndex(units, 255), units.size() - 1);
    // Code 13 is absent, and an empty list also gives 0 rather than a negative index.
    EXPECT_EQ(CodedItemIndex(units, 13), 0);
    EXPECT_EQ(CodedItemIndex({}, 1), 0);
}
