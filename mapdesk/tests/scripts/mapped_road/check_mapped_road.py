"""Reads back what the map desk showed of the mapped layers, with readers of its own: the panes'
texts it printed, and with PIL its window and the map's picture. Prints why and exits non-zero on
the first thing that is wrong.

    check_mapped_road.py WORK
"""
import sys
from pathlib import Path

from PIL import Image

WORK = Path(sys.argv[1])


def fail(what, why):
    print(f"mapped road: {what}: {why}")
    sys.exit(1)


def count(image, test):
    return sum(1 for pixel in image.convert("RGB").getdata() if test(*pixel))


def check_output():
    lines = (WORK / "output.txt").read_text(encoding="utf-8").splitlines()
    at = 0
    for expected in ["装入成功!", "比例1：1000", '"输出完成!"', "长度: 52.917",
                     "坐标:X=500100.000 Y=3000075.000"]:
        while at < len(lines) and expected not in lines[at]:
            at += 1
        if at == len(lines):
            fail("output.txt", f"no line with {expected} in its place")


def check_picture():
    path = WORK / "day" / "out" / "mapped.png"
    picture = Image.open(path)
    if picture.size != (3200, 2400):
        fail(path, f"{picture.size} pixels, not 3200 x 2400")
    # The red lines stored as colour 255, the dashed line stored as 16711680 (blue), the
    # parcels in their layer's simple fill, the labels in black over them.
    for what, test, least in [
        ("red lines", lambda r, g, b: r > g + 60 and r > b + 60, 2000),
        ("the dashed blue line", lambda r, g, b: b > r + 60 and b > g + 60 and r < 200, 500),
        ("parcel fills", lambda r, g, b: (r, g, b) == (0x9C, 0xC3, 0xE6), 1000000),
        ("black labels", lambda r, g, b: r < 60 and g < 60 and b < 60, 1500),
    ]:
        found = count(picture, test)
        if found < least:
            fail(path, f"{found} pixels of {what}, fewer than {least}")
    # The labels of parcel A-01 (黑体, 5 high) lie over its fill, left of the road.
    left = picture.crop((0, 1000, 1500, 2400))
    if count(left, lambda r, g, b: r < 60 and g < 60 and b < 60) < 200:
        fail(path, "no label drawn over the parcel A-01")


def check_window():
    path = WORK / "window.png"
    window = Image.open(path)
    # Identify highlights the parcel A-01 in magenta; the rectangle selects every feature in cyan.
    magenta = count(window, lambda r, g, b: r > 240 and g < 20 and b > 240)
    if magenta < 10000:
        fail(path, f"{magenta} magenta pixels: the identified parcel is not highlighted")
    cyan = count(window, lambda r, g, b: r < 20 and g > 240 and b > 240)
    if cyan < 500:
        fail(path, f"{cyan} cyan pixels: the selection is not drawn")


check_output()
check_picture()
check_window()
print("mapped road: the mapped layers loaded, drawn with their symbols and labels, identified, "
      "measured and selected")
