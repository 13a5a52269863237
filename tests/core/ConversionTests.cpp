/*
 * Google tests for the core conversion helpers: amount parsing, locale-bound number conversion,
 * rounding, hex and binary packing, bit helpers, code-page mapping, lookup texts, and memo and
 * file reading. The local helpers summError and conversionError turn a thrown exception into its
 * message, or into "<accepted>" when nothing is thrown, so each case compares message text
 * directly. LocaleScope sets the default QLocale for one case and puts the previous one back when
 * it goes out of scope. The expected messages are the Russian texts that the exceptions carry.
 */
#include "core/BinUtils.h"
#include "core/FileUtils.h"
#include "core/PrinterTypes.h"
#include "core/StringUtils.h"
#include "core/untTypes.h"
#include "core/untUtil.h"
#include "driver/Exceptions.h"

#include <QLocale>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTemporaryDir>

#include "tests/support/QtPrinters.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

namespace {

// The char cast lets cases write byte values above 0x7F as plain numbers.
QByteArray bytes(std::initializer_list<uint8_t> values)
{
    QByteArray result;
    for (const uint8_t value : values)
        result.append(static_cast<char>(value));
    return result;
}

// "<accepted>" never equals a real message, so a text that is wrongly accepted fails the
// comparison and shows up in the output.
QString summError(const QString &text, const QString &field)
{
    try {
        GetSumm(text, field);
    } catch (const Exception &e) {
        return e.message();
    }
    return QStringLiteral("<accepted>");
}

} // namespace

TEST(GetSumm, ReadsAmountsWithEitherSeparatorAndBlanks)
{
    // scaled() is the amount times 10000, with the amount first rounded to hundredths, half away
    // from zero. For example, "1 234,567" drops the blank and becomes 1234.57, which gives
    // 12345700, and "1.005" becomes 1.01, which gives 10100. An exponent is accepted ("1e3" gives
    // 1000). 10995116277 is the largest magnitude these cases accept.
    const struct { const char *text; int64_t scaled; } cases[] = {
        {"1 234,567", 12345700},
        {"12,5", 125000},
        {"12.5", 125000},
        {"-3", -30000},
        {"+7", 70000},
        {".5", 5000},
        {"1.005", 10100},
        {"-1.005", -10100},
        {"2.344", 23400},
        {"1e3", 10000000},
        {"10995116277", 109951162770000},
        {"10995116277.00", 109951162770000},
        {"-10995116277.5", -109951162775000},
    };
    for (const auto &c : cases)
        EXPECT_EQ(GetSumm(QString::fromUtf8(c.text), QStringLiteral("Summ1")).scaled(), c.scaled) << c.text;
}

TEST(GetSumm, RefusesBadTextWithTheFieldMessage)
{
    const QString expected = QStringLiteral("Некорректное значение в поле\r\n\"Summ1\"");
    // Refused texts: empty or blank text, letters, more than one separator, anything beyond
    // 10995116277.00 in magnitude (including "1e15"), hex forms, NaN and infinities, huge
    // exponents, a doubled sign, an incomplete exponent, and digits outside ASCII.
    for (const char *text : {"", " ", "abc", "12a", "1,2,3", "10995116277.01", "10995116278", "0x10", "0x1p3",
                             "nan", "NaN", "inf", "-inf", "infinity", "1e400", "-1e300", "1e15", "--1", "e5", "1e",
                             "١٢"}) {
        EXPECT_EQ(summError(QString::fromUtf8(text), QStringLiteral("Summ1")), expected) << text;
    }
}

// The number conversions follow the default locale; each case sets its own and puts the old one back.
class LocaleScope final
{
public:
    // FSaved is a member, so it is initialised before this body runs and therefore holds the
    // default locale from before the change.
    explicit LocaleScope(const QLocale &locale) { QLocale::setDefault(locale); }
    ~LocaleScope() { QLocale::setDefault(FSaved); }

private:
    QLocale FSaved;
};

