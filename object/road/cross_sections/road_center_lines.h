// Curves turned into road centre lines with a cross-section: on the centre-line layer, carrying
// the road extended data, offset into their edge lines and red lines.
#pragma once

#include "host/base/cstring.h"
#include "host/db/objectid.h"
#include "object/road/cross_sections/road_sections.h"

namespace object {

// What every centre line of a run gets.
struct CentreLineParms {
  HalfWidths half;
  CString roadParm;  // the road parameter text
  int roadType = kOtherRoad;
};

// For each curve in order, with its position i: turns it into a polyline of width 0 on the
// centre-line layer with RD-HXK, RD-CDK, RD-COD (prefix followed by "%x" of i), RD-PRM and RD-TYP,
// then offsets it by the edge half-widths onto the edge-line layer and by the red half-widths
// onto the red-line layer (the left half-widths to the right of its direction, tagged "-1").
// A curve that cannot be turned or opened is skipped.
void makeRoadCentreLines(const AcDbObjectIdArray& curves, const CString& prefix,
                         const CentreLineParms& parms);

// Asks for the curves, then makes them road centre lines with one road id prefix; nothing on a
// cancel or an empty selection.
void M_MakeRoadCenterLines(double leftRed, double rightRed, double leftEdge, double rightEdge,
                           const CString& roadParm, int roadType);

}  // namespace object
