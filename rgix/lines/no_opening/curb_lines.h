// Working polylines of the no-opening lines: curb pieces (lines, arcs, polylines) as vertex lists
// that are joined end to end, sampled along their vertices and searched for junction arcs.
#pragma once

#include <vector>

#include "host/db/objectid.h"
#include "host/ge/circarc2d.h"
#include "host/ge/gearrays.h"
#include "host/ge/point2d.h"

class AcDbEntity;

namespace rgix {

struct CurbVertex {
  AcGePoint2d point;
  double bulge = 0;
  double startWidth = 0;
  double endWidth = 0;
};

// A working polyline, never added to the drawing.
struct CurbLine {
  std::vector<CurbVertex> vertices;
  bool closed = false;

  int count() const { return static_cast<int>(vertices.size()); }
  // The arc of segment i; false for a straight segment or no vertex i + 1.
  bool arcAt(int i, AcGeCircArc2d& arc) const;
};

// The curb piece as a working polyline: a polyline's vertices, a line's two ends, an arc's ends
// with the bulge of its sweep. False for any other entity.
bool CurbLineOf(const AcDbEntity* entity, CurbLine& line);

// Vertices in reverse order, each bulge the negated bulge of the segment it now starts.
CurbLine ReversePline(const CurbLine& line);
// Joins second onto first where their ends meet (within 0.001), keeping both joint vertices.
bool JoinPlines(CurbLine& first, const CurbLine& second);
// Joins the lines in place, each first line taking every line after it that meets it again and
// again; the joined lines are removed.
void JoinCurbLines(std::vector<CurbLine>& lines);
// Closed by its flag or by its ends within 0.001.
bool IsPlineClosed(const CurbLine& line);

// The intersection of the tangents at the arc's ends; false when they are parallel.
bool ArcTangentPoint(const AcGeCircArc2d& arc, AcGePoint2d& point);
// The arc's middle point, found towards its tangent point; false as ArcTangentPoint.
bool ArcMiddleTowardsTangents(const AcGeCircArc2d& arc, AcGePoint2d& middle);

// The points along the vertices a to b (wrapping past the last vertex when a > b), arcs sampled at
// up to 50 points of equal arc length, one per whole unit. False when no point was added.
bool SampleStretch(const CurbLine& line, int a, int b, AcGePoint2dArray& points);
double PointsLength(const AcGePoint2dArray& points);

}  // namespace rgix
