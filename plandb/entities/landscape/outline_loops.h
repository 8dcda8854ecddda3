// Outlines of the landscape areas as hatch loops, and the banded pattern's chain of bands from an
// outline inwards.
#pragma once

#include <vector>

#include "host/db/polyline.h"
#include "host/ge/gearrays.h"

namespace plandb::landscape {

// The polyline's vertices and bulges, the first point again at the end with bulge 0. Both
// arrays are emptied first; 0 for a null polyline or one of at most two vertices.
int closedLoop(const AcDbPolyline* polyline, AcGePoint2dArray& points, AcGeDoubleArray& bulges);

// 1 when the curve is a polyline whose first vertex lies inside or on the outline.
int startsInside(const AcDbEntity* curve, const AcDbPolyline* outline);

struct Loop {
  AcGePoint2dArray points;
  AcGeDoubleArray bulges;
};

// One hatch of the banded pattern: its outer loop, its islands and its pattern scale.
struct Band {
  Loop outer;
  std::vector<Loop> islands;
  double scale = 0;
};

// Appends the bands from the outline inwards: the band between the outline and its offset by
// `offset` (its islands), then each island's own bands at 1.25 times the offset and twice the
// scale, until the host gives no offset curve (the rest is one band without islands). An offset
// that falls outside the outline gives 0 and no band with `retry` 0, one band without islands
// with `retry` 1. 1 when a band was added.
int bandChain(const AcDbPolyline& outline, double offset, double scale, int retry,
              std::vector<Band>& bands);

}  // namespace plandb::landscape
