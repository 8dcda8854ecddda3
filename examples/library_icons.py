#!/usr/bin/env python3
"""Draws the block icons of sample libraries side by side, each under its block's name.

  library_icons.py OUT.png LIBRARY.dxf...

The icons are read from the BLOCK_RECORD table of each DXF (groups 310 after the record's name),
made into bitmap files with a 14-byte file header and opened with PIL; the names are set in the
system's Chinese font (fonts-wqy-microhei).
"""
import io
import pathlib
import struct
import subprocess
import sys

from PIL import Image, ImageDraw, ImageFont

SCALE, CELL, LABEL, COLUMNS = 3, 120, 28, 6


def block_record_icons(path):
    """Block name -> the bytes of its 310 groups, for every record of the BLOCK_RECORD table."""
    raw = path.read_bytes()
    encoding = "gbk" if b"ANSI_936" in raw[:2000] else "utf-8"
    lines = raw.decode(encoding, errors="replace").splitlines()
    pairs = [(lines[i].strip(), lines[i + 1]) for i in range(0, len(lines) - 1, 2)]
    icons, in_table, name = {}, False, None
    for code, value in pairs:
        if code == "2" and value == "BLOCK_RECORD":
            in_table = True
        elif code == "0" and value == "ENDTAB":
            in_table = False
        elif in_table and code == "0":
            name = None
        elif in_table and code == "2" and name is None:
            name = value
            icons[name] = b""
        elif in_table and code == "310" and name is not None:
            icons[name] += bytes.fromhex(value.strip())
    return {n: dib for n, dib in icons.items() if dib and not n.startswith("*")}


def picture(dib):
    """The icon as PIL reads a bitmap file of it."""
    header_size, _, _, _, bits = struct.unpack_from("<IiiHH", dib, 0)
    table = 4 * (1 << bits) if bits <= 8 else 0
    head = b"BM" + struct.pack("<IHHI", 14 + len(dib), 0, 0, 14 + header_size + table)
    return Image.open(io.BytesIO(head + dib)).convert("RGB")


def chinese_font():
    found = subprocess.run(["fc-match", "-f", "%{file}", "WenQuanYi Micro Hei"],
                           capture_output=True, text=True, check=False).stdout
    return ImageFont.truetype(found, 16) if found else ImageFont.load_default()


def main(out, libraries):
    icons = []
    for library in libraries:
        path = pathlib.Path(library)
        found = block_record_icons(path)
        if not found:
            sys.exit(f"{path}: no block of the library carries an icon")
        icons += sorted(found.items())
    rows = (len(icons) + COLUMNS - 1) // COLUMNS
    sheet = Image.new("RGB", (COLUMNS * CELL, rows * (CELL + LABEL)), "white")
    draw, font = ImageDraw.Draw(sheet), chinese_font()
    for k, (name, dib) in enumerate(icons):
        icon = picture(dib)
        icon = icon.resize((icon.width * SCALE, icon.height * SCALE), Image.NEAREST)
        x, y = (k % COLUMNS) * CELL, (k // COLUMNS) * (CELL + LABEL)
        sheet.paste(icon, (x + (CELL - icon.width) // 2, y + (CELL - icon.height) // 2))
        draw.rectangle([x + 4, y + 4, x + CELL - 5, y + CELL - 5], outline=(160, 160, 160))
        width = draw.textlength(name, font=font)
        draw.text((x + (CELL - width) / 2, y + CELL + 2), name, fill="black", font=font)
    sheet.save(out)
    print(f"  {out}: {len(icons)} icons of {len(libraries)} libraries")


if __name__ == "__main__":
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2:])
