#!/usr/bin/env python3
"""Reads back what two workstations did with the drawing exchange, and says what is wrong.

  check_planner_exchange.py WORK   (WORK/day/received.dxf the receiving drawing as DXF,
                                    WORK/receiver.txt and WORK/sender.txt what each printed,
                                    WORK/day/black.dxf and colours.dxf the same pasted, black
                                    and white and back, WORK/day/cut.dwg the region cut out,
                                    WORK/files.txt and WORK/restore.txt what the browser and the
                                    clipboard's run and the new start printed, WORK/saved.dump
                                    and WORK/restored.dump the clipboard's dump after each)
"""
import pathlib
import struct
import sys

FAULTS = []


def check(condition, what):
    if not condition:
        FAULTS.append(what)
    return condition


def entities(path):
    """The ENTITIES section's records: each its kind and its group pairs."""
    lines = path.read_text(encoding="gbk").split("\n")
    pairs = [(lines[i].strip(), lines[i + 1].rstrip("\r")) for i in range(0, len(lines) - 1, 2)]
    out, inside = [], False
    for i, (code, value) in enumerate(pairs):
        if code == "0" and value.strip() == "SECTION":
            inside = pairs[i + 1][1].strip() == "ENTITIES"
        elif code == "0" and value.strip() == "ENDSEC":
            inside = False
        elif inside and code == "0":
            out.append((value.strip(), []))
        elif inside and out:
            out[-1][1].append((code, value))
    return out


def dump_formats(path):
    """The clipboard dump's formats: (number, name, bytes) each; None when it does not read."""
    data = path.read_bytes()
    (count,), at, out = struct.unpack_from("<i", data), 4, []
    for _ in range(count):
        (number,) = struct.unpack_from("<i", data, at)
        if data[at + 4:at + 7] != b"\xff\xfe\xff" or data[at + 7] == 0xFF:
            return None
        length = data[at + 7]
        name = data[at + 8:at + 8 + 2 * length].decode("utf-16-le")
        at += 8 + 2 * length
        (size,) = struct.unpack_from("<I", data, at)
        out.append((number, name, data[at + 4:at + 4 + size]))
        at += 4 + size
    return out if at == len(data) else None


def check_files_and_clipboard(work):
    files = (work / "files.txt").read_text(encoding="utf-8", errors="replace")
    day = work / "day"
    check("设置成功!" in files, "setxd did not say the information was stored")
    drawings = sorted(p.name for p in day.glob("*.dwg"))
    check(f"已搜寻到{len(drawings)}个文件!" in files,
          f"the browser did not find the {len(drawings)} drawings of the day {drawings}")
    for name in drawings:
        size = f"{(day / name).stat().st_size:,}"
        check(f"{day / name}" in files and size in files,
              f"the browser did not list {name} with its size {size}")
    check("搜寻结束!" in files, "the browser's search was not told stopped")
    check("Opens the drawing file browser with its previews and title-block data." in files,
          "HELP did not print dwgview's words")
    saved, restored = work / "saved.dump", work / "restored.dump"
    formats = dump_formats(saved)
    if check(formats is not None, f"{saved} does not read as a clipboard dump"):
        check(len(formats) == 1 and formats[0][0] == 13 and formats[0][1] == "",
              f"the dump holds {[(n, name) for n, name, _ in formats]}, not one Unicode text")
        # The host's wide characters are 32 bits: its Unicode text is held as UTF-32.
        text = formats[0][2].decode("utf-32-le").rstrip("\0") if formats else ""
        check(text.startswith("42"), f"the dumped text is {text!r}, not the calculator's 42")
    check(restored.read_bytes() == saved.read_bytes(),
          "the clipboard put back after a new start did not save the same dump")
    restore = (work / "restore.txt").read_text(encoding="utf-8", errors="replace")
    check("一期总平面" in restore, "setxd did not show the stored information after a new start")


def colours(found):
    """The colour (group 62) of each entity; None for one that follows its layer."""
    return [next((int(v) for c, v in pairs if c.strip() == "62"), None) for _, pairs in found]


def check_black_and_back(day, received):
    """black.dxf: every entity colour 7 with the pasted block; colours.dxf: the colours back."""
    black, back = day / "black.dxf", day / "colours.dxf"
    if not (check(black.exists(), f"{black} was not written")
            and check(back.exists(), f"{back} was not written")):
        return
    pasted = entities(back)
    inserts = [v.strip() for kind, pairs in pasted if kind == "INSERT" for c, v in pairs
               if c.strip() == "2"]
    check(len(inserts) == 1 and all(ch in "0123456789ABCDEF" for ch in inserts[0]),
          f"the paste is not one block named by hex digits: {inserts}")
    check(set(colours(entities(black))) == {7}, f"black.dxf colours {colours(entities(black))}")
    check(colours(pasted) == colours(received) + [None],
          f"colours.dxf colours {colours(pasted)} against {colours(received)}")


def main():
    work = pathlib.Path(sys.argv[1])
    dxf = work / "day" / "received.dxf"
    if check(dxf.exists(), f"{dxf} was not written"):
        found = entities(dxf)
        kinds = sorted(kind for kind, _ in found)
        check(kinds == ["LINE", "LINE", "LINE", "TEXT"], f"received entities {kinds}")
        texts = [v for kind, pairs in found if kind == "TEXT" for c, v in pairs if c == "1"]
        check(texts == ["交换图"], f"received texts {texts}")
        check_black_and_back(work / "day", found)
    cut = work / "day" / "cut.dwg"
    check(cut.exists() and cut.stat().st_size > 0, f"{cut} was not written")
    sender = (work / "sender.txt").read_text(encoding="utf-8", errors="replace")
    receiver = (work / "receiver.txt").read_text(encoding="utf-8", errors="replace")
    check("已选中4个实体!" in sender, "the sender did not tell the four entities chosen")
    check("发送成功!" in sender, "the sender did not tell a successful send")
    check("2026-12-17 09:30:00" in receiver, "the receiver's row has not the fixed time")
    for words in ("复制成功!", "数据处理完成!", "输出成功!"):
        check(words in receiver, f"the receiver did not print {words}")
    for words in ("Opens the dialog that sends selected entities to another workstation.",
                  "Opens the dialog that receives drawings from other workstations."):
        check(words in sender, f"HELP did not print: {words}")
    check("服务器" in receiver and "客户端" in sender, "a dialog was not shown")
    check_files_and_clipboard(work)
    for fault in FAULTS:
        print("planner exchange:", fault)
    return 1 if FAULTS else 0


if __name__ == "__main__":
    sys.exit(main())
