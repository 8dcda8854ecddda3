#!/usr/bin/env python3
"""Checks what the planner's road through the planning export left: the printed lines, and the
feature classes of the shapefile folder and the GeoPackages as ogrinfo lists them (their fields,
the planning number, the layer, colour and curve values, how many features each run left, and
the values of the annotation and block kinds exported with every kind).
Exits non-zero naming the file and the reason."""
import re
import sys
from pathlib import Path

work = Path(sys.argv[1])
number = sys.argv[2]  # the planning number of the PostGIS export
failures = []


def fail(file, reason):
    failures.append(f"{file}: {reason}")


def classes(listing):
    """Each layer's section of an ogrinfo -al listing, by name."""
    parts = re.split(r"^Layer name: (\S+)\n", listing, flags=re.M)
    return dict(zip(parts[1::2], parts[2::2]))


def values(section, field):
    return re.findall(rf"^  {re.escape(field)} \(\w+\) = (.*)$", section, re.M)


output = (work / "output.txt").read_text(encoding="utf-8", errors="replace")
for needed in ["DwgToArcGis", '找不到指定实体，输出"BRIDGE"失败!']:
    if needed not in output:
        fail("output.txt", f"does not show {needed}")
# "规划编号查询" on all.gpkg prints its one planning number right after the file's name.
if "./all.gpkgKG001\n" not in output:
    fail("output.txt", "the planning numbers of all.gpkg are not listed as KG001")

# Segment by segment: two straight centre lines and a quarter circle, four red lines, a pipe
# of two segments, a rain pipe; the planning boundary whole; the two parcel hatches.
first_run = {"ROADZX": 3, "RDOTHR": 4, "GSLINE": 2, "PSLINE": 1, "HXLINE": 1, "GHLAND": 2}
targets = [("shapefiles.txt", "", "KG001", first_run, {"ROADZX", "RDOTHR"}),
           ("geopackage.txt", "", "KG001", first_run, set()),
           ("postgis.txt", "SDE.", number, {"ROADZX": 3, "RDOTHR": 4, "RGIXLN": 2, "JIANCJ": 2},
            set())]
for file, owner, code, kinds, doubled in targets:
    listing = (work / file).read_text(encoding="utf-8")
    found = {name[len(owner):]: section for name, section in classes(listing).items()
             if name.startswith(owner)}
    for name, count in kinds.items():
        if name not in found:
            fail(file, f"has no class {name}")
            continue
        section = found[name]
        expected = count * 2 if name in doubled else count
        features = section.count(f"OGRFeature({owner}{name}):")
        if features != expected:
            fail(file, f"{name} holds {features} features, not {expected}")
        for field in ["GHCODE", "LAYNAME", "ENTCOLOR"]:
            if not re.search(rf"^{field}: String", section, re.M):
                fail(file, f"{name} has no text field {field}")
        if set(values(section, "GHCODE")) != {code}:
            fail(file, f"{name} holds planning numbers {set(values(section, 'GHCODE'))}")
    roads = found.get("ROADZX", "")
    if "人民路" not in values(roads, "RD-NAM"):
        fail(file, "ROADZX carries no road name from the road data")
    if not any(abs(float(r) - 100) < 1e-6 for r in values(roads, "CURRADIUS")):
        fail(file, "the curved centre line has no radius of 100")
    if set(values(roads, "LAYNAME")) != {"DL-ZX"}:
        fail(file, f"ROADZX lies on {set(values(roads, 'LAYNAME'))}")
    # Colour by layer: the sample's DL-ZX layer has the standard layer table's red.
    if set(values(roads, "ENTCOLOR")) != {"1"}:
        fail(file, f"ROADZX takes colours {set(values(roads, 'ENTCOLOR'))}, not its layer's 1")
    parcels = found.get("GHLAND", "")
    if parcels and set(values(parcels, "LAYNAME")) != {"YD-R2", "YD-B1"}:
        fail(file, f"GHLAND lies on {set(values(parcels, 'LAYNAME'))}, not YD-R2 and YD-B1")
    if parcels and "POLYGON" not in parcels:
        fail(file, "GHLAND holds no polygon")

# Every kind into all.gpkg: the annotation and block kinds, each read back.
listing = classes((work / "all_kinds.txt").read_text(encoding="utf-8"))
annotation_kinds = {"RGIXLN": 2, "RGIXTX": 14, "ZBLINE": 1, "ZBTEXT": 2, "HGTLNS": 1,
                    "HGTTXT": 1, "RADTXT": 1, "RADLNS": 1, "WIDTXT": 1, "WIDLNS": 1,
                    "PODULN": 1, "GSHARE": 1, "DLPONT": 1, "JIANCJ": 2, "FXLINE": 1}
for name, count in annotation_kinds.items():
    features = listing.get(name, "").count(f"OGRFeature({name}):")
    if features != count:
        fail("all_kinds.txt", f"{name} holds {features} features, not {count}")


def expect(name, field, wanted):
    got = values(listing.get(name, ""), field)
    if not all(w in got for w in wanted):
        fail("all_kinds.txt", f"{name}.{field} holds {got}, not {wanted}")


def expect_number(name, field, wanted):
    got = [float(v) for v in values(listing.get(name, ""), field)]
    if not got or any(abs(v - wanted) > 1e-6 for v in got):
        fail("all_kinds.txt", f"{name}.{field} holds {got}, not {wanted}")


# The control indexes of rgix's block: the caption's values, the invisible 总面积 too, and the
# number and code under the block's own captions 地块编号 and 用地代码.
expect("RGIXLN", "RPPLOTID", ["A-01", "B-01"])
expect("RGIXLN", "LANDCODE", ["R2", "B1"])
expect("RGIXLN", "CAPABLE", ["1.8", "2.5"])
expect("RGIXLN", "BUDDENST", ["35", "40"])
expect("RGIXLN", "TULANDARA", ["1.2", "0.8"])
expect("RGIXLN", "COMESTABL", ["幼儿园"])
expect("RGIXTX", "TEXTSTR", ["A-01", "R2", "1.8", "35", "30", "24", "幼儿园", "B-01", "2.5"])
# The marker's "X=" value is the point's Y, its "Y=" value the X.
expect("ZBLINE", "POINTX", ["10"])
expect("ZBLINE", "POINTY", ["150"])
expect("ZBTEXT", "TEXTSTR", ["X=10.000", "Y=150.000"])
expect("HGTTXT", "TEXTSTR", ["12.35"])
expect_number("HGTLNS", "POINTZ", 12.35)
expect("RADLNS", "DIMWIDTH", ["R100"])
expect("WIDLNS", "DIMWIDTH", ["12"])
if "(40 0 0,48 0 0,48.0 0.75 0,50 0 0,48.0 -0.75 0,48 0 0)" not in listing.get("PODULN", ""):
    fail("all_kinds.txt", "PODULN does not outline the arrow's shaft and head")
# Only the public toilet: the block marked 电力设施 is of another class.
expect("GSHARE", "GXNAME", ["公厕"])
expect_number("GSHARE", "BLKSCALE", 7)
expect_number("GSHARE", "BLKANG", 90)
expect_number("JIANCJ", "BLKSCALE", 0.6)
# The axis as the outlines of its styled line's dashes.
if "MULTILINESTRING Z ((20 59 0,20 61 0)" not in listing.get("FXLINE", ""):
    fail("all_kinds.txt", "FXLINE does not hold the outlines of the axis's dashes")

if failures:
    print("\n".join(failures))
    sys.exit(1)
print("planning road: shapefiles, GeoPackage and PostGIS hold the planning kinds")
