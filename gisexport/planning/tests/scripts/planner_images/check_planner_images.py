#!/usr/bin/env python3
"""Checks what the planner's road of raster images left: the status lines, the GeoPackage
catalog's rows and raster tables (size and placement within one pixel of where the image
entities show the pictures), the PostGIS catalog's raster WKB, and a temporary folder holding
only the user's own file. Exits non-zero naming the file and the reason."""
import re
import struct
import sys
from pathlib import Path

work = Path(sys.argv[1])
failures = []


def fail(file, reason):
    failures.append(f"{file}: {reason}")


def read(name):
    return (work / name).read_text(encoding="utf-8", errors="replace")


# Where the pictures show: the PNG whole, 400 × 300 pixels over 200 × 150 from (0, 0); the JPEG
# clipped to the rectangle from (220, 170) to (380, 280) at 0.5 a pixel.
expected = [("site-photo", (0, 0, 200, 150)), ("site-photo", (220, 170, 380, 280))]
pixel = 0.5

output = read("output.txt")
if output.count("输出栅格成功!") < 2:
    fail("output.txt", "does not show 输出栅格成功! for both workspaces")
if "失败" in output:
    fail("output.txt", "tells of a failure")

catalog = read("geopackage.txt")
if not re.search(r"^NAME: String", catalog, re.M) or not re.search(r"^RASTER: Binary", catalog, re.M):
    fail("geopackage.txt", "TIFFDX lacks the fields NAME and RASTER")
names = re.findall(r"^  NAME \(String\) = (.*)$", catalog, re.M)
if names != [name for name, _ in expected]:
    fail("geopackage.txt", f"holds the images {names}")
for number, (name, (x0, y0, x1, y1)) in enumerate(expected, start=1):
    table = f"TIFFDX_{number}"
    footprint = f"MULTIPOLYGON ((({x0} {y0},{x0} {y1},{x1} {y1},{x1} {y0},{x0} {y0})))"
    if footprint not in catalog:
        fail("geopackage.txt", f"no footprint {footprint}")
    if table.encode().hex().upper() not in catalog:
        fail("geopackage.txt", f"no row names the raster table {table}")
    info = read(f"{table}.txt")
    size = re.search(r"Size is (\d+), (\d+)", info)
    origin = re.search(r"Origin = \(([-\d.]+),([-\d.]+)\)", info)
    if not size or not origin:
        fail(f"{table}.txt", "gdalinfo gives no size or origin")
        continue
    width, height = int(size[1]), int(size[2])
    if abs(width - (x1 - x0) / pixel) > 1 or abs(height - (y1 - y0) / pixel) > 1:
        fail(f"{table}.txt", f"is {width} × {height} pixels")
    if abs(float(origin[1]) - x0) > pixel or abs(float(origin[2]) - y1) > pixel:
        fail(f"{table}.txt", f"lies at {origin[1]}, {origin[2]}, not {x0}, {y1}")
    if "Overviews:" not in info:
        fail(f"{table}.txt", "has no pyramid levels")

server = read("postgis.txt")
rasters = re.findall(r"^  RASTER \(Binary\) = ([0-9A-F]+)$", server, re.M)
if len(rasters) != len(expected):
    fail("postgis.txt", f"holds {len(rasters)} images, not {len(expected)}")
for (name, (x0, y0, x1, y1)), hexed in zip(expected, rasters):
    header = bytes.fromhex(hexed[:122])
    scale_x, scale_y, left, top = struct.unpack_from("<4d", header, 5)
    width, height = struct.unpack_from("<2H", header, 57)
    if abs(width - (x1 - x0) / pixel) > 1 or abs(height - (y1 - y0) / pixel) > 1:
        fail("postgis.txt", f"an image of {width} × {height} pixels")
    if abs(left - x0) > pixel or abs(top - y1) > pixel or scale_x != pixel or scale_y != -pixel:
        fail("postgis.txt", f"an image at {left}, {top} by {scale_x}, {scale_y}")

left = read("tmp-left.txt").split()
if left != ["site-photo.tif"]:
    fail("tmp-left.txt", f"the temporary folder holds {left}, not only the user's file")
elif (work / "tmp" / "site-photo.tif").read_text() != "mine\n":
    fail("tmp/site-photo.tif", "the user's file was changed")

if failures:
    print("\n".join(failures))
    sys.exit(1)
print("planner images: the GeoPackage and PostGIS catalogs hold both pictures where they show")
