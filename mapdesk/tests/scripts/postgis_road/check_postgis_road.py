#!/usr/bin/env python3
"""Reads back the PostGIS road: the map document holds the road table's layer with its
connection and no password; the picture of the reopened map shows the road.
  check_postgis_road.py WORK TABLE USER   (the password in the environment's PASSWORD)"""
import os
import sys
import xml.etree.ElementTree as ET
from pathlib import Path

from PIL import Image

WORK, TABLE, USER = Path(sys.argv[1]), sys.argv[2], sys.argv[3]


def fail(where, why):
    print(f"postgis road: {where}: {why}")
    sys.exit(1)


document = WORK / "day/out/pg.mxd"
if not document.exists():
    fail(document.name, "not written")
text = document.read_text(encoding="utf-8")
if os.environ["PASSWORD"] in text:
    fail(document.name, "holds the password")
sources = {layer.get("name"): layer.find("source") for layer in ET.fromstring(text).iter("layer")}
if TABLE not in sources:
    fail(document.name, f"no layer {TABLE}")
source = sources[TABLE]
if source.get("workspaceKind") != "3" or source.get("user") != USER:
    fail(document.name, f"the layer {TABLE} keeps no PostGIS connection: {source.attrib}")
if (WORK / "day.txt").read_text(encoding="utf-8").splitlines()[-1:] != ["已保存!"]:
    fail("day.txt", "the save was not reported as done")

picture = WORK / "day/out/reopened.png"
if not picture.exists():
    fail(picture.name, "not written: the reopened map was not exported")
image = Image.open(picture).convert("RGB")
dark = sum(1 for r, g, b in image.getdata() if r + g + b < 600)
if dark == 0:
    fail(picture.name, "blank: the reopened PostGIS layers hold nothing")
print("postgis road: 1 passed, 0 failed")
