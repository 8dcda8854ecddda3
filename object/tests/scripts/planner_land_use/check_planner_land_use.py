#!/usr/bin/env python3
"""Reads back what a planner's first day of land use and utilities wrote and printed, and says
what is wrong.

  check_planner_land_use.py WORK   (WORK/installation/data/Code2011/HatchColor.dat the saved hatch
                                    table, WORK/day/land_use.dxf the drawing as DXF,
                                    WORK/output.txt what the day printed)
"""
import pathlib
import struct
import sys

FAULTS = []


def check(condition, what):
    if not condition:
        FAULTS.append(what)
    return condition


class Archive:
    """Little-endian numbers and the framework's strings (marked UTF-16 or plain 8-bit)."""

    def __init__(self, data):
        self.data, self.at = data, 0

    def int32(self):
        value = struct.unpack_from("<i", self.data, self.at)[0]
        self.at += 4
        return value

    def length(self):
        n = self.data[self.at]
        self.at += 1
        if n < 0xFF:
            return n
        n = struct.unpack_from("<H", self.data, self.at)[0]
        self.at += 2
        if n < 0xFFFF:
            return n
        n = struct.unpack_from("<I", self.data, self.at)[0]
        self.at += 4
        return n

    def text(self):
        if self.data[self.at:self.at + 3] == b"\xff\xfe\xff":
            self.at += 3
            n = self.length()
            value = self.data[self.at:self.at + 2 * n].decode("utf-16-le")
            self.at += 2 * n
            return value
        n = self.length()
        value = self.data[self.at:self.at + n].decode("gbk")
        self.at += n
        return value


def hatch_table(path):
    """The rows of HatchColor.dat, each (code, pattern, scale, angle); their indexes checked."""
    ar = Archive(path.read_bytes())
    rows = []
    for i in range(ar.int32()):
        row = (ar.text(), ar.text(), ar.text(), ar.text())
        check(ar.int32() == i, "HatchColor.dat: row %d does not carry its index" % i)
        rows.append(row)
    check(ar.at == len(ar.data), "HatchColor.dat: bytes after the last row")
    return rows


def layer_names(path):
    """Key to layer name from the installation's layerParm.dat."""
    ar = Archive(path.read_bytes())
    names = {}
    for _ in range(ar.int32()):
        key, name, _linetype = ar.text(), ar.text(), ar.text()
        ar.int32()
        names.setdefault(key.upper(), name)
    return names


def entities(dxf):
    """The ENTITIES section's records: kind, group pairs and extended data by application."""
    lines = dxf.read_text(encoding="gbk").split("\n")
    pairs = [(lines[i].strip(), lines[i + 1].rstrip("\r")) for i in range(0, len(lines) - 1, 2)]
    out, inside = [], False
    for i, (code, value) in enumerate(pairs):
        if code == "0" and value.strip() == "SECTION":
            inside = pairs[i + 1][1].strip() == "ENTITIES"
            continue
        if not inside:
            continue
        if code == "0":
            if value.strip() == "ENDSEC":
                inside = False
                continue
            out.append({"kind": value.strip(), "pairs": [], "xdata": {}})
            application = None
        elif out:
            out[-1]["pairs"].append((code, value))
            if code == "1001":
                application = value.strip()
                out[-1]["xdata"][application] = None
            elif code == "1000" and application:
                out[-1]["xdata"][application] = value
    return out


def first(record, code, default=None):
    for c, v in record["pairs"]:
        if c == code:
            return v
    return default


def on(records, kind, layer):
    return [r for r in records if r["kind"] == kind and first(r, "8") == layer]


def near(a, b, tolerance=1e-6):
    return abs(float(a) - b) <= tolerance


def check_table(work):
    rows = hatch_table(work / "installation/data/Code2011/HatchColor.dat")
    check(len(rows) == 57, "HatchColor.dat: %d rows, not the 57 defaults" % len(rows))
    by_code = {r[0]: r for r in rows}
    check(by_code.get("C") == ("C", "NET3", "50.00", "30.00"),
          "HatchColor.dat: the row of C is %s, not NET3 50.00 30.00" % (by_code.get("C"),))
    check(rows and rows[0] == ("R", "NET", "50.00", "45.00"), "HatchColor.dat: the first row")


