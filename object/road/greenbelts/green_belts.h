// Green lines of roads: divider axes and outer green lines from the road parameter text, their
// outlines, their cuts at junctions and the openings of belts.
#pragma once

#include <vector>

#include "host/base/cstring.h"
#include "host/db/curve.h"
#include "host/db/objectid.h"
#include "host/ge/point3d.h"

namespace object {

// One green line of a centre line: its offsets to the first (right, "-1") and second (left,
// "-2") side, or a plain copy, and the belt widths its tags carry.
struct GreenLine {
  const wchar_t* key;  // width (divider axis) or outlx (outer green line)
  bool copy;           // the centre line itself, tagged "-1"
  double first, second;
  double firstTag, secondTag;
};
// The green lines of a road parameter text's kind and widths, in drawing order; none for kinds
// other than 1, 2 and 3.
std::vector<GreenLine> greenLinesOf(int kind, const double w[11]);

// The divider axes and outer green lines of the picked centre lines: 1 when any was drawn.
int M_MakeGreenLines();
// The crossings of the centre lines, each with the larger red-line width of the two (80 for a
// line without one).
void M_GetJunctionPoints(std::vector<AcGePoint3d>& points, std::vector<double>& radii);
// The divider axes cut back from every junction.
void M_TrimAxesAtJunctions();
// The parts of the divider axes of the layer inside the circle of the radius about the point.
void M_TrimAxesAtPoint(const CString& layer, const AcGePoint3d& point, double radius);
// Every divider axis of the green-line layer turned into its outline, every outer green line of
// zero width erased.
void M_MakeBeltOutlines();
// The two sides of the axis at the half width, with semicircular ends: false when an offset
// failed. A half width of 0 or less draws nothing and succeeds.
bool M_MakeStrip(const AcDbCurve* axis, double half, const CString& layer);
// A half circle on the diameter P-Q: with flag 1 the half the guide meets, with 0 the other.
int M_MakeEndCap(const CString& layer, const AcGePoint3d& p, const AcGePoint3d& q,
                 const AcDbCurve* guide, int flag);
// The outer green lines cut at the red lines, the pieces inside junctions dropped.
void M_CutOuterLines();

// Opens every belt whose two edges the line p1-p2 crosses, by the length.
void M_BreakBelts(const CString& layer, const AcGePoint3d& p1, const AcGePoint3d& p2,
                  double length);
// Opens one belt: its edges cut around their crossings, the new ends closed by semicircles
// bulging into the opening; the points of the second edge paired by side with the first's.
void M_BreakBeltPair(const CString& layer, AcDbObjectId e1, AcDbObjectId e2, const AcGePoint3d& x1,
                     const AcGePoint3d& x2, double length);

}  // namespace object
