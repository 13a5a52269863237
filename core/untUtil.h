#pragma once

#include "core/BinUtils.h"
#include "driver/Currency.h"

#include <QByteArray>
#include <QString>

#include <cstdint>

// An amount typed by the user: "," or "." as the separator, blanks ignored, sign and exponent allowed;
// at most 10995116277, rounded to kopecks. Anything else raises Exception with
// "Некорректное значение в поле", CR LF and the field name in double quotes.
Currency GetSumm(const QString &text, const QString &fieldName);
// An amount in its shortest decimal form: the system's decimal separator, no grouping, no trailing zeros.
QString CurrToStr(Currency amount);
// Whole integer text (blanks around allowed, no group separators); anything else raises EConvertError.
int32_t StrToInt(const QString &text);
int64_t StrToInt64(const QString &text);
// A number in the system's format: its decimal separator, no group separators, blanks around allowed.
// Anything else, infinities and NaN included, raises EConvertError.
double StrToFloat(const QString &text);
// Refuses a text longer than 1024 characters (it does not check that the text is a number).
void CheckIntStr(const QString &text, const QString &fieldName);

QString GetINN(const QString &text);
QString GetRNM(const QString &text);
QString GetSerialNumber(const QString &text);
// "[да]" or "[нет]" for bit `bit` of the value.
QString GetBitStr(uint32_t value, int bit);

// Two upper-case hex digits per byte; with addSpace a blank follows every byte, the last one included.
QString StrToHex(const QByteArray &data, bool addSpace);

// Code page 866 to 1251 byte by byte; characters that 1251 lacks become "?". Throws Exception when the
// code pages are not available.
uint8_t Char866To1251(uint8_t c);
QByteArray Str866To1251(const QByteArray &text);

// The register's one-byte TCP port code: high nibble to bits 12-15, low nibble to bits 0-3, and 30h.
int DecodeTCPPort(uint8_t code);
uint8_t EncodeTCPPort(int port);
