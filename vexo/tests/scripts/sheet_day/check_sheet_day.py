#!/usr/bin/env python3
"""Reads back every file of a planner's day from terrain to finished sheet and says what is wrong
with each.

  check_sheet_day.py WORK   (WORK/day holds what the day wrote, WORK/output.txt and WORK/menu.txt
                             what the two scripts printed)
"""
import pathlib
import sys
from decimal import Decimal

from PIL import Image

FAULTS = []

TITLE_TAGS = ["建设单位", "工程名称", "项目名称", "图纸比例", "设计号", "图别图号", "总张数", "顺序号",
              "完成日期", "项目负责", "审核人", "校核人", "设计人", "CAD制图", "说明"]


def check(condition, what):
    if not condition:
        FAULTS.append(what)
    return condition


def dxf_pairs(path):
    """The file's group pairs, its texts decoded by the code page its header names."""
    raw = path.read_bytes()
    encoding = "gbk" if b"ANSI_936" in raw[:2000] else "utf-8"
    lines = raw.decode(encoding, errors="replace").splitlines()
    return [(lines[i].strip(), lines[i + 1].strip()) for i in range(0, len(lines) - 1, 2)]


def records(pairs):
    """Every record of the file as (kind, list of (code, value))."""
    found, current = [], None
    for code, value in pairs:
        if code == "0":
            current = (value, [])
            found.append(current)
        elif current is not None:
            current[1].append((code, value))
    return found


def first(fields, code):
    return next((v for c, v in fields if c == code), None)


def settings(all_records):
    """The drawing settings of pxa_dict: key to its xrecord's group 1 text."""
    by_handle = {first(f, "5"): f for kind, f in all_records if kind == "XRECORD"}
    for kind, fields in all_records:
        if kind != "DICTIONARY":
            continue
        names = [v for c, v in fields if c == "3"]
        if "总填方量" not in names and "工程名称" not in names:
            continue
        entries, key = {}, None
        for code, value in fields:
            if code == "3":
                key = value
            elif code in ("350", "360") and key is not None:
                entries[key] = first(by_handle.get(value, []), "1")
                key = None
        return entries
    return {}


def check_dxf(day):
    path = day / "sheet-day.dxf"
    if not check(path.exists(), "sheet-day.dxf: not written"):
        return
    everything = records(dxf_pairs(path))
    entities = [(k, f) for k, f in everything]
    # The totals and the title fields kept as drawing settings; the scale setting untouched.
    kept = settings(everything)
    for key in ("总填方量", "总挖方量"):
        value = kept.get(key)
        check(value is not None and float(value) > 0,
              f"sheet-day.dxf: pxa_dict holds {key} = {value!r}, not a volume")
    for key, want in (("工程名称", "城东片区土方工程"), ("建设单位", "城东开发公司"),
                      ("项目名称", "总平面图")):
        check(kept.get(key) == want, f"sheet-day.dxf: pxa_dict holds {key} = {kept.get(key)!r}")
    stored = [t for t in TITLE_TAGS if t in kept]
    check(len(stored) == 14 and "图纸比例" not in kept,
          f"sheet-day.dxf: pxa_dict holds the title keys {stored}, not the fourteen without 图纸比例")
    # The frame border alone carries the plot mark; the inner line is one paper millimetre wide.
    marked = [f for k, f in entities if k == "LWPOLYLINE" and ("1001", "UsePlot") in f]
    check(len(marked) == 1 and first(marked[0], "8") == "TX-TUK",
          f"sheet-day.dxf: {len(marked)} polylines carry UsePlot")
    inner = [f for k, f in entities if k == "LWPOLYLINE" and first(f, "8") == "TX-TUK"
             and first(f, "43") is not None and abs(float(first(f, "43")) - 1) < 1e-9]
    check(len(inner) == 1, f"sheet-day.dxf: {len(inner)} inner frame lines of width 1")
    # The title block's attributes as tuqian wrote them.
    attributes = {first(f, "2"): first(f, "1") for k, f in entities if k == "ATTRIB"}
    check(attributes.get("工程名称") == "城东片区土方工程",
          f"sheet-day.dxf: the title block's 工程名称 is {attributes.get('工程名称')!r}")
    check(attributes.get("比例") == "1:1000", f"sheet-day.dxf: the wind rose shows {attributes.get('比例')!r}")
    check(attributes.get("刻度3") == "100m", f"sheet-day.dxf: the scale bar shows {attributes.get('刻度3')!r}")
    # Two polygon meshes (flag 16) in colours 1 and 5 on the mesh layer.
    meshes = [f for k, f in entities if k == "POLYLINE" and int(first(f, "70") or 0) & 16]
    colours = sorted(first(f, "62") for f in meshes)
    check(colours == ["1", "5"], f"sheet-day.dxf: meshes of colours {colours}, not 1 and 5")
    check(all(first(f, "8") == "DX-3DM" for f in meshes), "sheet-day.dxf: a mesh off DX-3DM")
    # Elevations written from the terrain, the table and its labels, the grid labels.
    texts = [(first(f, "8"), first(f, "1")) for k, f in entities if k == "TEXT"]
    for layer, least in (("TF-XZ", 10), ("TF-SJ", 10), ("TF-TF", 10), ("TF-TJ", 10),
                         ("TX-ZBW", 6)):
        count = sum(1 for lay, _ in texts if lay == layer)
        check(count >= least, f"sheet-day.dxf: {count} texts on {layer}, fewer than {least}")
    check(("TF-TJ", "总计:") in texts, "sheet-day.dxf: the table has no 总计: label")
    check(("TX-ZBW", "X100") in texts and ("TX-ZBW", "Y50") in texts,
          "sheet-day.dxf: the coordinate grid lacks the labels X100 and Y50")


