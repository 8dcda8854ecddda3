#!/usr/bin/env python3
"""Reads back every file of a planner's road through the main module and says what is wrong.

  check_planner_road.py WORK   (WORK/road holds what the road wrote, WORK/output.txt what it
                                printed, WORK/home the home folder, WORK/drives the drive list,
                                WORK/damaged.txt and WORK/damaged.status what the load of the
                                damaged exchange file printed and its exit status)
"""
import pathlib
import re
import struct
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[4] / "tools" / "checks"))
from png_pixels import png_colours  # noqa: E402

FAULTS = []
ROGUE = '(defun s::startup () (setq a (getvar "dwgname")) (load "acadapp"))'
# What the exchange file cannot carry: the dimension stays behind.
LEFT_OUT = ("DIMENSION",)
# What it carries in its objects record, which joins the new drawing before the other entities.
OBJECTS = ("PXA_LAND", "ACAD_TABLE")
# The arc's true colour, as DXF group 420 holds it: red 10, green 200, blue 30.
ARC_COLOUR = 10 * 65536 + 200 * 256 + 30


def check(condition, what):
    if not condition:
        FAULTS.append(what)
    return condition


def dxf_pairs(path):
    lines = path.read_text(encoding="gbk").split("\n")
    return [(lines[i].strip(), lines[i + 1].strip()) for i in range(0, len(lines) - 1, 2)]


def entities(path):
    """The entities of the ENTITIES section: each its kind and its groups by code (first value)."""
    found, inside, current = [], False, None
    for code, value in dxf_pairs(path):
        if code == "2" and value == "ENTITIES" and current is None:
            inside = True
            continue
        if not inside:
            continue
        if code == "0":
            if value == "ENDSEC":
                break
            current = {"kind": value}
            found.append(current)
        elif current is not None:
            current.setdefault(code, value)
    return found


def layer_colours(path):
    colours, name, inside = {}, None, False
    for code, value in dxf_pairs(path):
        if code == "0":
            inside = value == "LAYER"
        elif inside and code == "2":
            name = value
        elif inside and code == "62":
            colours[name] = int(value)
    return colours


def check_exchange_file(road):
    data = (road / "plan.pxa").read_bytes()
    count = struct.unpack_from("<i", data)[0]
    # Written last from the loaded drawing: the plan's 17 entities less the dimension left out.
    check(count == 16, "plan.pxa: the selection count is %d, not the 16 entities selected" % count)
    for name in ("CPxaLine", "CPxaPolyline", "CPxaArc", "CPxaCircle", "CPxaText", "CPxaHatch",
                 "CPxaObjects"):
        check(name.encode("ascii") in data or name.encode("utf-16-le") in data,
              "plan.pxa: no record of class %s" % name)


def check_drawings(road):
    before, after = entities(road / "plan.dxf"), entities(road / "loaded.dxf")
    def kinds(ents):
        # An anonymous block's name ("*T7") is the drawing's own, given anew where it is read.
        block = lambda e: re.sub(r"^\*([A-Z])\d+$", r"*\1", e["2"]) if "2" in e else None
        return [(e["kind"], e.get("8"), block(e)) for e in ents]
    carried = [e for e in before if e["kind"] in OBJECTS]
    carried += [e for e in before if e["kind"] not in LEFT_OUT + OBJECTS]
    check(len(before) - len(carried) == 1, "plan.dxf: not one dimension: %s" % kinds(before))
    check(sum(e["kind"] in OBJECTS for e in carried) == 3,
          "plan.dxf: not 2 parcels and a table: %s" % kinds(before))
    dimensions = [e.get("1") for e in before if e["kind"] == "DIMENSION" and e.get("8") == "DM-DIM"]
    check(dimensions == ["62.83"], "plan.dxf: the arc-length dimension shows %s, not 62.83" % dimensions)
    check(kinds(after) == kinds(carried),
          "loaded.dxf: the entities %s differ from the plan's %s" % (kinds(after), kinds(carried)))
    arcs = [e for e in after if e["kind"] == "ARC" and e.get("8") == "0"]
    check(arcs and arcs[0].get("420") == str(ARC_COLOUR),
          "loaded.dxf: the arc lost its true colour 10,200,30: %s" % arcs)
    check(layer_colours(road / "loaded.dxf").get("道路") == 1, "loaded.dxf: layer 道路 is not red")
    road_line = [e for e in after if e["kind"] == "LWPOLYLINE" and e.get("8") == "道路"]
    if check(len(road_line) == 1, "loaded.dxf: no road polyline on 道路"):
        check(float(road_line[0].get("43", road_line[0].get("40", "0"))) == 2.0,
              "loaded.dxf: the road polyline lost its width 2")
    texts = {e.get("1") for e in after if e["kind"] == "TEXT"}
    for text in ("规划路", "香樟"):
        check(text in texts, "loaded.dxf: the text %s is missing (texts: %s)" % (text, texts))
    trees = [e for e in after if e["kind"] == "INSERT" and e.get("2") == "香樟"]
    check(len(trees) == 2, "loaded.dxf: %d trees, not 2" % len(trees))
    check(any(e["kind"] == "INSERT" and e.get("2") == "指北针" for e in after),
          "loaded.dxf: the north arrow is missing")
    hatch = [e for e in after if e["kind"] == "HATCH"]
    check(hatch and hatch[0].get("2") == "SOLID" and hatch[0].get("62") == "3",
          "loaded.dxf: the hatch is not a green solid: %s" % hatch)
    colours = png_colours(road / "loaded.png")
    for name, rgb in (("red road", (255, 0, 0)), ("green plot", (0, 255, 0))):
        check(rgb in colours, "loaded.png: no %s" % name)


