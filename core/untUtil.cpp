/*
 * Converts user texts to amounts and integers, formats amounts and bytes as text, and maps
 * code-page bytes and TCP port codes. Amounts are first normalized, then checked against a
 * hand-written grammar, then parsed with from_chars and rounded to kopecks. The 866-to-1251 table
 * is built once on first use and shared by both conversions.
 */
#include "untUtil.h"

#include "core/untTypes.h"
#include "driver/Exceptions.h"
#include "driver/InputText.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringDecoder>
#include <QStringEncoder>

#include <array>
#include <charconv>
#include <cmath>
#include <optional>

namespace {

constexpr double MaxAmount = 10995116277.0;
constexpr double AmountStep = 0.01;
constexpr qsizetype MaxIntTextLength = 1024;

// The messages of the conversions.
QString invalidFieldText()
{
    return QCoreApplication::translate("untUtil", "Некорректное значение в поле");
}

EConvertError notAnInteger(const QString &text)
{
    return EConvertError(QCoreApplication::translate("untUtil", "'%1' не является целым числом").arg(text));
}

EConvertError notAFloat(const QString &text)
{
    return EConvertError(QCoreApplication::translate("untUtil", "'%1' не является допустимым числом с плавающей точкой").arg(text));
}

QString quoted(const QString &fieldName)
{
    return QLatin1Char('"') + fieldName + QLatin1Char('"');
}

// The whole text is [+-]?([0-9]+\.?[0-9]*|\.[0-9]+)([eE][+-]?[0-9]+)?, read by hand: the amounts are read at
// start, and a pattern would load the expression engine for them.
bool isDecimalText(QStringView text)
{
    qsizetype at = 0;
    const auto skipSign = [&] {
        if (at < text.size() && (text[at] == u'+' || text[at] == u'-'))
            ++at;
    };
    const auto skipDigits = [&] {
        const qsizetype from = at;
        while (at < text.size() && text[at] >= u'0' && text[at] <= u'9')
            ++at;
        return at - from;
    };
    skipSign();
    const qsizetype whole = skipDigits();
    qsizetype fraction = 0;
    if (at < text.size() && text[at] == u'.') {
        ++at;
        fraction = skipDigits();
    }
    // A lone "." or an empty text has no digits and is rejected, while "5." and ".5" pass.
    if (whole == 0 && fraction == 0)
        return false;
    if (at < text.size() && (text[at] == u'e' || text[at] == u'E')) {
        ++at;
        skipSign();
        if (skipDigits() == 0)
            return false;
    }
    // Any character left over, such as a letter or a second ".", makes the whole text invalid.
    return at == text.size();
}

// A decimal number without locale: optional sign, digits with one ".", optional exponent. No hex, no
// infinities, no NaN, no group separators.
std::optional<double> parseDecimal(const QString &text)
{
    if (!isDecimalText(text))
        return std::nullopt;
    QByteArray latin = text.toLatin1();
    // from_chars accepts a leading "-" but not "+", so the plus sign is dropped here.
    if (latin.startsWith('+'))
        latin.remove(0, 1);
    double value = 0;
    const auto [end, error] = std::from_chars(latin.constData(), latin.constData() + latin.size(), value);
    if (error != std::errc() || end != latin.constData() + latin.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<Currency> amountOf(const QString &text)
{
    QString normalized = text;
    // Example: "1 234,5" becomes "1234.5". Only plain blanks are removed, not other whitespace.
    normalized.replace(QLatin1Char(','), QLatin1Char('.')).remove(QLatin1Char(' '));
    const std::optional<double> value = parseDecimal(normalized);
    if (!value || *value > MaxAmount)
        return std::nullopt;
    // Kopecks first, then the nearest 1/10000 with halves to even, as the currency conversion does.
    const double scaled = std::nearbyint(ExRound(*value, AmountStep) * Currency::Scale);
    // This is 2^63, the edge of int64_t. Refusing scaled values at or beyond it keeps the cast
    // below defined.
    constexpr double limit = 9223372036854775808.0;
    if (!std::isfinite(scaled) || scaled >= limit || scaled < -limit)
        return std::nullopt;
    return Currency::fromScaled(static_cast<int64_t>(scaled));
}

QStringDecoder makeDecoder(const char *codePage)
{
    QStringDecoder decoder(codePage);
    if (!decoder.isValid())
        throw Exception(QCoreApplication::translate("untUtil", "Кодовая страница %1 недоступна").arg(QLatin1String(codePage)));
    return decoder;
}

QStringEncoder makeEncoder(const char *codePage)
{
    QStringEncoder encoder(codePage);
    if (!encoder.isValid())
        throw Exception(QCoreApplication::translate("untUtil", "Кодовая страница %1 недоступна").arg(QLatin1String(codePage)));
    return encoder;
}

// Each 866 byte to the 1251 byte of the same character; "?" where 1251 has no such character
// (checked by decoding the 1251 byte back, so no best-fit substitute slips through). Fresh converters
// per byte: an ICU encoder keeps its error flag across resetState().
std::array<uint8_t, 256> build866To1251()
{
    std::array<uint8_t, 256> table{};
    for (int byte = 0; byte < 256; ++byte) {
        const char in = static_cast<char>(byte);
        // Each byte is decoded alone. Code page 866 is single-byte, so one byte yields one
        // character.
        const QString character = makeDecoder("IBM866").decode(QByteArrayView(&in, 1));
        QStringEncoder to1251 = makeEncoder("windows-1251");
        const QByteArray encoded = to1251.encode(character);
        const bool exact = encoded.size() == 1 && !to1251.hasError()
                           && QString(makeDecoder("windows-1251").decode(encoded)) == character;
        table[static_cast<std::size_t>(byte)] = exact ? static_cast<uint8_t>(encoded[0]) : uint8_t('?');
    }
    return table;
}

const std::array<uint8_t, 256> &table866To1251()
{
    // A function-local static is built once, on the first call, and thread-safe. If the build
    // throws because a code page is missing, the next call tries again.
    static const std::array<uint8_t, 256> table = build866To1251();
    return table;
}

} // namespace

Currency GetSumm(const QString &text, const QString &fieldName)
{
    if (const std::optional<Currency> amount = amountOf(text))
        return *amount;
    throw Exception(invalidFieldText() + QStringLiteral("\r\n") + quoted(fieldName));
}

int32_t StrToInt(const QString &text)
{
    // The range limits make StrToInt refuse values outside int32_t instead of truncating them.
    const std::optional<qint64> value = ReadInteger(text, INT32_MIN, INT32_MAX);
    if (!value)
        throw notAnInteger(text);
    return static_cast<int32_t>(*value);
}

int64_t StrToInt64(const QString &text)
{
    const std::optional<qint64> value = ReadInteger(text);
    if (!value)
        throw notAnInteger(text);
    return *value;
}

double StrToFloat(const QString &text)
{
    QLocale locale;
    // With this option a text such as "1 000,5" fails rather than being read as a thousand.
    locale.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    const double value = locale.toDouble(text.trimmed(), &ok);
    if (!ok || !std::isfinite(value))
        throw notAFloat(text);
    return value;
}

void CheckIntStr(const QString &text, const QString &fieldName)
{
    // Only the length is checked. "abc" passes, and StrToInt decides later.
    if (text.size() > MaxIntTextLength)
        throw Exception(invalidFieldText() + QLatin1Char(' ') + quoted(fieldName));
}

QString GetINN(const QString &text)
{
    return text.isEmpty() ? QCoreApplication::translate("untUtil", "не задан") : text;
}

QString GetRNM(const QString &text)
{
    return GetINN(text);
}

QString GetSerialNumber(const QString &text)
{
    return text.isEmpty() ? QCoreApplication::translate("untUtil", "не введен") : text;
}

QString GetBitStr(uint32_t value, int bit)
{
    return BoolToYesNo(TestBit(value, bit));
}

QString StrToHex(const QByteArray &data, bool addSpace)
{
    QString result;
    result.reserve(data.size() * (addSpace ? 3 : 2));
    for (const char byte : data) {
        // Each byte is padded to two digits, then upper-cased: 10 gives "0a", then "0A".
        result += QStringLiteral("%1").arg(static_cast<uint8_t>(byte), 2, 16, QLatin1Char('0')).toUpper();
        if (addSpace)
            result += QLatin1Char(' ');
    }
    return result;
}

uint8_t Char866To1251(uint8_t c)
{
    return table866To1251()[c];
}

QByteArray Str866To1251(const QByteArray &text)
{
    const auto &table = table866To1251();
    // The uninitialized buffer is fine because the loop overwrites every byte.
    QByteArray result(text.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i)
        result[i] = static_cast<char>(table[static_cast<uint8_t>(text[i])]);
    return result;
}

int DecodeTCPPort(uint8_t code)
{
    // Example: code 0x1F gives 0x1000 | 0x0F | 0x30 = 0x103F = 4159. Encoding 4159 returns 0x1F,
    // because the 0x30 bits are dropped on the way back.
    return ((code & 0xF0) << 8) | (code & 0x0F) | 0x30;
}

uint8_t EncodeTCPPort(int port)
{
    return static_cast<uint8_t>(((((port & 0xF000) >> 12) << 4) | (port & 0x0F)) & 0xFF);
}

QString CurrToStr(Currency amount)
{
    QString text = amount.toString(4);
    // Zeros are chopped only while a "." remains, so "120.0000" gives "120." and not "12". The dot
    // is then removed: "12.5000" gives "12.5", and "3.0000" gives "3".
    while (text.endsWith(QLatin1Char('0')) && text.contains(QLatin1Char('.')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text.replace(QLatin1Char('.'), QLocale().decimalPoint());
}
