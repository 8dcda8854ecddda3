#!/usr/bin/env python3
"""Compares the shadow outlines before and after their trip through DXF, and reads them in GDAL.

  check_planner_shadow_dxf.py WORK   (WORK/output.txt what the run printed, WORK/day the DXF)

LIST prints every region read back by DXFIN as it printed the region written (handles aside:
area, perimeter, box, normal), and the time of the last outline is still told. GDAL opens the
DXF and gives each region as a feature of the result layer with its raw groups; its outline,
taken from those groups (the loops drawn as polylines of the proxy graphics), is a polygon whose
area GDAL measures as LIST printed it.
"""
import os
import pathlib
import re
import struct
import sys

from osgeo import ogr

FAULTS = []
RESULT = "RZ-日照分析"


def check(condition, what):
    if not condition:
        FAULTS.append(what)
    return condition


def regions(text):
    """The REGION blocks LIST printed, each as its lines without the handle."""
    blocks, current = [], None
    for line in text.splitlines():
        if re.match(r"^\s+\S+\s+Layer: ", line):
            current = [] if line.split()[0] == "REGION" else None
            if current is not None:
                blocks.append(current)
        elif current is not None and line.strip() and "Handle = " not in line:
            current.append(line.rstrip())
    return ["\n".join(block) for block in blocks]


def between(text, start, end):
    part = text.split(start, 1)
    return part[1].split(end, 1)[0] if len(part) == 2 else ""


def loops_of(stream):
    """The point lists of the polyline commands (6) of a proxy graphics stream: int32 size,
    int32 count, then each command as int32 size (its 8 head bytes included), int32 type and its
    data; a polyline holds an int32 count and that many points of three doubles."""
    count, at, loops = struct.unpack_from("<i", stream, 4)[0], 8, []
    for _ in range(count):
        size, kind = struct.unpack_from("<ii", stream, at)
        if kind == 6:
            n = struct.unpack_from("<i", stream, at + 8)[0]
            loops.append([struct.unpack_from("<3d", stream, at + 12 + 24 * i)[:2] for i in range(n)])
        at += size
    return loops


def area_of(loops):
    """The area the loops bound: each ring adds or takes away by how many others hold it."""
    rings = []
    for points in loops:
        ring = ogr.Geometry(ogr.wkbLinearRing)
        for x, y in points:
            ring.AddPoint_2D(x, y)
        ring.CloseRings()
        polygon = ogr.Geometry(ogr.wkbPolygon)
        polygon.AddGeometry(ring)
        rings.append(polygon)
    total = 0.0
    for i, polygon in enumerate(rings):
        depth = sum(1 for j, other in enumerate(rings)
                    if j != i and other.Contains(polygon.PointOnSurface()))
        total += polygon.Area() * (1 if depth % 2 == 0 else -1)
    return total


def main():
    work = pathlib.Path(sys.argv[1])
    out = (work / "output.txt").read_text(encoding="utf-8")
    written = regions(between(out.split("Command: DXFOUT", 1)[0], "Command: LIST", "Command:"))
    read = regions(between(out.split("Command: DXFIN", 1)[-1], "Command: LIST", "Command:"))
    check(len(written) >= 2, "before: %d regions listed" % len(written))
    check(read == written, "after: the regions list otherwise:\n%s\n---\n%s"
          % ("\n\n".join(read), "\n\n".join(written)))
    areas = sorted(float(re.search(r"Area:\s*([-\d.]+)", block).group(1)) for block in written)
    check(all(area > 0 for area in areas), "before: an outline of no area %r" % areas)
    check(re.search(r"\n阴影轮廓时间：\d\d:\d\d", out.split("Command: DXFIN", 1)[-1]) is not None,
          "after: the outline's time is not told")

    os.environ["DXF_3D_EXTENSIBLE_MODE"] = "TRUE"
    os.environ["DXF_INCLUDE_RAW_CODE_VALUES"] = "TRUE"
    source = ogr.Open(str(work / "day/shadows.dxf"))
    if check(source is not None, "shadows.dxf: GDAL cannot open it"):
        found = []
        for feature in source.GetLayer(0):
            if "AcDbModelerGeometry" not in (feature.GetField("SubClasses") or ""):
                continue
            check(feature.GetField("Layer") == RESULT,
                  "shadows.dxf: a region on layer %s" % feature.GetField("Layer"))
            raw = [value.split(" ", 1) for value in feature.GetField("RawCodeValues")]
            size = next(int(v) for c, v in raw if c == "92")
            stream = bytes.fromhex("".join(v for c, v in raw if c == "310"))[:size]
            found.append(round(area_of(loops_of(stream)), 4))
            check(any(c == "1001" and v == "time" for c, v in raw), "shadows.dxf: a region without its time")
        check(sorted(found) == [round(a, 4) for a in areas],
              "shadows.dxf: GDAL measures %r, LIST printed %r" % (sorted(found), areas))

    for fault in FAULTS:
        print("planner shadow dxf: " + fault)
    if FAULTS:
        sys.exit(1)
    print("planner shadow dxf: every check passed")


if __name__ == "__main__":
    main()
