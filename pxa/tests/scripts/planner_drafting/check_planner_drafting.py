#!/usr/bin/env python3
"""Reads back what a planner's first day with the drafting tools left and says what is wrong.

  check_planner_drafting.py WORK   (WORK/output.txt what cadhost printed; WORK/day/locked.dxf the
                                    drawing with its watermark, WORK/day/drafting.dxf at the end,
                                    WORK/day/tools.dxf the layer, sheet and facility tools)
"""
import pathlib
import sys

FAULTS = []

# Lines the planner reads on the command line, in the order they come.
PRINTED = (
    "选择需修改的道路线实体:50,0",
    "选择道路线实体:50,20",
    # resized to 400 x 300: 3-unit margins, the buttons spread evenly along the bottom
    "建筑物] at 3,3 394x20",
    '  137 "" at 3,26 394x247',
    '  216 button "获取" at 62,276 50x21',
    '  220 button "查询" at 174,276 50x21',
    '    1 button "修改" at 286,276 50x21',
    "  100 grid 24x2, fixed 1,1 at 3,26 394x247",
    "      1: 道路名称 | 人民路",
    "      2: 要素类型 |   ",
    "      4: 类别 | 主干路",
    "status: 数据库信息查询：水印加密: MakePxaMark",
    "close 40030 1\n选择对象:50,50",
    "Command: MakePxamark\nopen 40030",
    "status: 图库：画指北针: DRWCOMPASS",
    "指定指北针位置<退出>:300,0",
    "输入指北针方向<90.0>:",
    "选择圆弧:210,0\n输入位置点或[字体高度(H)/精度(P)]:200,14",
    "输入小数点后位数<2>:0",
    "status: 园林绿化：其它命令／树种标注: TEXTDIM",
    "选择树种:404,0\n输入位置点:370,5\n选择树种:",
    "选择闭合多段线:",
    "status: 工具集：填充／实心边界: sldoutln",
    "status: 工具集：工具／曲线反向: RevCurve",
    "输入最小角度值<20.00>:",
    "at point X=   70.0000  Y= -100.0000",
    "SetEntData: Shows the entity-data panel.",
    "TriPln: Draws the triangulation of closed polylines.",
    "ColorRGB: Prints the red, green and blue values of colour indexes.",
    "Color256: Draws the colour index chart.",
    "HatchOutLn: Draws the boundaries of all hatches.",
    "ChgNormal: Runs the land check.",
    'open 121 "清除图层"',
    'message "cadhost" "已成功删除!" ok',
    "1(R:255,G:0,B:0)",
    "输入被索引的图号(-表示在本图内)<2>:-",
    'open 115 "插入管线设施"',
)


def check(condition, what):
    if not condition:
        FAULTS.append(what)
    return condition


def entities(path):
    """The entities of the ENTITIES section: kind, every value of each group in order, xdata."""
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
            application = None
        elif current is not None:
            if code == "1001":
                application = value
            elif code.startswith("10") and len(code) == 4 and application:
                current["xdata"].setdefault(application, []).append(value)
            else:
                current.setdefault(code, []).append(value)
    return found


def first(entity, code, default=None):
    return entity.get(code, [default])[0]


def check_printed(out):
    at = 0
    for line in PRINTED:
        found = out.find(line, at)
        if check(found >= 0, "output.txt: %r missing (or out of order)" % line):
            at = found
    check("密码错误" not in out, "output.txt: the right password was refused")


def check_locked(ents):
    kinds = [e["kind"] for e in ents]
    check(kinds.count("PXAMARK") == 1, "locked.dxf: not one watermark: %s" % kinds)
    check(not any(e["kind"] == "LINE" and first(e, "20") == "50.0" for e in ents),
          "locked.dxf: the locked line is still in the drawing")


