#!/usr/bin/env python3
"""Writes the DXF sources of the sheet furniture's library drawings: the title block "图签", the
countersign block "会签", the wind rose "风玫瑰" and the scale bar "比例尺".

The geometry is this system's own design (its lengths below, in paper millimetres for the title
and countersign blocks; the wind rose in 1/125 of a drawing unit per scale unit; the scale bar in
metres at 1:1000); the attribute tags are those the frame, title-block and symbol commands read
and write. Usage: write_blocks.py OUTPUT_FOLDER
"""
import math
import os
import sys

# The title block: 5 rows of 3 label-and-value pairs under a heading row, its base point at the
# lower right corner (the inner frame's lower right corner).
TITLE_FIELDS = [
    ["建设单位", "工程名称", "项目名称"],
    ["图纸比例", "设计号", "图别图号"],
    ["总张数", "顺序号", "完成日期"],
    ["项目负责", "审核人", "校核人"],
    ["设计人", "CAD制图", "说明"],
]
TITLE_WIDTH = 180.0
TITLE_ROW = 8.0
TITLE_PAIR = 60.0
TITLE_LABEL = 20.0
TITLE_TEXT = 2.5
# The heading: the office's name, shown by a constant attribute.
TITLE_OFFICE_TAG = "设计单位"
TITLE_OFFICE = "城市规划设计院"

# The countersign block: four trades over their signatures, its base point at the lower right
# corner (x from -100 to 0, y from 0 to 20): turned by 90 degrees it hangs down the binding margin
# from the inner frame's upper left corner; unturned it stands above the upper right one.
COUNTERSIGN_TRADES = ["建筑", "结构", "给排水", "电气"]
COUNTERSIGN_CELL = 25.0
COUNTERSIGN_ROW = 10.0
COUNTERSIGN_TEXT = 2.5

# The wind rose: a sixteen-point star about the base point, a north arrow and the scale text.
ROSE_OUTER = 1.6
ROSE_INNER = 0.5
ROSE_POINTS = 16
ROSE_NORTH = 2.2
ROSE_TEXT = 0.35

# The scale bar: a bar from 0 to 100 with marks at 0, 25, 50 and 100 and their values.
BAR_LENGTH = 100.0
BAR_HEIGHT = 2.0
BAR_MARKS = [(25.0, "刻度1", "25"), (50.0, "刻度2", "50"), (100.0, "刻度3", "100m")]
BAR_TICK = 4.0
BAR_TEXT = 3.0


class Dxf:
    def __init__(self, comment):
        self.lines = ["999", comment, "0", "SECTION", "2", "HEADER", "9", "$ACADVER", "1", "AC1021",
                      "9", "$INSBASE", "10", "0", "20", "0", "30", "0", "0", "ENDSEC",
                      "0", "SECTION", "2", "ENTITIES"]

    def group(self, code, value):
        self.lines += [str(code), value if isinstance(value, str) else f"{value:g}"]

    def line(self, x1, y1, x2, y2):
        self.group(0, "LINE"); self.group(8, "0")
        self.group(10, x1); self.group(20, y1); self.group(30, 0)
        self.group(11, x2); self.group(21, y2); self.group(31, 0)

    def polyline(self, points, closed=True):
        self.group(0, "LWPOLYLINE"); self.group(8, "0")
        self.group(90, str(len(points))); self.group(70, "1" if closed else "0")
        for x, y in points:
            self.group(10, x); self.group(20, y)

    def text(self, x, y, height, string):
        self.group(0, "TEXT"); self.group(8, "0")
        self.group(10, x); self.group(20, y); self.group(30, 0)
        self.group(40, height); self.group(1, string)

    def attdef(self, x, y, height, tag, default, constant=False):
        self.group(0, "ATTDEF"); self.group(8, "0")
        self.group(10, x); self.group(20, y); self.group(30, 0)
        self.group(40, height); self.group(1, default); self.group(3, tag); self.group(2, tag)
        self.group(70, "2" if constant else "0")

    def write(self, path):
        self.lines += ["0", "ENDSEC", "0", "EOF"]
        with open(path, "w", encoding="utf-8", newline="\n") as out:
            out.write("\n".join(self.lines) + "\n")