// Catches only EConvertError; any other exception escapes and fails the test.
template <typename Convert>
QString conversionError(Convert convert, const QString &text)
{
    try {
        convert(text);
    } catch (const EConvertError &e) {
        return e.message();
    }
    return QStringLiteral("<accepted>");
}

TEST(CurrToStr, ShortestFormWithTheSystemSeparatorAndNoGrouping)
{
    // This case sets the default directly rather than through LocaleScope, and at the end it
    // leaves the system locale as the default. fromScaled also counts in ten-thousandths:
    // 12345675000 prints as "1234567,5", with trailing zeros dropped and no group separators.
    QLocale::setDefault(QLocale(QLocale::Russian));
    const std::pair<Currency, const char *> cases[] = {
        {Currency::fromUnits(100), "100"},
        {Currency::fromScaled(12345675000), "1234567,5"},
        {Currency::fromScaled(1234567), "123,4567"},
        {Currency::fromScaled(-5000), "-0,5"},
        {Currency(), "0"},
    };
    for (const auto &[amount, text] : cases)
        EXPECT_EQ(CurrToStr(amount), QString::fromUtf8(text)) << text;
    QLocale::setDefault(QLocale::c());
    EXPECT_EQ(CurrToStr(Currency::fromScaled(12345675000)), QStringLiteral("1234567.5"));
    QLocale::setDefault(QLocale::system());
}

TEST(StrToFloat, TakesTheSystemSeparatorAndNothingElse)
{
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const QLocale russian(QLocale::Russian, QLocale::Russia);
    const QLocale german(QLocale::German, QLocale::Germany);
    // Blanks around the number are trimmed, and an exponent is read in every locale.
    const struct { QLocale locale; const char *text; double value; } good[] = {
        {english, "2.5", 2.5},     {english, " 2.5 ", 2.5}, {english, "-1e3", -1000.0}, {english, "7", 7.0},
        {russian, "2,5", 2.5},     {russian, "-0,25", -0.25}, {german, "1,5", 1.5},     {german, "1e-2", 0.01},
    };
    for (const auto &c : good) {
        const LocaleScope scope(c.locale);
        EXPECT_DOUBLE_EQ(StrToFloat(QString::fromUtf8(c.text)), c.value) << c.text << " in " << c.locale.name().toStdString();
    }
    // Refused: the other locale's decimal separator, any group separator (including a no-break
    // space or a blank), infinities, NaN, an overflowing exponent, hex, empty text and letters.
    // The message quotes the text as given.
    const struct { QLocale locale; const char *text; } bad[] = {
        {english, "2,5"},   {english, "1,000"}, {english, "1,000.5"}, {russian, "2.5"},  {russian, "1\u00A0000"},
        {russian, "1 000"}, {german, "1.000"},  {german, "1.000,5"},  {english, "inf"},  {english, "-infinity"},
        {english, "nan"},   {russian, "NaN"},   {english, "1e999"},   {english, "0x10"}, {english, ""},
        {english, "abc"},
    };
    for (const auto &c : bad) {
        const LocaleScope scope(c.locale);
        const QString text = QString::fromUtf8(c.text);
        EXPECT_EQ(conversionError(StrToFloat, text), QStringLiteral("'%1' не является допустимым числом с плавающей точкой").arg(text))
            << c.text << " in " << c.locale.name().toStdString();
    }
}

