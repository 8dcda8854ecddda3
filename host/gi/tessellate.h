// Arcs and bulged segments as chains of points, for pictures, extents and dash patterns.
#pragma once

#include <vector>

#include "host/ge/point3d.h"

// Appends the points of the arc from center + startVector turning sweep radians about normal,
// with chords that stray at most deviation from it (both ends included; at least 4 chords per
// full turn, at most 2048).
void acgiAppendArcPoints(const AcGePoint3d& center, const AcGeVector3d& normal,
                         const AcGeVector3d& startVector, double sweep, double deviation,
                         std::vector<AcGePoint3d>& points);

// Appends the points of a segment from start to end with a bulge about normal, without start.
void acgiAppendBulgePoints(const AcGePoint3d& start, const AcGePoint3d& end, double bulge,
                           const AcGeVector3d& normal, double deviation,
                           std::vector<AcGePoint3d>& points);
