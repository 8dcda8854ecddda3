// Contours traced through a triangulation of the terrain points: each triangle sliced at a level
// into segments, drawn as lines or chained into open polylines.
#pragma once

#include <vector>

#include "host/base/cstring.h"
#include "host/ge/gearrays.h"

namespace text {

// Adds the segments where the level crosses the triangle (crossings in edge order C0C1, C1C2,
// C2C0, each pair of neighbours a segment); 1 when any was added. A level at or outside the
// triangle's lowest or highest corner adds none.
int SliceTriangle(const AcGePoint3d& c0, const AcGePoint3d& c1, const AcGePoint3d& c2, double level,
                  AcGePoint3dArray& starts, AcGePoint3dArray& ends);

// The chains of the segments: each starts with the first segment left and takes, while one
// touches it within 0.001 in plan, the first such segment in order by the first test that holds
// (its start at the chain's first point, its end there, its start at the last point, its end
// there). Every joint carries both coincident points.
std::vector<AcGePoint3dArray> chainSegments(const AcGePoint3dArray& starts,
                                            const AcGePoint3dArray& ends);
// Every chain of more than one point as an open polyline at the elevation of its first point on
// the layer; 1 when one was appended.
int ChainContourSegments(const CString& layer, const AcGePoint3dArray& starts,
                         const AcGePoint3dArray& ends);

// The segments of every triangle (corners 3i … 3i+2) at the level, drawn as lines (line type 0)
// or chained polylines; 1 when anything was drawn.
int TraceContourLevel(const AcGePoint3dArray& triangles, double level, const CString& layer,
                      int lineType);

// The smallest multiple of the interval not below the lowest elevation.
double firstContourLevel(double lowest, double interval);

// Choice 0: the contours of the terrain at every multiple of the interval (value) between its
// lowest and highest corner, a user break stopping between levels; choice 1: the one contour at
// the elevation (value). 1 when anything was drawn.
int TraceContours(const CString& layer, double value, int choice, int lineType);

}  // namespace text
