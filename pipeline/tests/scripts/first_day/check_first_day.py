#!/usr/bin/env python3
"""Reads back every file of a planner's first day with the pipe networks and says what is wrong.

  check_first_day.py WORK   (WORK/day holds what the day wrote, WORK/*.txt what it printed)
"""
import math
import pathlib
import re
import sys

import openpyxl
from PIL import Image

FAULTS = []


def check(condition, what):
    if not condition:
        FAULTS.append(what)
    return condition


def sheet_rows(path):
    sheet = openpyxl.load_workbook(path).worksheets[0]
    rows = [list(row) for row in sheet.iter_rows(values_only=True)]
    return rows[0], [dict(zip(rows[0], row)) for row in rows[1:] if any(v is not None for v in row)]


def check_rain_table(day):
    """The design takes the wells' own collection time (5 minutes at a new well), not the
    storm set's 15: the first segment's intensity is the set's formula at 5 minutes."""
    heads, rows = sheet_rows(day / "rain.xlsx")
    if not check(rows, "rain.xlsx: no rows"):
        return
    # The formula of the set at its start (澄州): a (1 + c lg P) / (t + b)^d, P = 1.
    a, b, d = 2150.5, 13.275, 0.6846
    expected = a / (5 + b) ** d
    first = rows[0]
    check(abs(first["暴雨强度(升/秒.公顷)"] - expected) < 0.001,
          f"rain.xlsx: the first intensity {first['暴雨强度(升/秒.公顷)']}, not q(5) = {expected:.3f}")
    check(first["汇流面积(平方米)"] == 10000, f"rain.xlsx: catchment {first['汇流面积(平方米)']}")


def check_sewage_table(day):
    """What a segment transfers comes from upstream only: none into the first segment."""
    heads, rows = sheet_rows(day / "sewage.xlsx")
    if not check(len(rows) == 2, f"sewage.xlsx: {len(rows)} rows, not 2"):
        return
    own, transferred = "本段平均流量(升/秒)", "转输平均流量(升/秒)"
    check(rows[0][own] == 12, f"sewage.xlsx: the first segment's own flow {rows[0][own]}")
    check(rows[0][transferred] == 0,
          f"sewage.xlsx: the first segment transfers {rows[0][transferred]}, not 0")
    check(rows[1][transferred] == 12,
          f"sewage.xlsx: the second segment transfers {rows[1][transferred]}, not 12")


def check_pictures(day):
    """ZOOM Extents shows everything whole: nothing drawn touches the picture's edge."""
    for name in ["first-day-plan.png", "first-day-profile.png"]:
        picture = Image.open(day / name).convert("RGB")
        width, height = picture.size
        background = picture.getpixel((0, 0))
        edge = [(x, y) for x in range(width) for y in (0, 1, 2, height - 3, height - 2, height - 1)]
        edge += [(x, y) for y in range(height) for x in (0, 1, 2, width - 3, width - 2, width - 1)]
        cut = [p for p in edge if picture.getpixel(p) != background]
        check(not cut, f"{name}: drawn up to its edge at {cut[:3]}")
        drawn = sum(1 for p in picture.getdata() if p != background)
        check(drawn > 1000, f"{name}: almost nothing drawn ({drawn} pixels)")


def dxf_entities(path):
    """The entities of a DXF file as (type, {group: [values]})."""
    raw = path.read_bytes()
    text = raw.decode("utf-8") if b"ANSI_936" not in raw[:4000] else raw.decode("gb18030")
    lines = text.splitlines()
    pairs = [(lines[i].strip(), lines[i + 1].strip()) for i in range(0, len(lines) - 1, 2)]
    entities, current, inside = [], None, False
    for code, value in pairs:
        if code == "2" and value == "ENTITIES":
            inside = True
        if code == "0":
            if current:
                entities.append(current)
            current = None
            if value == "ENDSEC":
                inside = False
            elif inside:
                current = (value, {})
        elif current is not None:
            current[1].setdefault(code, []).append(value)
    return entities


def box(groups):
    xs = [float(v) for v in groups.get("10", []) + groups.get("11", [])]
    ys = [float(v) for v in groups.get("20", []) + groups.get("21", [])]
    return min(xs), min(ys), max(xs), max(ys)


def apart(a, b):
    return a[2] < b[0] or b[2] < a[0] or a[3] < b[1] or b[3] < a[1]


