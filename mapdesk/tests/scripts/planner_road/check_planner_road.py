"""Reads back what the planner's day at the map desk left, with readers of their own: PIL for the
pixel pictures, pdfinfo for PDF and Illustrator files, Ghostscript for EPS, an XML parser for SVG
and the map document. Prints why and exits non-zero on the first thing that is wrong.

    check_planner_road.py WORK
"""
import re
import subprocess
import sys
import xml.etree.ElementTree as ElementTree
from pathlib import Path

from PIL import Image

WORK = Path(sys.argv[1])
OUT = WORK / "day" / "out" / "mapdesk"
# The map window of 600 x 400 pixels, exported at four times its size and 384 dots per inch.
SIZE = (2400, 1600)
PAGE_POINTS = "450 x 300 pts"
BACKGROUND = (255, 250, 235)
# The parcels, the first table of the GeoPackage, are filled in the first of the map's colours.
PARCEL_FILL = (0xF2, 0xC9, 0x8A)


def fail(what, why):
    print(f"planner road: {what}: {why}")
    sys.exit(1)


def lines(name):
    return (WORK / f"{name}.txt").read_text(encoding="utf-8").splitlines()


def expect_in_order(name, expected):
    found = lines(name)
    at = 0
    for text in expected:
        while at < len(found) and found[at] != text:
            at += 1
        if at == len(found):
            fail(f"{name}.txt", f"no line {text!r} in its place")
        at += 1


def check_pixels():
    for extension in ("png", "jpg", "tif", "gif", "bmp"):
        path = OUT / f"map.{extension}"
        if not path.exists():
            fail(path.name, "not written")
        with Image.open(path) as picture:
            if picture.size != SIZE:
                fail(path.name, f"{picture.size} pixels, not {SIZE}")
            dpi = picture.info.get("dpi")
            if extension != "gif" and (dpi is None or round(dpi[0]) != 384):
                fail(path.name, f"its resolution is {dpi}, not 384 dots per inch")
            corner = picture.convert("RGB").getpixel((0, 0))
            if max(abs(a - b) for a, b in zip(corner, BACKGROUND)) > 8:
                fail(path.name, f"the background is {corner}, not {BACKGROUND}")
            colours = picture.convert("RGB").getcolors(1 << 20)
            if colours is not None and len(colours) < 3:
                fail(path.name, "the map's layers are not drawn")
            if extension == "png" and not any(
                    max(abs(a - b) for a, b in zip(colour, PARCEL_FILL)) <= 8
                    for _, colour in picture.convert("RGB").getcolors(1 << 24)):
                fail(path.name, "the parcels of 规划 成果.gpkg are not drawn")


def check_documents():
    for name in ("map.pdf", "map.ai"):
        info = subprocess.run(["pdfinfo", str(OUT / name)], capture_output=True, text=True)
        if info.returncode != 0:
            fail(name, f"pdfinfo cannot read it: {info.stderr.strip()}")
        if PAGE_POINTS not in info.stdout:
            fail(name, f"its page is not {PAGE_POINTS}: {info.stdout}")
    box = subprocess.run(["gs", "-q", "-dNOPAUSE", "-dBATCH", "-dSAFER", "-sDEVICE=bbox",
                          str(OUT / "map.eps")], capture_output=True, text=True)
    if box.returncode != 0 or "%%BoundingBox:" not in box.stderr:
        fail("map.eps", f"Ghostscript cannot draw it: {box.stderr.strip()}")
    svg = ElementTree.parse(OUT / "map.svg").getroot()
    if (svg.get("width"), svg.get("height")) != ("450pt", "300pt"):
        fail("map.svg", f"its size is {svg.get('width')} x {svg.get('height')}")
    header = (OUT / "map.emf").read_bytes()[:88]
    if len(header) < 88 or header[0] != 1 or header[40:44] != b" EMF":
        fail("map.emf", "no enhanced metafile header")
    # The frame, in hundredths of a millimetre: 2400 x 1600 pixels at 384 dots per inch.
    right, bottom = int.from_bytes(header[32:36], "little"), int.from_bytes(header[36:40], "little")
    if abs(right - 15875) > 10 or abs(bottom - 10583) > 10:
        fail("map.emf", f"its frame is {right} x {bottom} hundredths of a millimetre")
    for name in ("map.jpeg", "../nowhere/map.png"):
        if (OUT / name).exists():
            fail(name, "written, though no picture of it was made")


def check_map_document():
    root = ElementTree.parse(OUT / "plan.mxd").getroot()
    layers = [layer.get("name") for layer in root.find("map").findall("layer")]
    if layers != ["wells", "roads", "centreline", "parcels"]:
        fail("plan.mxd", f"its layers are {layers}")
    for source in root.iter("source"):
        if not source.get("path").startswith("/"):
            fail("plan.mxd", f"a layer's source {source.get('path')} is not absolute")
    tables = [source.get("path") for source in root.iter("source")
              if source.get("dataset") in ("parcels", "centreline")]
    if len(tables) != 2 or not all(path.endswith("/规划 成果.gpkg") for path in tables):
        fail("plan.mxd", f"the GeoPackage's layers come from {tables}")


def check_screens():
    for name in ("day.png", "reopen.png"):
        with Image.open(WORK / name) as screen:
            if screen.size != (800, 600) and screen.size[0] < 600:
                fail(name, f"the window is {screen.size}")
    registry = (WORK / "home" / ".config" / "pxa6" / "registry.reg").read_text(encoding="utf-8")
    if '"ApplicationLook"=dword:000000b6' not in registry:
        fail("registry.reg", "the look chosen (182) is not kept")


# At 1:2000 a pixel is 2000 x 0.0254 / 96 metres: 100 pixels measure 52.917 m.
expect_in_order("day", ["比例1：2480", "比例1：2000", 'message "GIS浏览工具" "输出完成!" ok',
                        'message "GIS浏览工具" "输出失败!', "已保存!", "长度: 52.917",
                        "面积: 2800.174"])
if not any(re.fullmatch(r"坐标:X=5\d{5}\.\d{3} Y=3\d{6}\.\d{3}", line) for line in lines("day")):
    fail("day.txt", "no coordinates of the point pressed")
expect_in_order("reopen", ["比例1：2000", "打开指定文件错误!"])
check_pixels()
check_documents()
check_map_document()
check_screens()
print("planner road: the day's pictures, document and settings read back")
