#!/usr/bin/env python3
"""Reads back what survey.scr wrote: the command output (the lines of survey.expect in order, the
earthwork report against the plane's own cut and fill, the twelve terrain commands in HELP), the
point file (GBK, CR LF, every point on the plane, the markers last), the picture (the red TIN),
and the slope map of the plain x,y,z survey (its cells in the DXF, no white in its picture).
   check_survey.py WORK EXPECT"""
import math
import re
import sys

from PIL import Image

work, expect = sys.argv[1], sys.argv[2]
failures = []


def check(ok, why):
    if not ok:
        failures.append(why)


def ground(x, y):
    return 20 + 0.1 * x + 0.05 * y


output = open(f"{work}/output.txt", encoding="utf-8", errors="replace").read()

# The expected lines, in order.
rest = output
for line in open(expect, encoding="utf-8").read().splitlines():
    at = rest.find(line)
    check(at >= 0, f"output.txt: missing, in order: {line!r}")
    if at >= 0:
        rest = rest[at + len(line):]

# The report against the plane over the square 0 … 80 at the level 25: the cut is where the plane
# lies above it; a part's volume is its plan area times its height at its centroid above the level.
def clip(polygon, keep):
    out = []
    for i, p in enumerate(polygon):
        q = polygon[(i + 1) % len(polygon)]
        fp, fq = keep(p), keep(q)
        if fp >= 0:
            out.append(p)
        if fp * fq < 0:
            t = fp / (fp - fq)
            out.append((p[0] + (q[0] - p[0]) * t, p[1] + (q[1] - p[1]) * t))
    return out


def area_and_centroid(polygon):
    a = cx = cy = 0.0
    for i, p in enumerate(polygon):
        q = polygon[(i + 1) % len(polygon)]
        cross = p[0] * q[1] - q[0] * p[1]
        a += cross
        cx += (p[0] + q[0]) * cross
        cy += (p[1] + q[1]) * cross
    a /= 2
    return abs(a), (cx / (6 * a), cy / (6 * a))


square = [(0, 0), (80, 0), (80, 80), (0, 80)]
level = 25
slope = math.sqrt(1 + 0.1 ** 2 + 0.05 ** 2)
parts = {}
for name, sign in (("cut", 1), ("fill", -1)):
    plan, (x, y) = area_and_centroid(clip(square, lambda p, s=sign: s * (ground(*p) - level)))
    parts[name] = (abs(ground(x, y) - level) * plan, plan * slope, plan)
wanted = {
    "平场标高": 25, "最小高程值": 20, "土方平衡高度": 26, "最大高程值": 32,
    "挖方量": parts["cut"][0], "挖方表面积": parts["cut"][1], "挖方平面面积": parts["cut"][2],
    "填方量": parts["fill"][0], "填方表面积": parts["fill"][1], "填方平面面积": parts["fill"][2],
    "总表面积": parts["cut"][1] + parts["fill"][1], "总平面面积": 6400,
}
difference = parts["cut"][0] - parts["fill"][0]
wanted["挖方多于填方" if difference > 0 else "填方多于挖方"] = abs(difference)
for label, value in wanted.items():
    found = re.search(re.escape(label) + r": (-?\d+\.\d+)", output)
    check(found is not None, f"output.txt: the report has no {label}")
    if found:
        check(abs(float(found.group(1)) - value) < 0.02,
              f"output.txt: {label} is {found.group(1)}, the plane gives {value:.4f}")
check("──────────────────────" in output, "output.txt: the report has no separator")

# HELP lists the terrain commands with the module's.
for name in ("HgtPoint", "drawlsd", "RdLsdTxtF", "WtLsdTxtF", "Delaunay", "DixinVol", "MakeDGX",
             "ChgElev", "DrawDgx", "DrawSJDGX", "GroupDgx", "MtMesh"):
    check(re.search(r"\n    " + name + r"\s", output) is not None, f"output.txt: HELP lacks {name}")

