#!/usr/bin/env python3
"""Reads back every file of a planner's first day and says what is wrong with each.

  check_first_day.py WORK   (WORK/day holds what the day wrote, WORK/output.txt what it printed)
"""
import math
import pathlib
import re
import subprocess
import sys
import zlib

import docx
import openpyxl

FAULTS = []

# The plots in square metres: R2 120 x 80; B1 90 x 80 and G1 100 x 80, each less a pond of
# radius 10.
POND = math.pi * 10 * 10
R2, B1, G1 = 120 * 80, 90 * 80 - POND, 100 * 80 - POND


def check(condition, what):
    if not condition:
        FAULTS.append(what)
    return condition


def png_pixels(path):
    """Width, height and the RGB of every pixel, row by row, of an 8-bit RGB or RGBA PNG without
    interlacing."""
    data = path.read_bytes()
    pos, chunks = 8, []
    while pos < len(data):
        length = int.from_bytes(data[pos:pos + 4], "big")
        kind = data[pos + 4:pos + 8]
        chunks.append((kind, data[pos + 8:pos + 8 + length]))
        pos += 12 + length
    header = dict(chunks)[b"IHDR"]
    width, height = int.from_bytes(header[0:4], "big"), int.from_bytes(header[4:8], "big")
    channels = {2: 3, 6: 4}[header[9]]
    raw = zlib.decompress(b"".join(body for kind, body in chunks if kind == b"IDAT"))
    stride, previous, pixels = width * channels, bytearray(width * channels), []
    for row in range(height):
        start = row * (stride + 1)
        kind, line = raw[start], bytearray(raw[start + 1:start + 1 + stride])
        for i in range(stride):
            left = line[i - channels] if i >= channels else 0
            up, corner = previous[i], previous[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + left) & 255
            elif kind == 2:
                line[i] = (line[i] + up) & 255
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 255
            elif kind == 4:
                p = left + up - corner
                best = min((abs(p - left), 0, left), (abs(p - up), 1, up), (abs(p - corner), 2, corner))
                line[i] = (line[i] + best[2]) & 255
        pixels.append([tuple(line[i:i + 3]) for i in range(0, stride, channels)])
        previous = line
    return width, height, pixels


def png_colours(path):
    """The distinct RGB colours of a PNG."""
    return {colour for row in png_pixels(path)[2] for colour in row}


def close(colour, target, tolerance=40):
    return all(abs(a - b) <= tolerance for a, b in zip(colour, target))


def near(colours, target, tolerance=40):
    return any(close(c, target, tolerance) for c in colours)