def check_table(day):
    """The statistics table by rows, right of the grid of 6 x 5 squares of 20 whose upper-left
    corner is (0, 100): its four value columns at x 170, 190, 210, 230, the strips at y 100 - 20
    (i + 0.5). Each total, in strip 4, is the sum of the rows shown above it."""
    path = day / "sheet-day.dxf"
    if not path.exists():
        return
    cells = {}
    for kind, f in records(dxf_pairs(path)):
        if kind == "TEXT" and first(f, "8") == "TF-TJ" and first(f, "11") is not None:
            cells[(round(float(first(f, "11"))), round(float(first(f, "21"))))] = first(f, "1")
    for x in (170, 190, 210, 230):
        rows = [cells.get((x, y)) for y in (70, 50, 30)]
        total = cells.get((x, 10))
        if not check(total is not None and all(rows), f"sheet-day.dxf: table column {x} reads "
                                                         f"{rows} and {total}"):
            continue
        check(sum(Decimal(r) for r in rows) == Decimal(total),
              f"sheet-day.dxf: table column {x}: the rows {rows} do not add up to {total}")


def check_picture(day):
    path = day / "sheet-day.png"
    if not check(path.exists(), "sheet-day.png: not written"):
        return
    image = Image.open(path).convert("RGB")
    width, height = image.size
    pixels = image.load()
    inked = sum(1 for x in range(0, width, 4) for y in range(0, height, 4)
                if min(pixels[x, y]) < 200 or max(pixels[x, y]) - min(pixels[x, y]) > 60)
    check(inked > 500, f"sheet-day.png: only {inked} inked samples")


def check_output(work):
    text = (work / "output.txt").read_text(encoding="utf-8", errors="replace")
    for line in ("tukuan: Draws a sheet frame with its title and countersign blocks.",
                 "网格间距:20.00  网格数:横=6  纵=5",
                 "城东片区土方工程"):
        check(line in text, f"output.txt: no line {line!r}")
    check("土方填挖总面积" in text or "用地红线面积" in text, "output.txt: checkTufang said nothing")
    check("网格数据错误" not in text, "output.txt: the grid was not found")
    check("修改现有设计标高数据吗" in text, "output.txt: LeastSqu did not ask to change")
    check("各点设计与现状标高之差的和为零，但填方量与挖方量不一定相等" in text,
          "output.txt: LeastSqu did not say that its plane need not balance cut and fill")
    menu = (work / "menu.txt").read_text(encoding="utf-8", errors="replace")
    for command in ("TUKUAN", "INSFMG", "INSSCALE", "HZBW", "TUQIAN"):
        check(command in menu.upper(), f"menu.txt: the menu did not run {command}")
    check("图框选择" in menu, "menu.txt: the frame dialog did not open")


def main():
    work = pathlib.Path(sys.argv[1])
    day = work / "day"
    check_dxf(day)
    check_table(day)
    check_picture(day)
    check_output(work)
    for fault in FAULTS:
        print("sheet day:", fault)
    return 1 if FAULTS else 0


if __name__ == "__main__":
    sys.exit(main())
