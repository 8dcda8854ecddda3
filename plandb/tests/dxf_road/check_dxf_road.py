#!/usr/bin/env python3
"""Compares what the planner's plan printed and wrote before and after its trip through DXF.

  check_dxf_road.py WORK   (WORK/road holds the files, WORK/output.txt, kept.txt and back.txt what
                            the three runs printed)

Before and after the trip the listings, the land-use balance workbooks and the pictures are the
same; the DXF reads in GDAL, which counts its plain entities, and the proxy graphics of a parcel
and a building, decoded here from the stream's definition, draw their outlines; the DXF written
with no module loaded keeps every object of the system's classes group for group.
"""
import pathlib
import re
import struct
import subprocess
import sys

import openpyxl
from PIL import Image, ImageChops

FAULTS = []


def check(condition, what):
    if not condition:
        FAULTS.append(what)
    return condition


def dxf_pairs(path):
    """The (code, value) pairs of an ASCII DXF file, values as their text."""
    lines = path.read_bytes().decode("gbk", errors="replace").split("\n")
    return [(int(lines[i]), lines[i + 1].rstrip("\r")) for i in range(0, len(lines) - 1, 2)]


def entity_records(path):
    """The records of the ENTITIES section: (DXF name, its pairs after the 0 group)."""
    records, section, current = [], None, None
    for code, value in dxf_pairs(path):
        if code == 0:
            if current is not None and section == "ENTITIES":
                records.append(current)
            current = None
            if value == "SECTION" or value == "ENDSEC":
                section = None if value == "ENDSEC" else "?"
                continue
            current = (value, [])
        elif code == 2 and section == "?" and current is None:
            section = value
        elif current is not None:
            current[1].append((code, value))
    return records


def class_names(path):
    """The DXF names the CLASSES section lists."""
    pairs, names = dxf_pairs(path), set()
    for i, (code, value) in enumerate(pairs):
        if code == 0 and value == "CLASS":
            names.update(v for c, v in pairs[i + 1:i + 8] if c == 1)
    return names


def proxy_graphics(pairs):
    """The proxy graphics stream of an entity's pairs (group 92, then its 310 groups)."""
    for i, (code, value) in enumerate(pairs):
        if code == 92:
            size, data = int(value), b""
            for code2, value2 in pairs[i + 1:]:
                if code2 != 310 or len(data) >= size:
                    break
                data += bytes.fromhex(value2)
            return data[:size]
    return b""


def outlines(stream):
    """The point lists of the polyline (6) and polygon (7) commands of a stream: int32 total size,
    int32 command count, then each command as int32 size (with its 8 header bytes), int32 type and
    its data; a polyline or polygon holds an int32 count and that many points of three doubles."""
    size, count = struct.unpack_from("<ii", stream, 0)
    check(size == len(stream), "proxy graphics: the stream says %d bytes and holds %d" % (size, len(stream)))
    at, found = 8, []
    for _ in range(count):
        length, kind = struct.unpack_from("<ii", stream, at)
        if kind in (6, 7):
            (n,) = struct.unpack_from("<i", stream, at + 8)
            found.append([struct.unpack_from("<3d", stream, at + 12 + 24 * k)[:2] for k in range(n)])
        at += length
    check(at == size, "proxy graphics: the commands end at byte %d of %d" % (at, size))
    return found


def draws_rectangle(stream, lo, hi):
    """True when the outlines of the stream pass through the four corners of the rectangle: one
    closed outline, or the strips of a wide one, whose pieces meet at the corners."""
    corners = {lo, (hi[0], lo[1]), hi, (lo[0], hi[1])}
    rounded = {(round(x, 6), round(y, 6)) for points in outlines(stream) for x, y in points}
    return corners <= rounded


def check_proxy_graphics(road):
    records = entity_records(road / "plan.dxf")
    parcels = [pairs for name, pairs in records if name == "PXA_LAND"]
    buildings = [pairs for name, pairs in records if name == "PXA_BUILDING"]
    if check(parcels, "plan.dxf: no parcel (PXA_LAND)"):
        check(draws_rectangle(proxy_graphics(parcels[0]), (0.0, 0.0), (120.0, 80.0)),
              "plan.dxf: the first parcel's proxy graphics do not draw its outline")
    if check(buildings, "plan.dxf: no building (PXA_BUILDING)"):
        check(draws_rectangle(proxy_graphics(buildings[0]), (20.0, 20.0), (50.0, 40.0)),
              "plan.dxf: the building's proxy graphics do not draw its outline")


