#!/usr/bin/env python3
"""Reads back what a planner's data check left and says what is wrong.

  check_planner_data_check.py WORK   (WORK/output.txt what cadhost printed, WORK/road/plan.dxf
                                      the plan written after the road, WORK/road/road-hatch.png
                                      its picture)
"""
import collections
import pathlib
import re
import sys

from PIL import Image

FAULTS = []

# Lines of the reports and tables, as a planner reads them on the command line.
PRINTED = (
    # the road category: the slope over 8 % and the missing items of the sample; every layer's
    # name standard (YD-R2 on the row of YD-R), YD-R2 in colour 7 where its class has 2
    '9、最大坡度为9%，共有1个坡度不符合要求，分别为："9%"。',
    "2、总计3条道路中线，不符合要求：0条。",
    '1、图层颜色不符合要求的有6个，分别为："DL-ZX"、"DL-HX"、"DL-FZX"、"YD-R2"、"KZ-KZB"和"HX-DKX"。',
    # the land-use category: two parcels hatched on YD-R2, one other hatch
    "8、共有2个地块填充，其它填充1个。",
    # the control-index category: B-02's 20 m limit below its 3.0 and 25 %
    "8、控制指标存在错误的地块有:B-02。",
    "16、没有找到符合标准的热力线。",
    "输入新的图纸比例1比<1000>:500",
    "道路名:无,宽度:米,长度:400.00米",
    "设置完成!",
    "道路中线:4,信息线:4,添加信息:4",
    "总面积为:    0.1500(k㎡)",
    "总计            1.60           10.67",
    "长度为:400.00",
    # the menu tree's rows and the help of the commands it does not hold
    "status: 图库：图纸缩放: mypageScale",
    "status: 数据库信息查询：道路信息: RdDataInfo",
    "AllDataChk: Checks the drawing's data by group.",
    "lldd: Prints the layer key and layer name of a picked entity.",
)

# What the information lines give each centre line, and the band colour of its class.
ROADS = {
    "建设大道": ("0;5+7+16+7+5", "40", "主干道", "1"),
    "人民路": ("4+16+4", "24", "次干道", "5"),
    "滨河路": ("3+10+3", "16", "支路", "3"),
    "纬一路": ("3+10+3", "16", "支路", "3"),
}


def check(condition, what):
    if not condition:
        FAULTS.append(what)
    return condition


def entities(path):
    """The entities of the ENTITIES section: kind, first value of each group, and the xdata."""
    lines = path.read_text(encoding="gbk").split("\n")
    pairs = [(lines[i].strip(), lines[i + 1].strip()) for i in range(0, len(lines) - 1, 2)]
    found, inside, current, application = [], False, None, None
    for code, value in pairs:
        if code == "2" and value == "ENTITIES" and current is None:
            inside = True
            continue
        if not inside:
            continue
        if code == "0":
            if value == "ENDSEC":
                break
            current = {"kind": value, "xdata": {}}
            found.append(current)
        elif current is not None:
            if code == "1001":
                application = value
            elif code in ("1000", "1040") and application:
                current["xdata"].setdefault(application, []).append(value)
            else:
                current.setdefault(code, value)
    return found


def check_scale(found):
    for kind, layer, height in (("TEXT", "TX-DL", 2.5), ("TEXT", "DM-POD", 1.75)):
        heights = {float(e["40"]) for e in found if e["kind"] == kind and e.get("8") == layer}
        check(heights == {height}, "plan.dxf: %s texts %s high, not %s" % (layer, heights, height))
    for block in ("控制指标", "室外标高"):
        scales = {float(e.get("41", 1)) for e in found if e["kind"] == "INSERT" and e.get("2") == block}
        check(scales == {1.75}, "plan.dxf: %s scaled %s, not 1.75" % (block, scales))
    dimension = [e for e in found if e["kind"] == "DIMENSION"]
    if check(len(dimension) == 1, "plan.dxf: %d dimensions, not 1" % len(dimension)):
        overrides = dimension[0]["xdata"].get("ACAD", [])
        # DIMTXT is 1.75 after the scale change, twice that after MyDimScale 2.
        check("3.5" in overrides, "plan.dxf: the dimension's text height is not 3.5: %s" % overrides)


