#!/usr/bin/env python3
"""Reads back the garden a planner drew and says what is wrong with it, file by file.

  check_garden_day.py WORK   (WORK/day holds garden.dxf and garden.png, WORK/output.txt what
                              cadhost printed)

The drawing is read twice, by GDAL's DXF reader for the geometry and as plain group-code pairs
for what GDAL does not carry (hatch patterns, extended data, the stepped paths' records); the
picture by PIL.
"""
import math
import pathlib
import sys

from osgeo import ogr
from PIL import Image

FAULTS = []
COMMANDS = ["mkLvLi", "ReplaceTree", "TreeScale", "MkHuaJia", "StoneRoad", "DrawGrass",
            "FreeRoad", "BHDim", "hzsb", "DrawWEdge", "StepRoad", "Youlang", "FlwBord",
            "Dixinhatch", "OrthoPline"]


def check(condition, what):
    if not condition:
        FAULTS.append(what)
    return condition


def dxf_entities(path):
    """Each entity of the ENTITIES section as (type, [(code, value), ...])."""
    data = path.read_bytes()
    # The header names the code page of the texts: ANSI_936 is GBK.
    encoding = "gbk" if b"ANSI_936" in data[:20000] else "utf-8"
    lines = data.decode(encoding, errors="replace").splitlines()
    pairs = [(lines[i].strip(), lines[i + 1].strip()) for i in range(0, len(lines) - 1, 2)]
    found, current, inside = [], None, False
    for code, value in pairs:
        if code == "2" and current is None and not inside and value == "ENTITIES":
            inside = True
            continue
        if not inside:
            continue
        if code == "0":
            if value == "ENDSEC":
                break
            current = (value, [])
            found.append(current)
        elif current is not None:
            current[1].append((code, value))
    return found


def first(items, code, default=None):
    return next((v for c, v in items if c == code), default)


def features(path):
    """GDAL's features of the drawing: (layer, subclasses, geometry, text, block name)."""
    source = ogr.Open(str(path))
    if source is None:
        return []
    layer = source.GetLayer(0)
    found = []
    for feature in layer:
        geometry = feature.GetGeometryRef()
        found.append({
            "layer": feature.GetField("Layer"),
            "classes": feature.GetField("SubClasses") or "",
            "geometry": geometry.Clone() if geometry else None,
            "text": feature.GetField("Text") if feature.GetFieldIndex("Text") >= 0 else None,
            "block": feature.GetField("BlockName") if feature.GetFieldIndex("BlockName") >= 0 else None,
        })
    return found


def on(found, layer, subclass):
    return [f for f in found if f["layer"] == layer and subclass in f["classes"]]


def points_of(geometry):
    if geometry.GetGeometryType() in (ogr.wkbPolygon, ogr.wkbPolygon25D):
        geometry = geometry.GetGeometryRef(0)
    return [geometry.GetPoint_2D(i) for i in range(geometry.GetPointCount())]


def check_output(work):
    path = work / "output.txt"
    text = path.read_text(encoding="utf-8", errors="replace")
    for name in COMMANDS:
        check(name.lower() in text.lower(), f"output.txt: HELP does not list {name}")
    check("面积太大" not in text, "output.txt: a grass edge was refused as too long")


def check_planting(raw):
    counts = sorted(int(first(items, "90", "0")) for kind, items in raw
                    if kind == "LWPOLYLINE" and first(items, "8") == "GN-FEC")
    # The straight piece 20 long and 1.5 wide: whole part of 8 · 20 / 1.5 + 8 vertices.
    check(114 in counts, f"garden.dxf: no hedge boundary of 114 vertices on GN-FEC ({counts})")
    hatches = [(first(items, "8"), first(items, "2"), float(first(items, "41", "0")))
               for kind, items in raw if kind == "HATCH"]
    check(hatches.count(("GN-FEC", "PXA_PAT158", 3.0)) >= 2,
          f"garden.dxf: the two hedge pieces lack their hatch at 2 · 1.5 ({hatches})")
    check(("GN-STN", "PXA_PAT102", 4.0) in hatches,
          f"garden.dxf: the gravel path lacks pattern 2 (7 typed) at 2 · 2 ({hatches})")
    gravel = [int(first(items, "90", "0")) for kind, items in raw
              if kind == "LWPOLYLINE" and first(items, "8") == "GN-STN"]
    check(gravel == [4], f"garden.dxf: the gravel path's boundaries have {gravel} vertices, not 4")
    check(("GN-FEC", "PXA_PAT158", 3.6) in [(l, p, round(s, 6)) for l, p, s in hatches],
          f"garden.dxf: the flower bed's edge lacks its hatch at 6 · 0.6 ({hatches})")
    circles = sorted(round(float(first(items, "40", "0")), 6) for kind, items in raw
                     if kind == "CIRCLE" and first(items, "8") == "0")
    check(circles == [5.8, 6.0], f"garden.dxf: the bed's circle and inner line are {circles}, "
          "not radii 5.8 and 6")


