#!/usr/bin/env python3
"""Reads back what landscape.scr wrote: the command output (the lines of landscape.expect in
order, HELP listing the commands), the elevation points' workbook and the polylines' workbook
(openpyxl), and the picture of the green regions (PIL pixels). Says what is wrong, file and
reason, and exits non-zero.
   check_landscape.py WORK EXPECT"""
import re
import sys

import openpyxl
from PIL import Image

work, expect = sys.argv[1], sys.argv[2]
failures = []


def check(ok, why):
    if not ok:
        failures.append(why)
    return ok


output = open(f"{work}/output.txt", encoding="utf-8", errors="replace").read()
rest = output
for line in open(expect, encoding="utf-8").read().splitlines():
    at = rest.find(line)
    check(at >= 0, f"output.txt: missing, in order: {line!r}")
    if at >= 0:
        rest = rest[at + len(line):]
for name in ("PxaGreenReg", "CalGreenReg", "ReadLsd", "DwgOutLsd", "FindLsd", "ExcelInPln",
             "ExcelOutPln"):
    check(re.search(r"\n    " + name + r"\s", output) is not None, f"output.txt: HELP lacks {name}")


def rows_of(name):
    try:
        sheet = openpyxl.load_workbook(f"{work}/day/{name}").worksheets[0]
    except Exception as error:  # a workbook that does not open is the fault told
        check(False, f"{name}: cannot be read ({error})")
        return None, []
    rows = [list(row) for row in sheet.iter_rows(values_only=True)]
    check(sheet.title == "Sheet1", f"{name}: the sheet is {sheet.title!r}, not 'Sheet1'")
    return rows[0], rows[1:]


# The elevation points as the drawing holds them, X the drawing's y: the workbook that
# run_landscape.sh wrote, read in and written out again.
heads, rows = rows_of("elevation-points.xlsx")
if heads is not None:
    check(heads == ["序号", "X", "Y", "Z"], f"elevation-points.xlsx: heads {heads}")
    wanted = [[0, 210, 210, 8.25], [1, 220, 270, 12.5], [2, 225, 230, 9]]
    check(rows == wanted, f"elevation-points.xlsx: rows {rows}, not {wanted}")

# The three polylines' vertices in one sequence: the two closed ones repeat their first vertex.
heads, rows = rows_of("red-line.xlsx")
if heads is not None:
    check(heads == ["序号", "X", "Y", "Z", "半径", "角度"], f"red-line.xlsx: heads {heads}")
    check(len(rows) == 14, f"red-line.xlsx: {len(rows)} rows, not 5 + 5 + 4")
    check([row[0] for row in rows] == list(range(len(rows))), "red-line.xlsx: numbers not 0, 1, …")
    if len(rows) == 14:
        check(rows[1][1:4] == [0, 40, 0], f"red-line.xlsx: the second vertex {rows[1][1:4]}")
        check(rows[4][1:3] == rows[0][1:3], "red-line.xlsx: the first outline is not closed back")
        check(rows[13][1:3] == [30, 60], f"red-line.xlsx: the last vertex {rows[13][1:3]}")
        check(all(row[4] == 0 and row[5] == 0 for row in rows), "red-line.xlsx: an arc in lines")

# The picture: the regions' green gradient fills a good part of it.
try:
    picture = Image.open(f"{work}/day/green-regions.png").convert("RGB")
    green = sum(1 for r, g, b in picture.getdata() if g > 80 and g > r + 40 and g > b + 40)
    check(green > picture.width * picture.height // 50,
          f"green-regions.png: only {green} green pixels of {picture.width * picture.height}")
except OSError as error:
    check(False, f"green-regions.png: cannot be read ({error})")

for failure in failures:
    print("landscape:", failure)
sys.exit(1 if failures else 0)
