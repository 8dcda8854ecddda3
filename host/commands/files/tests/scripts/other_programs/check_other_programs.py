#!/usr/bin/env python3
"""Reads back what the DXF files of other programs came to.

  check_other_programs.py WORK   (WORK/output.txt and WORK/picture.txt what the two runs printed,
                                  WORK/picture.status the second's exit, WORK/day/back.dxf the
                                  drawing written back)

The survey's entities stand on the layers they name, the two its LAYER table lacks made and
counted in the read report and listed by LAYER; the circles of no radius are named in the report
by their handles; GDAL finds every entity of the survey on its layer in the DXF written back; the
picture stops its script with the words "not a DXF text file" and none of its bytes.
"""
import pathlib
import sys

from osgeo import ogr

FAULTS = []


def check(condition, what):
    if not condition:
        FAULTS.append(what)
    return condition


def main():
    work = pathlib.Path(sys.argv[1])
    out = (work / "output.txt").read_text(encoding="utf-8")
    check("\nsurvey.dxf: 1 CIRCLE, 1 LINE, 1 LWPOLYLINE, 1 POINT, 1 TEXT." in out,
          "output: no count of the survey's entities")
    check("\nLayers made as the entities name them (the file's LAYER table lacks them): "
          "2 (水系, WELLS)." in out, "output: the layers made are not counted and named")
    listed = out.split("Layer name", 1)[-1].split("Current layer", 1)[0]
    for layer in ("道路", "水系", "WELLS"):
        check(any(line.startswith(layer + " ") for line in listed.splitlines()),
              "LAYER ?: no layer %s" % layer)
    check("\nRefused: CIRCLE 2D (group 40 0.0), CIRCLE 2E (group 40 -1.0)." in out,
          "output: the refused circles are not named")

    source = ogr.Open(str(work / "day/back.dxf"))
    check(source is not None, "back.dxf: GDAL cannot open it")
    if source:
        layer = source.GetLayer(0)
        found = sorted((f.GetField("Layer"), f.GetGeometryRef().GetGeometryName())
                       for f in layer)
        want = sorted([("道路", "LINESTRING"), ("水系", "LINESTRING"), ("WELLS", "LINESTRING"),
                       ("水系", "POINT"), ("0", "POINT")])
        check(found == want, "back.dxf: GDAL finds %r, not %r" % (found, want))

    said = (work / "picture.txt").read_text(encoding="utf-8", errors="replace")
    status = int((work / "picture.status").read_text())
    check(status != 0, "picture.scr: exited 0")
    check("\npicture.dxf: not a DXF text file: bytes of no text at line 1" in said,
          "picture.txt: not told as no DXF text: %r" % said[-300:])
    check("PNG" not in said and "\ufffd" not in said, "picture.txt: the picture's bytes are echoed")

    for fault in FAULTS:
        print("other programs: " + fault)
    if FAULTS:
        sys.exit(1)
    print("other programs: every check passed")


if __name__ == "__main__":
    main()
