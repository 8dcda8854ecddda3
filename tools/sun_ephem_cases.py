#!/usr/bin/env python3
"""Writes the sun model's comparison table (pxa/sunlight/sun_model/tests/ephem_cases.inc).

Source: PyEphem (Debian package python3-ephem, LGPL-3), an independent ephemeris. For four towns
of China, dates from 1900 to 2100 and times of day in the standard time of 120° E, it gives the
sun's topocentric altitude and azimuth without refraction (pressure 0), which the model must
match within 0.01°.

Usage: tools/sun_ephem_cases.py > pxa/sunlight/sun_model/tests/ephem_cases.inc
"""
import math

import ephem

# Test points near the four towns; any point would serve the comparison.
PLACES = [("Beijing", 116.40, 39.90), ("Urumqi", 87.62, 43.83),
          ("Guangzhou", 113.26, 23.13), ("Harbin", 126.63, 45.75)]
ELEVATION = 35.0


def main():
    print("// Written by tools/sun_ephem_cases.py from PyEphem; do not edit.")
    print("// {year, month, day, hour, minute, second, longitude, latitude, altitude, azimuth}")
    for name, longitude, latitude in PLACES:
        observer = ephem.Observer()
        observer.lon = str(longitude)
        observer.lat = str(latitude)
        observer.elevation = ELEVATION
        observer.pressure = 0
        for index, year in enumerate(range(1900, 2101, 20)):
            for step, hour in enumerate((9, 12, 15)):
                month = 1 + (index * 3 + step * 4) % 12
                day = 1 + (index * 7 + step * 5) % 28
                minute = (index * 13 + step * 17) % 60
                observer.date = ephem.Date((year, month, day, hour - 8, minute, 0))
                sun = ephem.Sun(observer)
                print("{%d, %d, %d, %d, %d, 0, %.2f, %.2f, %.6f, %.6f},  // %s" % (
                    year, month, day, hour, minute, longitude, latitude,
                    math.degrees(sun.alt), math.degrees(sun.az), name))


if __name__ == "__main__":
    main()