def feature_count(path):
    """The features GDAL reads from a DXF file."""
    result = subprocess.run(["ogrinfo", "-ro", "-al", "-so", str(path)], capture_output=True,
                            text=True)
    counts = re.findall(r"Feature Count: (\d+)", result.stdout)
    check(result.returncode == 0 and counts, "%s: ogrinfo does not read it: %s" % (path.name, result.stderr))
    return sum(int(n) for n in counts)


def plain_copy(path, to, custom):
    """A copy of a DXF file without the entities of the system's classes."""
    lines = path.read_bytes().split(b"\n")
    out, skipping = [], False
    for i in range(0, len(lines) - 1, 2):
        code, value = lines[i].strip(), lines[i + 1].rstrip(b"\r")
        if code == b"0":
            skipping = value.decode("ascii", errors="replace") in custom
        if not skipping:
            out += [lines[i], lines[i + 1]]
    to.write_bytes(b"\n".join(out) + b"\n")


def check_gdal(road):
    custom = class_names(road / "plan.dxf")
    plain_copy(road / "plan.dxf", road / "plain.dxf", custom)
    plain = feature_count(road / "plain.dxf")
    check(plain > 0, "plain.dxf: GDAL counts no plain entity")
    check(feature_count(road / "plan.dxf") >= plain,
          "plan.dxf: GDAL counts fewer features than the plain entities alone (%d)" % plain)


def listings(output):
    """The listings that LIST ALL printed, with handles masked."""
    text = re.sub(r"(?i)handle\s*=\s*[0-9a-f]+", "handle = ?", output)
    parts = re.split(r"Select objects: ALL\s+\d+ found", text)
    return [part.split("Command:")[0].strip() for part in parts[1:]]


def workbook_values(path):
    sheet = openpyxl.load_workbook(path).active
    return [list(row) for row in sheet.iter_rows(values_only=True)]


def same_picture(a, b):
    first, second = Image.open(a).convert("RGB"), Image.open(b).convert("RGB")
    return first.size == second.size and ImageChops.difference(first, second).getbbox() is None


def check_round_trip(work):
    road = work / "road"
    output = (work / "output.txt").read_text(encoding="utf-8", errors="replace")
    check("without their data" not in output, "DXFOUT: objects written without their data")
    lists = listings(output)
    if check(len(lists) == 2, "output.txt: %d listings, not 2" % len(lists)):
        check(lists[0] == lists[1], "the listing after DXF differs from the one before")
    check(workbook_values(road / "before.xlsx") == workbook_values(road / "after.xlsx"),
          "after.xlsx: the land-use balance differs from before.xlsx")
    check(same_picture(road / "before.png", road / "after.png"),
          "after.png: the picture after DXF differs from before.png")
    back = listings((work / "back.txt").read_text(encoding="utf-8", errors="replace"))
    if check(len(back) == 2 and len(lists) == 2, "back.txt: %d listings, not 2" % len(back)):
        check(back[0] == lists[0], "the listing of kept.dxf differs from the plan's")
        check(back[1] == lists[0], "the listing of kept.dwg differs from the plan's")
    for picture in ("kept.png", "kept-dwg.png"):
        check(same_picture(road / "before.png", road / picture),
              "%s: the picture differs from before.png" % picture)


def check_kept(work):
    """The DXF written with no module loaded holds the entities of the system's classes as the
    plan's DXF does, handles aside."""
    road = work / "road"
    kept = (work / "kept.txt").read_text(encoding="utf-8", errors="replace")
    check("Kept as read" in kept, "kept.txt: no object kept as read")
    custom = class_names(road / "plan.dxf")
    check(custom <= class_names(road / "kept.dxf"), "kept.dxf: classes of plan.dxf are missing")
    handle = {5} | set(range(320, 370))
    def of(path):
        return [(name, [(c, "?" if c in handle else v) for c, v in pairs])
                for name, pairs in entity_records(path) if name in custom]
    before, after = of(road / "plan.dxf"), of(road / "kept.dxf")
    check(len(before) == len(after) and before, "kept.dxf: %d entities of the system's classes, "
          "plan.dxf %d" % (len(after), len(before)))
    for (name, pairs), (name2, pairs2) in zip(before, after):
        if not check(name == name2 and pairs == pairs2, "kept.dxf: a %s differs from plan.dxf's" % name):
            break


def main():
    work = pathlib.Path(sys.argv[1])
    check_round_trip(work)
    check_kept(work)
    check_proxy_graphics(work / "road")
    check_gdal(work / "road")
    for fault in FAULTS:
        print("dxf road:", fault)
    return 1 if FAULTS else 0


if __name__ == "__main__":
    sys.exit(main())
