#!/usr/bin/env python3
"""Reads back the block icons of a planner's drawing and says what is wrong with them.

  check_icon_day.py WORK   (WORK/day holds what the day wrote, WORK/output.txt what the script
                            printed)

The icons are read from the BLOCK_RECORD table of the DXF (groups 310 after the record's name),
made into bitmap files with a 14-byte file header and opened with PIL.
"""
import io
import pathlib
import struct
import sys

from PIL import Image

FAULTS = []


def check(condition, what):
    if not condition:
        FAULTS.append(what)
    return condition


def block_record_icons(path):
    """Block name -> the bytes of its 310 groups, for every record of the BLOCK_RECORD table."""
    raw = path.read_bytes()
    encoding = "gbk" if b"ANSI_936" in raw[:2000] else "utf-8"
    lines = raw.decode(encoding, errors="replace").splitlines()
    pairs = [(lines[i].strip(), lines[i + 1]) for i in range(0, len(lines) - 1, 2)]
    icons, in_table, name = {}, False, None
    for code, value in pairs:
        if code == "2" and value == "BLOCK_RECORD":
            in_table = True
        elif code == "0" and value == "ENDTAB":
            in_table = False
        elif in_table and code == "0":
            name = None
        elif in_table and code == "2" and name is None:
            name = value
            icons[name] = b""
        elif in_table and code == "310" and name is not None:
            icons[name] += bytes.fromhex(value.strip())
    return icons


def picture(dib):
    """The icon as PIL reads a bitmap file of it."""
    header_size, _, _, _, bits = struct.unpack_from("<IiiHH", dib, 0)
    table = 4 * (1 << bits) if bits <= 8 else 0
    head = b"BM" + struct.pack("<IHHI", 14 + len(dib), 0, 0, 14 + header_size + table)
    return Image.open(io.BytesIO(head + dib)).convert("RGB")


def main(work):
    day = work / "day"
    output = (work / "output.txt").read_text(encoding="utf-8", errors="replace")
    icons = block_record_icons(day / "icons.dxf")
    for name in ["*Model_Space", "*Paper_Space", "路 灯", "井"]:
        if not check(icons.get(name), f"icons.dxf: {name!r} has no icon ({sorted(icons)})"):
            continue
        image = picture(icons[name])
        check(image.size == (32, 32), f"{name}: icon of {image.size}")
    if icons.get("路 灯") and icons.get("井"):
        line, circle = picture(icons["路 灯"]), picture(icons["井"])
        dark = lambda image, x, y: sum(image.getpixel((x, y))) < 3 * 128
        check(dark(line, 31, 0) and dark(line, 0, 31), "路 灯: the diagonal does not reach both corners")
        check(not dark(line, 0, 0), "路 灯: the top left corner is drawn")
        check(not dark(circle, 16, 16) and not dark(circle, 0, 0),
              "井: the circle's middle or corner is drawn")
        check(any(dark(circle, x, 16) for x in range(0, 6)), "井: the circle's left side is not drawn")
    check("Makes block icons." in output, "HELP mkblkIcon")

    for fault in FAULTS:
        print("icon day:", fault)
    return 1 if FAULTS else 0


if __name__ == "__main__":
    sys.exit(main(pathlib.Path(sys.argv[1])))
