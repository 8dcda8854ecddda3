#!/usr/bin/env python3
"""Reads back what a planner's first day with the site tools printed and wrote, and says what is
wrong. The drawing is read by GDAL's DXF driver (blocks kept as references, the extended data
among the raw group codes); the coordinate mark, a class of the system's own that GDAL skips, by
its group codes.

  check_planner_site.py WORK   (WORK/day/site.dxf the drawing as DXF, WORK/output.txt what the
                                day printed)
"""
import math
import pathlib
import sys

from osgeo import gdal, ogr

FAULTS = []


def check(condition, what):
    if not condition:
        FAULTS.append(what)
    return condition


def features(dxf):
    """The drawing's entities as GDAL reads them: layer, text, block name, extended data by
    application, geometry."""
    gdal.SetConfigOption("DXF_INLINE_BLOCKS", "FALSE")
    gdal.SetConfigOption("DXF_INCLUDE_RAW_CODE_VALUES", "TRUE")
    gdal.SetConfigOption("DXF_ENCODING", "GBK")
    source = ogr.Open(str(dxf))
    if not check(source is not None, "site.dxf: GDAL cannot open it"):
        return []
    found = []
    for feature in source.GetLayerByName("entities"):
        xdata, application = {}, None
        for raw in feature.GetField("RawCodeValues") or []:
            code, _, value = raw.partition(" ")
            if code == "1001":
                application = value
            elif code == "1000" and application:
                xdata[application] = value
        geometry = feature.GetGeometryRef()
        found.append({"layer": feature.GetField("Layer"), "text": feature.GetField("Text"),
                      "block": feature.GetField("BlockName"), "xdata": xdata,
                      "geometry": geometry.Clone() if geometry else None})
    return found


def coordinate_marks(dxf):
    """The points (10/20 groups) of each PXA_ZB record of the ENTITIES section."""
    lines = dxf.read_text(encoding="gbk").split("\n")
    pairs = [(lines[i].strip(), lines[i + 1].strip()) for i in range(0, len(lines) - 1, 2)]
    marks = []
    for code, value in pairs:
        if code == "0":
            marks.append([] if value == "PXA_ZB" else None)
        elif code in ("10", "20") and marks and marks[-1] is not None:
            marks[-1].append(float(value))
    return [m for m in marks if m is not None]


def on(found, layer):
    return [f for f in found if f["layer"] == layer]


def check_printed(work):
    said = (work / "output.txt").read_text(encoding="utf-8", errors="replace")
    for line, what in (
            ("结果是:200.0000", "addtxt's sum of 120.5 and 79.5"),
            ("\"公建\":基底面积:120.00,建筑面积:720.00\n\"缺省\":基底面积:240.00,建筑面积:1920.00\n"
             "总基底面积:360.00, 总建筑面积:2640.00", "areatj's tally by kind"),
            ("#0 公建 | 120.00 | 6 | 720.00 |", "the area dialog's first row"),
            ("210 \"360.00\"", "the area dialog's total base area"),
            ("212 \"2640.00\"", "the area dialog's total building area"),
            ("VIEWCTR = 20.0000,100.0000", "the double click's pan to the first block"),
            ("面积:  22300.00(平方米)", "the facility dialog's area of an 18-class school"),
            ("最小用地面积:22300.00平方米。", "schoolmj's area"),
            ("\"室内标高\"：1\n\"尺寸线\"：0\n\"箭头\"：1\n总计：2", "tjtukuai's block counts")):
        check(line in said, "output: no %s (%r)" % (what, line))


def check_drawing(work):
    dxf = work / "day/site.dxf"
    found = features(dxf)
    sums = [f["text"] for f in on(found, "TX-TXT") if f["text"]]
    check(sums == ["200.0000"], "site.dxf: the sum texts are %s" % sums)
    marks = on(found, "DM-BG")
    check(len(marks) == 1 and marks[0]["geometry"].GetX() == 150,
          "site.dxf: not one elevation mark at 150,30")
    zb = coordinate_marks(dxf)
    check(len(zb) == 1 and zb[0][:2] == [100.0, 0.0] and zb[0][-2:] == [120.0, 20.0],
          "site.dxf: the coordinate marks are %s, not one at the crossing with its text at 120,20"
          % zb)
    dimensions = sorted(f["text"] for f in on(found, "DM-DIM") if f["text"])
    check(dimensions == ["L=50.0m", "L=70.0m"], "site.dxf: the dimension texts are %s" % dimensions)
    floors = sorted((f["xdata"].get("floor"), f["xdata"].get("kind"), f["xdata"].get("m_area"))
                    for f in on(found, "XG-FLR"))
    check(floors == [("12", None, "120.00"), ("4", None, "120.00"), ("6", "公建", "120.00")],
          "site.dxf: the floor blocks carry %s" % floors)
    squares = [f["geometry"] for f in on(found, "0")
               if f["geometry"] and f["geometry"].GetPointCount() == 5]
    side = math.sqrt(22300)
    check(any(abs(s.GetX(1) - s.GetX(0) - side) < 1e-6 and s.GetPoint(4) == s.GetPoint(0)
              for s in squares), "site.dxf: no square of side %.2f closed by its fifth vertex" % side)
    outline = on(found, "XG-BUD")
    check(len(outline) == 1 and abs(ogr.ForceToPolygon(outline[0]["geometry"]).GetArea() - 36 * 36)
          < 1e-6, "site.dxf: no building outline of 36 x 36 inside the 40 x 40 plot")
    shadows = on(found, "XG-SHD")
    check(len(shadows) == 1 and shadows[0]["text"] == "SOLID" and shadows[0]["geometry"] is not None
          and shadows[0]["geometry"].GetArea() > 0, "site.dxf: no solid shadow hatch")
    check(len(on(found, "XG-ZQL")) == 8, "site.dxf: %d double-line pieces, not the 8 of an X"
          % len(on(found, "XG-ZQL")))
    check(len(on(found, "XG-PRK")) == 18, "site.dxf: %d stall dividers, not 18"
          % len(on(found, "XG-PRK")))
    trees = on(found, "GN-TRE")
    check(len(trees) == 20, "site.dxf: %d trees, not 20 along 140 at 7" % len(trees))


def main():
    work = pathlib.Path(sys.argv[1])
    check_printed(work)
    check_drawing(work)
    for fault in FAULTS:
        print("planner site:", fault)
    if FAULTS:
        return 1
    print("planner site: all read back")
    return 0


if __name__ == "__main__":
    sys.exit(main())
