#!/usr/bin/env python3
"""Reads back what a planner's day of sunlight analysis left and says what is wrong.

  check_planner_sunlight.py WORK   (WORK/output.txt what cadhost printed, WORK/road/points.xlsx
                                    the exported points, WORK/road/sunlight.dxf the drawing)
"""
import collections
import pathlib
import sys

import openpyxl

FAULTS = []
RESULT = "RZ-日照分析"


def check(condition, what):
    if not condition:
        FAULTS.append(what)
    return condition


def dxf_entities(path):
    """(type, layer, colour) of every entity of the ENTITIES section, read as group pairs."""
    raw = path.read_bytes()
    codepage = "utf-8"
    if b"ANSI_936" in raw[:4000]:
        codepage = "gbk"
    lines = raw.decode(codepage, errors="replace").splitlines()
    pairs = [(lines[i].strip(), lines[i + 1]) for i in range(0, len(lines) - 1, 2)]
    entities, section, current = [], None, None
    for code, value in pairs:
        if code == "0" and value == "SECTION":
            section = "?"
        elif code == "2" and section == "?":
            section = value
        elif code == "0" and value == "ENDSEC":
            section, current = None, None
        elif section == "ENTITIES" and code == "0":
            current = {"type": value, "layer": None, "colour": 256}
            entities.append(current)
        elif current is not None and code == "8":
            current["layer"] = value
        elif current is not None and code == "62":
            current["colour"] = int(value)
    return collections.Counter((e["type"], e["layer"], e["colour"]) for e in entities)


def main():
    work = pathlib.Path(sys.argv[1])
    out = (work / "output.txt").read_text(encoding="utf-8")

    sunny = "总日照:6时00分；最长连续日照:6时00分；日照时段:9:00-15:00；"
    for line in (sunny, "总日照:0时00分；最长连续日照:0时00分；",
                 "D = 1.2706*(H1-H2)", "输出成功!"):
        check(line in out, "output: no line %r" % line)
    check(out.count("\n" + sunny) == 2, "output: not two sunlit points")

    sheet = openpyxl.load_workbook(work / "road/points.xlsx")["Sheet1"]
    rows = [tuple(row) for row in sheet.iter_rows(values_only=True)]
    check(rows[0] == ("序号", "计算点位置", "计算点高度", "总日照时间", "最长日照时间", "日照时段"),
          "workbook: heads %r" % (rows[0],))
    expected = [(0, "-20.00,15.00", 0, "6:00", "6:00", "9:00-15:00"),
                (1, "20.00,15.00", 1.5, "0:00", "0:00", None),
                (2, "-5.00,40.00", -2, "6:00", "6:00", "9:00-15:00")]  # 2 below the datum
    for row, want in zip(rows[1:], expected):
        got = (row[0], row[1], float(row[2]), row[3], row[4], (row[5] or "").strip() or None)
        check(got == want, "workbook: row %r, not %r" % (got, want))
    check(len(rows) == 4, "workbook: %d rows" % len(rows))

    counts = dxf_entities(work / "road/sunlight.dxf")
    def count(kind, layer, colour=None):
        return sum(n for (k, l, c), n in counts.items()
                   if k == kind and l == layer and (colour is None or c == colour))
    check(count("LWPOLYLINE", "XG-BUD") == 3, "dxf: the three buildings")
    check(count("POINT", RESULT) == 3, "dxf: the three marked points")
    check(count("SOLID", "XG-BUD", 1) == 3, "dxf: three window markers")
    check(count("TEXT", "XG-BUD", 1) == 3, "dxf: three window labels")
    check(count("PXA_SHEET", RESULT) == 1, "dxf: the window table")
    outlines = [count("REGION", RESULT, c) for c in range(1, 8)]
    check(outlines == [3, 1, 1, 1, 1, 1, 1],
          "dxf: outlines by colour %r (start, noon and the seven moments)" % outlines)
    check(count("LINE", "0", 1) > 20, "dxf: no lines of equal sunlight")
    sticks = [count("LINE", RESULT, c) for c in range(1, 8)]
    check(sticks == [1, 1, 1, 1, 1, 1, 2], "dxf: stick lines by colour %r" % sticks)
    # grid 22 × 26, the line at 4 of 90, nine outline times, seven stick times and three notes
    labels = sum(n for (k, l, c), n in counts.items() if k == "TEXT" and l == RESULT and c != 256)
    check(labels == 572 + 22 + 9 + 10, "dxf: %d coloured texts on the result layer" % labels)
    check(count("TEXT", RESULT, 256) == 3, "dxf: three result texts beside the points")

    for fault in FAULTS:
        print("planner sunlight: " + fault)
    if FAULTS:
        sys.exit(1)
    print("planner sunlight: every check passed")


if __name__ == "__main__":
    main()
