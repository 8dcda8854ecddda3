#!/usr/bin/env python3
"""Compares the planner's plan before and after its trip through the exchange file.

  check_planner_exchange.py WORK   (WORK/output.txt what the run printed, WORK/day the files)

LIST of every entity in the new drawing prints what it printed in the old one (handles aside):
the two parcels with their values and index blocks, the land-use balance table, the road line;
the two drawings picture the same; SavePxaF leaves nothing out and LoadPxaF reads every record. The exchange file read here holds
the parcels and the table in its objects record, a drawing file of its own, last before the end
mark, so that a reader that knows only the entity records has read everything else before it.
"""
import pathlib
import re
import struct
import sys

from PIL import Image, ImageChops

FAULTS = []


def check(condition, what):
    if not condition:
        FAULTS.append(what)
    return condition


def listed(text):
    """The entities LIST printed, each as its lines without the handle, sorted."""
    blocks, current = [], None
    for line in text.splitlines():
        if re.match(r"^\s+\S+\s+Layer: ", line):
            current = []
            blocks.append(current)
        if current is not None and line.strip() and "Handle = " not in line:
            current.append(line.rstrip())
    return sorted("\n".join(block) for block in blocks)


def between(text, start, end):
    part = text.split(start, 1)
    return part[1].split(end, 1)[0] if len(part) == 2 else ""


def archive_string(text):
    """An archive string as the exchange file stores it: FF FE FF, a length byte, UTF-16LE."""
    return b"\xff\xfe\xff" + bytes([len(text)]) + text.encode("utf-16-le")


def main():
    work = pathlib.Path(sys.argv[1])
    out = (work / "output.txt").read_text(encoding="utf-8")
    saving = out.split("Command: SavePxaF", 1)
    loading = out.split("Command: LoadPxaF", 1)
    check(len(saving) == 2 and len(loading) == 2, "output: SavePxaF or LoadPxaF did not run")
    before = listed(between(saving[0], "Command: LIST", "Command:"))
    after = listed(between(loading[-1], "Command: LIST", "Command:"))
    kinds = sorted(block.split()[0] for block in before)
    check(kinds == ["ACAD_TABLE", "LINE", "LWPOLYLINE", "LWPOLYLINE", "PXA_LAND", "PXA_LAND"],
          "before: LIST printed %r" % kinds)
    check(after == before, "after: LIST prints otherwise than before:\n%s\n---\n%s"
          % ("\n\n".join(after), "\n\n".join(before)))
    check("left out" not in out, "output: something was left out")
    check("商业中心" in "".join(after) and "近期建设" in "".join(after),
          "after: the unit name or the remark is missing")

    pictures = [Image.open(work / "day" / name).convert("RGB") for name in ("plan.png", "loaded.png")]
    check(pictures[0].size == pictures[1].size and
          ImageChops.difference(*pictures).getbbox() is None,
          "loaded.png: the new drawing pictures otherwise than the old one")

    data = (work / "day/plan.pxa").read_bytes()
    selected = struct.unpack_from("<i", data, 0)[0]
    check(selected == 6, "plan.pxa: the selection count is %d, not 6" % selected)
    name, end = archive_string("CPxaObjects"), archive_string("End")
    at = data.find(name)
    if check(at > 0, "plan.pxa: no objects record"):
        size = struct.unpack_from("<i", data, at + len(name))[0]
        drawing = data[at + len(name) + 4:at + len(name) + 4 + size]
        check(drawing.startswith(b"PXADWG\r\n"), "plan.pxa: the objects record holds no drawing")
        check(data[at + len(name) + 4 + size:] == end,
              "plan.pxa: the objects record is not the last before the end mark")
        check(data.rfind(archive_string("CPxaLine")) < at,
              "plan.pxa: an entity record follows the objects record")

    for fault in FAULTS:
        print("planner exchange: " + fault)
    if FAULTS:
        sys.exit(1)
    print("planner exchange: every check passed")


if __name__ == "__main__":
    main()
