// The retaining wall's figures as plain functions: the dashes of one segment in plan, and the
// faces of one segment in 3D.
#pragma once

#include <utility>
#include <vector>

#include "host/ge/gearrays.h"
#include "host/ge/point3d.h"

namespace plandb::wall {

constexpr double kStripWidth = 0.4;       // the horizontal strip on the wall's left
constexpr double kLift = 0.01;            // the faces stand this far above the vertices
constexpr double kLeastSegment = 0.0001;  // a shorter segment adds no faces
constexpr int kMostDashes = 100000;       // of one segment

// The dashes of the segment from a to b (both taken at elevation 0) on the line `offset` to its
// right: n = (L - dist) / (3 dist) dashes of two units with gaps of one, starting and ending with
// a gap, in units L / (3n + 1). None for a dist that is not a finite positive number.
std::vector<std::pair<AcGePoint3d, AcGePoint3d>> segmentDashes(const AcGePoint3d& a,
                                                               const AcGePoint3d& b, double dist,
                                                               double offset);

// Appends the segment's vertical face (a, b at the wall elevation) and its strip 0.4 to the left,
// both 0.01 above the vertices; nothing for a segment shorter than 0.0001.
void addSegmentFaces(const AcGePoint3d& a, const AcGePoint3d& b, double elev,
                     AcGePoint3dArray& vertices, AcGeIntArray& faces);

}  // namespace plandb::wall
