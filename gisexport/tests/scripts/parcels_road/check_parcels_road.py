#!/usr/bin/env python3
"""Checks what the parcels road left, read back by GDAL's Python bindings: in the GeoPackage,
the shapefile folder and the PostGIS database, the mapped layer LAND_PARCEL and the planning
class GHLAND hold one valid polygon per parcel whose area is the parcel's own, with its number,
code, name and plot ratio (the Chinese names through the shapefiles' code page); the control-index
classes hold each parcel's block. Exits non-zero naming the source and the reason.
  check_parcels_road.py WORK NUMBER PG_CONNECTION (the password in PGPASSWORD)"""
import sys
from pathlib import Path

from osgeo import ogr

ogr.UseExceptions()
work = Path(sys.argv[1])
number = sys.argv[2]  # the planning number of the PostGIS export
connection = sys.argv[3]
failures = []

# The plan's parcels as write_parcel_plan makes them: code, name, land area, plot ratio.
PARCELS = {
    "A-01": ("R2", "二类居住用地", 120 * 90 - 30 * 30, 1.8),
    "A-02": ("B1", "商业用地", 100 * 90, 3.5),
    "A-03": ("G1", "公园绿地", 120 * 70, 0.0),
    "A-04": ("A33", "中小学用地", 100 * 70, 1.2),
}


def fail(source, reason):
    failures.append(f"{source}: {reason}")


def check_parcels(source, layer, where):
    """One valid polygon per parcel with the parcel's area, number, code, name and plot ratio."""
    layer.SetAttributeFilter(where)
    seen = {}
    for feature in layer:
        plot = feature.GetField("RPPLOTID")
        if plot not in PARCELS:
            continue
        seen[plot] = seen.get(plot, 0) + 1
        code, name, area, ratio = PARCELS[plot]
        shape = feature.GetGeometryRef()
        if shape is None or not shape.IsValid():
            fail(source, f"{plot}: the polygon is not valid")
            continue
        if abs(shape.GetArea() - area) > 0.01:
            fail(source, f"{plot}: area {shape.GetArea()}, not the parcel's {area}")
        if abs(feature.GetField("NULANDARA") - area) > 0.01:
            fail(source, f"{plot}: NULANDARA {feature.GetField('NULANDARA')}, not {area}")
        if feature.GetField("LANDCODE") != code:
            fail(source, f"{plot}: LANDCODE {feature.GetField('LANDCODE')!r}, not {code}")
        if feature.GetField("LANDNAME") != name:
            fail(source, f"{plot}: LANDNAME {feature.GetField('LANDNAME')!r}, not {name}")
        if abs(feature.GetField("CAPABLE") - ratio) > 1e-6:
            fail(source, f"{plot}: CAPABLE {feature.GetField('CAPABLE')}, not {ratio}")
    if seen != {plot: 1 for plot in PARCELS}:
        fail(source, f"holds the parcels {seen}, not each of {sorted(PARCELS)} once")
    layer.SetAttributeFilter(None)


def check_index_blocks(source, dataset, owner, code):
    lines = dataset.GetLayerByName(owner + "RGIXLN")
    texts = dataset.GetLayerByName(owner + "RGIXTX")
    if lines is None or texts is None:
        return fail(source, "has no control-index classes")
    lines.SetAttributeFilter(f"\"GHCODE\" = '{code}'")
    plots = sorted(feature.GetField("RPPLOTID") for feature in lines)
    if plots != sorted(PARCELS):
        fail(source, f"RGIXLN holds the blocks of {plots}")
    texts.SetAttributeFilter(f"\"GHCODE\" = '{code}'")
    shown = sorted(feature.GetField("TEXTSTR") for feature in texts)
    for plot, (parcel_code, _, _, ratio) in PARCELS.items():
        for text in (plot, parcel_code, f"{ratio:.2f}"):
            if text not in shown:
                fail(source, f"RGIXTX does not show {text}")


def check_source(source, dataset, owner, code):
    mapped = dataset.GetLayerByName("LAND_PARCEL")
    if mapped is None:
        fail(source, "has no layer LAND_PARCEL")
    else:
        check_parcels(f"{source} LAND_PARCEL", mapped, None)
    planned = dataset.GetLayerByName(owner + "GHLAND")
    if planned is None:
        fail(source, f"has no class {owner}GHLAND")
    else:
        check_parcels(f"{source} GHLAND", planned, f"\"GHCODE\" = '{code}'")
    check_index_blocks(source, dataset, owner, code)


output = (work / "output.txt").read_text(encoding="utf-8", errors="replace")
if output.count("输出完成，共计1(1)个图层输出成功!") != 3:
    fail("output.txt", "the parcel mapping was not exported three times")
for name in ["GHLAND", "RGIXLN", "RGIXTX", "SDE.GHLAND", "SDE.RGIXLN"]:
    if f'输出"{name}"失败' in output:
        fail("output.txt", f"{name} failed")

check_source("parcels.gpkg", ogr.Open(str(work / "day/parcels.gpkg")), "", "KG001")
shapes = work / "day/shp"
for name in ["LAND_PARCEL", "GHLAND"]:
    page = shapes / f"{name}.cpg"
    if not page.exists() or page.read_text().strip() != "UTF-8":
        fail(f"shp/{name}.cpg", "does not name the code page UTF-8")
check_source("shp", ogr.Open(str(shapes)), "", "KG001")

server = ogr.Open(f"PG:{connection}")
check_source("PostGIS", server, "SDE.", number)
plots = ", ".join(f"'{plot}'" for plot in PARCELS)
for table, shape, where in [("\"SDE\".\"GHLAND\"", "SHAPE", f"\"GHCODE\" = '{number}'"),
                            ("\"LAND_PARCEL\"", "Shape", f"\"RPPLOTID\" IN ({plots})")]:
    valid = server.ExecuteSQL(
        f"SELECT COUNT(*) AS n FROM {table} WHERE {where} AND ST_IsValid(\"{shape}\")")
    count = valid.GetNextFeature().GetField("n")
    server.ReleaseResultSet(valid)
    if count != len(PARCELS):
        fail("PostGIS", f"ST_IsValid holds for {count} parcels of {table}, not {len(PARCELS)}")

if failures:
    print("\n".join(failures))
    sys.exit(1)
print("parcels road: every export holds the four parcels whole")
