"""Reads back what audit_day.scr wrote: the review sheet with python-docx (the project's cells,
the findings of the two drawing kinds run, the judged text-and-table items, the rows left as the
template has them), and the command-line output of the day and of the menu road.

    check_audit_day.py WORK
"""
import sys
from pathlib import Path

import docx


def fail(why):
    print(f"audit day: {why}")
    sys.exit(1)


def main():
    work = Path(sys.argv[1])
    sheet = work / "day" / "控规送审稿校审单.docx"
    if not sheet.is_file():
        fail(f"{sheet}: the review sheet was not written")
    table = docx.Document(str(sheet)).tables[0]
    cells = [[cell.text for cell in row.cells] for row in table.rows]
    if len(cells) != 12 or any(len(row) != 6 for row in cells):
        fail(f"{sheet}: table 1 is not 12 x 6")

    # The project's particulars: the window's initial values and what the reviewer typed.
    expected = {(1, 2): "控制性详细规划", (1, 4): "控规", (2, 4): "送审稿", (3, 2): "王工"}
    for (row, column), text in expected.items():
        if cells[row - 1][column - 1] != text:
            fail(f"{sheet}: cell {row},{column} is {cells[row - 1][column - 1]!r}, not {text!r}")
    if not cells[3][5].endswith("日") or not cells[2][5].endswith("月"):
        fail(f"{sheet}: the dates are {cells[2][5]!r} and {cells[3][5]!r}")

    # The kinds not run keep the template's empty cells; the two run list their findings.
    for row in (6, 7, 10, 11):
        if cells[row - 1][1]:
            fail(f"{sheet}: row {row} holds {cells[row - 1][1]!r}")
    land_use = cells[7][1].splitlines()
    index = cells[8][1].splitlines()
    # The parcels' land-use layers have no row of their own in the standard table.
    if len(land_use) != 10 or land_use[:2] != [
            '1、图层：总计5个图层，不符合标准的图层有2个，分别是："YD-R2"和"YD-G1"。',
            "2、颜色：图层颜色符合要求。"]:
        fail(f"{sheet}: the land-use plan's findings are {land_use}")
    if land_use[7] != "8、规划界线：符合标准。" or land_use[8] != '9、地块"A-01"没有总面积线!':
        fail(f"{sheet}: the land-use plan's findings are {land_use}")
    if len(index) != 12 or not index[10].startswith("11、指标总面积：基本符合要求,"):
        fail(f"{sheet}: the control-index plan's findings are {index}")
    if not index[11].startswith("12、指标中的人口为："):
        fail(f"{sheet}: the control-index plan's findings are {index}")
    if cells[11][1] != "1、规划用地平衡表：不正确\n2、规划道路情况一览表：正确\n":
        fail(f"{sheet}: the text-and-table items are {cells[11][1]!r}")
    # The template's own labels stay.
    if cells[4][:2] != ["图纸类别", "校审意见"] or cells[11][0] != "文本及表格":
        fail(f"{sheet}: the template's labels changed")

    output = (work / "output.txt").read_text(encoding="utf-8")
    if output.count('open 200 "图纸校核"') != 1:
        fail("output.txt: the window did not open exactly once")
    if "AuditChk: Opens the drawing-check window." not in output:
        fail("output.txt: HELP AuditChk is missing")
    menu = (work / "menu.txt").read_text(encoding="utf-8")
    if 'open 200 "图纸校核"' not in menu:
        fail("menu.txt: the menu did not open the window")
    print("audit day: the review sheet and the outputs read back")


main()
