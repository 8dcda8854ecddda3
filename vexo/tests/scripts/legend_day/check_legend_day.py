#!/usr/bin/env python3
"""Reads back every file of a planner's legend and says what is wrong with each.

  check_legend_day.py WORK   (WORK/day holds what the day wrote, WORK/installation the copy of
                              the installation, WORK/output.txt what the script printed)
"""
import pathlib
import struct
import sys

import openpyxl
from PIL import Image

FAULTS = []


def check(condition, what):
    if not condition:
        FAULTS.append(what)
    return condition


def archive_rows(raw):
    """The rows of TuliParm.dat: int32 count, then three archive strings and an int32 a row."""
    pos = 0

    def int32():
        nonlocal pos
        value = struct.unpack_from("<i", raw, pos)[0]
        pos += 4
        return value

    def string():
        nonlocal pos
        length, wide = raw[pos], False
        pos += 1
        if length == 0xFF:
            mark = struct.unpack_from("<H", raw, pos)[0]
            pos += 2
            if mark == 0xFFFE:
                wide, length = True, raw[pos]
                pos += 1
                if length == 0xFF:
                    length = struct.unpack_from("<H", raw, pos)[0]
                    pos += 2
            else:
                length = mark
        size = 2 * length if wide else length
        text = raw[pos:pos + size].decode("utf-16-le" if wide else "gbk")
        pos += size
        return text

    rows = [(string(), string(), string(), int32()) for _ in range(int32())]
    check(pos == len(raw), f"TuliParm.dat: {len(raw) - pos} bytes after the last row")
    return rows


def dxf_texts(path):
    raw = path.read_bytes()
    encoding = "gbk" if b"ANSI_936" in raw[:2000] else "utf-8"
    lines = raw.decode(encoding, errors="replace").splitlines()
    pairs = [(lines[i].strip(), lines[i + 1].strip()) for i in range(0, len(lines) - 1, 2)]
    texts, kind = [], None
    for code, value in pairs:
        if code == "0":
            kind = value
        elif kind == "TEXT" and code == "1":
            texts.append(value)
    return texts


def main(work):
    day = work / "day"
    output = (work / "output.txt").read_text(errors="replace")
    rows = archive_rows((work / "installation/data/Code2011/TuliParm.dat").read_bytes())
    names = [r[0] for r in rows]
    check("城乡用地" not in names, "TuliParm.dat: the code of kind 23 was made a row")
    check(("一类居住用地", "YD-R1", "0", 1) in rows, f"TuliParm.dat: no row of R1 in {rows[:6]}")
    check(rows[-2:] == [("O'Brien 公园", "YD-G1", "0", 1), ("主干路", "DL-FZX", "0", 2)],
          f"TuliParm.dat: the added rows end it: {rows[-2:]}")

    book = openpyxl.load_workbook(day / "legend.xlsx")
    check(book.sheetnames == ["Sheet1"], f"legend.xlsx: sheets {book.sheetnames}")
    sheet = book["Sheet1"]
    cells = [[("" if c is None else str(c)) for c in row] for row in sheet.iter_rows(values_only=True)]
    check(cells[0] == ["图例名", "图层名", "插入图块", "显示"], f"legend.xlsx: head {cells[0]}")
    check([tuple(r[:3]) + (int(r[3]),) for r in cells[1:]] == rows,
          "legend.xlsx: the rows differ from TuliParm.dat")
    check("输出成功!" in output, "the export did not say it succeeded")

    texts = dxf_texts(day / "legend.dxf")
    for text in ["图例", "一类居住用地", "二类居住用地", "O'Brien 公园", "主干路", "R1", "R2", "G1"]:
        check(text in texts, f"legend.dxf: no text {text!r} in {texts}")
    check(texts.count("图例") == 2, "legend.dxf: two legends, two titles")
    check('1079 combo "道路图"' in output, "the third legend did not open on the road map")
    check("Draws a legend." in output, "HELP mktuli")

    picture = Image.open(day / "legend.png").convert("RGB")
    drawn = sum(1 for p in picture.getdata() if p != picture.getpixel((0, 0)))
    check(drawn > 2000, f"legend.png: only {drawn} pixels drawn")

    for fault in FAULTS:
        print("legend day:", fault)
    return 1 if FAULTS else 0


if __name__ == "__main__":
    sys.exit(main(pathlib.Path(sys.argv[1])))
