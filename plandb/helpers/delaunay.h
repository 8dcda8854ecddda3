// The Delaunay engine: divide-and-conquer triangulation of points in plan on an edge record
// that keeps each undirected edge's ends and its neighbours around both ends. Every call
// triangulates anew; z rides along with each vertex for the height search.
#pragma once

#include <cstddef>

#include "host/ge/gearrays.h"

// Appends 3, i, j, k (input indices, ascending) for every triangle; 1 when any was appended,
// 0 for fewer than 3 points, all points collinear or too little memory ("\n内存不够!").
int M_DelaunayTriangles(const AcGePoint3dArray& points, AcGeIntArray& faces);
// The same triangles appended as their three points.
int M_DelaunayTrianglePts(const AcGePoint3dArray& points, AcGePoint3dArray& triangles);
// Sets the z of every query to the height of the triangulated points at its plan position, or
// -1.0 where it has none; 1 when any query got a height. More than 5000 queries show the
// progress meter and stop at the user's break (the remaining queries keep their z).
int M_DelaunayHeights(const AcGePoint3dArray& points, AcGePoint3dArray& queries);
// The same without meter and break.
int M_DelaunayHeightsNoBar(const AcGePoint3dArray& points, AcGePoint3dArray& queries);
// Height at q (plan) in the triangle a, b, c by linear interpolation: 1 and z, or 0 with z
// unchanged when q lies outside.
int M_HeightInTriangle(const AcGePoint3d& a, const AcGePoint3d& b, const AcGePoint3d& c,
                       const AcGePoint3d& q, double& z);

namespace plandb {

// Sorts the points as a run does, after taking its pools: 0, with the message and the points
// unsorted, when they cannot be had.
int SortLikeTriangulation(AcGePoint3dArray& points);

// Test seam: the most bytes one run may take for its pools (0: no limit).
void SetTriangulationMemoryLimit(std::size_t bytes);
// Test seam: how many levels at the top of the division go onto threads of their own (0: one
// thread), and the fewest vertices a half must have for that; a negative number of levels
// restores what the machine's cores allow.
void SetTriangulationThreads(int levels, int fewestVertices);

}  // namespace plandb