# The point file: every line "n,,x,y,z" ended by CR LF, numbered from 0, on the plane; the 22
# markers of the texts with a decimal point last, at their grid points.
data = open(f"{work}/day/survey.csv", "rb").read()
check(data.endswith(b"\r\n"), "survey.csv: the last line is not ended by CR LF")
lines = data.decode("gbk").split("\r\n")[:-1]
check(all("\n" not in line and "\r" not in line for line in lines), "survey.csv: a stray line end")
points = []
for number, line in enumerate(lines):
    match = re.fullmatch(r"(\d+),,(-?\d+\.\d{4}),(-?\d+\.\d{4}),(-?\d+\.\d{4})", line)
    check(match is not None, f"survey.csv: line {number + 1} reads {line!r}")
    if not match:
        continue
    check(int(match.group(1)) == number, f"survey.csv: line {number + 1} is numbered {match.group(1)}")
    x, y, z = (float(match.group(k)) for k in (2, 3, 4))
    check(abs(z - ground(x, y)) < 0.001, f"survey.csv: ({x}, {y}, {z}) is off the ground")
    points.append((x, y, z))
whole = {(20, 20), (40, 60), (60, 40)}
grid = sorted((20.0 * i, 20.0 * j) for i in range(5) for j in range(5) if (20 * i, 20 * j) not in whole)
markers = sorted((round(x, 3), round(y, 3)) for x, y, _ in points[-len(grid):])
check(markers == grid, f"survey.csv: the last points are not the 22 markers: {markers}")
check(len(points) > len(grid) + 37, f"survey.csv: {len(points)} points hold no contour samples")

# The picture shows the red TIN.
picture = Image.open(f"{work}/day/survey.png").convert("RGB")
red = sum(1 for r, g, b in picture.getdata() if r > 200 and g < 60 and b < 60)
check(red > 500, f"survey.png: only {red} red pixels of the TIN")

# The plain x,y,z survey: its header told as the one line without a point, its 121 points read.
check('grid-survey.csv: 1 line not read (the first, line 1: field 1 "X" is no number)' in output,
      "output.txt: the header of grid-survey.csv was not told")

# Its slope map: every one of the 20 x 15 cells of the grid at 10 is a fill in the DXF, and the
# picture shows no white inside the coloured terrain (the legend stands on the left half).
raw = open(f"{work}/day/slope.dxf", "rb").read()
dxf = raw.decode("gbk" if b"ANSI_936" in raw[:2000] else "utf-8", errors="replace").splitlines()
pairs = [(dxf[i].strip(), dxf[i + 1].strip()) for i in range(0, len(dxf) - 1, 2)]
fills, kind = 0, None
for code, value in pairs:
    if code == "0":
        kind = value
    elif code == "8" and kind == "HATCH" and value.startswith("DX-坡度分析"):
        fills += 1
check(fills == 300, f"slope.dxf: {fills} slope cells, not 300")
slope = Image.open(f"{work}/day/slope.png").convert("RGB")
width, height = slope.size
pixels = slope.load()
coloured = [(x, y) for x in range(width // 2, width, 2) for y in range(0, height, 2)
            if max(pixels[x, y]) - min(pixels[x, y]) > 80]
check(coloured, "slope.png: no coloured terrain")
if coloured:
    left, right = min(x for x, _ in coloured) + 4, max(x for x, _ in coloured) - 4
    top, bottom = min(y for _, y in coloured) + 4, max(y for _, y in coloured) - 4
    white = [(x, y) for x in range(left, right) for y in range(top, bottom)
             if min(pixels[x, y]) > 240]
    check(len(white) < 20, f"slope.png: {len(white)} white pixels inside the terrain, "
                           f"the first at {white[:3]}")

if failures:
    print("\n".join(failures))
    sys.exit(1)
print(f"survey: {len(points)} points, the report and the picture read back")
