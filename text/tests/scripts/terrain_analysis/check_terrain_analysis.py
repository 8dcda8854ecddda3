#!/usr/bin/env python3
"""Reads back what terrain_analysis.scr wrote: the command output (the lines of
terrain_analysis.expect in order, the twenty-one terrain commands in HELP), the table file
heights.prm byte by byte, the texture colours.jpg pixel by pixel (PIL), the picture of the
elevation bands (PIL), the drawing as DXF (GDAL's DXF driver): the pieces of every band, slope
class, aspect class, arrow, label, mesh and section on their layers, and the elevation data
before and after the model's vertices became points, as workbooks (openpyxl).
   check_terrain_analysis.py WORK EXPECT"""
import math
import struct
import sys
from collections import Counter

import openpyxl
from osgeo import ogr
from PIL import Image

work, expect = sys.argv[1], sys.argv[2]
failures = []


def check(ok, why):
    if not ok:
        failures.append(why)


def ramp(entry):
    """The colour ramp of the tables: levels 38 + ceil(51 k / 10)."""
    def level(k):
        return 38 + math.ceil(51 * k / 10)
    if entry <= 12:
        return (38, 255, level(12 - entry))
    if entry <= 54:
        return (level(entry - 12), 255, 38)
    if entry <= 97:
        return (255, level(97 - entry), 38)
    return (255, 38, level(entry - 98))


output = open(f"{work}/output.txt", encoding="utf-8", errors="replace").read()
rest = output
for line in open(expect, encoding="utf-8").read().splitlines():
    at = rest.find(line)
    check(at >= 0, f"output.txt: missing, in order: {line!r}")
    if at >= 0:
        rest = rest[at + len(line):]
commands = ["CalAnyW", "mkDX3D", "DxSect", "DelMeshErrPt", "DixinPodu", "DxPoduDir", "DxPoduTxt",
            "InstDinPt", "DXHightFX", "CreatePxaDx", "SetDxCoords", "ChgPxadxScale",
            "ChgPxadxNurbs", "ReCalNormals", "ChgPxadxColor", "DixinColorMat", "ChgPxaDxMat",
            "DelLongTriangle", "DixinOutLsd", "CreateGridDx", "ChgDX3DScale"]
help_text = output[output.rfind("Command: HELP"):]
for name in commands:
    check(name in help_text, f"output.txt: HELP does not list {name}")

# heights.prm: the tag, the counts and the cells as the grid showed them.
data = open(f"{work}/day/heights.prm", "rb").read()
at = 0


def string():
    global at
    check(data[at:at + 3] == b"\xff\xfe\xff", f"heights.prm: byte {at}: no mark of 16-bit text")
    length = data[at + 3]
    text = data[at + 4:at + 4 + 2 * length].decode("utf-16-le")
    at += 4 + 2 * length
    return text


check(string() == "height", "heights.prm: the tag is not height")
rows, columns = struct.unpack_from("<ii", data, at)
at += 8
check((rows, columns) == (4, 3), f"heights.prm: {rows} rows of {columns} texts, not 4 of 3")
cells = [string() for _ in range(rows * columns)]
check(at == len(data), f"heights.prm: {len(data) - at} bytes after the cells")
limits = [20 + 3 * i for i in range(5)]
for row in range(rows):
    low, high, colour = cells[3 * row:3 * row + 3]
    check(low == f"{limits[row]:.2f}" and high == f"{limits[row + 1]:.2f}",
          f"heights.prm: row {row} runs {low} to {high}")
    wanted = "1" if row == 0 else "%d,%d,%d" % ramp(32 * row)
    check(colour == wanted, f"heights.prm: row {row} has the colour {colour}, not {wanted}")

