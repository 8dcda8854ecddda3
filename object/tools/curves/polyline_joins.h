// Curves turned into lightweight polylines and joined end to end across small gaps.
#pragma once

#include <memory>
#include <vector>

#include "host/db/objectid.h"
#include "host/db/polyline.h"
#include "host/ge/gearrays.h"

namespace object {

// The vertices from last to first: reversed vertex k takes the negated bulge of source vertex
// count - 2 - k, the last one bulge 0.
void M_ReversePline(const AcDbPolyline* polyline, AcGePoint2dArray& points,
                    AcGeDoubleArray& bulges);

// Joins q onto p when one of their ends is nearer than the gap (start-start, start-end,
// end-start, end-end, tried in that order); both near ends stay as vertices. True when joined.
bool M_JoinTwoPlines(AcDbPolyline* p, const AcDbPolyline* q, double gap);

// New polylines of the entities (lightweight polylines cloned, lines and arcs turned into
// polylines, anything else left out), joined as far as the gap lets them, in order.
std::vector<std::unique_ptr<AcDbPolyline>> M_CurvesToJoinedPlines(double gap,
                                                                  const AcDbObjectIdArray& ids);

}  // namespace object
