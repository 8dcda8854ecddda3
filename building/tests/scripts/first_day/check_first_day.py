#!/usr/bin/env python3
"""Reads back every file of a planner's first day with buildings and says what is wrong with each.

  check_first_day.py WORK   (WORK/day holds what the day wrote, WORK/output.txt and
                             WORK/read_only.txt what the two scripts printed)
"""
import pathlib
import sys

import docx
import openpyxl
from PIL import Image

FAULTS = []
# The building list's rows as the day placed them (number, name, type, floor area, base area,
# floors): a residence of 30 x 15 on 18 floors of 3 m and a school of 20 x 20 on 4, then the total.
LIST_ROWS = [
    (1, "", "住宅", 8100, 450, 18),
    (2, "", "学校", 1600, 400, 4),
    (3, "总计", "", 9700, 850, ""),
]


def check(condition, what):
    if not condition:
        FAULTS.append(what)
    return condition


def inked(pixel):
    return min(pixel) < 200


def check_picture(day):
    """The residence (the left building) shows its thick outline line and its floor label."""
    image = Image.open(day / "first-day-buildings.png").convert("RGB")
    width, height = image.size
    pixels = image.load()
    left = [(x, y) for x in range(width // 2) for y in range(height) if inked(pixels[x, y])]
    if not check(left, "first-day-buildings.png: the residence is not drawn"):
        return
    x0, x1 = min(x for x, _ in left), max(x for x, _ in left)
    y0, y1 = min(y for _, y in left), max(y for _, y in left)
    column = x0 + (x1 - x0) // 4
    line = 0
    while y0 + line <= y1 and inked(pixels[column, y0 + line]):
        line += 1
    check(line >= 6, f"first-day-buildings.png: the outline is {line} pixels wide, a thin line")
    inside = sum(1 for x in range(x0 + line + 2, x1 - line - 1)
                 for y in range(y0 + line + 2, y1 - line - 1) if inked(pixels[x, y]))
    check(inside > 50, "first-day-buildings.png: the residence has no floor label")


def text_rows(table):
    return [[cell.text for cell in row.cells] for row in table.rows]


def check_title(document, title, name):
    texts = [p.text for p in document.paragraphs]
    check(not any("[表名]" in t for t in texts), f"{name}: the template's [表名] is left")
    check([t for t in texts if t.strip()][:1] == [title], f"{name}: titled {texts[:1]}, not {title}")


def check_building_list(day):
    sheet = openpyxl.load_workbook(day / "buildings.xlsx").worksheets[0]
    rows = [row for row in sheet.iter_rows(values_only=True) if any(v is not None for v in row)]
    heads = list(rows[0])
    picked = [tuple(row[i] for i in (0, 1, 2, 3, 4, 8)) for row in rows[1:]]
    check(picked == LIST_ROWS, f"buildings.xlsx: rows {picked}")
    document = docx.Document(day / "buildings.docx")
    check_title(document, "建筑情况一览表", "buildings.docx")
    table = text_rows(document.tables[0])
    check(table[0] == heads, f"buildings.docx: heads {table[0]}")
    check([row[8] for row in table[1:]] == ["18", "4", ""],
          f"buildings.docx: floors {[row[8] for row in table[1:]]}")


def check_index_table(day):
    document = docx.Document(day / "tjarea.docx")
    check_title(document, "综合技术经济指标表", "tjarea.docx")
    table = text_rows(document.tables[0])
    check(len(table) == 34 and len(table[0]) == 5,
          f"tjarea.docx: a table of {len(table)} x {len(table[0])}, not 34 x 5")
    value = {row[0].strip(): row[2] for row in table}
    households = float(value.get("居住户(套)数", "0"))
    if not check(households == 48, f"tjarea.docx: {households} households, not the residence's 48"):
        return
    check(value.get("停车率") == "125.00", f"tjarea.docx: 停车率 {value.get('停车率')} % for 60 "
                                          "spaces and 48 households, not 125.00 %")
    check(value.get("地面停车位") == "40", f"tjarea.docx: {value.get('地面停车位')} spaces on the "
                                         "ground, not the 40 entered")
    for rate, spaces in [("停车率", "停车位"), ("地面停车率", "地面停车位")]:
        wanted = f"{float(value.get(spaces, '0')) * 100 / households:.2f}"
        check(value.get(rate) == wanted, f"tjarea.docx: {rate} {value.get(rate)} %, not {wanted} %")


def check_output(work):
    text = (work / "output.txt").read_text(encoding="utf-8", errors="replace")
    listed = text[text.find("Command: LIST"):]
    for row in ["显示详图:  否", "显示层数:  是", "建筑层数:  18"]:
        check(row in listed, f"the residence listed lacks {row}")
    check(' 1215 check [ ] "显示详图" (disabled)' in text,
          "the defaults dialog does not show the detail lines off")
    failed = (work / "read_only.txt").read_text(encoding="utf-8", errors="replace")
    check("输出失败!\nkept.docx: the file cannot be written (the file is read-only)" in failed,
          "the list written over a read-only file is not told with the file and why")
    check("Script stopped at" in failed and "Command: REGEN" not in failed,
          "the script went on after the failed output")


def main():
    work = pathlib.Path(sys.argv[1]).resolve()
    day = work / "day"
    for name in ["first-day-buildings.png", "buildings.xlsx", "buildings.docx", "tjarea.docx"]:
        check((day / name).is_file() and (day / name).stat().st_size > 0, f"{name} was not written")
    if not FAULTS:
        for step in (check_picture, check_building_list, check_index_table):
            step(day)
        check_output(work)
    for fault in FAULTS:
        print("first day:", fault)
    print("first day:", "every file read back" if not FAULTS else f"{len(FAULTS)} faults")
    return 1 if FAULTS else 0


if __name__ == "__main__":
    sys.exit(main())
