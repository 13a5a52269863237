/*
 * Computes both checksums: CRC-16 bit by bit in plain code, CRC-32 through zlib's crc32.
 */
#include "driver/CRCUtils.h"

#include <zlib.h>

#include <algorithm>
#include <limits>

uint16_t CRCCITT16(QByteArrayView data, uint16_t polynomial, uint16_t initialValue)
{
    uint16_t crc = initialValue;
    for (const char byte : data) {
        // The byte enters the high eight bits, so bits leave most significant first; a set top bit
        // before each shift brings in the polynomial.
        crc ^= static_cast<uint16_t>(static_cast<uint8_t>(byte) << 8);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 0x8000) ? static_cast<uint16_t>((crc << 1) ^ polynomial) : static_cast<uint16_t>(crc << 1);
    }
    return crc;
}

uint32_t CRC32(QByteArrayView data, uint32_t previous)
{
    uLong crc = previous;
    const auto *bytes = reinterpret_cast<const Bytef *>(data.data());
    qsizetype remaining = data.size();
    // zlib takes 32-bit lengths; feed larger views in pieces.
    while (remaining > 0) {
        // With a 32-bit uInt, a 5 GiB view goes in as 4294967295 bytes, then the remaining
        // 1073741825.
        const auto piece = static_cast<uInt>(std::min<qsizetype>(remaining, std::numeric_limits<uInt>::max()));
        crc = crc32(crc, bytes, piece);
        bytes += piece;
        remaining -= piece;
    }
    return static_cast<uint32_t>(crc);
}
