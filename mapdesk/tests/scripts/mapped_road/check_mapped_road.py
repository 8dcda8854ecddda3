"""Reads back what the map desk showed of the mapped layers, with readers of its own: the panes'
texts it printed, and with PIL its window and the map's picture. Prints why and exits non-zero on
the first thing that is wrong.

    check_mapped_road.py WORK
"""
import sys
from pathlib import Path

from PIL import Image

sys.path.insert(0, str(Path(__file__).resolve().parents[4] / "tools" / "checks"))
from map_pixels import count, cyan, magenta  # noqa: E402

WORK = Path(sys.argv[1])


def fail(what, why):
    print(f"mapped road: {what}: {why}")
    sys.exit(1)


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
    # parcel outlines as 16776960 (cyan) with A-01's around pixels (88, 220) to (1448, 2188),
    # the building outline as 16711935 (magenta) inside it, the labels in black.
    for what, box, test, least in [
        ("red lines", None, lambda r, g, b: r > g + 60 and r > b + 60, 2000),
        ("the dashed blue line", None, lambda r, g, b: b > r + 60 and b > g + 60 and r < 200, 500),
        ("cyan parcel outlines", None, cyan, 10000),
        ("the parcel A-01's cyan outline", (60, 200, 1480, 2210), cyan, 5000),
        ("the building's magenta outline", (370, 500, 1170, 1000), magenta, 2000),
        ("black labels", None, lambda r, g, b: r < 60 and g < 60 and b < 60, 1500),
    ]:
        found = count(picture.crop(box) if box else picture, test)
        if found < least:
            fail(path, f"{found} pixels of {what}, fewer than {least}")
    # The labels of parcel A-01 (黑体, 5 high) lie inside its outline, left of the road.
    left = picture.crop((0, 1000, 1500, 2400))
    if count(left, lambda r, g, b: r < 60 and g < 60 and b < 60) < 200:
        fail(path, "no label drawn inside the parcel A-01")


def check_window():
    path = WORK / "window.png"
    window = Image.open(path)
    # Identify highlights the outline of parcel A-01 in a broad red, its left side at window
    # pixel 228; the rectangle selects every feature in cyan.
    red = count(window.crop((218, 100, 240, 600)), lambda r, g, b: r > 240 and g < 20 and b < 20)
    if red < 800:
        fail(path, f"{red} red pixels on the left of parcel A-01: its outline is not highlighted")
    selected = count(window, lambda r, g, b: r < 20 and g > 240 and b > 240)
    if selected < 500:
        fail(path, f"{selected} cyan pixels: the selection is not drawn")


check_output()
check_picture()
check_window()
print("mapped road: the mapped layers loaded, drawn with their symbols and labels, identified, "
      "measured and selected")
