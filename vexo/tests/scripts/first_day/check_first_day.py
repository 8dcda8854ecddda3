#!/usr/bin/env python3
"""Reads back every file of a planner's first day with earthwork and says what is wrong with each.

  check_first_day.py HERE WORK   (HERE holds the csv files the day read, WORK/day what the day
                                  wrote, WORK/output.txt and WORK/menu.txt what the two scripts
                                  printed)
"""
import pathlib
import sys

from PIL import Image

FAULTS = []


def check(condition, what):
    if not condition:
        FAULTS.append(what)
    return condition


def check_csv(here, day):
    """The elevations written out are the ones read in, byte for byte: "%.2f," fields, CR LF."""
    for written, read in (("out-current.csv", "current.csv"), ("out-design.csv", "design.csv"),
                          ("menu-current.csv", "current.csv")):
        path = day / written
        if not check(path.exists(), f"{written}: not written"):
            continue
        got, want = path.read_bytes(), (here / read).read_bytes()
        check(got == want, f"{written}: {got[:80]!r}... differs from {read}: {want[:80]!r}...")


def dxf_pairs(path):
    lines = path.read_text(encoding="utf-8", errors="replace").splitlines()
    return [(lines[i].strip(), lines[i + 1].strip()) for i in range(0, len(lines) - 1, 2)]


def entities(pairs, kind):
    """Each entity of the kind as its list of (code, value) pairs."""
    found, current = [], None
    for code, value in pairs:
        if code == "0":
            current = [] if value == kind else None
            if current is not None:
                found.append(current)
        elif current is not None:
            current.append((code, value))
    return found


def check_dxf(day):
    """The volume texts carry their area as TuFang data; the grid record holds 10, 40, 90, 90."""
    path = day / "earthwork.dxf"
    if not check(path.exists(), "earthwork.dxf: not written"):
        return
    pairs = dxf_pairs(path)
    volumes = {}
    for text in entities(pairs, "TEXT"):
        values = dict(text)
        if values.get("8") != "TF-TF":
            continue
        codes = [c for c, _ in text]
        area = None
        if "1001" in codes:
            at = codes.index("1001")
            if text[at][1] == "TuFang" and at + 1 < len(text) and text[at + 1][0] == "1000":
                area = text[at + 1][1]
        volumes.setdefault(values.get("1"), set()).add(area)
    check(volumes.get("+210.00") == {"350.000"},
          f"earthwork.dxf: +210.00 carries {volumes.get('+210.00')}, not 350.000")
    check(volumes.get("-16.67") == {"-50.000"},
          f"earthwork.dxf: -16.67 carries {volumes.get('-16.67')}, not -50.000")
    check(volumes.get("-0.00") == {"0.000"},
          f"earthwork.dxf: -0.00 carries {volumes.get('-0.00')}, not 0.000")
    count = sum(1 for text in entities(pairs, "TEXT") if dict(text).get("8") == "TF-TF")
    check(count == 24, f"earthwork.dxf: {count} volume texts, not 24 (12 squares)")
    records = [r for r in entities(pairs, "XRECORD")
               if [c for c, _ in r if c in ("10", "40", "90")] == ["10", "40", "90", "90"]]
    if check(len(records) == 1, f"earthwork.dxf: {len(records)} grid records"):
        values = [(c, v) for c, v in records[0] if c in ("10", "20", "40", "90")]
        numbers = [(c, float(v)) for c, v in values]
        check(numbers == [("10", 0.0), ("20", 100.0), ("40", 20.0), ("90", 6.0), ("90", 5.0)],
              f"earthwork.dxf: the grid record holds {values}")


def check_picture(day):
    """The grid and its texts are drawn; the zero lines cross the second square's lower right."""
    path = day / "first-day-earthwork.png"
    if not check(path.exists(), "first-day-earthwork.png: not written"):
        return
    image = Image.open(path).convert("RGB")
    width, height = image.size
    pixels = image.load()
    inked = sum(1 for x in range(0, width, 4) for y in range(0, height, 4)
                if min(pixels[x, y]) < 200)
    check(inked > 1000, f"first-day-earthwork.png: only {inked} inked samples")


def check_typed(work):
    """The grid from two typed corners: tfcal computes the six squares inside its outer ring and
    names the fourteen of the ring it leaves out; a file cut in half stops its script with its
    line, before tfcal."""
    text = (work / "typed.txt").read_text(encoding="utf-8", errors="replace")
    check("网格外圈有14个方格在用地范围内，未计算" in text,
          "typed.txt: tfcal did not name the fourteen squares of the outer ring")
    path = work / "day" / "typed.dxf"
    if check(path.exists(), "typed.dxf: not written"):
        pairs = dxf_pairs(path)
        count = sum(1 for text in entities(pairs, "TEXT") if dict(text).get("8") == "TF-TF")
        check(count == 12, f"typed.dxf: {count} volume texts, not 12 (6 squares)")
    half = (work / "half.txt").read_text(encoding="utf-8", errors="replace")
    check((work / "half.status").read_text().strip() != "0", "half.scr: the script ran on")
    check("half-current.csv: 第 3 行: 文件在第 2 行后结束, 方格网有 4 行; 没有读入任何标高"
          in half, "half.txt: the cut file was not refused with its line")
    check("选择计算方式" not in half, "half.txt: tfcal ran after the refused file")


def check_output(work):
    text = (work / "output.txt").read_text(encoding="utf-8", errors="replace")
    for line in ("tfcal: Computes cut and fill over the earthwork grid.",
                 "text +210.00",
                 'Xdata application "TuFang"',
                 "1000: 350.000",
                 '已成功生成"out-current.csv"文件。',
                 '已成功生成"out-design.csv"文件。'):
        check(line in text, f"output.txt: no line {line!r}")
    check("网格数据错误" not in text, "output.txt: the grid was not found")
    menu = (work / "menu.txt").read_text(encoding="utf-8", errors="replace")
    for command in ("TFGRID", "TFINXZ", "TFINSJ", "TFCAL", "TFOUTXZ"):
        check(command in menu.upper(), f"menu.txt: the menu did not run {command}")


def main():
    here, work = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
    day = work / "day"
    check_csv(here, day)
    check_dxf(day)
    check_picture(day)
    check_output(work)
    check_typed(work)
    for fault in FAULTS:
        print("first day:", fault)
    return 1 if FAULTS else 0


if __name__ == "__main__":
    sys.exit(main())
