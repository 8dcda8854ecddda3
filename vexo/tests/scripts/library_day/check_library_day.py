#!/usr/bin/env python3
"""Reads back a planner's day with the block library and says what is wrong with it.

  check_library_day.py WORK   (WORK/day holds what the day wrote, WORK/output.txt what the script
                               printed, WORK/home the planner's home folder with the trash)

The drawing is read from its DXF (the inserted block and the new block's definition), the
browser's state from the output, and the trash with trash-list, which reads the freedesktop
trash the host wrote.
"""
import pathlib
import subprocess
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[4] / "tools" / "checks"))
from block_icons import block_record_icons  # noqa: E402

FAULTS = []


def check(condition, what):
    if not condition:
        FAULTS.append(what)
    return condition


def dxf_pairs(path):
    raw = path.read_bytes()
    encoding = "gbk" if b"ANSI_936" in raw[:2000] else "utf-8"
    lines = raw.decode(encoding, errors="replace").splitlines()
    return [(lines[i].strip(), lines[i + 1].strip()) for i in range(0, len(lines) - 1, 2)]


def inserts(pairs):
    """(block name, x, y) of every INSERT."""
    found, current = [], None
    for code, value in pairs:
        if code == "0":
            if current:
                found.append(tuple(current))
            current = ["", 0.0, 0.0] if value == "INSERT" else None
        elif current is not None and code == "2":
            current[0] = value
        elif current is not None and code == "10":
            current[1] = float(value)
        elif current is not None and code == "20":
            current[2] = float(value)
    return found


def main():
    work = pathlib.Path(sys.argv[1])
    output = (work / "output.txt").read_text(encoding="utf-8", errors="replace")
    dxf = work / "day" / "library_day.dxf"
    if not check(dxf.exists(), "the drawing was not written out"):
        return
    pairs = dxf_pairs(dxf)
    placed = [i for i in inserts(pairs) if i[0] == "常绿乔木"]
    check(len(placed) == 1, f"one 常绿乔木 inserted, found {placed}")
    if placed:
        check(abs(placed[0][1] - 50) < 1e-6 and abs(placed[0][2] - 50) < 1e-6,
              f"常绿乔木 stands at 50,50: {placed[0]}")
    names = {value for code, value in pairs if code == "2"}
    check("井盖" in names, "the new block 井盖 is defined in the drawing")
    icon = block_record_icons(dxf).get("井盖", b"")
    check(len(icon) > 40 and icon[:4] == b"\x28\x00\x00\x00",
          f"井盖 keeps its icon through SAVE and OPEN ({len(icon)} bytes)")
    check("block 常绿乔木" in output, "the preview showed 常绿乔木")
    check(">#0 井盖 | 1 |" in output,
          "the flag 1 shows for 井盖, selected, after the library was read again")
    check(output.count("open 101 \"图库管理\"") == 3, "the browser opened three times")
    check("Opens the block library browser." in output, "HELP vexo")
    listed = subprocess.run(["trash-list"], capture_output=True, text=True,
                            env={"HOME": str(work / "home"), "PATH": "/usr/bin:/bin"})
    check("新建图库0.dwg" in listed.stdout,
          f"新建图库0.dwg is in the trash: trash-list says {listed.stdout!r} {listed.stderr!r}")
    library = work / "installation" / "lib" / "园林绿化" / "乔灌木.dwg"
    check(library.exists(), "the library 乔灌木 is still there")


main()
if FAULTS:
    print("library day:", *FAULTS, sep="\n  ")
    sys.exit(1)
print("library day: all checked")
