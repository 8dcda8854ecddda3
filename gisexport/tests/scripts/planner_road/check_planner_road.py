#!/usr/bin/env python3
"""Checks what the planner's road to GIS left: the printed lines and the GeoPackage's tables as
ogrinfo lists them (every shipped mapping's layer with OBJECTID, a Z geometry and its fields in
sort order). Exits non-zero naming the file and the reason."""
import re
import sqlite3
import sys
from pathlib import Path

work = Path(sys.argv[1])
failures = []


def fail(file, reason):
    failures.append(f"{file}: {reason}")


output = (work / "output.txt").read_text(encoding="utf-8", errors="replace")
for needed in ["DataOutGis", "GisViewDlg", "创建MDB文件成功!", "创建表格成功!"]:
    if needed not in output:
        fail("output.txt", f"does not show {needed}")
if "mapdesk" not in output or "无法启动" in output:
    fail("output.txt", "the map desk was not started from its folder")

listing = (work / "tables.txt").read_text(encoding="utf-8")
layers = dict(re.findall(r"Layer name: (\S+)\nGeometry: ([^\n]+)", listing))
mappings = sqlite3.connect(work / "installation/data/Code2011/gisdata.mdb")
# Polylines and polygons may hold several paths or rings: the multi types.
expected = {"线": "3D Multi Line String", "面": "3D Multi Polygon", "注记": "3D Point", "点": "3D Point"}
for layer_id, name, kind in mappings.execute("SELECT ID, gislayernm, gislaytype FROM layer"):
    if name not in layers:
        fail("tables.txt", f"has no layer {name}")
        continue
    if layers[name] != expected[kind]:
        fail("tables.txt", f"{name} is {layers[name]}, not {expected[kind]}")
    section = listing.split(f"Layer name: {name}\n", 1)[1].split("Layer name:", 1)[0]
    fields = re.findall(r"^(\w+): \w+", section, re.M)
    mapped = [row[0] for row in mappings.execute(
        "SELECT gisname FROM field WHERE layerId=? ORDER BY sortnum", (layer_id,))]
    listed = [f for f in fields if f in mapped]
    if listed != mapped:
        fail("tables.txt", f"{name} lists {listed}, not {mapped}")
    if "FID Column = OBJECTID" not in section:
        fail("tables.txt", f"{name} has no OBJECTID")

if failures:
    print("\n".join(failures))
    sys.exit(1)
print(f"planner road: {len(layers)} tables in plan.gpkg")