TEST(StrToInt, WholeNumbersOnlyWithTheirMessage)
{
    // Blanks around the number are accepted, and so is the exact int32 minimum. 2147483648, one
    // past the int32 maximum, is refused, while StrToInt64 takes 4294967295.
    const LocaleScope scope(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(StrToInt(QStringLiteral(" 42 ")), 42);
    EXPECT_EQ(StrToInt(QStringLiteral("-2147483648")), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(StrToInt64(QStringLiteral("4294967295")), 4294967295LL);
    for (const char *text : {"", "1.5", "1,000", "1 000", "0x10", "2147483648", "1e3", "abc"}) {
        const QString value = QString::fromUtf8(text);
        EXPECT_EQ(conversionError(StrToInt, value), QStringLiteral("'%1' не является целым числом").arg(value)) << text;
    }
    EXPECT_EQ(conversionError(StrToInt64, QStringLiteral("9223372036854775808")),
              QStringLiteral("'9223372036854775808' не является целым числом"));
    // Qt's own conversions stop at a NUL and report success.
    const QString withNul = QStringLiteral("1") + QChar(0) + QStringLiteral("xyz");
    // The whole text, with its NUL, must be refused and quoted in the message, rather than being
    // read as "1".
    EXPECT_EQ(conversionError(StrToInt, withNul), QStringLiteral("'%1' не является целым числом").arg(withNul));
    EXPECT_EQ(conversionError(StrToInt64, QStringLiteral("7") + QChar(0)),
              QStringLiteral("'%1' не является целым числом").arg(QStringLiteral("7") + QChar(0)));
}

TEST(ExRound, RoundsHalvesAwayFromZeroDespiteBinaryFractions)
{
    // The step is the rounding increment. 7 / 5 = 1.4 rounds to 1, giving 5, and 8 / 5 = 1.6
    // rounds to 2, giving 10. 1.005 must give 1.01 although its double lies just below 1.005. A
    // step of 0 returns the value unchanged.
    const struct { double value, step, expected; } cases[] = {
        {0.125, 0.01, 0.13}, {-0.125, 0.01, -0.13}, {1.005, 0.01, 1.01}, {-1.005, 0.01, -1.01},
        {2.344, 0.01, 2.34}, {2.5, 1, 3}, {-2.5, 1, -3}, {7, 5, 5}, {8, 5, 10}, {3.3, 0, 3.3},
    };
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(ExRound(c.value, c.step), c.expected) << c.value << " step " << c.step;
}

TEST(CheckIntStr, RefusesOnlyTextsLongerThan1024Characters)
{
    // 1024 letters pass, which shows this check looks only at length, not at digits.
    EXPECT_NO_THROW(CheckIntStr(QString(1024, QLatin1Char('x')), QStringLiteral("Поле")));
    try {
        CheckIntStr(QString(1025, QLatin1Char('1')), QStringLiteral("Поле"));
        FAIL() << "accepted";
    } catch (const Exception &e) {
        EXPECT_EQ(e.message(), QStringLiteral("Некорректное значение в поле \"Поле\""));
    }
}

TEST(Hex, BytesToTextIsUpperCaseWithSingleBlanks)
{
    // By default the bytes are separated by blanks with none at the end; true adds a blank after
    // every byte, and false leaves no separators.
    EXPECT_EQ(StrToHex(bytes({0x00, 0xAB})), QStringLiteral("00 AB"));
    EXPECT_EQ(BytesToHex(bytes({0xFE, 0x04, 0x0a})), QStringLiteral("FE 04 0A"));
    EXPECT_EQ(StrToHex(QByteArray()), QString());
    EXPECT_EQ(StrToHex(bytes({0x00, 0xAB}), true), QStringLiteral("00 AB "));
    EXPECT_EQ(StrToHex(bytes({0x00, 0xAB}), false), QStringLiteral("00AB"));
}

TEST(Hex, TextToBytesFollowsTheTokenRules)
{
    // Traced rules: a one-digit token is a byte of its own ("1 2"). Digits pair from the left and
    // a leftover digit stands alone ("123" gives 12 03). Line breaks separate tokens. The first
    // bad token stops the parse, keeping the bytes already read ("01 ZZ 02" gives 01). A tab does
    // not split a token ("1\t2" gives 12). Both functions must agree on every case.
    const struct { const char *text; QByteArray expected; } cases[] = {
        {"01 02 0A", bytes({0x01, 0x02, 0x0A})},
        {"01020A", bytes({0x01, 0x02, 0x0A})},
        {"1 2", bytes({0x01, 0x02})},
        {"123", bytes({0x12, 0x03})},
        {"01\r\n02\n0a", bytes({0x01, 0x02, 0x0A})},
        {"01 ZZ 02", bytes({0x01})},
        {"  ab  cD ", bytes({0xAB, 0xCD})},
        {"", QByteArray()},
        {"G1", QByteArray()},
        {"1\t2", bytes({0x12})},
        {"0x01", QByteArray()},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(HexToStr(QString::fromUtf8(c.text)), c.expected) << c.text;
        EXPECT_EQ(HexToBytes(QString::fromUtf8(c.text)), c.expected) << c.text;
    }
}

TEST(Hex, EveryByteSurvivesTheRoundTrip)
{
    // All 256 byte values, so no byte is lost or changed by formatting and parsing.
    QByteArray all;
    for (int i = 0; i < 256; ++i)
        all.append(static_cast<char>(i));
    EXPECT_EQ(HexToBytes(BytesToHex(all)), all);
}

TEST(Bits, SetAndTestStayInRange)
{
    // Bit indices outside 0..7 leave a uint8_t unchanged, and TestBit reports false outside 0..31
    // for a 32-bit value.
    uint8_t value = 0x01;
    SetBit(value, 7);
    EXPECT_EQ(value, 0x81);
    SetBit(value, 8);
    SetBit(value, -1);
    SetBit(value, 40);
    EXPECT_EQ(value, 0x81);
    EXPECT_TRUE(TestBit(0x80000000u, 31));
    EXPECT_FALSE(TestBit(0x80000000u, 30));
    EXPECT_FALSE(TestBit(0xFFFFFFFFu, 32));
    EXPECT_FALSE(TestBit(0xFFFFFFFFu, -1));
    EXPECT_EQ(GetBitStr(0x04, 2), QStringLiteral("[да]"));
    EXPECT_EQ(GetBitStr(0x04, 1), QStringLiteral("[нет]"));
}

TEST(BinToInt, ReadsLittleEndianWithinTheFirstEightBytes)
{
    // The start index is 1-based and bytes are little-endian: start 2, length 2 reads 02 03,
    // giving 0x0302 = 770. A range running past the end, a start of 0, or a negative length gives
    // 0. Eight 0xFF bytes read as int64 -1, and a length of 9 gives 0.
    const QByteArray data = bytes({0x01, 0x02, 0x03});
    EXPECT_EQ(BinToInt(data, 2, 2), 770);
    EXPECT_EQ(BinToInt(data, 3, 2), 0);
    EXPECT_EQ(BinToInt(data, 0, 1), 0);
    EXPECT_EQ(BinToInt(data, 4, 1), 0);
    EXPECT_EQ(BinToInt(data, 1, -1), 0);
    const QByteArray nine = bytes({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01});
    EXPECT_EQ(BinToInt(nine, 1, 8), -1);
    EXPECT_EQ(BinToInt(nine, 1, 9), 0);
}

TEST(IntToBin, GivesTheLowBytesLeastSignificantFirst)
{
    // 258 is 0x0102, so its two low bytes come out as 02 01. A length of 0 or 9 gives an empty
    // result, and the int64 minimum survives the round trip through BinToInt.
    EXPECT_EQ(IntToBin(258, 2), bytes({0x02, 0x01}));
    EXPECT_EQ(IntToBin(-1, 8), QByteArray(8, char(0xFF)));
    EXPECT_TRUE(IntToBin(258, 0).isEmpty());
    EXPECT_TRUE(IntToBin(258, 9).isEmpty());
    EXPECT_EQ(BinToInt(IntToBin(std::numeric_limits<int64_t>::min(), 8), 1, 8), std::numeric_limits<int64_t>::min());
}

TEST(ByteStrings, TravelInTextOneCharacterPerByte)
{
    QByteArray all;
    for (int i = 0; i < 256; ++i)
        all.append(static_cast<char>(i));
    // Each byte becomes the character with the same code, so 0x98 stays U+0098. StringToBytes
    // reverses this, and a character above 0xFF becomes "?".
    const QString text = BytesToString(all);
    EXPECT_EQ(text.size(), 256);
    EXPECT_EQ(text[0x98].unicode(), 0x98);
    EXPECT_EQ(StringToBytes(text), all);
    EXPECT_EQ(StringToBytes(QStringLiteral("Я")), QByteArray("?"));
    EXPECT_EQ(Int64ToStr(std::numeric_limits<int64_t>::min()), QByteArray("-9223372036854775808"));
}

TEST(AddLeadingZeros, PadsOrCuts)
{
    // Shorter text is padded on the left; longer text is cut to its first characters.
    EXPECT_EQ(AddLeadingZeros(QStringLiteral("123"), 6), QStringLiteral("000123"));
    EXPECT_EQ(AddLeadingZeros(QStringLiteral("1234567"), 6), QStringLiteral("123456"));
    EXPECT_EQ(AddLeadingZeros(QString(), 2), QStringLiteral("00"));
}

TEST(TCPPort, CodesAndPorts)
{
    // 4146 and 7778 both encode to 0x12, so encoding maps many ports to one code, yet every code
    // survives decode followed by encode.
    EXPECT_EQ(DecodeTCPPort(0x00), 48);
    EXPECT_EQ(DecodeTCPPort(0x12), 4146);
    EXPECT_EQ(DecodeTCPPort(0xFF), 61503);
    EXPECT_EQ(EncodeTCPPort(4146), 0x12);
    EXPECT_EQ(EncodeTCPPort(7778), 0x12);
    for (int code = 0; code < 256; ++code)
        EXPECT_EQ(EncodeTCPPort(DecodeTCPPort(static_cast<uint8_t>(code))), code);
}

TEST(CodePages, BothCodecsAreAvailable)
{
    // Without ICU these are invalid and every conversion would write wrong bytes.
    EXPECT_TRUE(QStringDecoder("IBM866").isValid());
    EXPECT_TRUE(QStringEncoder("windows-1251").isValid());
}

TEST(CodePages, Str866To1251MapsLettersAndMarksMissingCharacters)
{
    // "Привет" in 866, and in 1251.
    EXPECT_EQ(Str866To1251(bytes({0x8F, 0xE0, 0xA8, 0xA2, 0xA5, 0xE2})), bytes({0xCF, 0xF0, 0xE8, 0xE2, 0xE5, 0xF2}));
    EXPECT_EQ(Char866To1251('A'), 'A');
    EXPECT_EQ(Char866To1251(0xF0), 0xA8); // Ё
    EXPECT_EQ(Char866To1251(0xFC), 0xB9); // №
    EXPECT_EQ(Char866To1251(0xF8), 0xB0); // °
    // 0xB0..0xDF is 48 codes. Adding the three codes below and "?" itself gives 52, so the count
    // at the end proves that no other code maps to "?".
    for (int code = 0xB0; code <= 0xDF; ++code)
        EXPECT_EQ(Char866To1251(static_cast<uint8_t>(code)), '?') << code;
    for (const uint8_t code : {0xF9, 0xFB, 0xFE})
        EXPECT_EQ(Char866To1251(code), '?') << int(code);
    int questionMarks = 0;
    for (int code = 0; code < 256; ++code)
        questionMarks += Char866To1251(static_cast<uint8_t>(code)) == '?' ? 1 : 0;
    EXPECT_EQ(questionMarks, 48 + 3 + 1); // the unmappable ones and "?" itself
}

TEST(InputTexts, EmptyValuesGetTheirPlaceholders)
{
    EXPECT_EQ(GetINN(QString()), QStringLiteral("не задан"));
    EXPECT_EQ(GetRNM(QString()), QStringLiteral("не задан"));
    EXPECT_EQ(GetSerialNumber(QString()), QStringLiteral("не введен"));
    EXPECT_EQ(GetINN(QStringLiteral("7700000000")), QStringLiteral("7700000000"));
    EXPECT_EQ(BoolToYesNo(true), QStringLiteral("[да]"));
    EXPECT_EQ(BoolToYesNo(false), QStringLiteral("[нет]"));
}

TEST(FNTexts, TablesAndTheirDefaults)
{
    // Codes outside the tables, including negative error codes, give the "unknown" texts instead
    // of failing.
    EXPECT_EQ(FNFindDocumentTypeToStr(41), QStringLiteral("Бланк строгой отчетности"));
    EXPECT_EQ(FNFindDocumentTypeToStr(31), QStringLiteral("Кассовый чек коррекции"));
    EXPECT_EQ(FNFindDocumentTypeToStr(8), QStringLiteral("Неизвестный тип документа"));
    EXPECT_EQ(FNStatusDocumentTypeToStr(4), QStringLiteral("Кассовый чек"));
    EXPECT_EQ(FNStatusDocumentTypeToStr(18), QStringLiteral("Отчет об изменении параметров регистрации в связи с заменой ФН"));
    EXPECT_EQ(FNStatusDocumentTypeToStr(3), QStringLiteral("Неизвестный тип документа"));
    EXPECT_EQ(GetFNErrorDescription(33), QStringLiteral("Нет связи с ФН. Фатальная ошибка !!!"));
    EXPECT_EQ(GetFNErrorDescription(172), QStringLiteral("В реквизите 2007 содержится КМ, который ранее не проверялся в ФН"));
    EXPECT_EQ(GetFNErrorDescription(15), QStringLiteral("Неизвестный код ошибки"));
    EXPECT_EQ(GetFNErrorDescription(-1), QStringLiteral("Неизвестный код ошибки"));
}

TEST(MemoFiles, CrLfLfAndALoneCrEachEndALineSoSavedLinesLoadBackTheSame)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("memo.txt"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // "a\rb\nc\r\r\nd\r\n" loads as a, b, c, an empty line, and d: a lone CR ends a line, CR
    // followed by CRLF gives an empty line, and the final CRLF adds no trailing empty line.
    file.write("a\rb\nc\r\r\nd\r\n");
    file.close();
    const QStringList lines = LoadMemoLines(path);
    EXPECT_EQ(lines, (QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QString(), QStringLiteral("d")}));
    SaveMemoLines(path, lines);
    EXPECT_EQ(LoadMemoLines(path), lines);
}

TEST(MemoFiles, LinesRoundTripInUtf8WithLfAndAMissingFileIsNamed)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("memo.txt"));
    const QStringList lines{QStringLiteral(" Номер ФН: 1"), QString(), QStringLiteral("x")};
    SaveMemoLines(path, lines);
    // Lines are saved as UTF-8 with no byte-order mark, and every line ends with LF, including the
    // last.
    EXPECT_EQ(ReadFileData(path, MemoFileMaxBytes), QStringLiteral(" Номер ФН: 1\n\nx\n").toUtf8())
        << "no byte-order mark, LF ends";
    EXPECT_EQ(LoadMemoLines(path), lines);
    // An empty list saves a file that loads back as no lines.
    SaveMemoLines(path, {});
    EXPECT_TRUE(LoadMemoLines(path).isEmpty());
    // Both a missing file and a missing folder must throw an Exception whose message contains the
    // path.
    for (const auto &action : std::initializer_list<std::function<void()>>{
             [&] { LoadMemoLines(folder.filePath(QStringLiteral("missing.txt"))); },
             [&] { SaveMemoLines(folder.filePath(QStringLiteral("missing/memo.txt")), lines); }}) {
        try {
            action();
            ADD_FAILURE() << "a missing file or folder was accepted";
        } catch (const Exception &e) {
            EXPECT_TRUE(e.message().contains(QStringLiteral("missing"))) << e.what();
        }
    }
}

TEST(ReadFileData, ReadsWholeFilesAndNamesAMissingOne)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("data.bin"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes({0x00, 0x98, 0xFF}));
    file.close();
    // The file's three bytes, including 0x00 and 0xFF, come back unchanged when the second
    // argument equals the file size.
    EXPECT_EQ(ReadFileData(path, 3), bytes({0x00, 0x98, 0xFF}));
    try {
        ReadFileData(folder.filePath(QStringLiteral("missing.bin")), 3);
        FAIL() << "read a missing file";
    } catch (const Exception &e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("missing.bin"))) << e.what();
    }
}
