/*
 * Table-driven checks of how TSlip builds lines. AddStr either cuts text into pieces of the slip
 * width or centres it without cutting. AddPair either right-aligns the value across the full width
 * or pads the label to the second width and joins it to the value with ": ". Clear empties the
 * lines.
 */
#include "core/wizard/slip.h"

#include <gtest/gtest.h>

TEST(Slip, AddStrTable)
{
    const struct {
        const char *name;
        int width;
        QString text;
        bool centered;
        QStringList lines;
    } cases[] = {
        {"cut into pieces", 10, QString(25, u'a'), false, {QString(10, u'a'), QString(10, u'a'), QString(5, u'a')}},
        {"exact width", 5, QStringLiteral("abcde"), false, {QStringLiteral("abcde")}},
        {"empty text adds no line", 10, QString(), false, {}},
        {"centred", 10, QStringLiteral("abcd"), true, {QStringLiteral("   abcd")}},
        {"centred odd rest", 10, QStringLiteral("abc"), true, {QStringLiteral("   abc")}},
        {"centred, too long, not cut", 4, QStringLiteral("abcdef"), true, {QStringLiteral("abcdef")}},
        {"centred empty", 4, QString(), true, {QStringLiteral("  ")}},
        {"width 0 is taken as 1", 0, QStringLiteral("abc"), false, {"a", "b", "c"}},
        {"negative width is taken as 1", -5, QStringLiteral("ab"), false, {"a", "b"}},
    };
    for (const auto &c : cases) {
        TSlip slip(c.width);
        slip.AddStr(c.text, c.centered);
        EXPECT_EQ(slip.Lines(), c.lines) << c.name;
    }
}

TEST(Slip, AddPairTable)
{
    const QString value16(16, u'1');
    const struct {
        const char *name;
        int width, width2;
        bool rightAligned;
        QString label, value;
        QStringList lines;
    } cases[] = {
        {"right-aligned", 20, 0, true, QStringLiteral("ФПД:"), QStringLiteral("123"),
         {QStringLiteral("ФПД:") + QString(13, u' ') + QStringLiteral("123")}},
        {"over-long pair keeps one blank and wraps", 20, 0, true, QStringLiteral("ЗН ФН:"), value16,
         {QStringLiteral("ЗН ФН: ") + QString(13, u'1'), QString(3, u'1')}},
        {"label column", 80, 24, false, QStringLiteral("РНМ ККТ:"), QStringLiteral("0000000001019288"),
         {QStringLiteral("РНМ ККТ:") + QString(16, u' ') + QStringLiteral(": 0000000001019288")}},
        {"label wider than column, not cut", 10, 3, false, QStringLiteral("Пользователь:"), QString(20, u'x'),
         {QStringLiteral("Пользователь:: ") + QString(20, u'x')}},
    };
    for (const auto &c : cases) {
        TSlip slip(c.width);
        slip.SetWidth2(c.width2);
        slip.SetRightAligned(c.rightAligned);
        slip.AddPair(c.label, c.value);
        EXPECT_EQ(slip.Lines(), c.lines) << c.name;
    }
}

TEST(Slip, ClearEmptiesTheLines)
{
    TSlip slip(10);
    slip.AddStr(QStringLiteral("abc"), false);
    slip.Clear();
    EXPECT_TRUE(slip.Lines().isEmpty());
}
