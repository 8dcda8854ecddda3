#!/usr/bin/env python3
"""Checks a planner's first day with the Properties palette and says what is wrong.

  check_first_day.py HERE WORK   (HERE holds first_day.expected, the lines the day must print in
                                  order; WORK/output.txt is what it printed, WORK/readback.txt the
                                  listing of the saved drawing by a second cadhost)
"""
import pathlib
import re
import sys

FAULTS = []


def check(condition, what):
    if not condition:
        FAULTS.append(what)
    return condition


def check_day(here, work):
    """The lines of first_day.expected appear in the day's output, in order."""
    shown = (work / "output.txt").read_text(encoding="utf-8", errors="replace")
    at = 0
    for line in (here / "first_day.expected").read_text(encoding="utf-8").splitlines():
        found = shown.find(line, at)
        if not check(found >= 0, f"output.txt: missing, in order: {line}"):
            return
        at = found + len(line)


def listing_of(text, number):
    """The LIST block of the entity whose number is given, or an empty text."""
    for block in re.split(r"\n(?=\s+PXA_LAND\s|\s+PXAMLAND\s|\s+LINE\s)", text):
        if f'地块编号:  "{number}"' in block:
            return block
    return ""


def check_saved(work):
    """The saved drawing holds the day's changes and A-02 as it was written."""
    listed = (work / "readback.txt").read_text(encoding="utf-8", errors="replace")
    wanted = {
        "A-01": ['用地代码:  "B1"', "容积率:  2.500", '图案名称:  "GRASS"', "现状用地:  是"],
        "A-02": ['用地代码:  "B1"', "容积率:  2.500", '图案名称:  "NET"', "现状用地:  否"],
        "J-01": ["地块颜色:  0XC20A141E"],
    }
    for number, values in wanted.items():
        block = listing_of(listed, number)
        if not check(block, f"readback.txt: {number} is not listed"):
            continue
        for value in values:
            check(value in block, f"readback.txt: {number} does not list {value}")


def main():
    here, work = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
    check_day(here, work)
    check_saved(work)
    for fault in FAULTS:
        print(f"first day: {fault}")
    return 1 if FAULTS else 0


if __name__ == "__main__":
    sys.exit(main())
