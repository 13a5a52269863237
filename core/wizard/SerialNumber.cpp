/*
 * Pulls a serial number out of a scanned, semicolon-delimited text and writes it into a register
 * whose serial is still unset. splitDelimited scans the items, using takeQuoted for quoted ones,
 * and ExtractSerial takes the third item. WriteKKTSerial reads the current serial and writes only
 * over one that IsZeroSerial accepts.
 */
#include "core/wizard/SerialNumber.h"

#include "core/wizard/untDriver.h"
#include "driver/TavrixLib_TLB.h"

#include <QStringList>

#include <algorithm>

namespace wizard {

namespace {

constexpr QChar Delimiter = u';';
constexpr QChar Quote = u'"';

bool isSeparatorBlank(QChar c)
{
    // Code units 1 to 32 count as blanks; NUL does not.
    return c.unicode() >= 1 && c.unicode() <= ' ';
}

// A quoted item: doubled quotes stand for one; an unclosed quote runs to the end.
QString takeQuoted(const QString &text, qsizetype &pos)
{
    QString item;
    // pos enters on the opening quote and leaves just past the closing one; "c""d" in quotes gives
    // c"d.
    ++pos;
    while (pos < text.size()) {
        if (text[pos] == Quote) {
            if (pos + 1 < text.size() && text[pos + 1] == Quote) {
                item += Quote;
                pos += 2;
                continue;
            }
            ++pos;
            break;
        }
        item += text[pos++];
    }
    return item;
}

QStringList splitDelimited(const QString &text)
{
    QStringList items;
    qsizetype pos = 0;
    const auto skipBlanks = [&] {
        while (pos < text.size() && isSeparatorBlank(text[pos]))
            ++pos;
    };
    skipBlanks();
    // For example, a;b;"c""d";e gives a, b, c"d and e. Blanks also separate, so "a b c" gives a, b
    // and c. Two delimiters in a row give an empty item.
    while (pos < text.size()) {
        if (text[pos] == Quote) {
            items << takeQuoted(text, pos);
        } else {
            const qsizetype start = pos;
            while (pos < text.size() && text[pos] > u' ' && text[pos] != Delimiter)
                ++pos;
            items << text.mid(start, pos - start);
        }
        skipBlanks();
        if (pos < text.size() && text[pos] == Delimiter) {
            // A delimiter as the very last character adds an empty item, so "a;b;" has three
            // items; "a;b; " ends on a blank and has only two.
            if (pos + 1 == text.size())
                items << QString();
            ++pos;
            skipBlanks();
        }
    }
    return items;
}

} // namespace

bool IsZeroSerial(const QString &serial)
{
    return std::all_of(serial.cbegin(), serial.cend(), [](QChar c) { return c == u'0'; });
}

QString ExtractSerial(const QString &text)
{
    const QStringList items = splitDelimited(text);
    // With fewer than three items the whole text comes back unchanged, blanks included.
    return items.size() > 2 ? items.at(2) : text;
}

bool WriteKKTSerial(TZelfa &driver, const QString &text)
{
    // An empty text returns before the disconnect guard exists.
    if (text.isEmpty())
        return false;
    DisconnectOnExit disconnect(driver);
    const QString serial = ExtractSerial(text);
    DriverCheck(driver, driver.ReadSerialNumber());
    // When a serial other than zeros is already present, nothing is written; the disconnect still
    // runs.
    if (!IsZeroSerial(driver.get_SerialNumber()))
        return false;
    driver.put_SerialNumber(serial);
    DriverCheck(driver, driver.SetSerialNumber());
    return true;
}

} // namespace wizard