def check_day(ents):
    roads = [e for e in ents if e["kind"] == "LINE" and first(e, "8") == "DL-ZX"]
    check(len(roads) == 2, "drafting.dxf: %d road lines, not 2" % len(roads))
    for road in roads:
        check(road["xdata"].get("RD-NAM") == ["人民路"] and road["xdata"].get("RLSort") == ["主干路"],
              "drafting.dxf: a road line lacks its name and class: %s" % road["xdata"])
        check("RD-OUT" not in road["xdata"], "drafting.dxf: an empty cell was written")
    check(not any(e["kind"] == "PXAMARK" for e in ents), "drafting.dxf: the watermark is left")
    check(any(e["kind"] == "LINE" and first(e, "20") == "50.0" and first(e, "8") == "0" for e in ents),
          "drafting.dxf: the unlocked line is not back")

    arrows = [e for e in ents if e["kind"] == "INSERT" and first(e, "2") == "指北针"]
    if check(len(arrows) == 1, "drafting.dxf: %d north arrows, not 1" % len(arrows)):
        arrow = arrows[0]
        check(first(arrow, "8") == "TX-TUK", "drafting.dxf: the north arrow is not on TX-TUK")
        check(float(first(arrow, "41", "1")) == 2.0, "drafting.dxf: the arrow is not at 2.0 (1:1000)")
        check(float(first(arrow, "50", "0")) == 0.0, "drafting.dxf: the arrow does not point up")

    dims = [(first(e, "1"), first(e, "8")) for e in ents if e["kind"] == "DIMENSION"]
    check(dims == [("15.71", "DM-DIM"), ("16", "DM-DIM")],
          "drafting.dxf: the arc-length dimensions are %s, not 15.71 and 16 on DM-DIM" % dims)

    labels = [e for e in ents if e["kind"] == "TEXT" and first(e, "1") == "香樟"]
    leaders = [e for e in ents if e["kind"] == "LWPOLYLINE" and first(e, "8") == "TX-TXT"]
    check(len(labels) == 1 and first(labels[0], "8") == "TX-TXT",
          "drafting.dxf: no tree label 香樟 on TX-TXT")
    if check(len(leaders) == 1, "drafting.dxf: %d tree leaders, not 1" % len(leaders)):
        xs = [float(x) for x in leaders[0]["10"]]
        check(len(xs) == 3 and xs[0] == 400.0 and xs[1] > xs[2],
              "drafting.dxf: the leader does not run from the tree to the underline's right end, "
              "then left: %s" % xs)

    triangles = [e for e in ents if e["kind"] == "LINE" and float(first(e, "20")) <= -80]
    check(len(triangles) == 12, "drafting.dxf: %d triangle lines, not 12" % len(triangles))
    check(not any(e["kind"] == "SOLID" for e in ents), "drafting.dxf: the solid is left")
    outlines = [e for e in ents if e["kind"] == "LWPOLYLINE" and first(e, "10") == "30.0"]
    check(len(outlines) == 1, "drafting.dxf: the solid has no outline")
    reversed_ = [e for e in ents if e["kind"] == "LWPOLYLINE" and first(e, "10") == "70.0"]
    check(len(reversed_) == 1 and reversed_[0]["10"] == ["70.0", "50.0"],
          "drafting.dxf: the line is not reversed with its flat vertex gone: %s"
          % [e["10"] for e in reversed_])


def layers(path):
    """The names of the LAYER table's records."""
    lines = path.read_text(encoding="gbk").split("\n")
    pairs = [(lines[i].strip(), lines[i + 1].strip()) for i in range(0, len(lines) - 1, 2)]
    names, kind = [], None
    for code, value in pairs:
        if code == "0":
            kind = value
        elif code == "2" and kind == "LAYER":
            names.append(value)
        elif code == "2" and value == "BLOCK_RECORD":
            break
    return names


def check_tools(path):
    check("旧图层" not in layers(path), "tools.dxf: the deleted layer 旧图层 is still there")
    ents = entities(path)
    hatches = [e for e in ents if e["kind"] == "HATCH"]
    outlines = [e for e in ents if e["kind"] == "LWPOLYLINE" and first(e, "8") == "YD-用地边框"]
    if check(len(hatches) == 1 and len(outlines) == 1, "tools.dxf: the hatch has no outline"):
        check(outlines[0]["xdata"].get("M_ID") == [first(hatches[0], "5")],
              "tools.dxf: the outline's M_ID is not the hatch's handle: %s" % outlines[0]["xdata"])
    marks = [i for i, e in enumerate(ents) if e["kind"] == "INSERT" and first(e, "2") == "索引图"]
    if check(len(marks) == 1, "tools.dxf: %d index marks, not 1" % len(marks)):
        tags = {}
        for e in ents[marks[0] + 1:]:
            if e["kind"] != "ATTRIB":
                break
            tags[first(e, "2")] = first(e, "1")
        # the index number is cut to the sheet number's length: "12" under "-" is "1"
        check(tags.get("编号") == "1" and tags.get("图号") == "-",
              "tools.dxf: the index mark's attributes are %s" % tags)
    vertices = [e["10"] for e in ents if e["kind"] == "LWPOLYLINE" and "200.0" in e.get("10", [])]
    check(len(vertices) == 1 and vertices[0][:3] == ["200.0", "210.0", "220.0"],
          "tools.dxf: no vertex added at 210,0: %s" % vertices)
    ticks = [e for e in ents if e["kind"] == "LINE" and first(e, "8") == "DX-HPX"]
    check(len(ticks) > 0, "tools.dxf: no curve ticks on DX-HPX")
    facilities = [e for e in ents if e["kind"] == "INSERT" and first(e, "2") == "变电站"]
    if check(len(facilities) == 1, "tools.dxf: %d facilities 变电站, not 1" % len(facilities)):
        xdata = facilities[0]["xdata"]
        check(first(facilities[0], "8") == "KZ-ZBF", "tools.dxf: the facility is not on KZ-ZBF")
        check(all(a in xdata for a in ("YDArea", "GXName", "Owner", "GXSize", "GXType", "Remark"))
              and xdata.get("GXSize") == ["10kV"],
              "tools.dxf: the facility's data are %s" % xdata)
    check(any(e["kind"] == "TEXT" and first(e, "1") == "10kV" and first(e, "8") == "TX-TXT"
              for e in ents), "tools.dxf: no label 10kV on TX-TXT")


def main():
    work = pathlib.Path(sys.argv[1])
    check_printed((work / "output.txt").read_text(encoding="utf-8"))
    check_locked(entities(work / "day" / "locked.dxf"))
    check_day(entities(work / "day" / "drafting.dxf"))
    check_tools(work / "day" / "tools.dxf")
    for fault in FAULTS:
        print("planner drafting:", fault)
    sys.exit(1 if FAULTS else 0)


if __name__ == "__main__":
    main()