def check_output(work):
    out = (work / "output.txt").read_text(encoding="utf-8")
    expected = [
        '"%s/"' % (work / "installation"),
        '(&&XX (entlast) 10)\n"甲"',
        "输入点选的最小间隔距离<5000.00>:",
        '(0 . "LINE")',
        "(11 10.000 5.000 0.000)",
        "程序layer.so装入成功!",
        "程序layer.so卸载成功!\n程序layer.so装入成功!",
        "Command: uld程序layer.so卸载成功!",
        'xdg-open would open "%s/help/pxakg.chm"' % (work / "installation"),
        'xdg-open would open "%s/help/guifan.chm"' % (work / "installation"),
        "城市规划设计系统 6.0 版",
        "close 102 1",
        'open 112 "日照分析"',
        'open 117 "数据信息设置"',
        "查找完成!共发现2个病毒文件，已删除2个。",
    ]
    at = 0
    for text in expected:
        found = out.find(text, at)
        if check(found >= 0, "output.txt: %r is missing or out of order" % text):
            at = found
    check("Unknown command" not in out, "output.txt: a command was unknown")
    jig_prompts = "".join((
        "指定指北针位置<退出>:-20,70\n输入指北针方向<90.0>:\n",
        "Command: DimArcLen\n选择圆弧:20,80\n输入位置点或[字体高度(H)/精度(P)]:20,95\n",
        "Command: TextDim\n选择树种:120,84\n输入位置点:130,95\n选择树种:\n",
    ))
    check(jig_prompts in out, "output.txt: the jigs did not ask as they should")
    told = "\n交换文件不能携带的对象未写入: 1 DIMENSION\n"
    check(out.count(told) == 1, "output.txt: SavePxaF did not name the dimension once")


def check_damaged_load(work):
    status = (work / "damaged.status").read_text().strip()
    check(status != "0", "damaged.scr: loading the damaged exchange file did not fail the script")
    out = (work / "damaged.txt").read_text(encoding="utf-8")
    size = (work / "road/cut.pxa").stat().st_size
    told = re.search(r"\ncut\.pxa: 文件在第 (\d+) 字节处损坏 \(共 (\d+) 字节, 记录或计数超出了文件末尾\); "
                     r"没有读入任何对象\n", out)
    check(told and int(told.group(2)) == size and int(told.group(1)) <= size,
          "damaged.txt: no word of where cut.pxa broke: %r" % out[-400:])


def check_files_left(work):
    registry = (work / "home/.config/pxa6/registry.reg").read_text(encoding="utf-8")
    check('"AppText2008"="layer.so"' in registry, "registry: ld did not remember layer.so")
    quarantine = work / "home/.local/share/pxa6/quarantine"
    names = sorted(p.name for p in quarantine.iterdir()) if quarantine.is_dir() else []
    check(names == ["acad.lsp", "acadapp.lsp"], "quarantine: holds %s" % names)
    if "acad.lsp" in names:
        check((quarantine / "acad.lsp").read_text() == ROGUE, "quarantine: acad.lsp changed")
        check(oct(quarantine.stat().st_mode & 0o777) == "0o700", "quarantine: not the user's alone")
    drives = work / "drives"
    for stays in ("c/clean/acad.lsp", "usb/acadapp.lsp"):
        check((drives / stays).is_file(), "drives: %s was taken" % stays)
    for gone in ("c/acadapp.lsp", "c/old/acad.lsp"):
        check(not (drives / gone).exists(), "drives: %s is still there" % gone)


def main():
    work = pathlib.Path(sys.argv[1]).resolve()
    road = work / "road"
    for name in ("plan.pxa", "plan.dwg", "plan.dxf", "loaded.dwg", "loaded.dxf", "loaded.png"):
        check((road / name).is_file(), "%s was not written" % name)
    if not FAULTS:
        check_exchange_file(road)
        check_drawings(road)
    check_output(work)
    check_damaged_load(work)
    check_files_left(work)
    for fault in FAULTS:
        print("planner road:", fault)
    if FAULTS:
        sys.exit(1)
    print("planner road: every file read back as expected")


if __name__ == "__main__":
    main()
