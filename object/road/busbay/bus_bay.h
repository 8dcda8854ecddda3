// A bus bay cut into a road's red line and kerb.
#pragma once

#include <vector>

#include "host/base/cstring.h"
#include "host/db/objectid.h"
#include "host/ge/point3d.h"
#include "object/road/busbay/busbay_memory.h"

namespace object {

// The new outline of one line: P0, Q1, Q2, X; for the kerb also the platform G1, E1, E2, G2, G1.
struct BayOutline {
  std::vector<AcGePoint3d> line, platform;
};
// The outline of the line that leaves it at p0 and rejoins it at x, pushed back by the bay depth
// along phi between the tapers.
BayOutline bayOutline(const AcGePoint3d& p0, const AcGePoint3d& x, double phi,
                      const BusBaySettings& s, bool kerb);

// The bay from the start point: nothing unless the red line is on the red-line layer, the kerb
// on the kerb layer and the far points of both were found; then both new outlines, the platform
// and the old stretches cut out. 1 when made.
int M_MakeBusBay(AcDbObjectId red, AcDbObjectId kerb, const AcGePoint3d& start,
                 const BusBaySettings& s);
// A polyline through the points on the layer: 0 with fewer than two or when the append fails.
int M_MakePlineOnLayer(const CString& layer, const std::vector<AcGePoint3d>& points);

}  // namespace object