def title_block():
    dxf = Dxf("Title block: fifteen fields under the office's name.")
    rows = len(TITLE_FIELDS)
    height = (rows + 1) * TITLE_ROW
    dxf.polyline([(-TITLE_WIDTH, 0), (0, 0), (0, height), (-TITLE_WIDTH, height)])
    for i in range(1, rows + 1):
        dxf.line(-TITLE_WIDTH, i * TITLE_ROW, 0, i * TITLE_ROW)
    for j in range(len(TITLE_FIELDS[0])):
        left = -TITLE_WIDTH + j * TITLE_PAIR
        if j:
            dxf.line(left, 0, left, rows * TITLE_ROW)
        dxf.line(left + TITLE_LABEL, 0, left + TITLE_LABEL, rows * TITLE_ROW)
    baseline = (TITLE_ROW - TITLE_TEXT) / 2
    dxf.attdef(-TITLE_WIDTH + 1.5, rows * TITLE_ROW + baseline, TITLE_TEXT, TITLE_OFFICE_TAG,
               TITLE_OFFICE, constant=True)
    for i, row in enumerate(TITLE_FIELDS):
        y = (rows - 1 - i) * TITLE_ROW + baseline
        for j, tag in enumerate(row):
            left = -TITLE_WIDTH + j * TITLE_PAIR
            dxf.text(left + 1.5, y, TITLE_TEXT, tag)
            dxf.attdef(left + TITLE_LABEL + 1.5, y, TITLE_TEXT, tag, "")
    return dxf


def countersign_block():
    dxf = Dxf("Countersign block: four trades over their signatures.")
    width = COUNTERSIGN_CELL * len(COUNTERSIGN_TRADES)
    dxf.polyline([(-width, 0), (0, 0), (0, 2 * COUNTERSIGN_ROW), (-width, 2 * COUNTERSIGN_ROW)])
    dxf.line(-width, COUNTERSIGN_ROW, 0, COUNTERSIGN_ROW)
    baseline = (COUNTERSIGN_ROW - COUNTERSIGN_TEXT) / 2
    for j, trade in enumerate(COUNTERSIGN_TRADES):
        left = -width + j * COUNTERSIGN_CELL
        if j:
            dxf.line(left, 0, left, 2 * COUNTERSIGN_ROW)
        dxf.text(left + 1.5, COUNTERSIGN_ROW + baseline, COUNTERSIGN_TEXT, trade)
        dxf.attdef(left + 1.5, baseline, COUNTERSIGN_TEXT, trade + "签字", "")
    return dxf


def wind_rose():
    dxf = Dxf("Wind rose: a sixteen-point star, the north arrow and the drawing scale.")
    star = []
    for k in range(ROSE_POINTS * 2):
        angle = math.pi / 2 - k * math.pi / ROSE_POINTS
        radius = ROSE_OUTER if k % 2 == 0 else ROSE_INNER
        star.append((round(radius * math.cos(angle), 6), round(radius * math.sin(angle), 6)))
    dxf.polyline(star)
    dxf.line(0, 0, 0, ROSE_NORTH)
    dxf.text(-ROSE_TEXT / 2, ROSE_NORTH + 0.1, ROSE_TEXT * 1.2, "N")
    dxf.attdef(-ROSE_OUTER / 2, -ROSE_OUTER - 2 * ROSE_TEXT, ROSE_TEXT, "比例", "1:1000")
    return dxf


def scale_bar():
    dxf = Dxf("Scale bar: a bar of 100 with the real lengths of its marks.")
    dxf.polyline([(0, 0), (BAR_LENGTH, 0), (BAR_LENGTH, BAR_HEIGHT), (0, BAR_HEIGHT)])
    dxf.line(0, 0, 0, BAR_TICK)
    dxf.text(-BAR_TEXT / 3, BAR_TICK + 1, BAR_TEXT, "0")
    for at, tag, default in BAR_MARKS:
        dxf.line(at, 0, at, BAR_TICK)
        dxf.attdef(at - BAR_TEXT * 0.6, BAR_TICK + 1, BAR_TEXT, tag, default)
    return dxf


def main():
    folder = sys.argv[1]
    os.makedirs(folder, exist_ok=True)
    for name, make in (("图签", title_block), ("会签", countersign_block), ("风玫瑰", wind_rose),
                       ("比例尺", scale_bar)):
        make().write(os.path.join(folder, name + ".dxf"))


if __name__ == "__main__":
    main()