def check_pictures(day):
    parcels = png_colours(day / "first-day-parcels.png")
    check(near(parcels, (255, 255, 0)), "first-day-parcels.png: no yellow of the R2 parcel")
    check(near(parcels, (255, 0, 0)), "first-day-parcels.png: no red of the B1 parcel")
    check(near(parcels, (0, 255, 0)),
          "first-day-parcels.png: no green of the G1 parcel, whose new layer has no colour")
    check_index_block(day)
    strength = png_colours(day / "first-day-strength.png")
    reds = {c for c in strength if c[0] > 80 and c[1] < 180 and c[0] - c[1] > 60}
    check(len({c[0] // 32 for c in reds}) >= 3,
          "first-day-strength.png: the parcels are not in three shades of their plot ratios")
    setbacks = png_colours(day / "first-day-setbacks.png")
    check(near(setbacks, (255, 0, 0)), "first-day-setbacks.png: no red setback line")
    check_island(day)


def check_island(day):
    """The G1 parcel of the window -10,-110 110,-10: green where it lies, not over its pond about
    30,-60."""
    width, height, pixels = png_pixels(day / "first-day-island.png")
    scale = min(width / 120, height / 100)

    def at(x, y):
        return pixels[round(height / 2 - (y + 60) * scale)][round(width / 2 + (x - 50) * scale)]

    check(close(at(70, -60), (0, 255, 0), 60), f"first-day-island.png: the parcel at 70,-60 is "
                                               f"{at(70, -60)}, not green")
    check(not close(at(30, -60), (0, 255, 0), 60) and not close(at(28, -62), (0, 255, 0), 60),
          f"first-day-island.png: the pond at 30,-60 is filled green {at(30, -60)}")


def check_index_block(day):
    """The R2 parcel (yellow) drawn alone, then with its index block: the pixels the block changed
    show it in a colour that reads on the fill, not in the fill's own, centred on the parcel."""
    width, height, plain = png_pixels(day / "first-day-r2-plain.png")
    size, _, block = png_pixels(day / "first-day-r2-block.png")
    if not check((size, len(block)) == (width, height), "the two R2 pictures differ in size"):
        return
    changed = [(x, y, block[y][x]) for y in range(height) for x in range(width)
               if not close(plain[y][x], block[y][x], 8)]
    if not check(len(changed) > 200, f"first-day-r2-block.png: the index block changed only "
                                      f"{len(changed)} pixels of the yellow parcel"):
        return
    # The code label moves below the block's frame: the pixels it leaves show the fill again.
    on_fill = sum(1 for x, y, colour in changed
                  if close(colour, (255, 255, 0), 60) and close(plain[y][x], (255, 255, 0), 60))
    check(on_fill < len(changed) / 4, f"first-day-r2-block.png: {on_fill} of the {len(changed)} "
                                      "pixels of the index block are in the fill's yellow")
    middle_x = sum(x for x, _, _ in changed) / len(changed)
    middle_y = sum(y for _, y, _ in changed) / len(changed)
    check(abs(middle_x - width / 2) < width / 10 and abs(middle_y - height / 2) < height / 10,
          f"first-day-r2-block.png: the index block's middle ({middle_x:.0f}, {middle_y:.0f}) is "
          f"not the parcel's ({width / 2:.0f}, {height / 2:.0f})")


def dxf_entities(path):
    """The ENTITIES section of a DXF as a list of (type, {group code: [values]})."""
    lines = path.read_text(encoding="utf-8", errors="replace").split("\n")
    pairs = [(lines[i].strip(), lines[i + 1].strip()) for i in range(0, len(lines) - 1, 2)]
    entities, inside = [], False
    for code, value in pairs:
        if code == "2" and value == "ENTITIES":
            inside = True
        elif code == "0" and value == "ENDSEC":
            inside = False
        elif inside and code == "0":
            entities.append((value, {}))
        elif inside and entities:
            entities[-1][1].setdefault(code, []).append(value)
    return entities


def hectares(area):
    return f"{area / 10000:.2f}"


def share(area, of):
    return f"{area * 100 / of:.2f}"


def check_balance_form(day):
    """The balance form of the exploded R2 (0.96 ha) and B1 (0.69 ha, its pond left out) parcels
    by the 2011 classes: B1 in B (商业服务业设施用地), nothing in E, shares of the city
    construction land; its top-left corner at 420,0."""
    entities = dxf_entities(day / "first-day-form.dxf")
    texts = [(float(d["21"][0]), d["1"][0]) for kind, d in entities if kind == "TEXT" and "21" in d]
    values = [(float(d["21"][0]), float(d["11"][0]), d["2"][0])
              for kind, d in entities if kind == "ATTDEF" and "21" in d]

    def row(code):
        y = next((y for y, text in texts if text == code), None)
        return [tag for v, x, tag in sorted(values, key=lambda v: v[1]) if y is not None and abs(v - y) < 0.01]

    built = R2 + B1
    for code, wanted in [("R", [hectares(R2), share(R2, built)]),
                         ("B", [hectares(B1), share(B1, built)]), ("E", ["0.00", "0.00"]),
                         ("H11", [hectares(built), "100.00"])]:
        check(row(code) == wanted, f"first-day-form.dxf: the row {code} shows {row(code)}, not {wanted}")
    lines = [(float(d["10"][0]), float(d["20"][0]), float(d["11"][0]), float(d["21"][0]))
             for kind, d in entities if kind == "LINE"]
    form = [l for l in lines if min(l[0], l[2]) >= 420 - 0.01]
    check(form and abs(min(min(l[0], l[2]) for l in form) - 420) < 0.01
          and abs(max(max(l[1], l[3]) for l in form)) < 0.01,
          "first-day-form.dxf: the form's top-left corner is not at 420,0")


def check_workbook(day):
    sheet = openpyxl.load_workbook(day / "balance.xlsx").worksheets[0]
    rows = [row for row in sheet.iter_rows() if any(cell.value is not None for cell in row)]
    areas = [row[3] for row in rows[2:-1]]
    check(all(isinstance(cell.value, (int, float)) for cell in areas),
          "balance.xlsx: the areas are not number cells")
    total = rows[-1][3].value
    check(isinstance(total, (int, float)) and abs(sum(c.value for c in areas) - total) < 0.011,
          f"balance.xlsx: the areas do not sum to the total {total}")
    whole = (R2 + B1 + G1) / 10000
    check(abs(total - whole) < 0.011, f"balance.xlsx: the total is {total} ha, not {whole:.2f}: "
                                      "the ponds are not left out")


def sheet_rows(path):
    sheet = openpyxl.load_workbook(path).worksheets[0]
    return [[cell.value for cell in row] for row in sheet.iter_rows()]


def check_code_table_sums(day):
    """The exploded R2 and B1 parcels summed by the 2011 code table: the floor areas their index
    blocks give by plot ratio times land area (R2's 2.5 on 9600 m²), the commercial parcel's in
    B1 (商业用地) and B, none in a class of another standard, 合计 the whole; the plain balance
    lists B1 as a class of its own, B numbered, shares of the construction land, and no empty
    column."""
    building = {row[0]: row[1] for row in sheet_rows(day / "building.xlsx")[1:]}
    check(building.get("R") == 2.5 * R2, f"building.xlsx: R reads {building.get('R')}, not "
                                         f"{2.5 * R2:.0f}")
    check(building.get("B1", 0) > 0 and building.get("B1") == building.get("B"),
          f"building.xlsx: B1 and B read {building.get('B1')} and {building.get('B')}")
    check(building.get("合计") == building.get("R", 0) + building.get("B", 0),
          f"building.xlsx: 合计 {building.get('合计')} is not R and B together")
    check(not {"C", "C2", "E"} & building.keys(), f"building.xlsx: classes {sorted(building)}")
    rows = sheet_rows(day / "plain.xlsx")
    check(rows and "F1" not in rows[0], f"plain.xlsx: the columns are {rows[0] if rows else None}")
    plain = {row[1]: row for row in rows[1:]}
    built = R2 + B1
    for code, serial, name, area, part in [("B1", None, "商业用地", B1, B1),
                                           ("B", 2, "商业服务业设施用地", B1, B1),
                                           ("R", 1, "居住用地", R2, R2),
                                           ("H11", None, "城市建设用地", built, built)]:
        row = plain.get(code)
        wanted = (serial, name, float(hectares(area)), float(share(part, built)))
        check(row is not None and (row[0], row[2], row[3], row[4]) == wanted,
              f"plain.xlsx: the row of {code} reads {row}, not {wanted}")


def check_screen_menu(work):
    """The screen menu's terrain button is disabled (no module loaded runs its commands), the
    parcels' page lists its live buttons, and the pipe networks' page holds their rows only while
    their module is loaded (the regulatory module's old command keeps the page itself live)."""
    text = (work / "output.txt").read_text(encoding="utf-8", errors="replace")
    presses = text.split("Command: BARPRESS")[1:]
    if not check(len(presses) == 7, f"the screen menu was pressed {len(presses)} times, not 7"):
        return
    disabled = [i for i, press in enumerate(presses) if "The button is disabled." in press]
    check(disabled == [0], f"the disabled presses were {disabled}, not the terrain's alone")
    check("| 特性修改" in presses[1], "the parcels' page does not list its live buttons")
    for i, loaded in [(3, False), (4, True), (6, False)]:
        page = next((line for line in presses[i].splitlines() if line.startswith("屏幕菜单: ")), "")
        check("旧版命令" in page and ("给水管线" in page) == loaded,
              f"the pipe networks' page {'with' if loaded else 'without'} their module: {page}")


def check_summary(day):
    table = docx.Document(day / "summary.docx").tables[0]
    heads = [cell.text for cell in table.rows[0].cells]
    row = next((r for r in table.rows[1:] if r.cells[0].text == "A-01"), None)
    if not check(row is not None, "summary.docx: no row of parcel A-01"):
        return
    values = dict(zip(heads, (cell.text for cell in row.cells)))
    empty = [head for head, value in values.items() if not value.strip()]
    check(not empty, f"summary.docx: empty columns {empty}")
    check(values.get("容积率") == "2.50", f"summary.docx: plot ratio {values.get('容积率')}")


def check_sheet(day):
    info = subprocess.run(["pdfinfo", day / "sheet.pdf"], capture_output=True, text=True).stdout
    size = re.search(r"Page size:\s+([\d.]+) x ([\d.]+)", info)
    if not check(size, "sheet.pdf: no page size"):
        return
    width, height = float(size.group(1)), float(size.group(2))
    words = subprocess.run(["pdftotext", "-bbox", day / "sheet.pdf", "-"], capture_output=True,
                           text=True).stdout
    boxes = re.findall(r'xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)<',
                       words)
    outside = [w for *box, w in boxes
               if not (0 <= float(box[0]) and float(box[2]) <= width and 0 <= float(box[1])
                       and float(box[3]) <= height)]
    check(not outside, f"sheet.pdf: words outside the page {outside[:5]}")
    text = {w for *_, w in boxes}
    for caption in ["控制性详细规划", "规划图则", "项目名称", "设计单位", "图号", "比例", "日期"]:
        check(caption in text, f"sheet.pdf: the frame's text {caption} is missing")
    check_sheet_page(day)


def check_sheet_page(day):
    """The page drawn by pdftoppm at 5 dots a millimetre: the sheet's border runs round the whole
    A3 page, the frame 25 mm from its left edge (the binding margin) and 5 mm from the right."""
    dots = 5
    subprocess.run(["pdftoppm", "-png", "-r", str(round(dots * 25.4)), "-singlefile",
                    day / "sheet.pdf", day / "sheet-page"], check=True)
    width, height, pixels = png_pixels(day / "sheet-page.png")
    middle = pixels[height // 2]
    dark = [x for x in range(width) if sum(middle[x]) < 384]
    if not check(dark, "sheet.pdf: nothing drawn across the page's middle"):
        return
    lines = [x for i, x in enumerate(dark) if i == 0 or x > dark[i - 1] + 1]  # each line's start
    check(lines[0] <= dots and max(dark) >= width - 1 - dots,
          f"sheet.pdf: the border is not at both edges of the page (from {lines[0] / dots} to "
          f"{max(dark) / dots} mm of {width / dots})")
    frame = lines[1] / dots if len(lines) > 1 else None
    check(frame is not None and abs(frame - 25) <= 0.5,
          f"sheet.pdf: the frame starts {frame} mm from the left, not 25")
    inside = [x for x in dark if x < width - 1 - dots]
    gap = (width - max(inside)) / dots if inside else None
    check(gap is not None and abs(gap - 5) <= 0.5,
          f"sheet.pdf: the frame ends {gap} mm from the right, not 5")


def check_sheet_picture(day):
    """The sheet's layout as it is shown: the whole A3 page (its border 420 x 297) centred in the
    picture, nothing cut at either side."""
    width, height, pixels = png_pixels(day / "first-day-sheet.png")
    dark = [(x, y) for y in range(0, height, 2) for x in range(0, width, 2)
            if sum(pixels[y][x]) < 384]
    if not check(dark, "first-day-sheet.png: nothing drawn"):
        return
    left, right = min(x for x, _ in dark), max(x for x, _ in dark)
    top, bottom = min(y for _, y in dark), max(y for _, y in dark)
    check(left > 2 and right < width - 3 and top > 2 and bottom < height - 3,
          f"first-day-sheet.png: the page ({left}, {top}) to ({right}, {bottom}) is cut by the "
          f"picture's edge")
    check(abs(left - (width - 1 - right)) <= 4 and abs(top - (height - 1 - bottom)) <= 4,
          f"first-day-sheet.png: the page ({left}, {top}) to ({right}, {bottom}) is not centred")
    check(abs((right - left) / (bottom - top) - 420 / 297) < 0.02,
          f"first-day-sheet.png: the page shown is {right - left} x {bottom - top} pixels, not "
          f"the A3 page's proportions")


def check_too_big(work):
    """The sheet at ten times its size is refused with the sizes, and no file is written."""
    text = (work / "too_big.txt").read_text(encoding="utf-8", errors="replace")
    check("does not fit the paper at this scale" in text and "was not written" in text,
          "too_big.txt: the plot at 10:1 was not refused with its sizes")
    check(not (work / "day/too-big.pdf").exists(), "too-big.pdf was written")
    check("Plot written" not in text, "too_big.txt: the refused plot says it was written")


def check_setbacks(day):
    """The R2 parcel (0,0)-(120,80) has its setback lines at east 10, south 5, west 3, north 8."""
    lines = (day / "first-day.dxf").read_text(encoding="utf-8", errors="replace").split("\n")
    pairs = [(lines[i].strip(), lines[i + 1].strip()) for i in range(0, len(lines) - 1, 2)]
    xs, ys, kind = [], [], None
    for code, value in pairs:
        if code == "0":
            kind = value
        elif kind == "LWPOLYLINE" and code == "10":
            xs.append(float(value))
        elif kind == "LWPOLYLINE" and code == "20":
            ys.append(float(value))
    points = set(zip((round(x, 3) for x in xs), (round(y, 3) for y in ys)))
    for corner in [(3, 5), (110, 5), (110, 72), (3, 72)]:
        check(corner in points, f"first-day.dxf: no setback line through {corner}")


def check_output(work):
    text = (work / "output.txt").read_text(encoding="utf-8", errors="replace")
    check("图则参数设置成功!" in text, "the sheet parameters were not stored")
    check("输出成功!" in text, "the balance workbook was not reported written")
    check("参见“ChgTuzhi”命令" in text, "the colouring in the model drawing names no command")
    listed = text[text.rfind("Command: LIST"):]
    for row in ["A-01", "2.500", "东向后退(m):  10.000", "阳光 花园"]:
        check(row in listed, f"the parcel listed after OPEN lacks {row}")
    areas = [float(a) for a in re.findall(r"用地面积\(㎡\):\s*([\d.]+)", listed)]
    for area in (B1, G1):
        check(any(abs(a - area) < 0.01 for a in areas),
              f"the parcels listed after OPEN give {areas} m² of land, not {area:.2f}")
    registry = (work / "home/.config/pxa6/registry.reg").read_text(encoding="utf-8", errors="replace")
    check(str(work / "installation") in registry.replace("\\\\", "/").replace("\\", "/"),
          "the first start did not write the installation folder into the registry")


def main():
    work = pathlib.Path(sys.argv[1]).resolve()
    day = work / "day"
    for name in ["first-day-parcels.png", "first-day-island.png", "first-day-sheet.png",
                 "first-day-r2-plain.png", "first-day-r2-block.png",
                 "first-day-strength.png", "first-day-balance.png", "first-day-setbacks.png",
                 "balance.xlsx", "summary.docx", "sheet.pdf", "first-day.dwg", "first-day.dxf",
                 "first-day-form.dxf", "building.xlsx", "plain.xlsx"]:
        check((day / name).is_file() and (day / name).stat().st_size > 0, f"{name} was not written")
    if not FAULTS:
        for step in (check_pictures, check_balance_form, check_workbook, check_code_table_sums,
                     check_summary, check_sheet, check_sheet_picture, check_setbacks):
            step(day)
        check_output(work)
        check_too_big(work)
        check_screen_menu(work)
    for fault in FAULTS:
        print("first day:", fault)
    print("first day:", "every file read back" if not FAULTS else f"{len(FAULTS)} faults")
    return 1 if FAULTS else 0


if __name__ == "__main__":
    sys.exit(main())
