#!/usr/bin/env python3
"""Reads back what two workstations did with the drawing exchange, and says what is wrong.

  check_planner_exchange.py WORK   (WORK/day/received.dxf the receiving drawing as DXF,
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


def main():
    work = pathlib.Path(sys.argv[1])
    dxf = work / "day" / "received.dxf"
    if check(dxf.exists(), f"{dxf} was not written"):
        found = entities(dxf)
        kinds = sorted(kind for kind, _ in found)
        check(kinds == ["LINE", "LINE", "LINE", "TEXT"], f"received entities {kinds}")
        texts = [v for kind, pairs in found if kind == "TEXT" for c, v in pairs if c == "1"]
        check(texts == ["交换图"], f"received texts {texts}")
    sender = (work / "sender.txt").read_text(encoding="utf-8", errors="replace")
    receiver = (work / "receiver.txt").read_text(encoding="utf-8", errors="replace")
    check("已选中4个实体!" in sender, "the sender did not tell the four entities chosen")
    check("发送成功!" in sender, "the sender did not tell a successful send")
    check("2026-12-17 09:30:00" in receiver, "the receiver's row has not the fixed time")
    for words in ("Opens the dialog that sends selected entities to another workstation.",
                  "Opens the dialog that receives drawings from other workstations."):
        check(words in sender, f"HELP did not print: {words}")
    check("服务器" in receiver and "客户端" in sender, "a dialog was not shown")
    for fault in FAULTS:
        print("planner exchange:", fault)
    return 1 if FAULTS else 0


if __name__ == "__main__":
    sys.exit(main())
