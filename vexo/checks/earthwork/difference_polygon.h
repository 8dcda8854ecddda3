// Polygons whose vertices carry the elevation difference as z: the part of a square inside the
// red line, interpolated from the square's corners, and its cut and fill.
#pragma once

#include <array>
#include <vector>

#include "host/ge/point2d.h"
#include "host/ge/point3d.h"
#include "vexo/checks/earthwork/square_formula.h"

namespace vexo {

using TfPolygon = std::vector<AcGePoint3d>;
// The corners of one square, upper-left, upper-right, lower-right, lower-left, with the
// difference at each as z.
using TfSquareCorners = std::array<AcGePoint3d, 4>;

TfSquareCorners TfCornersOfSquare(const AcGePoint2d& upperLeft, double spacing,
                                  const TfCorners& corners);
// The bilinear interpolation of the corner differences at the point; 0 for a square of side 0.
double TfInterpolateInSquare(const AcGePoint2d& point, const TfSquareCorners& square);
// The outline's vertices with their interpolated differences: a closing vertex within 1e-4 of
// the first is dropped, and so is a vertex within 1e-4 of the one before it. False when no
// vertex was processed.
bool TfLiftOutline(const std::vector<AcGePoint2d>& outline, const TfSquareCorners& square,
                   TfPolygon& polygon);

// The plan area (negative when the differences sum below 0) and the volume (their sum times the
// area over the vertex count); false for fewer than 3 vertices.
bool TfPolygonAreaVolume(const TfPolygon& polygon, double& area, double& volume);
// The polygon cut at its zero line into pieces of one side each; what belongs to no piece (the
// middle of a saddle) counts as fill area without volume.
TfSquareResult TfSplitAtZeroLine(const TfPolygon& polygon);
// All fill, all cut (area given), or split at the zero line.
TfSquareResult TfCalcPolygon(const TfPolygon& polygon, double area);

}  // namespace vexo