# colours.jpg: three rows, two bands of 30 pixel rows from the top, each from its row's colour.
texture = Image.open(f"{work}/day/colours.jpg").convert("RGB")
check(texture.size == (60, 60), f"colours.jpg: {texture.size}, not 60 x 60")
for y, colour in ((0, ramp(0)), (30, ramp(43))):
    got = texture.getpixel((30, y))
    check(all(abs(a - b) <= 12 for a, b in zip(got, colour)),
          f"colours.jpg: pixel row {y} is {got}, not near {colour}")

# The picture of the bands: the changed first row in red and the ramp's colours of the others.
picture = Image.open(f"{work}/day/terrain-height.png").convert("RGB")
seen = set(picture.getdata())
for colour in [(255, 0, 0)] + [ramp(32 * row) for row in (1, 2, 3)]:
    check(colour in seen, f"terrain-height.png: no pixel of the band colour {colour}")


def features(path):
    """The DXF's pieces per layer, as GDAL reads them: {layer: [geometry type names]}."""
    source = ogr.Open(path)
    check(source is not None, f"{path}: GDAL does not read it")
    found = {}
    if source is None:
        return found
    for layer in source:
        for feature in layer:
            geometry = feature.GetGeometryRef()
            kind = geometry.GetGeometryName() if geometry else "NONE"
            found.setdefault(feature.GetField("Layer"), []).append(kind)
    return found


height = features(f"{work}/day/height.dxf")
for row in range(4):
    name = "DX-高程分析%02d" % row
    check(len(height.get(name, [])) > 0, f"height.dxf: no band piece on {name}")
check(len(height.get("TX-TUL", [])) == 4 * 3 + 1, "height.dxf: the legend is not 4 rows and a title")

drawing = features(f"{work}/day/analysis.dxf")
# 11.18 % lies in the slope class 10 … 15 of the default table: row 2.
slope = drawing.get("DX-坡度分析02", [])
check(len(slope) >= 32 + 64, f"analysis.dxf: {len(slope)} slope pieces on DX-坡度分析02")
# The plane falls to the south-west: every aspect fill is 西南.
aspect = [name for name in drawing if name.startswith("DX-坡向")]
check(aspect == ["DX-坡向西南"], f"analysis.dxf: aspect layers {aspect}")
annotation = drawing.get("DM-POD", [])
check(len(annotation) >= 2 * 32, f"analysis.dxf: {len(annotation)} arrows and labels on DM-POD")
check(len(drawing.get("DX-PMT", [])) > 10, "analysis.dxf: no section on DX-PMT")



def elevation_rows(name):
    """The (X, Y, Z) rows of a workbook of the elevation data under 序号, X, Y, Z."""
    sheet = openpyxl.load_workbook(f"{work}/day/{name}").active
    rows = list(sheet.iter_rows(values_only=True))
    check(rows[0] == ("序号", "X", "Y", "Z"), f"{name}: the columns are {rows[0]}")
    check([row[0] for row in rows[1:]] == list(range(len(rows) - 1)),
          f"{name}: the points are not numbered from 0")
    return Counter((round(x, 3), round(y, 3), round(z, 3)) for _, x, y, z in rows[1:])


# The model's vertices as new points: one at each place of the terrain data it was built from (X
# the drawing's y), each on the survey's plane.
before, after = elevation_rows("points-before.xlsx"), elevation_rows("points-after.xlsx")
added = after - before
check(sum(after.values()) == sum(before.values()) + sum(added.values()),
      "points-after.xlsx: a point of points-before.xlsx is gone")
check(max(added.values(), default=0) == 1, "points-after.xlsx: a model vertex made two points")
check(set(added) == set(before),
      f"points-after.xlsx: {len(added)} new points, not one at each of {len(before)} places")
check(all(abs(z - (20 + 0.1 * x + 0.05 * y)) < 0.002 for y, x, z in added),
      "points-after.xlsx: a vertex off the plane z = 20 + 0.1 x + 0.05 y")

if failures:
    print("\n".join(failures))
    print(f"terrain analysis: {len(failures)} checks failed (files in {work})")
    sys.exit(1)
print("terrain analysis: the output, heights.prm, colours.jpg, the picture and the DXF read back")
