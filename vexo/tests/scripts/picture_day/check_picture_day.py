#!/usr/bin/env python3
"""Reads back every file of a planner's day with paving, pictures and the drawing utilities and
says what is wrong with each.

  check_picture_day.py WORK   (WORK/day holds what the day wrote, WORK/output.txt and
                               WORK/menu.txt what the scripts printed)
"""
import pathlib
import sys

from PIL import Image

FAULTS = []


def check(condition, what):
    if not condition:
        FAULTS.append(what)
    return condition


def dxf_entities(path):
    """The entities of a DXF file's ENTITIES section, each a list of (code, value) pairs."""
    lines = path.read_text(encoding="utf-8", errors="replace").splitlines()
    pairs = [(lines[i].strip(), lines[i + 1].strip()) for i in range(0, len(lines) - 1, 2)]
    entities, current, inside = [], None, False
    for code, value in pairs:
        if code == "2" and value == "ENTITIES":
            inside = True
            continue
        if not inside:
            continue
        if code == "0":
            if value == "ENDSEC":
                break
            current = [("0", value)]
            entities.append(current)
        elif current is not None:
            current.append((code, value))
    return entities


def of_kind(entities, kind):
    return [e for e in entities if e[0][1] == kind]


def value(entity, code):
    return next((v for c, v in entity if c == code), None)


def colours(path):
    with Image.open(path) as picture:
        return picture.convert("RGB").getcolors(maxcolors=1 << 20) or []


def slide_directory(data):
    """The (name, offset) entries of a slide library's directory, read up to its zero entry."""
    check(data[:28] == b"AutoCAD Slide Library 1.0\r\n\x1a", "slides.slb has no library header")
    entries = []
    for at in range(32, len(data) - 35, 36):
        name = data[at:at + 32].split(b"\0")[0].decode("gbk")
        offset = int.from_bytes(data[at + 32:at + 36], "little")
        if offset == 0:
            break
        entries.append((name, offset))
    return entries


def check_slide_library(day, output):
    """The library the window wrote holds the two slide files unchanged, by name in list order,
    and the window listed them again when it opened it."""
    data = (day / "slides.slb").read_bytes()
    entries = slide_directory(data)
    if not check([name for name, _ in entries] == ["one", "two"],
                 f"slides.slb lists {entries}, not one and two"):
        return
    ends = [offset for _, offset in entries[1:]] + [len(data)]
    for (name, offset), end in zip(entries, ends):
        check(data[offset:end] == (day / f"{name}.sld").read_bytes(),
              f"slides.slb does not hold {name}.sld unchanged")
    check("#0 one | 0" in output and "#1 two | 1" in output,
          "the slide library window does not list the library it opened")


def main():
    work = pathlib.Path(sys.argv[1])
    day = work / "day"
    output = (work / "output.txt").read_text(encoding="utf-8", errors="replace")
    menu = (work / "menu.txt").read_text(encoding="utf-8", errors="replace")

    check("PXA_PAT148" in output, "the paving chooser does not list PXA_PAT148")
    check("Opens the paving-hatch chooser." in output, "HELP mkhtch does not tell what it does")
    check("共插入了3个图像." in output, "instimg does not report three images")

    hatches = of_kind(dxf_entities(day / "paving.dxf"), "HATCH")
    if check(len(hatches) == 1, f"the paving drawing holds {len(hatches)} hatches, not 1"):
        check(value(hatches[0], "2") == "PXA_PAT148", "the paving hatch has another pattern")
        check(abs(float(value(hatches[0], "52")) - 45) < 1e-6, "the paving angle is not 45")
        check(float(value(hatches[0], "41")) >= 0.5, "the paving scale is below the one chosen")
    dark = sum(n for n, (r, g, b) in colours(day / "paving.png") if r + g + b < 600)
    check(dark > 200, "paving.png shows no pattern")

    pictures = colours(day / "pictures.png")
    check(any(b > 200 and r < 220 for n, (r, g, b) in pictures), "pictures.png shows no sky")
    tiles = colours(day / "tiles.png")
    check(any(b > 200 and r < 220 for n, (r, g, b) in tiles), "tiles.png shows no sky")
    check(any(g > 100 and b < 90 for n, (r, g, b) in tiles), "tiles.png shows no ground")

    entities = dxf_entities(day / "picture_day.dxf")
    check(len(of_kind(entities, "IMAGE")) == 8,
          f"the tile window attached {len(of_kind(entities, 'IMAGE'))} tiles, not 8")
    blocks = sorted(value(e, "2") for e in of_kind(entities, "INSERT"))
    check(blocks == ["plan", "road"], f"inall placed {blocks}, not plan and road")
    ucs = [line for line in output.splitlines() if "UCSXDIR" in line and "0.7071" in line]
    check(len(ucs) >= 1, "the coordinate system's X axis after chgucs is not along the line")
    quick = work / "installation" / "sys64" / "cad2012" / "FastTool.mnu"
    check(quick.exists() and quick.read_bytes() == (
        "***MENUGROUP=FastTool\r\n***POP1\r\n[快速&F]\r\n[插入图框...]^C^CTUKUAN\r\n"
        "[图像分块]^C^CGGGG\r\n"
    ).encode("gbk"), "the quick menu file is not the two ticked items under its head lines")
    check("快速: 插入图框 | 图像分块" in output, "the menu bar does not show the quick menu")
    check_slide_library(day, output)

    check("Unknown command" not in menu, "the menu bar reaches a command nothing runs")
    check("选择[方格范围(0)/图像装入(1)/图像卸载(2)]" in menu, "the menu bar does not reach gggg")
    check('open 129 "幻灯片库管理"' in menu, "the menu bar does not reach mkSlide")

    for fault in FAULTS:
        print("picture day:", fault)
    return 1 if FAULTS else 0


if __name__ == "__main__":
    sys.exit(main())
