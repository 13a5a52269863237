#pragma once

#include <QByteArrayView>

#include <cstdint>

// The CRC16-CCITT parameters every caller uses (the CCITT-FALSE variant).
inline constexpr uint16_t CRCCITT16Polynomial = 0x1021;
inline constexpr uint16_t CRCCITT16Initial = 0xFFFF;

// CRC-16 with the polynomial taken most significant bit first, no reflection and no final XOR.
uint16_t CRCCITT16(QByteArrayView data, uint16_t polynomial = CRCCITT16Polynomial,
                   uint16_t initialValue = CRCCITT16Initial);

// The standard CRC-32 (zlib, PKZIP); pass a previous result to continue over several pieces.
uint32_t CRC32(QByteArrayView data, uint32_t previous = 0);
