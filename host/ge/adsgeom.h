// The host's command-line geometry on ads points: angle, polar point, distance, line intersection.
#pragma once

#include "host/rx/resbuf.h"

// Angle of the direction from pt1 to pt2 in the XY plane, in [0, 2 pi); z is ignored.
double acutAngle(const ads_point pt1, const ads_point pt2);
// The point at dist from pt in the direction angle in the XY plane; z stays that of pt.
void acutPolar(const ads_point pt, double angle, double dist, ads_point result);
// Distance in space between two points.
double acutDistance(const ads_point pt1, const ads_point pt2);
// Intersection of the lines from1-to1 and from2-to2 in space; with teston not 0 it must lie on
// both segments. RTNORM and the point, or RTNONE (parallel, skew, apart or degenerate) with
// result untouched.
int acdbInters(const ads_point from1, const ads_point to1, const ads_point from2,
               const ads_point to2, int teston, ads_point result);
