// A linetype pattern laid out along a curve so that it is centred: whole patterns in the middle,
// the first dash lengthened or shortened equally at both ends.
#pragma once

#include <vector>

#include "host/base/cstring.h"

class AcDbCurve;

namespace text {

// A piece of the curve to draw, by distance from its start.
struct DashPiece {
  double from;
  double to;
};

// The pieces along a curve of length `length`: the dashes (scaled; negative a gap, 0 a dot) of a
// pattern `pattern` long (scaled).
std::vector<DashPiece> layoutDashes(double length, const std::vector<double>& dashes,
                                    double pattern);

// The name of the linetype of a chglt letter (either case); null outside the table.
const wchar_t* linetypeOfLetter(const CString& letter);

// Draws the dashes of the curve's linetype as continuous lines on the layer; lines only.
void DrawLinetypeDashes(const CString& layer, const AcDbCurve* curve, double globalScale);

}  // namespace text
