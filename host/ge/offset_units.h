// Pieces of offset curves: line segments and circular arcs in local coordinates, with the
// intersections and distances the offset algorithm needs. Internal to the geometry library.
#pragma once

#include <vector>

#include "host/base/status.h"
#include "host/ge/point2d.h"
#include "host/ge/region_outline.h"

namespace offset_units {

// A line segment (arc false) or a circular arc from a to b; sweep is signed, counter-clockwise
// positive, and a and b lie on the arc's circle.
struct Unit {
  bool arc = false;
  AcGePoint2d a, b;
  AcGePoint2d center;
  double radius = 0;
  double sweep = 0;
  int source = -1;  // index of the input segment it offsets, -1 for a join

  static Unit line(const AcGePoint2d& a, const AcGePoint2d& b, int source = -1);
  static Unit circular(const AcGePoint2d& center, double radius, const AcGePoint2d& a,
                       const AcGePoint2d& b, double sweep, int source = -1);
  double bulge() const;
  double length() const;
  AcGePoint2d pointAt(double t) const;             // t from 0 at a to 1 at b
  double parameterOf(const AcGePoint2d& p) const;  // of a point on (or near) the carrier
  AcGeVector2d startTangent() const;
  AcGeVector2d endTangent() const;
  void moveEnd(const AcGePoint2d& p);  // along the carrier
  void moveStart(const AcGePoint2d& p);
  Unit part(double t0, double t1) const;  // the piece between two parameters
  void extents(double& xmin, double& ymin, double& xmax, double& ymax) const;
  double distanceTo(const AcGePoint2d& p) const;  // shortest distance from the unit
};

// Points where the carriers (infinite line, full circle) of two units meet.
std::vector<AcGePoint2d> carrierIntersections(const Unit& u, const Unit& w);

// Points where two units themselves meet (carrier intersections within both, with slack eps).
std::vector<AcGePoint2d> intersections(const Unit& u, const Unit& w, double eps);

// The offset as the general way makes it: every segment offset and joined, then trimmed to the
// parts that keep the distance (offsetOutline takes a shorter way where that gives the same).
Acad::ErrorStatus trimmedOffset(const Outline& outline, double distance,
                                std::vector<Outline>& result);

// Signed angle from u to v in (-pi, pi].
double signedAngle(const AcGeVector2d& u, const AcGeVector2d& v);

}  // namespace offset_units
