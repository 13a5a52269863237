#include "driver/InputText.h"

#include <QStringEncoder>

#include "tests/support/QtPrinters.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>

namespace {

TEST(ReadInteger, TakesASignedWholeNumberAndNothingAfterIt)
{
    const struct {
        QString text;
        std::optional<qint64> value;
    } cases[] = {
        {QStringLiteral("42"), 42},
        {QStringLiteral(" -7\t"), -7},
        {QStringLiteral("+0"), 0},
        {QStringLiteral("007"), 7},
        {QStringLiteral("-9223372036854775808"), std::numeric_limits<qint64>::min()},
        {QStringLiteral("9223372036854775808"), std::nullopt},
        {QStringLiteral("1") + QChar(0) + QStringLiteral("xyz"), std::nullopt},
        {QStringLiteral("1") + QChar(0), std::nullopt},
        {QStringLiteral("12a"), std::nullopt},
        {QStringLiteral("1 2"), std::nullopt},
        {QStringLiteral("1.0"), std::nullopt},
        {QStringLiteral("0x10"), std::nullopt},
        {QStringLiteral("--1"), std::nullopt},
        {QStringLiteral("+-1"), std::nullopt},
        {QStringLiteral("-"), std::nullopt},
        {QString(), std::nullopt},
        {QStringLiteral("١٢"), std::nullopt}, // digits of another script are not ASCII digits
    };
    for (const auto &c : cases)
        EXPECT_EQ(ReadInteger(c.text), c.value) << c.text.toStdString();
    EXPECT_EQ(ReadInteger(QStringLiteral("256"), 0, 255), std::nullopt);
    EXPECT_EQ(ReadInteger(QStringLiteral("255"), 0, 255), 255);
    EXPECT_EQ(ReadInteger(QStringLiteral("-1"), 0, 255), std::nullopt);
}

TEST(DecodeText, Utf8WhenItIsElseWindowsCyrillicAndAMarkDecides)
{
    const QString text = QStringLiteral("Съешь ещё, € № 5");
    QStringEncoder to1251("windows-1251");
    QStringEncoder toUtf16LE(QStringConverter::Utf16LE);
    const QByteArray cp1251 = to1251.encode(text);
    const struct {
        const char *name;
        QByteArray bytes;
        UnmarkedText unmarked;
        QString expected;
    } cases[] = {
        {"UTF-8", text.toUtf8(), UnmarkedText::Utf8Else1251, text},
        {"code page 1251", cp1251, UnmarkedText::Utf8Else1251, text},
        {"UTF-8 with a mark", QByteArray("\xEF\xBB\xBF") + text.toUtf8(), UnmarkedText::Utf8Else1251, text},
        {"UTF-16 with a mark", QByteArray("\xFF\xFE") + QByteArray(toUtf16LE.encode(text)), UnmarkedText::Utf8Else1251, text},
        {"code page 1251 only", cp1251, UnmarkedText::Windows1251, text},
        {"UTF-8 with a mark where 1251 is the rule", QByteArray("\xEF\xBB\xBF") + text.toUtf8(), UnmarkedText::Windows1251,
         text},
        {"empty", {}, UnmarkedText::Utf8Else1251, QString()},
        {"NUL kept", QByteArray("a\0b", 3), UnmarkedText::Utf8Else1251, QStringLiteral("a") + QChar(0) + QStringLiteral("b")},
    };
    for (const auto &c : cases)
        EXPECT_EQ(DecodeText(c.bytes, c.unmarked), c.expected) << c.name;
}

} // namespace
