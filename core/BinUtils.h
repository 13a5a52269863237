#pragma once

#include "driver/HexConversion.h"

#include <QByteArray>
#include <QString>

#include <cstdint>

// Byte strings (protocol data, FN documents, file contents) are QByteArray here; where the driver carries
// them in a text property they travel as one character per byte (Latin-1), never through a locale codec.

// Sets bit `bit` (0..7) of the byte; other bit numbers leave it unchanged.
constexpr void SetBit(uint8_t &value, int bit)
{
    if (bit >= 0 && bit < 8)
        value = static_cast<uint8_t>(value | (1u << bit));
}
// Bit `bit` (0..31) of the value; false for any other bit number.
constexpr bool TestBit(uint32_t value, int bit) { return bit >= 0 && bit < 32 && ((value >> bit) & 1u) != 0; }
constexpr int Min(int a, int b) { return a < b ? a : b; }
QByteArray Int64ToStr(int64_t value);

// Rounds to a multiple of step, halves away from zero, with a tolerance so that 1.005 gives 1.01.
double ExRound(double value, double step);

// The byte-string names of BytesToHex and HexToBytes (driver/HexConversion.h).
inline QString StrToHex(const QByteArray &data) { return BytesToHex(data); }
inline QByteArray HexToStr(const QString &text) { return HexToBytes(text); }

// Little-endian integer of `len` bytes from the 1-based position `pos`; 0 when out of range or len > 8.
int64_t BinToInt(const QByteArray &data, int pos, int len);
// The `count` (1..8) low-order bytes of the value, least significant first; empty otherwise.
QByteArray IntToBin(int64_t value, int count);

// A byte string as the driver carries it in a text property, and back. Characters above U+00FF have no
// byte and become "?".
QString BytesToString(const QByteArray &bytes);
QByteArray StringToBytes(const QString &text);
