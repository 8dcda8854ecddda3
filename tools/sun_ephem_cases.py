#!/usr/bin/env python3
"""Writes the sun model's comparison table (pxa/sunlight/sun_model/tests/ephem_cases.inc).

Source: PyEphem (Debian package python3-ephem, LGPL-3), an independent ephemeris. For four towns
of China, dates from 1900 to 2100 and times of day in the standard time of 120° E, it gives the
sun's topocentric altitude and azimuth without refraction (pressure 0), which the model must
match within 0.01°.

It also gives the moments, in the standard time of 120° E, at which the sun's apparent
geocentric ecliptic longitude reaches a solar term (a multiple of 15°), which the model's solar
term search must find within 30 seconds. The model counts universal time as terrestrial time less
a fixed 67 seconds, so the ephemeris's moment is moved by its own TT - UT less 67 seconds.

Usage: tools/sun_ephem_cases.py > pxa/sunlight/sun_model/tests/ephem_cases.inc
       tools/sun_ephem_cases.py terms > pxa/sunlight/sun_model/tests/ephem_terms.inc
"""
import math
import sys

import ephem

# Test points near the four towns; any point would serve the comparison.
PLACES = [("Beijing", 116.40, 39.90), ("Urumqi", 87.62, 43.83),
          ("Guangzhou", 113.26, 23.13), ("Harbin", 126.63, 45.75)]
ELEVATION = 35.0
MODEL_DELTA_T = 67.0  # seconds, the model's fixed TT - UT


def apparent_longitude(date):
    sun = ephem.Sun(date)
    return math.degrees(ephem.Ecliptic(ephem.Equatorial(sun.g_ra, sun.g_dec, epoch=date),
                                       epoch=date).lon)


def term_moment(year, term):
    """The moment of the term in the year, by bisection between the days that enclose it."""
    target = 15.0 * term
    def offset(date):
        return (apparent_longitude(date) - target + 180.0) % 360.0 - 180.0
    start = ephem.Date((year, 1, 1))
    day = start
    while offset(day + 1) < 0 or offset(day) >= 0:
        day = ephem.Date(day + 1)
    low, high = day, day + 1
    for _ in range(40):
        middle = (low + high) / 2
        if offset(middle) < 0:
            low = middle
        else:
            high = middle
    shift = (ephem.delta_t(ephem.Date(low)) - MODEL_DELTA_T) * ephem.second
    return ephem.Date(ephem.Date(low) + shift + 8 * ephem.hour)


def terms():
    print("// Written by tools/sun_ephem_cases.py terms from PyEphem; do not edit.")
    print("// {year, term, month, day, hour, minute, second} in the standard time of 120° E")
    for year in (1950, 1985, 2000, 2033, 2050, 2100):
        for term in (0, 6, 12, 18):
            y, m, d, hh, mm, ss = term_moment(year, term).tuple()
            if y != year:
                continue
            print("{%d, %d, %d, %d, %d, %d, %d}," % (year, term, m, d, hh, mm, int(ss)))


def main():
    if sys.argv[1:] == ["terms"]:
        return terms()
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
