#!/usr/bin/env python3
"""Reads back a plan-sheet block opened with the enabler alone.

  check_plan_sheets_alone.py WORK   (WORK/with_rgix.txt and WORK/alone.txt what the two runs
                                     printed, WORK/day the pictures and the DXF)

Opened without the regulatory module the block is still a plan-sheet block, no proxy: LIST
tells it as with the module, the picture is the same (the block shows the road and the pond in
its window, not its frame alone), and DXFOUT writes it with its class and its whole record.
"""
import pathlib
import sys

from PIL import Image, ImageChops

FAULTS = []


def check(condition, what):
    if not condition:
        FAULTS.append(what)
    return condition


def listing(text):
    """The lines LIST printed of the last entity, without its handle."""
    part = text.split("Command: LIST", 1)[-1].split("Command:", 1)[0]
    return [line for line in part.splitlines()[1:] if line.strip() and "Handle" not in line]


def dxf_records(path):
    """The (name, pairs) of each entity of the ENTITIES section and the CLASS names."""
    lines = path.read_bytes().decode("gbk", errors="replace").split("\n")
    pairs = [(int(lines[i]), lines[i + 1].rstrip("\r")) for i in range(0, len(lines) - 1, 2)]
    records, classes, section, current = [], set(), None, None
    for code, value in pairs:
        if code == 0:
            if current and section == "ENTITIES":
                records.append(current)
            current = (value, []) if value not in ("SECTION", "ENDSEC") else None
            if value == "SECTION":
                section = "?"
            continue
        if code == 2 and section == "?" and current is None:
            section = value
        elif current:
            current[1].append((code, value))
            if current[0] == "CLASS" and code == 1:
                classes.add(value)
    return records, classes


def main():
    work = pathlib.Path(sys.argv[1])
    made = (work / "with_rgix.txt").read_text(encoding="utf-8")
    alone = (work / "alone.txt").read_text(encoding="utf-8")
    check("PXAVPORT" in "\n".join(listing(made)), "with_rgix.txt: the block is no plan-sheet block")
    check(listing(alone) == listing(made),
          "alone.txt: LIST tells the block otherwise than with the module:\n%s\n--\n%s"
          % ("\n".join(listing(alone)), "\n".join(listing(made))))
    check("proxy" not in alone.lower(), "alone.txt: a proxy is spoken of")

    pictures = [Image.open(work / "day" / name).convert("RGB")
                for name in ("with_rgix.png", "alone.png")]
    check(pictures[0].size == pictures[1].size and
          ImageChops.difference(*pictures).getbbox() is None,
          "alone.png: the plan is pictured otherwise than with the module")

    records, classes = dxf_records(work / "day/alone.dxf")
    sheets = [pairs for name, pairs in records if name == "PXAVPORT"]
    check(len(sheets) == 1, "alone.dxf: %d plan-sheet blocks" % len(sheets))
    check(sheets and (100, "AcdbPxaVport") in sheets[0] and (100, "PxaVportData") in sheets[0],
          "alone.dxf: the block has no record of its own")
    check("PXAVPORT" in classes, "alone.dxf: no class PXAVPORT")

    for fault in FAULTS:
        print("plan sheets alone: " + fault)
    if FAULTS:
        sys.exit(1)
    print("plan sheets alone: every check passed")


if __name__ == "__main__":
    main()
