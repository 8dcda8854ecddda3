#!/usr/bin/env python3
"""Writes the system's menu file PXA.mnu in its menu-source form from the menu tables: the main
module's own pull-down (pxa/data/menu.txt) first, then one pull-down per top-level popup of the
menu tree of every module's commands (layer/data/menus.txt). Both tables are this project's own.

  write_menu_source.py            writes pxa/data/PXA.mnu
  write_menu_source.py --check    exits 1, saying so, when pxa/data/PXA.mnu differs from the tables

The file is 8-bit text in the system code page (GBK), each line ended by CR LF: "***MENUGROUP=PXA",
then per pull-down "***POPn", its caption line "[caption]" and its items "[label]^C^Ccommand",
separators "[--]", a submenu's head "[->label]" and its last item marked "[<-label]".
"""
import pathlib
import sys

HERE = pathlib.Path(__file__).resolve().parent
TABLES = [HERE / "menu.txt", HERE.parent.parent / "layer" / "data" / "menus.txt"]
TARGET = HERE / "PXA.mnu"


def read_tree(path):
    """The table's rows as (depth, caption, command); comment lines left out."""
    rows = []
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        if not line.strip() or line.startswith("#"):
            continue
        indent = len(line) - len(line.lstrip(" "))
        if indent % 2:
            sys.exit(f"{path}:{number}: the indent is not a multiple of two blanks")
        fields = line.strip(" ").split("\t")
        rows.append((indent // 2, fields[0], fields[1] if len(fields) > 1 else ""))
    return rows


def label(caption):
    """An item's caption as a menu source shows it: no accelerator place "&0", no key after "\\t"."""
    return caption.split("\\t")[0].replace("&0", "")


def pull_down_lines(rows):
    """The lines of one pull-down from its rows (the first the popup's own)."""
    lines = [f"[{rows[0][1]}]"]
    body = rows[1:]
    for i, (depth, caption, command) in enumerate(body):
        next_depth = body[i + 1][0] if i + 1 < len(body) else 1
        if caption == "-":
            text = "[--]"
        elif not command:
            text = f"[->{label(caption)}]"
        else:
            closes = "<-" * max(0, depth - max(next_depth, 1))
            text = f"[{closes}{label(caption)}]^C^C{command}"
        lines.append(text)
    return lines


def menu_source():
    rows = [row for table in TABLES for row in read_tree(table)]
    starts = [i for i, row in enumerate(rows) if row[0] == 0] + [len(rows)]
    lines = ["***MENUGROUP=PXA"]
    for n, (first, end) in enumerate(zip(starts, starts[1:]), 1):
        lines.append(f"***POP{n}")
        lines += pull_down_lines(rows[first:end])
    return "".join(line + "\r\n" for line in lines).encode("gbk")


def main():
    wanted = menu_source()
    if sys.argv[1:] == ["--check"]:
        if TARGET.read_bytes() != wanted:
            sys.exit(f"{TARGET} differs from its menu tables: run {pathlib.Path(__file__).name}")
        return
    TARGET.write_bytes(wanted)


if __name__ == "__main__":
    main()
