#!/usr/bin/env python3
"""Reads back what a planner's day of general editing wrote and printed, and says what is wrong.

  check_planner_editing.py WORK   (WORK/day/editing.dxf the drawing as DXF, WORK/output.txt what
                                   the day printed)
"""
import math
import pathlib
import sys

FAULTS = []


def check(condition, what):
    if not condition:
        FAULTS.append(what)
    return condition


def sections(path):
    """The DXF file's group pairs, by section name."""
    lines = path.read_text(encoding="gbk").split("\n")
    pairs = [(lines[i].strip(), lines[i + 1].rstrip("\r")) for i in range(0, len(lines) - 1, 2)]
    found, name, current = {}, None, None
    for i, (code, value) in enumerate(pairs):
        if code == "0" and value.strip() == "SECTION":
            name = pairs[i + 1][1].strip()
            current = found.setdefault(name, [])
        elif code == "0" and value.strip() == "ENDSEC":
            current = None
        elif current is not None:
            current.append((code, value))
    return found


def records(pairs):
    """Records of a section: each its kind and its pairs in order."""
    out = []
    for code, value in pairs:
        if code == "0":
            out.append({"kind": value.strip(), "pairs": []})
        elif out:
            out[-1]["pairs"].append((code, value))
    return out


def first(record, code, default=None):
    for c, v in record["pairs"]:
        if c == code:
            return v
    return default


def every(record, code):
    return [v for c, v in record["pairs"] if c == code]


def points(record):
    xs = [float(v) for v in every(record, "10")]
    ys = [float(v) for v in every(record, "20")]
    return list(zip(xs, ys))


def near(a, b, tolerance=1e-6):
    return abs(a - b) <= tolerance


