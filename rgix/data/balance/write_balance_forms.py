#!/usr/bin/env python3
"""Writes the DXF source of outalll's balance form 指标用地平衡表 for one data folder.

  write_balance_forms.py LAND_CODES ROWS FOLDER OUTPUT

LAND_CODES is the module's code tree table (data/land_codes.txt), which gives each row's name;
ROWS (balance_forms.txt) the title and rows of each folder. The form is drawn at text height 1
with its top-left corner at the origin, as the drawn tables are placed: a title band, a head
row, then one row a code with its area field G_M<code> and share field G_R<code> as attribute
definitions.
"""
import sys

COLUMNS = [0, 8, 18, 50, 66, 84]  # x of the column lines
HEADS = ["序号", "用地代码", "用地名称", "用地面积(公顷)", "比例(%)"]
TITLE_BAND, ROW = 4.0, 2.5


def sections(path):
    """The lines of each [section], comments and empty lines left out, split at tabs."""
    found, current = {}, None
    for line in open(path, encoding="utf-8"):
        line = line.rstrip("\n")
        if not line.strip() or line.startswith("#"):
            continue
        if line.startswith("[") and line.endswith("]"):
            current = found.setdefault(line[1:-1], [])
        elif current is not None:
            current.append(line.split("\t"))
    return found


def names(land_codes, folder):
    """Code to name of the folder's tree: a row is level, code, name, ..."""
    return {fields[1]: fields[2] for fields in sections(land_codes)[folder]}


def group(out, pairs):
    for code, value in pairs:
        out.append(f"{code}\n{value}\n")


def line(out, x0, y0, x1, y1):
    group(out, [(0, "LINE"), (8, "0"), (10, x0), (20, y0), (30, 0), (11, x1), (21, y1), (31, 0)])


def centred(x, y, height):
    return [(8, "0"), (10, x), (20, y), (30, 0), (40, height)], [(72, 1), (11, x), (21, y), (31, 0)]


def text(out, x, y, height, value):
    place, align = centred(x, y, height)
    group(out, [(0, "TEXT")] + place + [(1, value)] + align + [(73, 2)])


def field(out, x, y, tag, prompt):
    place, align = centred(x, y, 1.0)
    group(out, [(0, "ATTDEF")] + place + [(1, "")] + align +
          [(3, prompt), (2, tag), (70, 0), (74, 2)])


def form(title, rows, known):
    out = []
    bottom = -TITLE_BAND - ROW * (len(rows) + 1)
    middle = (COLUMNS[0] + COLUMNS[-1]) / 2
    for y in [0, -TITLE_BAND] + [-TITLE_BAND - ROW * (i + 1) for i in range(len(rows) + 1)]:
        line(out, COLUMNS[0], y, COLUMNS[-1], y)
    line(out, COLUMNS[0], 0, COLUMNS[0], bottom)
    line(out, COLUMNS[-1], 0, COLUMNS[-1], bottom)
    for x in COLUMNS[1:-1]:
        line(out, x, -TITLE_BAND, x, bottom)
    text(out, middle, -TITLE_BAND / 2, 1.5, title)
    centres = [(a + b) / 2 for a, b in zip(COLUMNS, COLUMNS[1:])]
    for x, head in zip(centres, HEADS):
        text(out, x, -TITLE_BAND - ROW / 2, 1.0, head)
    for i, fields in enumerate(rows):
        serial, code = fields[0], fields[1]
        if code not in known:
            sys.exit(f"balance_forms.txt: {code} is no code of the folder's table")
        name = fields[2] if len(fields) > 2 else known[code]
        y = -TITLE_BAND - ROW * (i + 1) - ROW / 2
        if serial != "-":
            text(out, centres[0], y, 1.0, serial)
        text(out, centres[1], y, 1.0, code)
        text(out, centres[2], y, 1.0, name)
        field(out, centres[3], y, "G_M" + code, code + "用地面积")
        field(out, centres[4], y, "G_R" + code, code + "比例")
    return out


def main():
    land_codes, rows_file, folder, output = sys.argv[1:5]
    rows = sections(rows_file)[folder]
    title = next(fields[1] for fields in rows if fields[0] == "title")
    body = form(title, [fields for fields in rows if fields[0] != "title"],
                names(land_codes, folder))
    header = ("999\nBalance form of the control indexes, written by write_balance_forms.py.\n"
              "0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\nAC1021\n9\n$INSBASE\n10\n0\n20\n0\n30\n0\n"
              "0\nENDSEC\n0\nSECTION\n2\nENTITIES\n")
    with open(output, "w", encoding="utf-8", newline="\n") as out:
        out.write(header + "".join(body) + "0\nENDSEC\n0\nEOF\n")


if __name__ == "__main__":
    main()
