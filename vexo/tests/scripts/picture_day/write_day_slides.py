#!/usr/bin/env python3
"""Writes the picture day's two slide files, record by record in the slide file format (level 2,
little-endian): a square, and a cross with a diagonal in another colour.

  write_day_slides.py SQUARE.sld CROSS.sld
"""
import struct
import sys

HEADER = b"AutoCAD Slide\r\n\x1a\0"


def slide(vectors, colour=None):
    """A slide of 1000 x 1000 dots holding the vectors, after a colour record when given."""
    data = HEADER + bytes([0x56, 2]) + struct.pack("<HHIHH", 1000, 1000, 10000000, 0, 2)
    if colour is not None:
        data += bytes([colour, 0xFF])
    for x1, y1, x2, y2 in vectors:
        data += struct.pack("<HHHH", x1, y1, x2, y2)
    return data + bytes([0x00, 0xFC])


def main():
    square = [(100, 100, 900, 100), (900, 100, 900, 900), (900, 900, 100, 900), (100, 900, 100, 100)]
    cross = [(500, 100, 500, 900), (100, 500, 900, 500), (100, 100, 900, 900)]
    with open(sys.argv[1], "wb") as out:
        out.write(slide(square))
    with open(sys.argv[2], "wb") as out:
        out.write(slide(cross, colour=1))


if __name__ == "__main__":
    main()
