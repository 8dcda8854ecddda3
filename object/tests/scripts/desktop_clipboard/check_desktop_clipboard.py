#!/usr/bin/env python3
"""Writes the clipboard dump that one window puts back, and says what is wrong with what the
desktop's clipboard carried from it.

  check_desktop_clipboard.py write DUMP
  check_desktop_clipboard.py check DUMP PASTED WORK   (PASTED the dump the second window saved;
                                                       WORK/targets.txt, text.txt and copy.bin
                                                       what xclip read meanwhile)
"""
import pathlib
import struct
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent / "planner_exchange"))
from check_planner_exchange import dump_formats  # noqa: E402

CF_TEXT, CF_UNICODETEXT = 1, 13
TEXT = "道路红线 A-1"
DRAWING = bytes(range(256)) * 40  # every byte value, zeros among them
# (number, registered name, bytes); the host's Unicode text is wchar_t, 32 bits here.
FORMATS = [
    (CF_TEXT, "", b"abc\0"),
    (CF_UNICODETEXT, "", (TEXT + "\0").encode("utf-32-le")),
    (0xC000, "PXA Drawing Copy", DRAWING),
    (0xC001, "规划图形", b"plan\0objects"),
]


def archived(name):
    units = name.encode("utf-16-le")
    return b"\xff\xfe\xff" + bytes([len(units) // 2]) + units


def write(path):
    records = b"".join(struct.pack("<i", number) + archived(name) + struct.pack("<I", len(data)) +
                       data for number, name, data in FORMATS)
    pathlib.Path(path).write_bytes(struct.pack("<i", len(FORMATS)) + records)


def keyed(formats):
    """A dump's formats by registered name, else by number."""
    return {name or number: data for number, name, data in formats}


def check(dump, pasted, work):
    faults = []
    formats = dump_formats(pathlib.Path(pasted))
    if formats is None:
        return [f"{pasted}: does not read as a clipboard dump"]
    put, got = keyed(dump_formats(pathlib.Path(dump))), keyed(formats)
    for key in put:
        if key not in got:
            faults.append(f"{pasted}: format {key!r} did not reach the second window")
        elif got[key] != put[key]:
            faults.append(f"{pasted}: format {key!r} holds {got[key][:40]!r}, not {put[key][:40]!r}")
    faults += [f"{pasted}: format {key!r} was never copied" for key in got if key not in put]
    targets = (work / "targets.txt").read_text(encoding="utf-8").split()
    for wanted in ["text/plain", "UTF8_STRING", "application/x-pxa-PXA%20Drawing%20Copy",
                   "application/x-pxa-%E8%A7%84%E5%88%92%E5%9B%BE%E5%BD%A2", "application/x-pxa-#1"]:
        if wanted not in targets:
            faults.append(f"{work / 'targets.txt'}: the desktop's clipboard does not offer {wanted}")
    text = (work / "text.txt").read_bytes().decode("utf-8", errors="replace")
    if text != TEXT:
        faults.append(f"{work / 'text.txt'}: other programs paste {text!r}, not {TEXT!r}")
    if (work / "copy.bin").read_bytes() != DRAWING:
        faults.append(f"{work / 'copy.bin'}: other programs read other bytes of the drawing copy")
    return faults


def main():
    if sys.argv[1] == "write":
        write(sys.argv[2])
        return 0
    faults = check(sys.argv[2], sys.argv[3], pathlib.Path(sys.argv[4]))
    for fault in faults:
        print(f"desktop clipboard: {fault}")
    print(f"desktop clipboard: {'failed' if faults else 'passed'}")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
