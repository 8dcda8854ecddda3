#!/usr/bin/env python3
"""Reads back what a planner's first day with the sunlight panel left and says what is wrong.

  check_planner_sunlight_place.py WORK DIST   (WORK/output.txt what cadhost printed, WORK/home the
                                               home folder, WORK/installation the installation;
                                               DIST/../pxa/data/places.txt the town table's source)
"""
import math
import pathlib
import struct
import sys

FAULTS = []


def check(condition, what):
    if not condition:
        FAULTS.append(what)
    return condition


def town(source, province, name):
    """The town's index within its province and its coordinates in the table's source."""
    index = 0
    for line in source.read_text(encoding="utf-8").splitlines():
        if line.startswith("#"):
            continue
        fields = line.split("\t")
        if fields[0] != province:
            continue
        if fields[1] == name:
            return index, float(fields[2]), float(fields[3])
        index += 1
    return None


def main():
    work, dist = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
    out = (work / "output.txt").read_text(encoding="utf-8")
    changsha = town(dist.parent / "pxa/data/places.txt", "澄南", "长沙县")
    check(changsha is not None, "places.txt: no 长沙县 in 澄南")
    index, longitude, latitude = changsha or (0, 0.0, 0.0)

    # sunlight.dat: province, place, longitude, latitude, pressure, temperature, height, spacing.
    presets = (work / "installation/data/Code2011/sunlight.dat").read_bytes()
    check(len(presets) == 56, "sunlight.dat: %d bytes, not 56" % len(presets))
    if len(presets) == 56:
        values = struct.unpack("<ii6d", presets)
        check(values[:2] == (21, index), "sunlight.dat: province and place %s" % (values[:2],))
        check(values[2:7] == (longitude, latitude, 1013.0, 10.0, 35.0),
              "sunlight.dat: place values %s" % (values[2:7],))
        check(1.0 < values[7] < 1.6 and not math.isclose(values[7], 1.2),
              "sunlight.dat: spacing coefficient %r not computed" % values[7])

    registry = (work / "home/.config/pxa6/registry.reg").read_text(encoding="utf-8")
    for name, value in (("m_jd", "%.2f" % longitude), ("m_wd", "%.2f" % latitude),
                        ("m_place", "%d" % index)):
        check('"%s"="%s"' % (name, value) in registry, "registry: %s is not %s" % (name, value))

    for line in ("冬至：公元2020年12月21日", "18时02分23秒交节", "太阳位置(公元2021年03月20日)",
                 "东经：%.2f°" % longitude, "北纬：%.2f°" % latitude, "日期：2020-12-21",
                 "真太阳时：09:00:00", "正午时间：12:00:00",
                 "RiZhao: Shows the sunlight-analysis panel.",
                 "status: 总图：日照分析: RIZHAO", 'open 112 "日照分析"',
                 "DoRiZhao: Carries out the operation chosen in the sunlight panel."):
        check(line in out, "output: no %r" % line)

    # The drawing's geographic location after the place dialog's OK.
    for name, value in (("LATITUDE", latitude), ("LONGITUDE", longitude)):
        check("Enter new value for %s <%.4f>" % (name, value) in out,
              "output: the drawing's %s is not %.4f" % (name, value))

    for fault in FAULTS:
        print("planner sunlight place: " + fault)
    return 1 if FAULTS else 0


if __name__ == "__main__":
    sys.exit(main())