def check_printed(work):
    said = (work / "output.txt").read_text(encoding="utf-8", errors="replace")
    check("采用空心模式!" in said, "output: htchins did not switch to hollow mode")
    check("\n统计结果如下：\n给水管线总长度为：150.0。\n雨水管线总长度为：293.0。\n总长度为：443.0。" in said,
          "output: the pipeline totals are not 150.0, 293.0 and 443.0")


def check_drawing(work, names):
    records = entities(work / "day/land_use.dxf")
    layer = lambda key: names.get(key, key)
    hatches = {layer(k): on(records, "HATCH", layer(k)) for k in ("YD-R21", "YD-C", "YD-A33")}
    for name, found in hatches.items():
        check(len(found) == 1, "land_use.dxf: %d hatches on %s, not 1" % (len(found), name))
    expected = {layer("YD-R21"): ("NET", 100, 45), layer("YD-C"): ("NET3", 100, 30),
                layer("YD-A33"): ("SOLID", None, None)}
    for name, (pattern, scale, angle) in expected.items():
        for hatch in hatches.get(name, []):
            check(first(hatch, "2") == pattern,
                  "land_use.dxf: the hatch on %s is %s, not %s" % (name, first(hatch, "2"), pattern))
            if scale is not None:
                check(near(first(hatch, "41", 0), scale) and near(first(hatch, "52", 0), angle),
                      "land_use.dxf: the hatch on %s has scale %s and angle %s"
                      % (name, first(hatch, "41"), first(hatch, "52")))
            for application in ("YD-CODE", "YD-CIR", "YD-OWN"):
                check(hatch["xdata"].get(application),
                      "land_use.dxf: the hatch on %s has no %s" % (name, application))
            check(first(hatch, "91") == "2", "land_use.dxf: the hatch on %s has %s loops, not its "
                  "outline and its label's circle" % (name, first(hatch, "91")))
    texts = sorted((first(t, "1"), float(first(t, "40"))) for t in on(records, "TEXT", layer("YD-CODE")))
    check(texts == [("C", 8.0), ("R21", 8.0), ("中", 8.0)],
          "land_use.dxf: the code labels are %s, not C, R21 and 中 at height 8" % texts)
    check(len(on(records, "LWPOLYLINE", layer("YD-CODE"))) == 3, "land_use.dxf: not three circles")
    planning = on(records, "LWPOLYLINE", layer("HX-GHX"))
    check(len(planning) == 1 and near(first(planning[0], "43", 0), 2.4)
          and int(first(planning[0], "70", 0)) & 1,
          "land_use.dxf: no closed planning line of width 2.4")
    parcel = on(records, "LWPOLYLINE", layer("HX-DKX"))
    check(len(parcel) == 1 and near(first(parcel[0], "43", 0), 0.6),
          "land_use.dxf: no parcel line of width 0.6")
    water = on(records, "LWPOLYLINE", layer("GX-GSX"))
    check(len(water) == 1 and water[0]["xdata"].get("DIM") == "DN300"
          and near(first(water[0], "43", 0), 0.8),
          "land_use.dxf: the water main is not one pipe of width 0.8 labelled DN300")
    rain = on(records, "LWPOLYLINE", layer("GX-YSX"))
    check(sorted(r["xdata"].get("DIM") or "" for r in rain) == ["", "d600"],
          "land_use.dxf: the rain pipes are labelled %s" % [r["xdata"].get("DIM") for r in rain])
    check(all(r["xdata"].get("WellRad") == "1.75" for r in rain), "land_use.dxf: rain pipes without WellRad")
    check(len(on(records, "INSERT", layer("GX-YSX"))) == 2, "land_use.dxf: not two flow arrows")
    check(len(on(records, "CIRCLE", layer("GX-YSX"))) == 3, "land_use.dxf: not three manholes")
    labels = [first(t, "1") for t in on(records, "TEXT", layer("GX-PSDM"))]
    check(labels == ["12.50"], "land_use.dxf: the elevation labels are %s" % labels)


def main():
    work = pathlib.Path(sys.argv[1])
    names = layer_names(work / "installation/data/Code2011/layerParm.dat")
    check_table(work)
    check_printed(work)
    check_drawing(work, names)
    for fault in FAULTS:
        print("planner land use:", fault)
    if FAULTS:
        return 1
    print("planner land use: all read back")
    return 0


if __name__ == "__main__":
    sys.exit(main())