def check_pergola(found):
    bars = [f for f in on(found, "GN-FLW", "AcDbPolyline") if len(points_of(f["geometry"])) == 5]
    # 20 long, width 2: the margin 0.2, whole part of 19.6 / 0.6 = 32 spaces, 33 crossbars.
    check(len(bars) == 33, f"garden.dxf: {len(bars)} pergola crossbars, not 33")
    caps = on(found, "GN-FLW", "AcDbLine")
    check(len(caps) == 4, f"garden.dxf: {len(caps)} end caps of the pergola's beams, not 4")
    beams = [f for f in on(found, "GN-FLW", "AcDbPolyline") if len(points_of(f["geometry"])) == 2]
    check(len(beams) == 4, f"garden.dxf: {len(beams)} lines of the pergola's beams, not 4")


def check_paths(found):
    edges = on(found, "GN-CUR", "AcDbSpline")
    check(len(edges) == 8, f"garden.dxf: {len(edges)} free-path edge pieces, not 8 (an open "
          "crossing of two paths)")
    for edge in edges:
        for x, y in points_of(edge["geometry"]):
            if 68.6 < x < 71.4 and 43.6 < y < 46.4:
                check(False, f"garden.dxf: a path edge still runs through the crossing at {x},{y}")
                break
    water = on(found, "GN-WAT", "")
    kinds = sorted("spline" if "AcDbSpline" in f["classes"] else "polyline" for f in water)
    check(kinds == ["polyline", "spline"], f"garden.dxf: the water edge is {kinds}")


def check_steps(raw):
    steps = [first(items, "8") for kind, items in raw if kind == "PXA_STEPROAD"]
    check(sorted(steps) == ["GN-STP", "GN-YUL"],
          f"garden.dxf: the stepped path and corridor lie on {steps}")


def check_labels(found, raw):
    labels = {}
    entries = []
    for kind, items in raw:
        if kind != "TEXT" or first(items, "8") != "TX-COD":
            continue
        codes = [c for c, _ in items]
        string = first(items, "1")
        at = (float(first(items, "10")), float(first(items, "20")))
        if "1001" in codes and items[codes.index("1001")][1] == "BHDIM":
            labels[string] = (items[codes.index("1001") + 1][1], at)
        else:
            entries.append((string, at, float(first(items, "40"))))
    check(labels == {"3": ("银杏", (110.0, 90.0)), "1": ("香樟", (115.0, 90.0)),
                     "2": ("桂花", (120.0, 90.0))}, f"garden.dxf: the labels are {labels}")
    entries.sort(key=lambda e: (-e[1][1], e[1][0]))
    strings = [e[0] for e in entries]
    check(strings == ["1.    香樟", "2.    桂花", "3.    银杏"],
          f"garden.dxf: the list reads {strings}")
    if len(entries) == 3:
        h = entries[0][2]
        want = [(110.0, 80.0), (110.0 + 20 * h, 80.0), (110.0, 80.0 - 2 * h)]
        got = [e[1] for e in entries]
        check(all(math.dist(a, b) < 1e-6 for a, b in zip(got, want)),
              f"garden.dxf: the list stands at {got}, not {want}")


def check_outline(found):
    houses = [f for f in on(found, "0", "AcDbPolyline")
              if sorted(points_of(f["geometry"])[:4]) ==
              [(120.0, 30.0), (120.0, 45.0), (140.0, 30.0), (140.0, 45.0)]]
    check(len(houses) == 1, "garden.dxf: no house outline 120,30 to 140,45 held square")


def check_land_cover(raw):
    symbols = [(float(first(items, "10")), float(first(items, "20")),
                float(first(items, "41", "1"))) for kind, items in raw
               if kind == "INSERT" and first(items, "8") == "GN-ZIP" and first(items, "2") == "果园"]
    check(symbols, "garden.dxf: no orchard symbols on GN-ZIP")
    for x, y, s in symbols:
        check(0 <= x <= 60 and 100 <= y <= 140 and abs(s - 0.5) < 1e-9,
              f"garden.dxf: an orchard symbol at {x},{y} scale {s} is not inside the plot at 0.5")


def check_picture(day):
    path = day / "garden.png"
    if not check(path.exists(), "garden.png: not written"):
        return
    image = Image.open(path).convert("RGB")
    colours = image.getcolors(1 << 24)
    background = max(colours)[1]
    drawn = sum(n for n, c in colours if c != background)
    check(drawn > 2000, f"garden.png: only {drawn} pixels drawn")
    greens = sum(n for n, (r, g, b) in colours if g > 150 and r < 100 and b < 100)
    check(greens > 500, f"garden.png: only {greens} green pixels (the garden layers are green)")


def main():
    work = pathlib.Path(sys.argv[1])
    day = work / "day"
    check_output(work)
    dxf = day / "garden.dxf"
    if check(dxf.exists(), "garden.dxf: not written"):
        found = features(dxf)
        check(found, "garden.dxf: GDAL reads no entity")
        raw = dxf_entities(dxf)
        check_planting(raw)
        check_pergola(found)
        check_paths(found)
        check_steps(raw)
        check_labels(found, raw)
        check_outline(found)
        check_land_cover(raw)
    check_picture(day)
    for fault in FAULTS:
        print("garden day:", fault)
    sys.exit(1 if FAULTS else 0)


if __name__ == "__main__":
    main()
