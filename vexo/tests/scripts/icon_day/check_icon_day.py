#!/usr/bin/env python3
"""Reads back the block icons of a planner's drawing and says what is wrong with them.

  check_icon_day.py WORK   (WORK/day holds what the day wrote, WORK/output.txt what the script
                            printed)

The icons are read from the BLOCK_RECORD table of the DXF (groups 310 after the record's name),
made into bitmap files with a 14-byte file header and opened with PIL.
"""
import pathlib
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[4] / "tools" / "checks"))
from block_icons import block_record_icons, picture  # noqa: E402

FAULTS = []


def check(condition, what):
    if not condition:
        FAULTS.append(what)
    return condition


def main(work):
    day = work / "day"
    output = (work / "output.txt").read_text(encoding="utf-8", errors="replace")
    icons = block_record_icons(day / "icons.dxf")
    for name in ["*Model_Space", "*Paper_Space", "路 灯", "井"]:
        if not check(icons.get(name), f"icons.dxf: {name!r} has no icon ({sorted(icons)})"):
            continue
        image = picture(icons[name])
        check(image.size == (32, 32), f"{name}: icon of {image.size}")
    if icons.get("路 灯") and icons.get("井"):
        line, circle = picture(icons["路 灯"]), picture(icons["井"])
        dark = lambda image, x, y: sum(image.getpixel((x, y))) < 3 * 128
        check(dark(line, 31, 0) and dark(line, 0, 31), "路 灯: the diagonal does not reach both corners")
        check(not dark(line, 0, 0), "路 灯: the top left corner is drawn")
        check(not dark(circle, 16, 16) and not dark(circle, 0, 0),
              "井: the circle's middle or corner is drawn")
        check(any(dark(circle, x, 16) for x in range(0, 6)), "井: the circle's left side is not drawn")
    check("Makes block icons." in output, "HELP mkblkIcon")

    for fault in FAULTS:
        print("icon day:", fault)
    return 1 if FAULTS else 0


if __name__ == "__main__":
    sys.exit(main(pathlib.Path(sys.argv[1])))
