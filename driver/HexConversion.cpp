/*
 * Converts between bytes and spaced upper-case hex text. BytesToHex writes into one string sized
 * in advance. HexToBytes feeds characters one at a time into a trimmed token and turns the token
 * into a byte once it holds two digits or a blank ends it.
 */
#include "HexConversion.h"

namespace {

// Blanks and control characters, as the token trimming of the conversion removes them.
bool isTrimmed(QChar c)
{
    return c.unicode() <= 0x20;
}

QString trimmed(const QString &token)
{
    qsizetype first = 0;
    qsizetype last = token.size();
    while (first < last && isTrimmed(token[first]))
        ++first;
    while (last > first && isTrimmed(token[last - 1]))
        --last;
    return token.mid(first, last - first);
}

int hexDigit(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    return -1;
}

// A token of one or two hex digits; -1 for anything else.
int tokenValue(const QString &token)
{
    // The caller never passes more than two characters, so the value stays within 0 to 255.
    int value = 0;
    for (const QChar c : token) {
        const int digit = hexDigit(c);
        if (digit < 0)
            return -1;
        value = value * 16 + digit;
    }
    return value;
}

} // namespace

QString BytesToHex(const QByteArray &bytes)
{
    // Every exchange with the register is shown this way: one pass, one allocation.
    static constexpr char Digits[] = "0123456789ABCDEF";
    // Returned before sizing, where 0 bytes would give a length of -1.
    if (bytes.isEmpty())
        return QString();
    // n bytes take 3n - 1 characters, two digits each plus n - 1 blanks: 3 bytes give "0A 1B FF",
    // 8 characters.
    QString text(bytes.size() * 3 - 1, Qt::Uninitialized);
    QChar *out = text.data();
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (i > 0)
            *out++ = u' ';
        const auto byte = static_cast<uint8_t>(bytes[i]);
        *out++ = QLatin1Char(Digits[byte >> 4]);
        *out++ = QLatin1Char(Digits[byte & 0xF]);
    }
    return text;
}

QByteArray HexToBytes(const QString &text)
{
    QByteArray result;
    QString token;
    for (const QChar c : text) {
        // Example: "A 0B" gives 0A then 0B, since the blank after A ends a one-digit token while 0
        // waits for B.
        token = trimmed(token + c);
        // Only a blank ends a lone digit: "A\tB" trims to token "A" at the tab, then B joins it,
        // giving the one byte AB.
        if (token.isEmpty() || (token.size() < 2 && c != u' '))
            continue;
        const int value = tokenValue(token);
        if (value < 0)
            return result;
        result.append(static_cast<char>(value));
        token.clear();
    }
    // A lone last digit still makes a byte, so a trailing "F" gives 0F; a last token that is not
    // hex is dropped.
    if (!token.isEmpty()) {
        if (const int value = tokenValue(token); value >= 0)
            result.append(static_cast<char>(value));
    }
    return result;
}
