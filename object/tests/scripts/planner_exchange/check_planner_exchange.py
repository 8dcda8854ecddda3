#!/usr/bin/env python3
"""Reads back what two workstations did with the drawing exchange, and says what is wrong.

  check_planner_exchange.py WORK   (WORK/day/received.dxf the receiving drawing as DXF,
                                    WORK/day/black.dxf and colours.dxf the same pasted, black
                                    and white and back, WORK/day/cut.dwg the region cut out,
                                    WORK/receiver.txt and WORK/sender.txt what each printed)
"""
import pathlib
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
    for fault in FAULTS:
        print("planner exchange:", fault)
    return 1 if FAULTS else 0


if __name__ == "__main__":
    sys.exit(main())
