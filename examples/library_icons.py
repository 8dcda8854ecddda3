#!/usr/bin/env python3
"""Draws the block icons of sample libraries side by side, each under its block's name.

  library_icons.py OUT.png LIBRARY.dxf...

The icons are read from the BLOCK_RECORD table of each DXF (groups 310 after the record's name),
made into bitmap files with a 14-byte file header and opened with PIL; the names are set in the
system's Chinese font (fonts-wqy-microhei).
"""
import pathlib
import subprocess
import sys

from PIL import Image, ImageDraw, ImageFont

sys.dont_write_bytecode = True
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[1] / "tools" / "checks"))
from block_icons import block_record_icons, picture  # noqa: E402

SCALE, CELL, LABEL, COLUMNS = 3, 120, 28, 6


def chinese_font():
    found = subprocess.run(["fc-match", "-f", "%{file}", "WenQuanYi Micro Hei"],
                           capture_output=True, text=True, check=False).stdout
    return ImageFont.truetype(found, 16) if found else ImageFont.load_default()


def main(out, libraries):
    icons = []
    for library in libraries:
        path = pathlib.Path(library)
        found = {name: dib for name, dib in block_record_icons(path).items()
                 if dib and not name.startswith("*")}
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
