#include "driver/emulator/CodePage866.h"
#include "driver/emulator/PrintableText.h"
#include "driver/emulator/Tlv.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <gtest/gtest.h>

#include <cstdint>

namespace {

QString hex(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes.toHex(' '));
}

QString codeUnits(QStringView text)
{
    QStringList units;
    for (const QChar c : text)
        units << QString::number(c.unicode(), 16).toUpper();
    return units.join(u' ');
}

} // namespace

// The emulator's tables give what Qt's own converter gives, character by character: the code page's
// characters, the substitute for the others, the invisible ones left out, surrogates alone and in pairs.
TEST(CodePage866, ConvertsExactlyAsQtsConverter)
{
    QStringEncoder qtEncoder("IBM866", QStringConverter::Flag::Stateless);
    QStringDecoder qtDecoder("IBM866");
    ASSERT_TRUE(qtEncoder.isValid() && qtDecoder.isValid());
    QStringList differences;
    const auto compareEncoding = [&](const QString &text) {
        const QByteArray expected = qtEncoder.encode(text);
        const QByteArray actual = CodePage866::encode(text);
        if (actual != expected)
            differences << QStringLiteral("encode %1: %2 instead of %3").arg(codeUnits(text), hex(actual), hex(expected));
    };

    for (uint unit = 0; unit <= 0xFFFF; ++unit) {
        const QString text(QChar(static_cast<char16_t>(unit)));
        compareEncoding(text);
        // Printable: one byte from the blank up, except DEL, that reads back as the same character.
        const QByteArray byte = qtEncoder.encode(text);
        const bool printable = byte.size() == 1 && static_cast<uint8_t>(byte[0]) >= 0x20 && byte[0] != '\x7F'
                               && QString(qtDecoder.decode(byte)) == text;
        if ((CodePage866::firstUnprintable(text) < 0) != printable)
            differences << QStringLiteral("U+%1 printable: %2").arg(unit, 4, 16, QLatin1Char('0'))
                               .arg(printable ? QStringLiteral("expected") : QStringLiteral("not expected"));
    }
    for (const char32_t c : {0x10000u, 0x1F600u, 0x1BC9Fu, 0x1BCA0u, 0x1BCA3u, 0x1BCA4u, 0x1D172u, 0x1D173u, 0x1D17Au,
                             0x1D17Bu, 0xDFFFFu, 0xE0000u, 0xE0001u, 0xE0FFFu, 0xE1000u, 0x10FFFFu}) {
        compareEncoding(QString::fromUcs4(&c, 1));
        compareEncoding(QStringLiteral("a") + QString::fromUcs4(&c, 1) + QStringLiteral("б"));
        EXPECT_EQ(CodePage866::firstUnprintable(QStringLiteral("ab") + QString::fromUcs4(&c, 1)), 2);
    }
    const QChar high(0xD83D);
    const QChar low(0xDE00);
    for (const QString &text : {QStringLiteral("a") + high + QStringLiteral("b"), QStringLiteral("a") + low + QStringLiteral("b"),
                                QString(low) + high + low, QString(high) + high + low, QString(high) + QChar(0x00AD),
                                QStringLiteral("ёж") + high, QString(high), QString(low) + high})
        compareEncoding(text);
    // Text as the register gets it: Cyrillic, pseudographics, signs, controls and characters it has no byte for.
    for (const QString &text : {QStringLiteral("Чек №12: ИТОГО ≡ 1 500,00 ±0,5 °C · ¤"), QStringLiteral("╔═╗║╚╝░▒▓█ ЁёЄєЇїЎў√"),
                                QStringLiteral("a\x1A" "b\x1C" "c\x7F" "d\r\n\t") + QChar(0),
                                QStringLiteral("Цена 5 € ₽ 漢字 ") + QChar(0x200B) + QChar(0xFEFF) + QStringLiteral("😀 end"),
                                QString()})
        compareEncoding(text);
    EXPECT_FALSE(CodePage866::encode(QString()).isNull());

    QByteArray everyByte;
    for (int byte = 0; byte <= 0xFF; ++byte) {
        const QByteArray one(1, static_cast<char>(byte));
        everyByte += one;
        const QString expected = qtDecoder.decode(one);
        if (CodePage866::decode(one) != expected)
            differences << QStringLiteral("decode %1: %2 instead of %3").arg(hex(one), codeUnits(CodePage866::decode(one)), codeUnits(expected));
        // Every byte reads back as itself.
        compareEncoding(expected);
    }
    EXPECT_EQ(CodePage866::decode(everyByte), QString(qtDecoder.decode(everyByte)));
    EXPECT_EQ(CodePage866::encode(CodePage866::decode(everyByte)), everyByte);
    EXPECT_FALSE(CodePage866::decode(QByteArray()).isNull());

    EXPECT_TRUE(differences.isEmpty()) << differences.size() << " differences, the first: "
                                       << differences.mid(0, 20).join(u'\n').toStdString();
}

// Each builder lays out a little-endian tag, the value's length and the value; numbers in the fewest bytes
// where the format says so, text in code page 866.
TEST(Tlv, BuildersLayOutTagLengthAndValue)
{
    const struct
    {
        const char *name;
        QByteArray tlv;
        const char *hex;
    } cases[] = {
        {"byte", Tlv::byte(1055, 0x03), "1f04010003"},
        {"uint32", Tlv::uint32(1040, 0x01020304), "1004040004030201"},
        {"vln of zero takes one byte", Tlv::vln(1020, 0), "fc03010000"},
        {"vln of 256", Tlv::vln(1020, 0x100), "fc0302000001"},
        {"vln of seven bytes", Tlv::vln(1020, 0x01020304050607), "fc03070007060504030201"},
        {"vln of the largest number", Tlv::vln(1020, UINT64_MAX), "fc030800ffffffffffffffff"},
        {"fvln", Tlv::fvln(1023, 1500, 3), "ff030300" "03dc05"},
        {"fvln of zero", Tlv::fvln(1023, 0, 0), "ff030200" "0000"},
        {"fvln of eight bytes", Tlv::fvln(1023, 0x8000000000000001, 6), "ff030900" "060100000000000080"},
        {"text", Tlv::text(1227, QStringLiteral("Ёё №1")), "cb040500" "f0f120fc31"},
        {"empty text", Tlv::text(1008, QString()), "f0030000"},
        {"encode", Tlv::encode(1059, QByteArray("\x00\x01", 2)), "23040200" "0001"},
        {"little-endian alone", Tlv::littleEndian(0x0A0B0C, 3), "0c0b0a"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.tlv.toHex(), QByteArray(c.hex)) << c.name;

    // A value as long as 65 536 bytes or more keeps its bytes; its length is written in two bytes.
    const QByteArray longValue(0x10001, 'x');
    const QByteArray longTlv = Tlv::encode(1084, longValue);
    EXPECT_EQ(longTlv.left(4).toHex(), QByteArray("3c040100"));
    EXPECT_EQ(longTlv.mid(4), longValue);

    EXPECT_THROW(Tlv::text(1008, QStringLiteral("a€b")), EUnprintableText);
    EXPECT_EQ(Tlv::decodeText(QByteArray("\xf0\xf1\x20\xfc\x31", 5)), QStringLiteral("Ёё №1"));
}