def check_exploded(day):
    """The exploded runs: the sewage pipes' texts show their diameters; the rainwater run keeps its
    plan along the drawn polyline (wells at 0,0 and 60,50) while its profile is shown, and the
    profile, title on top and above the ruler's label, lies clear of both runs' plans."""
    entities = dxf_entities(day / "first-day.dxf")
    rain = [g for kind, g in entities if g.get("8") == ["GX-YSX"]]
    sewage = [g for kind, g in entities if g.get("8") == ["GX-WSX"]]
    if not check(rain and sewage, "first-day.dxf: no exploded rainwater or sewage pieces"):
        return
    labels = [g["1"][0] for kind, g in entities if kind == "TEXT" and g.get("8") == ["GX-WSX"]]
    segment = [t for t in labels if re.fullmatch(r"d300 i=\d+\.\d‰", t)]
    check(len(segment) == 2, f"first-day.dxf: the sewage segments read {labels}")
    texts = {g["1"][0]: g for kind, g in entities if kind == "TEXT" and g.get("8") == ["GX-YSX"]}
    title = next((g for t, g in texts.items() if t.endswith("井纵断面图")), None)
    label = texts.get("标高(m)")
    if not check(title and label, "first-day.dxf: the profile has no title or no ruler label"):
        return
    check(float(title["20"][0]) >= float(label["20"][0]) + float(label["40"][0]),
          "first-day.dxf: the profile's title stands on the ruler's label")
    top = float(title["20"][0]) + float(title["40"][0])
    boxes = [box(g) for g in rain if "10" in g]
    profile = [b for b in boxes if b[3] <= top + 0.01]
    plan = [b for b in boxes if b[3] > top + 0.01]
    for x, y in [(0, 0), (60, 50)]:
        check(any(b[0] - 1 <= x <= b[2] + 1 and b[1] - 1 <= y <= b[3] + 1 for b in plan),
              f"first-day.dxf: the rainwater plan is not drawn at its well {x},{y}")
    others = plan + [box(g) for g in sewage if "10" in g]
    for b in profile:
        crossed = [o for o in others if not apart(b, o)]
        if not check(not crossed, f"first-day.dxf: the profile at {b[:2]} lies over the plan at "
                                  f"{crossed[0][:2] if crossed else ''}"):
            break


def check_output(work):
    text = (work / "output.txt").read_text(encoding="utf-8", errors="replace")
    for told in ["集流时间t只用于雨水量计算工具(RainCalc)", "径流系数w用于此后绘制的雨水管",
                 "输入该井的汇流面积(平米)", "纵断面图放在图形下方"]:
        check(told in text, f"the day did not print {told}")
    shown = text[text.find('open 244 "修改雨水检查井参数"'):]
    check(re.search(r'307 edit "5"', shown) and re.search(r'308 edit "0\.5"', shown),
          "the well does not keep a collection time of 5 and the runoff coefficient 0.5")


def check_failures(work):
    """Each failing command stops its script and says why: the file and the reason."""
    installation = str(work / "installation")
    data = installation + "/data/Code2011/"
    cases = [("no-files", [data + "rainparm.dat: 文件不存在, 没有省份和城市可选",
                           data + "pipemat.dat: 文件不存在, 所选管线没有可选的管径; 未作任何设计"]),
             ("no-linetype", [installation + "/sys64/cad2012/acadiso.lin: 其中没有线型 GX_YS"]),
             ("no-catalogue", ["保存管材文件失败!",
                               installation + "/data/Code2011/pipemat.dat: Is a directory"])]
    for name, reasons in cases:
        status = int((work / f"{name}.status").read_text())
        text = (work / f"{name}.txt").read_text(encoding="utf-8", errors="replace")
        check(status != 0, f"{name}: the script went on (exit {status})")
        for reason in reasons:
            check(reason in text, f"{name}: no reason {reason!r}")
        check("Command: REGEN" not in text, f"{name}: the command after the failure ran")


def main():
    work = pathlib.Path(sys.argv[1]).resolve()
    day = work / "day"
    for name in ["rain.xlsx", "sewage.xlsx", "first-day-plan.png", "first-day-profile.png",
                 "first-day.dxf"]:
        check((day / name).is_file() and (day / name).stat().st_size > 0, f"{name} was not written")
    if not FAULTS:
        for step in (check_rain_table, check_sewage_table, check_pictures, check_exploded):
            step(day)
        check_output(work)
        check_failures(work)
    for fault in FAULTS:
        print("first day:", fault)
    print("first day:", "every file read back" if not FAULTS else f"{len(FAULTS)} faults")
    return 1 if FAULTS else 0


if __name__ == "__main__":
    sys.exit(main())
