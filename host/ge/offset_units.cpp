/*
 * Measures, cuts and intersects the lines and arcs that an offset path is made of. A position on a
 * piece is a parameter running from 0 at its start to 1 at its end, and parameterOf turns a point
 * back into one. Bounding boxes, distances and intersections rely on it to tell whether a point
 * lies within the piece. Intersections are found on the full carriers first, then filtered by that
 * parameter.
 */
#include "host/ge/offset_units.h"

#include <algorithm>
#include <cmath>

#include "host/ge/arc_bulge.h"

namespace offset_units {

double signedAngle(const AcGeVector2d& u, const AcGeVector2d& v) {
  return std::atan2(u.crossProduct(v), u.dotProduct(v));
}

Unit Unit::line(const AcGePoint2d& a, const AcGePoint2d& b, int source) {
  Unit u;
  u.a = a;
  u.b = b;
  u.source = source;
  return u;
}

Unit Unit::circular(const AcGePoint2d& center, double radius, const AcGePoint2d& a,
                    const AcGePoint2d& b, double sweep, int source) {
  Unit u;
  u.arc = true;
  u.center = center;
  u.radius = radius;
  u.a = a;
  u.b = b;
  u.sweep = sweep;
  u.source = source;
  return u;
}

double Unit::bulge() const { return arc ? pxaBulgeOfSweep(sweep) : 0.0; }

double Unit::length() const { return arc ? radius * std::fabs(sweep) : a.distanceTo(b); }

AcGePoint2d Unit::pointAt(double t) const {
  // The stored ends are returned as they are, so rounding in cosine and sine cannot shift them.
  if (t == 0.0) return a;
  if (t == 1.0) return b;
  if (!arc) return a + (b - a) * t;
  const double angle = std::atan2(a.y - center.y, a.x - center.x) + sweep * t;
  return {center.x + radius * std::cos(angle), center.y + radius * std::sin(angle)};
}

double Unit::parameterOf(const AcGePoint2d& p) const {
  if (!arc) {
    const AcGeVector2d d = b - a;
    const double l2 = d.lengthSqrd();
    return l2 > 0 ? (p - a).dotProduct(d) / l2 : 0.0;
  }
  const double s = std::fabs(sweep);
  if (s == 0) return 0;
  // Measured in the direction of travel, the angle from a lies in [0, 2 pi). For a quarter arc, a
  // point 10 degrees before a reads as 350 degrees: t1 is 3.89 and t2 is -0.11, and t2 wins
  // because it misses [0, 1] by less.
  double phi = signedAngle(a - center, p - center) * (sweep > 0 ? 1 : -1);
  if (phi < 0) phi += 2 * M_PI;
  // Of the two readings, the one nearer [0, 1]: a point just before a is slightly negative.
  const double t1 = phi / s, t2 = (phi - 2 * M_PI) / s;
  const double out1 = t1 > 1 ? t1 - 1 : 0, out2 = t2 < 0 ? -t2 : 0;
  return out1 <= out2 ? t1 : t2;
}

AcGeVector2d Unit::startTangent() const {
  if (!arc) return (b - a).normal();
  const AcGeVector2d r = (a - center).normal();
  return sweep > 0 ? r.perpVector() : -r.perpVector();
}

AcGeVector2d Unit::endTangent() const {
  if (!arc) return (b - a).normal();
  const AcGeVector2d r = (b - center).normal();
  return sweep > 0 ? r.perpVector() : -r.perpVector();
}

void Unit::moveEnd(const AcGePoint2d& p) {
  // The signed angle takes the shorter way round, so one call can move the end by at most half a
  // turn. Centre and radius stay, so p must lie on the circle.
  if (arc) sweep += signedAngle(b - center, p - center);
  b = p;
}

void Unit::moveStart(const AcGePoint2d& p) {
  if (arc) sweep -= signedAngle(a - center, p - center);
  a = p;
}

Unit Unit::part(double t0, double t1) const {
  Unit u = *this;
  u.a = pointAt(t0);
  u.b = pointAt(t1);
  if (arc) u.sweep = sweep * (t1 - t0);
  return u;
}

void Unit::extents(double& xmin, double& ymin, double& xmax, double& ymax) const {
  xmin = std::min(a.x, b.x);
  xmax = std::max(a.x, b.x);
  ymin = std::min(a.y, b.y);
  ymax = std::max(a.y, b.y);
  if (!arc) return;
  // An arc leaves the box of its ends only by passing one of these points. An arc from 45 to 135
  // degrees passes the top one, at t 0.5.
  const AcGePoint2d extremes[] = {{center.x + radius, center.y},
                                  {center.x, center.y + radius},
                                  {center.x - radius, center.y},
                                  {center.x, center.y - radius}};
  for (const AcGePoint2d& e : extremes) {
    const double t = parameterOf(e);
    if (t > 0 && t < 1) {
      xmin = std::min(xmin, e.x);
      xmax = std::max(xmax, e.x);
      ymin = std::min(ymin, e.y);
      ymax = std::max(ymax, e.y);
    }
  }
}

double Unit::distanceTo(const AcGePoint2d& p) const {
  const double t = parameterOf(p);
  // Past either end the nearest point is that end; parameterOf has already picked the end nearer
  // by angle.
  if (t <= 0) return p.distanceTo(a);
  if (t >= 1) return p.distanceTo(b);
  if (!arc) return p.distanceTo(pointAt(t));
  return std::fabs(p.distanceTo(center) - radius);
}

namespace {

std::vector<AcGePoint2d> lineLine(const Unit& u, const Unit& w) {
  const AcGeVector2d r = u.b - u.a, s = w.b - w.a;
  const double denom = r.crossProduct(s);
  // Scaling by both lengths makes this a limit on the sine of the angle between the lines; a
  // zero-length line also stops here.
  if (std::fabs(denom) <= 1e-14 * r.length() * s.length()) return {};
  const double t = (w.a - u.a).crossProduct(s) / denom;
  return {u.a + r * t};
}

std::vector<AcGePoint2d> lineCircle(const Unit& line, const Unit& circle) {
  const AcGeVector2d d = line.b - line.a;
  const double l2 = d.lengthSqrd();
  if (l2 == 0) return {};
  const double t = (circle.center - line.a).dotProduct(d) / l2;
  const AcGePoint2d foot = line.a + d * t;
  const double h = foot.distanceTo(circle.center);
  const double r = circle.radius;
  if (h > r * (1 + 1e-12)) return {};
  // Half the chord: radius 5 and distance 3 give 4. The clamp covers a tangent line whose h rounds
  // to just above r.
  const double half = std::sqrt(std::max(0.0, r * r - h * h));
  const AcGeVector2d unit = d / std::sqrt(l2);
  if (half <= r * 1e-12) return {foot};
  return {foot - unit * half, foot + unit * half};
}

std::vector<AcGePoint2d> circleCircle(const Unit& u, const Unit& w) {
  const AcGeVector2d between = w.center - u.center;
  const double d = between.length();
  const double r1 = u.radius, r2 = w.radius;
  const double slack = 1e-12 * (r1 + r2);
  if (d == 0 || d > r1 + r2 + slack || d < std::fabs(r1 - r2) - slack) return {};
  // Distance from u's centre to the common chord, measured towards w. Radii of 5 with centres 6
  // apart give along 3 and h 4.
  const double along = (r1 * r1 - r2 * r2 + d * d) / (2 * d);
  const double h = std::sqrt(std::max(0.0, r1 * r1 - along * along));
  const AcGeVector2d e = between / d;
  const AcGePoint2d m = u.center + e * along;
  if (h <= slack) return {m};
  const AcGeVector2d n = e.perpVector() * h;
  return {m + n, m - n};
}

}  // namespace

std::vector<AcGePoint2d> carrierIntersections(const Unit& u, const Unit& w) {
  if (!u.arc && !w.arc) return lineLine(u, w);
  if (!u.arc) return lineCircle(u, w);
  if (!w.arc) return lineCircle(w, u);
  return circleCircle(u, w);
}

std::vector<AcGePoint2d> intersections(const Unit& u, const Unit& w, double eps) {
  std::vector<AcGePoint2d> found;
  // The slack is a length, so it becomes a parameter for each unit: 0.001 on a unit 10 long is
  // 0.0001. For units shorter than eps it stops at 1.
  const double su = eps / std::max(u.length(), eps), sw = eps / std::max(w.length(), eps);
  for (const AcGePoint2d& p : carrierIntersections(u, w)) {
    const double tu = u.parameterOf(p), tw = w.parameterOf(p);
    if (tu >= -su && tu <= 1 + su && tw >= -sw && tw <= 1 + sw) found.push_back(p);
  }
  return found;
}

}  // namespace offset_units
