/*
 * Builds the register's registration number from its number, INN and serial: each part is fitted
 * to its width and CRC-derived check digits are appended.
 */
#include "driver/RNMUtils.h"

#include "driver/CRCUtils.h"

#include <QByteArray>

namespace {

// Cut to the width, or padded with "0" in front up to it.
QString fitWithLeadingZeros(const QString &text, int width)
{
    // Overlong text keeps its leftmost characters: "12345678901" at width 10 becomes "1234567890",
    // while "42" becomes "0000000042".
    return text.size() > width ? text.left(width) : text.rightJustified(width, QLatin1Char('0'));
}

QByteArray lowBytes(const QString &text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (const QChar character : text)
        bytes.append(static_cast<char>(character.unicode() & 0xFF));
    return bytes;
}

} // namespace

QString RNMCheckDigits(const QString &number, const QString &inn, const QString &serial)
{
    const uint16_t crc = CRCCITT16(lowBytes(number + inn + serial));
    // A 16-bit CRC is at most 65535, five digits, so the first of the six digits is always a zero.
    return QString::number(crc).rightJustified(RNMWidth::CheckDigits, QLatin1Char('0'));
}

QString GenerateRNM(const QString &number, const QString &inn, const QString &serial)
{
    const QString fittedNumber = fitWithLeadingZeros(number, RNMWidth::Number);
    return fittedNumber
        + RNMCheckDigits(fittedNumber, fitWithLeadingZeros(inn, RNMWidth::INN),
                         fitWithLeadingZeros(serial, RNMWidth::Serial));
}