def check_roads(found):
    centre = {e["xdata"].get("RD-NAM", [""])[0]: e for e in found
              if e["kind"] == "LWPOLYLINE" and e.get("8") == "DL-ZX"}
    check(sorted(centre) == sorted(ROADS), "plan.dxf: centre lines named %s" % sorted(centre))
    bands = {e["xdata"].get("RD-NAM", [""])[0]: e for e in found
             if e["kind"] == "LWPOLYLINE" and e.get("8") == "DL-DJX"}
    for name, (section, width, road_class, colour) in ROADS.items():
        line = centre.get(name)
        if line:
            got = tuple(line["xdata"].get(key, [""])[0] for key in ("RD-PRM", "RD-HXK", "RD-TYP"))
            check(got == (section, width, road_class),
                  "plan.dxf: centre line %s carries %s, not %s" % (name, got, (section, width, road_class)))
        band = bands.get(name)
        if check(band is not None, "plan.dxf: no band of %s on DL-DJX" % name):
            check(float(band.get("43", 0)) == float(width) and band.get("62") == colour,
                  "plan.dxf: band of %s is %s wide in colour %s, not %s in %s"
                  % (name, band.get("43"), band.get("62"), width, colour))
    made = [e for e in found if e["kind"] == "LWPOLYLINE" and e.get("8") == "DL-FZX"
            and e["xdata"].get("RD-NAM") == ["纬一路"]]
    if check(len(made) == 1, "plan.dxf: no information line 纬一路 made through the dialog"):
        check(made[0]["xdata"].get("RD-END") == ["经一路-经二路"],
              "plan.dxf: 纬一路's ends are %s" % made[0]["xdata"].get("RD-END"))
    hatches = [e for e in found if e["kind"] == "HATCH" and e.get("8") == "YD-S1"]
    check(len(hatches) == 6 and all(e.get("2") == "SOLID" for e in hatches),
          "plan.dxf: %d solid road hatches on YD-S1, not one for each of the 6 red lines" % len(hatches))
    lengths = [e.get("1") for e in found if e["kind"] == "TEXT" and e.get("8") == "TX-SHO"]
    check(lengths == ["400.00", "400.00"], "plan.dxf: length labels %s" % lengths)


def check_picture(path):
    picture = Image.open(path).convert("RGB")
    colours = collections.Counter(picture.getdata())
    # The bands of the branch roads are green, the main road's red, the secondary road's blue.
    for name, rgb in (("green band", (0, 255, 0)), ("red band", (255, 0, 0)), ("blue band", (0, 0, 255))):
        check(colours[rgb] > 1000, "road-hatch.png: %d pixels of the %s" % (colours[rgb], name))


def main():
    work = pathlib.Path(sys.argv[1])
    out = (work / "output.txt").read_text(encoding="utf-8")
    for line in PRINTED:
        check(line in out, "output: no %r" % line)
    checks = out[:out.find("Command: MENUPICK")]  # before the road commands add their layers
    check("图层名称不符合要求" not in checks,
          "output: a layer of the standard table named non-standard")
    # the land-use category on the erased plan gives its verdict on parcel hatches
    last = out[out.rfind("Command: AllDataChk"):]
    check(re.search(r"\n\d+、没有找到符合标准的地块填充。", last),
          "output: the land-use check on the erased plan gives no verdict on parcel hatches")
    found = entities(work / "road/plan.dxf")
    check_scale(found)
    check_roads(found)
    check_picture(work / "road/road-hatch.png")
    for fault in FAULTS:
        print("planner data check: " + fault)
    return 1 if FAULTS else 0


if __name__ == "__main__":
    sys.exit(main())
