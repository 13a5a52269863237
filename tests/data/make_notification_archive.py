#!/usr/bin/env python3
"""Writes notification_archive.crpt2, the golden sale-notification archive of the archive tests.

Independent of the C++ writer: the tests compare its output with this file byte for byte.
"""
import struct
import zlib
from pathlib import Path


def crc16_ccitt_false(data: bytes) -> int:
    crc = 0xFFFF
    for byte in data:
        crc ^= byte << 8
        for _ in range(8):
            crc = ((crc << 1) ^ 0x1021) & 0xFFFF if crc & 0x8000 else (crc << 1) & 0xFFFF
    return crc


def notification(head: bytes, body: bytes) -> bytes:
    return head + struct.pack("<H", crc16_ccitt_false(head + body)) + body


# Numbers deliberately out of order: the header takes the first and last items, not min and max.
NOTIFICATIONS = [
    (7, notification(b"\x01\x02", bytes(range(10)))),
    (5, notification(b"\xA0\x00", "Уведомление".encode("cp1251"))),
    (9, notification(b"\xFF\xFF", b"")),
]


def build() -> bytes:
    header = "Отчет о реализации маркированного товара".ljust(66).encode("cp866")
    header += "ZV-DADEVIZ: Tavrix 1.0.0.1".ljust(256).encode("cp866")
    header += b"0000000001019288".ljust(20)
    header += b"9999078900001234".ljust(16)
    header += bytes([0x104 & 0xFF])
    header += struct.pack("<iiiI", NOTIFICATIONS[0][0], NOTIFICATIONS[-1][0], len(NOTIFICATIONS), 0)
    records = b"".join(struct.pack("<HH", 201, len(data)) + data for _, data in NOTIFICATIONS)
    data = bytearray(header + records)
    crc = zlib.crc32(bytes(data[:371]) + bytes(data[375:]))
    data[371:375] = struct.pack("<I", crc)
    return bytes(data)


if __name__ == "__main__":
    Path(__file__).with_name("notification_archive.crpt2").write_bytes(build())
