// The zero lines of a square: where the difference between its corners changes sign.
#pragma once

#include <utility>
#include <vector>

#include "host/base/cstring.h"
#include "host/ge/point2d.h"
#include "vexo/checks/earthwork/square_formula.h"

namespace vexo {

using TfSegment = std::pair<AcGePoint2d, AcGePoint2d>;

// The lines through the square from its corner differences. An edge has a zero point when the
// product of its ends is not above 0; with all four edges (a saddle) the diagonal pair of corners
// with the larger total stays joined through the middle; else one line for each pair of edges
// with zero points, in the order top-right, top-bottom, top-left, right-bottom, right-left,
// bottom-left.
std::vector<TfSegment> TfZeroLineSegments(const TfCorners& corners, const AcGePoint2d& upperLeft,
                                          double spacing);
// Draws them on the layer.
void TfDrawZeroLines(const CString& layer, const TfCorners& corners, const AcGePoint2d& upperLeft,
                     double spacing);

}  // namespace vexo
