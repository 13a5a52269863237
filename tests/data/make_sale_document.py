#!/usr/bin/env python3
"""Writes sale_document.tlv and sale_document.txt: a closed sale's TLV and the text the register shows for it.

Independent of the C++ decoder: values are encoded here and the expected lines are written out by hand.
"""
import calendar
import struct
from pathlib import Path


def tlv(tag: int, value: bytes) -> bytes:
    return struct.pack("<HH", tag, len(value)) + value


def vln(tag: int, value: int) -> bytes:
    size = max(1, (value.bit_length() + 7) // 8)
    return tlv(tag, value.to_bytes(size, "little"))


def fvln(tag: int, point: int, value: int) -> bytes:
    size = max(1, (value.bit_length() + 7) // 8)
    return tlv(tag, bytes([point]) + value.to_bytes(size, "little"))


def text(tag: int, value: str) -> bytes:
    return tlv(tag, value.encode("cp866"))


def unix_time(tag: int, year, month, day, hour, minute, second) -> bytes:
    return tlv(tag, struct.pack("<I", calendar.timegm((year, month, day, hour, minute, second))))


ITEMS = (
    tlv(1059, text(1030, "Чай зелёный") + vln(1079, 12345) + fvln(1023, 3, 1000) + vln(1043, 12345)
        + tlv(1214, b"\x04") + tlv(1212, b"\x01"))
    + tlv(1059, text(1030, "Сахар") + vln(1079, 5) + fvln(1023, 2, 250) + vln(1043, 13)
          + tlv(1291, vln(1293, 1) + vln(1294, 3)) + tlv(1162, bytes.fromhex("444D00AB")))
)
DOCUMENT = (
    unix_time(1012, 2026, 12, 1, 10, 0, 5) + struct.pack("<HHI", 1040, 4, 7) + tlv(1054, b"\x01") + ITEMS
    + vln(1020, 12358) + vln(1031, 0) + vln(1081, 12358) + tlv(9999, b"\x01\x02")
    + struct.pack("<HHI", 1077, 4, 3735928559)
)
EXPECTED = [
    "Документ №7, тип 3",
    "1012: 01.12.2026 10:00:05",
    "1040: 7",
    "1054: 1",
    "1059:",
    "  1030: Чай зелёный",
    "  1079: 123.45",
    "  1023: 1.000",
    "  1043: 123.45",
    "  1214: 4",
    "  1212: 1",
    "1059:",
    "  1030: Сахар",
    "  1079: 0.05",
    "  1023: 2.50",
    "  1043: 0.13",
    "  1291:",
    "    1293: 1",
    "    1294: 3",
    "  1162: 44 4D 00 AB",
    "1020: 123.58",
    "1031: 0.00",
    "1081: 123.58",
    "9999: 01 02",
    "1077: 3735928559",
]

here = Path(__file__).parent
(here / "sale_document.tlv").write_bytes(DOCUMENT)
(here / "sale_document.txt").write_bytes("\r\n".join(EXPECTED).encode("utf-8"))
