#!/usr/bin/env python3
"""Checks what the planner's road to GIS left: the printed lines, the GeoPackage's tables as
ogrinfo lists them (every shipped mapping's layer with OBJECTID, a Z geometry and its fields in
sort order), and the features exported into the GeoPackage and the shapefiles with their CAD
property values. Exits non-zero naming the file and the reason."""
import re
import sqlite3
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[4] / "tools" / "checks"))
from ogrinfo_listing import features_of, value  # noqa: E402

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

# The editor's two mappings stand after the shipped eleven, the copy deleted again.
added = list(mappings.execute(
    "SELECT ID, cadlayernm, cadseltype, cadouttype, gislayernm, gislaytype, sortnum FROM layer "
    "WHERE ID > 11 ORDER BY ID"))
if added != [(12, "TX-DM", "文字", "TEXT", "ROAD_NAMES", "注记", 0),
             (13, "DX-DGX", "所有线条", "ALLLINE", "CONTOURS", "线", 0)]:
    fail("gisdata.mdb", f"the editor's layer mappings are {added}")
fields = [row for row in mappings.execute(
    "SELECT layerId, cadname, gisname, gistype FROM field WHERE layerId > 11 ORDER BY ID")]
expected_fields = [(12, "文字.内容", "TXTCONTENT", "文本"), (12, "文字.高度", "TXTHEIGHT", "单精度型"),
                   (12, "文字.旋转", "TXTANG", "单精度型"), (12, "文字.样式", "TXTSTYLE", "文本"),
                   (12, "基本.颜色", "COLOR", "长整型"), (13, "基本.颜色", "COLOR", "长整型"),
                   (13, "基本.线型", "LINETYPE", "文本"), (13, "基本.线宽", "LINEWIDTH", "单精度型")]
if fields != expected_fields:
    fail("gisdata.mdb", f"the editor's field mappings are {fields}")

# The sample's roads, red lines, parcel and building outlines, land-use codes, note, road name
# and contour: written with their values. The planning buildings' and the pipes' layers hold
# nothing, nor does the sample hold a land parcel.
if "输出完成，共计8(13)个图层输出成功!" not in output:
    fail("output.txt", "does not show the summary of 8 exported rows of 13 ticked")
# The dialog's message box as "show" prints it, double quotes doubled.
for message in ['图层"DL-ZX"输出成功!', '图层"HX-DKX"输出成功!', '图层"XG-XZB"输出成功!',
                '图层"GX-GSX"无实体!', '图层"YD-*"无实体!']:
    if message.replace('"', '""') not in output:
        fail("output.txt", f"does not show {message}")


for listing_file in ["features.txt", "shapes.txt"]:
    listing = (work / listing_file).read_text(encoding="utf-8")
    roads = features_of(listing, "ROAD_CENTER")
    if len(roads) != 2 or any(value(f, "LAYERNAME") != "DL-ZX" for f in roads):
        fail(listing_file, f"ROAD_CENTER holds {len(roads)} features, not the 2 of DL-ZX")
    elif not re.search(r"LINESTRING Z \(+0 0 0,300 0 0\)", roads[0]):
        fail(listing_file, "the first road centre line is not (0 0 0,300 0 0)")
    # Lines by layer in the standard layers' colours, stored as red + 256 green + 65536 blue:
    # DL-HX red (1), HX-DKX cyan (4), XG-XZB magenta (6).
    for layer, cad_layer, count, colour in [("ROAD_REDLINE", "DL-HX", 4, "255"),
                                            ("PARCEL", "HX-DKX", 2, "16776960"),
                                            ("OLD_BUILDING", "XG-XZB", 1, "16711935")]:
        lines = features_of(listing, layer)
        if len(lines) != count or any(value(f, "COLOR") != colour or
                                      value(f, "LINETYPE") != "Continuous" or
                                      (listing_file == "features.txt" and
                                       value(f, "LAYERNAME") != cad_layer) for f in lines):
            fail(listing_file, f"{layer} does not hold {count} lines of {cad_layer} in colour "
                 f"{colour}, linetype Continuous")
    parcels = features_of(listing, "PARCEL")
    if parcels and not re.search(r"LINESTRING Z \(+20 20 0,120 20 0,120 100 0,20 100 0,20 20 0\)",
                                 parcels[0]):
        fail(listing_file, "the first parcel's outline is not the closed (20 20,120 100) rectangle")
    codes = sorted(value(f, "TXTCONTENT") or "" for f in features_of(listing, "LAND_CODE"))
    if codes != ["B1", "R2"]:
        fail(listing_file, f"LAND_CODE holds {codes}, not B1 and R2")
    notes = features_of(listing, "TEXT_NOTE")
    if len(notes) != 1 or value(notes[0], "TXTCONTENT") != "规划示意" or \
            float(value(notes[0], "TXTHEIGHT") or 0) != 3.5 or value(notes[0], "TXTSTYLE") != "0":
        fail(listing_file, "TEXT_NOTE does not hold the note 规划示意 of height 3.5 in style 0")

    names = features_of(listing, "ROAD_NAMES")
    if len(names) != 1 or value(names[0], "TXTCONTENT") != "人民路" or \
            value(names[0], "COLOR") != "16777215" or value(names[0], "TXTSTYLE") != "0":
        fail(listing_file, "ROAD_NAMES does not hold the road name 人民路 in TX-DM's white, style 0")
    contours = features_of(listing, "CONTOURS")
    # The line is "ByLayer" on DX-DGX: colour 31 (255, 191, 128 in the host's colour table), and
    # Continuous, as the layer is made without a linetype.
    if len(contours) != 1 or value(contours[0], "LINETYPE") != "Continuous" or \
            value(contours[0], "COLOR") != "8437759":
        fail(listing_file, f"CONTOURS holds {len(contours)} features, not the contour line in "
             "colour 31 (8437759)")

if failures:
    print("\n".join(failures))
    sys.exit(1)
print(f"planner road: {len(layers)} tables in plan.gpkg")
