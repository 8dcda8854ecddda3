#!/usr/bin/env python3
"""Reads back what a planner's first day with the road tools wrote and says what is wrong.

  check_first_day.py WORK   (WORK/day holds what the day wrote, WORK/output.txt what it printed,
                             WORK/no_form.txt and WORK/no_form.status what the run on the zeroed
                             form library printed and its exit status, WORK/installation the
                             installation it ran from)
"""
import pathlib
import sys

FAULTS = []
GAP = "\u3000" * 6


def check(condition, what):
    if not condition:
        FAULTS.append(what)
    return condition


def entities(path):
    """The entities of the DXF file's ENTITIES section: each its kind and its groups by code."""
    lines = path.read_text(encoding="gbk").split("\n")
    pairs = [(lines[i].strip(), lines[i + 1].rstrip("\r")) for i in range(0, len(lines) - 1, 2)]
    found, inside, current = [], False, None
    for code, value in pairs:
        if code == "2" and value.strip() == "ENTITIES" and current is None:
            inside = True
            continue
        if not inside:
            continue
        if code == "0":
            if value.strip() == "ENDSEC":
                break
            current = {"kind": value.strip()}
            found.append(current)
        elif current is not None:
            current.setdefault(code, value)
    return found


def check_names(day):
    """Each road's name, picked on its centre line, reads along the road there."""
    texts = {e.get("1"): e for e in entities(day / "first-day.dxf") if e["kind"] == "TEXT"}
    for name, rotation in (("人民路", 0.0), ("解放路", 90.0)):
        spaced = GAP.join(name)
        if check(spaced in texts, "first-day.dxf: no name %s (texts: %s)" % (name, list(texts))):
            got = float(texts[spaced].get("50", "0"))
            check(abs(got - rotation) < 1e-6,
                  "first-day.dxf: %s is turned %g degrees, not %g along its road" % (name, got,
                                                                                    rotation))


def check_output(work):
    out = (work / "output.txt").read_text(encoding="utf-8")
    check('\n未处理完善的地方请用"qfillet"命令人工修整!' in out,
          "output.txt: rdbk does not name qfillet for what it left")
    check("Unknown command" not in out, "output.txt: a command was unknown")


def check_no_form(work):
    """The zeroed library is told and kept; a form of no strips makes no road and fails."""
    library = work / "installation/data/Code2011/Roadsect.dat"
    out = (work / "no_form.txt").read_text(encoding="utf-8")
    size = library.stat().st_size
    told = ("\n%s: 文件在第 16 字节处损坏 (共 %d 字节, 最后一条记录之后还有字节); 已另存为 "
            "%s.damaged\n" % (library, size, library))
    check(told in out, "no_form.txt: the zeroed library is not told as %r" % told)
    kept = pathlib.Path(str(library) + ".damaged")
    check(kept.is_file() and kept.read_bytes() == bytes(size),
          "Roadsect.dat.damaged does not hold the zeroed library")
    check("\n没有生成道路: 横断面使红线或边线落在中心线上 (左/右半宽: 红线0.00/0.00, "
          "边线0.00/0.00)\n" in out,
          "no_form.txt: setwid does not say why it made no road")
    check((work / "no_form.status").read_text().strip() != "0",
          "no_form.scr: setwid without a form did not stop the script")


def main():
    work = pathlib.Path(sys.argv[1]).resolve()
    day = work / "day"
    for name in ("first-day.dwg", "first-day.dxf", "first-day-roads.png"):
        check((day / name).is_file(), "%s was not written" % name)
    if not FAULTS:
        check_names(day)
    check_output(work)
    check_no_form(work)
    for fault in FAULTS:
        print("first day:", fault)
    if FAULTS:
        sys.exit(1)
    print("first day: every file read back as expected")


if __name__ == "__main__":
    main()
