#!/usr/bin/env python3
"""Reads back what paths_day.scr wrote and says what is wrong: the listings in the command
output, the saved drawing's DXF (its exploded profile with GDAL, its custom entities as plain
groups) and the pictures (PIL pixels).
   check_paths_day.py WORK   (WORK/day holds what the day wrote, WORK/output.txt what it printed)"""
import pathlib
import re
import sys

from osgeo import ogr
from PIL import Image

FAULTS = []


def check(condition, what):
    if not condition:
        FAULTS.append(what)
    return condition


def listings(output, label):
    """The values a listing printed for a label, in order."""
    return re.findall(re.escape(label) + r":  (\S+)", output)


def check_listings(output):
    """Three listings (as opened, after SAVEAS and OPEN, after DXFIN) of the paths, the wall and
    the windows; the riverside path keeps its width when scaled, so that its area about
    doubles; the windows turn a quarter clockwise with the wall."""
    names = listings(output, "支路名称")
    check(names[:2] == ['"滨河步道"', '"登山道"'],
          f"output.txt: the first listing names the paths {names[:2]}, not 滨河步道 and 登山道")
    widths = listings(output, "路幅宽度")
    check(len(widths) >= 3 and widths[0] == "4.00" and widths[2] == "4.00",
          f"output.txt: the riverside path's widths {widths}: scaling changed its width")
    areas = [float(a) for a in listings(output, "面积")]
    check(len(areas) >= 3 and areas[0] > 0 and 1.9 < areas[2] / areas[0] < 2.5,
          f"output.txt: the riverside path's areas {areas}: not about twice after SCALE 2 "
          "(twice as long, as wide as before)")
    check(listings(output, "挡土墙标高")[:1] == ["-1.00"],
          "output.txt: the wall's elevation is not listed as -1.00")
    angles = listings(output, "墙的角度")
    check(len(angles) >= 4 and angles[:2] == ["0.00", "0.00"] and angles[2:4] == ["4.71", "4.71"],
          f"output.txt: the windows' wall angles {angles}: not 0 before and 4.71 (270°) after ROTATE -90")
    check(listings(output, "窗宽度")[:2] == ["3.00", "1.50"],
          f"output.txt: the windows' widths {listings(output, '窗宽度')[:2]}")
    check("Replace it?" not in output, "output.txt: a file was written over")


def dxf_groups(path):
    lines = path.read_text(encoding="utf-8", errors="replace").splitlines()
    return [(lines[i].strip(), lines[i + 1]) for i in range(0, len(lines) - 1, 2)]


def check_custom_entities(path):
    """The riverside path, the wall and the two windows travel as their classes with the
    subclass marker and the version in group 70."""
    groups = dxf_groups(path)
    found = {}
    for i, (code, value) in enumerate(groups):
        if code != "0" or value not in ("PXAXGWAY", "PXAXGWALL", "PXAXGWINDOW"):
            continue
        found[value] = found.get(value, 0) + 1
        marker = {"PXAXGWAY": "AcdbPxaxgWay", "PXAXGWALL": "AcdbPxaxgWall",
                  "PXAXGWINDOW": "AcdbPxaxgWindow"}[value]
        version = {"PXAXGWAY": "2", "PXAXGWALL": "1", "PXAXGWINDOW": "1"}[value]
        rest = groups[i + 1:]
        end = next((k for k, (c, _) in enumerate(rest) if c == "0"), len(rest))
        entity = rest[:end]
        at = next((k for k, g in enumerate(entity) if g == ("100", marker)), None)
        check(at is not None and at + 1 < len(entity) and entity[at + 1][0] == "70" and
              entity[at + 1][1].strip() == version,
              f"{path.name}: a {value} without its marker {marker} and version {version}")
    check(found == {"PXAXGWAY": 1, "PXAXGWALL": 1, "PXAXGWINDOW": 2},
          f"{path.name}: the custom entities {found}, not one path, one wall and two windows")


def check_exploded_profile(path):
    """The hill path's profile exploded: its profile line in red (colour 1), its frame,
    verticals and ticks in white (colour 7) as polylines, and its texts, the title
    登山道纵断面图 among them; read by GDAL."""
    source = ogr.Open(str(path))
    if not check(source is not None, f"{path.name}: GDAL cannot read it"):
        return
    layer = source.GetLayer(0)
    red = white = 0
    texts = []
    for feature in layer:
        style = feature.GetStyleString() or ""
        geometry = feature.GetGeometryRef()
        if feature.GetField("SubClasses") and "AcDbText" in feature.GetField("SubClasses"):
            texts.append(feature.GetField("Text"))
        elif geometry is not None and geometry.GetGeometryName() == "LINESTRING":
            if "#ff0000" in style:
                red += 1
            elif "#ffffff" in style or "#000000" in style:
                white += 1
    check(red == 1, f"{path.name}: {red} red profile lines, not 1")
    # The bottom and top lines, five verticals, the ticks from 11 to 17.
    check(white >= 2 + 5 + 7, f"{path.name}: {white} white frame lines, fewer than 14")
    for text in ("登山道纵断面图", "标高(m)", "距离(m)", "11.0", "17.0"):
        check(text in texts, f"{path.name}: no text {text} from the exploded profile")


def check_pictures(day):
    """Each picture shows the drawing: the opened one the red profile line, every one more than
    a blank background."""
    for name in ("paths-opened.png", "paths-edited.png", "paths-dxfin.png"):
        picture = Image.open(day / name).convert("RGB")
        colours = picture.getcolors(1 << 24)
        check(len(colours) > 2, f"{name}: a blank picture")
        if name == "paths-opened.png":
            reds = sum(n for n, (r, g, b) in colours if r > 200 and g < 60 and b < 60)
            check(reds > 50, f"{name}: no red profile line ({reds} red pixels)")


def main():
    work = pathlib.Path(sys.argv[1])
    day = work / "day"
    output = (work / "output.txt").read_text(encoding="utf-8", errors="replace")
    check_listings(output)
    check_custom_entities(day / "paths-edited.dxf")
    check_exploded_profile(day / "paths-edited.dxf")
    check_pictures(day)
    for fault in FAULTS:
        print("paths day:", fault)
    if FAULTS:
        print(f"paths day: {len(FAULTS)} fault(s); the day's files are in {day}")
        sys.exit(1)
    print("paths day: every output reads back")


main()
