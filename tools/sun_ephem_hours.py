#!/usr/bin/env python3
"""Writes the sunlight-hours comparison table (pxa/sunlight/hours/tests/ephem_hours.inc).

Source: PyEphem (Debian package python3-ephem, LGPL-3), an independent ephemeris. North of a long
east-west wall of height H whose north face lies on y = 0, a ground sample at y = D is in the
wall's shadow at a moment when D <= H / tan(altitude) * cos(azimuth from south), with the sun's
apparent altitude (refraction at 1013 mbar and 10 °C). For the analyses' default place (113.0° E,
28.2° N, 35 m), three dates and the window 9:00 to 15:00 in the standard time of 120° E at steps
of 20 minutes, it counts the shaded moments of samples at several distances; a distance closer
than 1% to the shadow's reach at some moment is left out, so that the model's small differences
from the ephemeris cannot flip a moment.

Usage: tools/sun_ephem_hours.py > pxa/sunlight/hours/tests/ephem_hours.inc
"""
import math

import ephem

LONGITUDE, LATITUDE, ELEVATION = 113.0, 28.2, 35.0
HEIGHT = 20.0
DATES = [(2020, 12, 21), (2020, 3, 20), (2021, 1, 20)]
DISTANCES = list(range(6, 52, 2))
MOMENTS = [9 * 60 + 20 * i for i in range(19)]  # minutes of the clock, 9:00 to 15:00


def reach(year, month, day, minutes):
    """How far north of the wall's face its shadow reaches at the moment (negative: south)."""
    observer = ephem.Observer()
    observer.lon, observer.lat = str(LONGITUDE), str(LATITUDE)
    observer.elevation = ELEVATION
    observer.pressure, observer.temp = 1013.0, 10.0
    observer.date = ephem.Date((year, month, day, 0, 0, 0)) + (minutes / 60 - 8) * ephem.hour
    sun = ephem.Sun(observer)
    altitude = float(sun.alt)
    from_south = float(sun.az) - math.pi
    return HEIGHT / math.tan(altitude) * math.cos(from_south)


def main():
    print("// Written by tools/sun_ephem_hours.py from PyEphem; do not edit.")
    print("// {year, month, day, distance north of the wall, shaded moments of 19}")
    for year, month, day in DATES:
        reaches = [reach(year, month, day, m) for m in MOMENTS]
        for distance in DISTANCES:
            if any(abs(distance - r) < 0.01 * abs(r) for r in reaches):
                continue
            shaded = sum(1 for r in reaches if distance <= r)
            print(f"{{{year}, {month}, {day}, {distance}, {shaded}}},")


if __name__ == "__main__":
    main()
