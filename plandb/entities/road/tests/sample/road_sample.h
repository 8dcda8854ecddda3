// Roads made as a road tool would make them: the five lines offset from a centre line by the
// strips of a road parameter text (the first strip the left sidewalk, the last the right one),
// the layers, text style and materials, heights at the ends spread along the road, junction arcs,
// and the faces. Sample roads: a straight one, a curved one with arcs in its lines, one with
// junction arcs at both ends, and a straight one of five vertices.
#pragma once

#include "host/db/database.h"
#include "host/db/polyline.h"
#include "plandb/entities/road/road.h"

namespace road_sample {

// How a road is made.
struct RoadLayout {
  AcGePoint2dArray centre;  // vertices of the centre line
  AcGeDoubleArray bulges;   // one bulge a vertex
  CString roadParm;         // section kind, then strip widths from left to right
  double startHeight = 0, endHeight = 0;
  // Junction arcs of this radius (red lines) at the start and the end, 0 for none; those at the
  // end are given as half arcs, to be completed.
  double startRadius = 0, endRadius = 0;
};

// A new road, not in a drawing; the layers, style and materials are made in the working drawing
// when it has one.
AcdbPxaxgRoad* makeRoad(const RoadLayout& layout);

// The groups of three points for setArcpts at one end of the road: red lines (kerb false) or
// kerb lines, full arcs or half arcs, of radius `radius` at the red lines.
AcGePoint3dArray junctionArcs(const AcdbPxaxgRoad& road, bool atEnd, bool kerb, double radius,
                              bool half);

RoadLayout straightLayout();
RoadLayout curvedLayout();
RoadLayout junctionLayout();
// Five vertices along x from 260, for a road shown as its profile.
RoadLayout profileLayout();

// Appends the sample roads to model space, their plan switches set to show fills, hatches and
// labels, the first also edge walls and pillars, and a fourth road shown as its profile.
void addAll(AcDbDatabase& db);

}  // namespace road_sample