def check_drawing(dxf):
    parts = sections(dxf)
    header = parts.get("HEADER", [])
    ltscale = [v for i, (c, v) in enumerate(header[:-1]) if c == "9" and v.strip() == "$LTSCALE"]
    check(ltscale, "editing.dxf: no $LTSCALE in the header")
    for i, (c, v) in enumerate(header[:-1]):
        if c == "9" and v.strip() == "$LTSCALE":
            check(near(float(header[i + 1][1]), 0.5),
                  "editing.dxf: the global linetype scale is %s, not 0.5 at 1:500" % header[i + 1][1])
    tables = records(parts.get("TABLES", []))
    layers = {first(r, "2") for r in tables if r["kind"] == "LAYER"}
    linetypes = {first(r, "2") for r in tables if r["kind"] == "LTYPE"}
    for name in ("道路", "建筑", "文字"):
        check(name in layers, "editing.dxf: no layer %s (layers: %s)" % (name, sorted(layers)))
    for name in ("给水", "形状测试", "tlx"):
        check(name in linetypes, "editing.dxf: no linetype %s (linetypes: %s)" % (name, sorted(linetypes)))
    entities = records(parts.get("ENTITIES", []))
    lines = [e for e in entities if e["kind"] == "LINE"]
    polylines = [e for e in entities if e["kind"] == "LWPOLYLINE"]

    def ends(e):
        return (float(first(e, "10")), float(first(e, "20")), float(first(e, "11")), float(first(e, "21")))

    roads = [e for e in lines if first(e, "8") == "道路"]
    check(len(roads) == 7, "editing.dxf: %d road lines, not the 7 pieces the breaks leave" % len(roads))
    tagged = [e for e in roads if "规划" in every(e, "1001")]
    check(tagged and all(ends(e)[1] == 0 for e in tagged),
          "editing.dxf: the extended data 规划 is not on the pieces of the road at y 0")
    check(all("道路一" in every(e, "1000") for e in tagged), "editing.dxf: 规划 does not hold 道路一")
    check(not any("规划" in every(e, "1001") for e in roads if ends(e)[1] == 40),
          "editing.dxf: the road at y 40 keeps the extended data delxdata stripped")

    welded = [e for e in lines if near(ends(e)[1], 0) and near(ends(e)[3], 0)
              and 299 < min(ends(e)[0], ends(e)[2]) < 301]
    check(len(welded) == 1 and near(abs(ends(welded[0])[2] - ends(welded[0])[0]), 40),
          "editing.dxf: the two pieces from 300 to 340 are not one welded line")
    offsets = sorted(ends(e)[1] for e in lines if near(ends(e)[0], 300) and near(ends(e)[2], 340)
                     and not near(ends(e)[1], 0))
    check(offsets == [-3.0, 3.0], "editing.dxf: the offsets of the welded line are at %s" % offsets)
    check(not [e for e in lines if near(ends(e)[0], 500) and near(ends(e)[2], 520)],
          "editing.dxf: the line that crossed nothing was not erased by qtrim")
    copies = [e for e in lines if near(ends(e)[0], 600) and near(ends(e)[2], 620)]
    check(len(copies) == 1, "editing.dxf: %d lines from 600 to 620, not 1" % len(copies))

    joined = [p for p in polylines if points(p) and near(points(p)[0][0], 700)]
    check(len(joined) == 1 and len(points(joined[0])) == 4,
          "editing.dxf: the gap join did not make one polyline of four vertices")
    wide = [p for p in polylines if first(p, "43") and near(float(first(p, "43")), 0.8)]
    check(len(wide) == 1 and first(wide[0], "8") == "道路",
          "editing.dxf: the arc did not become a polyline of width 0.8 on its layer")
    railway = [p for p in polylines if first(p, "6") == "tlx"]
    check(len(railway) == 1 and near(float(first(railway[0], "43", "0")), 1),
          "editing.dxf: no railway centre line of width 1 with the linetype tlx")
    if railway:
        sides = sorted(points(p)[0][1] for p in polylines
                       if first(p, "8") == first(railway[0], "8") and p is not railway[0])
        check(sides == [299.5, 300.5], "editing.dxf: the railway's side lines are at %s" % sides)
    bulge = math.tan(math.radians(150) / 4)
    clouds = [p for p in polylines if every(p, "42") and near(float(every(p, "42")[0]), bulge)]
    check(len(clouds) == 1 and len(points(clouds[0])) == 3 and int(first(clouds[0], "70", "0")) & 1,
          "editing.dxf: no closed cloud line of three arcs of 150 degrees")
    spiked = [p for p in polylines if points(p) and near(points(p)[0][0], 400)]
    check(len(spiked) == 1 and len(points(spiked[0])) == 9,
          "editing.dxf: the spiked line has not the 9 vertices of two spiked segments")
    if clouds and spiked:
        check(first(clouds[0], "8") == first(spiked[0], "8"),
              "editing.dxf: the cloud and the spiked line are on different layers")
    texts = [e for e in entities if e["kind"] == "TEXT"]
    check(len(texts) == 2, "editing.dxf: %d texts, not the 2 drawn" % len(texts))


def check_output(work):
    out = (work / "output.txt").read_text(encoding="utf-8")
    for said in ('已将2个"TEXT"实体添加到当前选择集。', '已将3个"道路"层"LINE"实体添加到当前选择集。',
                 "顺序重画完成!", "已删除直线1条.", "输入字符串:给水设置成功!", '"给水"\n"给水":3,',
                 ',text:"给水"', "myofst: Offsets curves to both sides",
                 "mylist: Lists the selected entities.", "shplt: Adds a test linetype",
                 "delxdata: Strips every application's extended data"):
        check(said in out, "output.txt: no line %r" % said)
    check("Unknown command" not in out, "output.txt: a command was unknown")
    check("*Cancel*" not in out, "output.txt: a command was cancelled")


def main():
    work = pathlib.Path(sys.argv[1])
    dxf = work / "day" / "editing.dxf"
    if check(dxf.exists(), "the day wrote no editing.dxf"):
        check_drawing(dxf)
    check_output(work)
    for fault in FAULTS:
        print("planner editing:", fault)
    if FAULTS:
        return 1
    print("planner editing: all read back")
    return 0


if __name__ == "__main__":
    sys.exit(main())
