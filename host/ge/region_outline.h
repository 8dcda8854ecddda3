// Outline: a planar polyline with bulges, the form offsets, regions, hatches and boundaries share.
#pragma once

#include <cmath>
#include <vector>

#include "host/base/status.h"
#include "host/ge/arc_bulge.h"
#include "host/ge/point2d.h"

// Vertices with one bulge each (tan of a quarter of the segment's sweep, positive
// counter-clockwise); bulge i belongs to the segment from vertex i to vertex i + 1 (to vertex 0
// when closed).
struct Outline {
  std::vector<AcGePoint2d> points;
  std::vector<double> bulges;
  bool closed = false;

  int segmentCount() const;                    // segments including the closing one
  const AcGePoint2d& segmentEnd(int i) const;  // end vertex of segment i
  void append(const AcGePoint2d& p, double bulge = 0.0);
};

// A circular arc of an outline segment; sweep is signed, positive counter-clockwise.
struct OutlineArc {
  AcGePoint2d center;
  double radius = 0;
  double startAngle = 0;
  double sweep = 0;
  AcGePoint2d pointAt(double angleFromStart) const;
  double length() const { return radius * std::fabs(sweep); }
};

// The arc of a bulged segment; false for a straight one (bulge 0 or coincident ends).
bool bulgeArc(const AcGePoint2d& from, const AcGePoint2d& to, double bulge, OutlineArc& arc);

// A closed outline of two half circles.
Outline outlineFromCircle(const AcGePoint2d& center, double radius);

// Signed area enclosed by a closed outline, arcs included: positive when counter-clockwise.
double outlineSignedArea(const Outline& outline);

// Length of an outline, arcs included, the closing segment of a closed one too.
double outlineLength(const Outline& outline);

// Reverses the direction of travel (bulges change sign and move to the other end).
void reverseOutline(Outline& outline);

// Number of equal pieces an arc needs so that no chord strays more than chordTolerance from it.
int arcPiecesForTolerance(double radius, double sweep, double chordTolerance);

// Bounding box of an outline, arcs included; false for an outline without points.
bool outlineExtents(const Outline& outline, AcGePoint2d& min, AcGePoint2d& max);

// Times a closed outline winds round p, counter-clockwise positive (p not on the outline).
int outlineWindingNumber(const Outline& outline, const AcGePoint2d& p);

// Joins pieces into closed loops: closed pieces (or ones whose ends meet) come first, alone; open
// ones are chained end to end (turned round where needed) after them. eInvalidInput when a
// piece belongs to no closed loop.
Acad::ErrorStatus chainIntoLoops(std::vector<Outline> pieces, double tolerance,
                                 std::vector<Outline>& loops);
