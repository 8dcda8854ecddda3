/*
 * Implements a polyline of lines and arcs that is stored as flat vertices, each with a bulge and
 * two widths, in a plane given by a normal and an elevation. Curve queries follow one path:
 * locate() splits a parameter into a segment number and a fraction, segmentAt() builds a Segment
 * from two neighbouring vertices, the sum is done in 2D, and toWorld() lifts the result into
 * space. Points from outside come in through toPlane(). The bulge and widths at a vertex belong to
 * the segment that starts there, a rule that editing, cutting and filing all rely on.
 */
#include "host/db/polyline.h"

#include <algorithm>
#include <cmath>

#include "host/db/circularcurve.h"
#include "host/db/filer/dwgfiler.h"
#include "host/db/line.h"
#include "host/db/ocs.h"
#include "host/ge/path_ends.h"
#include "host/ge/pi.h"
#include "host/ge/region_outline.h"
#include "host/gi/draw.h"
#include "host/gi/geometry.h"
#include "host/rx/rxclass.h"

PXA_RX_DEFINE_MEMBERS(AcDbPolyline, AcDbCurve, 0, 0, 0, L"LWPOLYLINE", nullptr)

namespace {
// Positive when b lies counter-clockwise of a. Half of it is the signed area of the triangle they
// span with the origin, which getArea adds up.
double cross(const AcGeVector2d& a, const AcGeVector2d& b) { return a.x * b.y - a.y * b.x; }
// Brings an angle into the turn that starts at 0. fmod keeps the sign of its argument, hence the
// correction: -90 degrees becomes 270.
double positiveAngle(double a) {
  a = std::fmod(a, kTwoPi);
  return a < 0 ? a + kTwoPi : a;
}
}  // namespace

// One segment in the polyline's plane: a line, or an arc of `sweep` radians (negative:
// clockwise) about `center`.
struct AcDbPolyline::Segment {
  // The centre, radius and angles mean something only when `arc` is true; a line leaves them at
  // their defaults.
  AcGePoint2d a, b;
  bool arc = false;
  AcGePoint2d center;
  double radius = 0, startAngle = 0, sweep = 0;

  // Where bulgeArc finds no arc, the segment stays the straight line from a to b. A bulge is the
  // tangent of a quarter of the sweep, so 1 is a half circle and a negative bulge turns clockwise.
  Segment(const AcGePoint2d& from, const AcGePoint2d& to, double bulge) : a(from), b(to) {
    OutlineArc bent;
    if (!bulgeArc(a, b, bulge, bent)) return;
    arc = true;
    center = bent.center;
    radius = bent.radius;
    startAngle = bent.startAngle;
    sweep = bent.sweep;
  }
  // The sweep is signed, so its size is taken: radius 2 and half a turn give about 6.28 in either
  // direction.
  double length() const { return arc ? radius * std::fabs(sweep) : a.distanceTo(b); }
  // Fraction 0 is a and 1 is b. The signed sweep carries the direction, so clockwise arcs need no
  // case of their own.
  AcGePoint2d pointAt(double f) const {
    if (!arc) return a + (b - a) * f;
    double t = startAngle + f * sweep;
    return {center.x + radius * std::cos(t), center.y + radius * std::sin(t)};
  }
  // The derivative is by the fraction and not by distance, so its length equals the segment's
  // length. As a parameter grows by 1 per segment, getFirstDeriv can use it unchanged.
  AcGeVector2d derivAt(double f) const {
    if (!arc) return b - a;
    double t = startAngle + f * sweep;
    return {-radius * sweep * std::sin(t), radius * sweep * std::cos(t)};
  }
  // The fraction of the nearest point.
  double closestFraction(const AcGePoint2d& p) const {
    if (!arc) {
      AcGeVector2d d = b - a;
      double len2 = d.x * d.x + d.y * d.y;
      // Projects the point on the line and clamps to the ends. A segment of no length answers 0,
      // which avoids a division by zero.
      return len2 > 0 ? std::clamp((p - a).dotProduct(d) / len2, 0.0, 1.0) : 0.0;
    }
    double ang = std::atan2(p.y - center.y, p.x - center.x);
    // Measures the turn from the start in the arc's own direction, so one comparison with the size
    // of the sweep serves both directions. For an arc from 90 to 0 degrees, a point at 45 gives 45
    // of 90, fraction 0.5.
    double along = sweep > 0 ? positiveAngle(ang - startAngle) : positiveAngle(startAngle - ang);
    if (along <= std::fabs(sweep)) return along / std::fabs(sweep);
    // The direction to the point misses the arc, so one of the two ends is nearest.
    return p.distanceTo(a) <= p.distanceTo(b) ? 0.0 : 1.0;
  }
  // Signed area between the chord and the arc (positive for counter-clockwise arcs).
  double bulgeArea() const { return arc ? pxaArcSegmentArea(radius, sweep) : 0; }
};

Acad::ErrorStatus AcDbPolyline::addVertexAt(unsigned int index, const AcGePoint2d& point,
                                            double bulge, double startWidth, double endWidth) {
  if (Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
  // An index equal to the vertex count is allowed and appends.
  if (index > vertices_.size()) return Acad::eInvalidIndex;
  // A negative width stands for the polyline's constant width, so 0 remains usable as a real
  // width.
  Vertex v{point, bulge, startWidth < 0 ? constantWidth_ : startWidth,
           endWidth < 0 ? constantWidth_ : endWidth};
  vertices_.insert(index, v);
  return Acad::eOk;
}

// The bulge and widths go with the vertex. The segment before it then runs to the following
// vertex, shaped by its own start vertex's bulge.
Acad::ErrorStatus AcDbPolyline::removeVertexAt(unsigned int index) {
  if (Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
  if (index >= vertices_.size()) return Acad::eInvalidIndex;
  vertices_.erase(index);
  return Acad::eOk;
}

// Without reuse the vertices are all dropped. With it the first numVerts stay, and no vertices are
// added: of 5 vertices, 3 leaves 3 and 8 leaves 5.
Acad::ErrorStatus AcDbPolyline::reset(bool reuse, unsigned int numVerts) {
  if (Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
  if (!reuse)
    vertices_.clear();
  else if (numVerts < vertices_.size())
    vertices_.truncate(numVerts);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getPointAt(unsigned int index, AcGePoint2d& point) const {
  if (Acad::ErrorStatus es = assertReadEnabled(); es != Acad::eOk) return es;
  if (index >= vertices_.size()) return Acad::eInvalidIndex;
  point = vertices_.point(index);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getPointAt(unsigned int index, AcGePoint3d& point) const {
  AcGePoint2d p;
  // The 2D overload checks access and index, and `point` stays untouched if it fails.
  if (Acad::ErrorStatus es = getPointAt(index, p); es != Acad::eOk) return es;
  point = toWorld(p);
  return Acad::eOk;
}

// The point is in the plane's coordinates. Bulges are kept, so the arcs on both sides keep their
// angle and change their radius.
Acad::ErrorStatus AcDbPolyline::setPointAt(unsigned int index, const AcGePoint2d& point) {
  if (Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
  if (index >= vertices_.size()) return Acad::eInvalidIndex;
  vertices_.setPoint(index, point);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getBulgeAt(unsigned int index, double& bulge) const {
  if (Acad::ErrorStatus es = assertReadEnabled(); es != Acad::eOk) return es;
  if (index >= vertices_.size()) return Acad::eInvalidIndex;
  bulge = vertices_.bulge(index);
  return Acad::eOk;
}

// Shapes the segment from this vertex to the next. On the last vertex of an open polyline the
// bulge is stored but takes no effect until the polyline is closed.
Acad::ErrorStatus AcDbPolyline::setBulgeAt(unsigned int index, double bulge) {
  if (Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
  if (index >= vertices_.size()) return Acad::eInvalidIndex;
  vertices_.setBulge(index, bulge);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getWidthsAt(unsigned int index, double& startWidth,
                                            double& endWidth) const {
  if (Acad::ErrorStatus es = assertReadEnabled(); es != Acad::eOk) return es;
  if (index >= vertices_.size()) return Acad::eInvalidIndex;
  startWidth = vertices_.startWidth(index);
  endWidth = vertices_.endWidth(index);
  return Acad::eOk;
}

// The two widths belong to the segment that starts at this vertex, not to its two sides.
Acad::ErrorStatus AcDbPolyline::setWidthsAt(unsigned int index, double startWidth,
                                            double endWidth) {
  if (startWidth < 0 || endWidth < 0) return Acad::eNegativeValueNotAllowed;
  if (Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
  if (index >= vertices_.size()) return Acad::eInvalidIndex;
  vertices_.setWidths(index, startWidth, endWidth);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getConstantWidth(double& width) const {
  if (Acad::ErrorStatus es = assertReadEnabled(); es != Acad::eOk) return es;
  // An exact comparison is enough, because setConstantWidth puts the same number in the field and
  // in the vertices. With no vertices the stored width is returned.
  for (std::size_t i = 0; i < vertices_.size(); ++i)
    if (vertices_.startWidth(i) != constantWidth_ || vertices_.endWidth(i) != constantWidth_)
      return Acad::eNotApplicable;
  width = constantWidth_;
  return Acad::eOk;
}

// Sets the existing vertices and also the default that addVertexAt takes for later ones.
Acad::ErrorStatus AcDbPolyline::setConstantWidth(double width) {
  if (width < 0) return Acad::eNegativeValueNotAllowed;
  if (Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
  constantWidth_ = width;
  for (std::size_t i = 0; i < vertices_.size(); ++i) vertices_.setWidths(i, width, width);
  return Acad::eOk;
}

bool AcDbPolyline::isOnlyLines() const {
  if (assertReadEnabled() != Acad::eOk) return false;
  // With no bulges stored the loop ends at once. Otherwise the last vertex is tested too, even
  // when the polyline is open.
  for (std::size_t i = 0; vertices_.hasBulges() && i < vertices_.size(); ++i)
    if (vertices_.bulge(i) != 0) return false;
  return true;
}

Acad::ErrorStatus AcDbPolyline::setNormal(const AcGeVector3d& n) {
  // A zero vector has no direction and could not be scaled to the unit length that the plane
  // formulas need.
  if (n.isZeroLength()) return Acad::eInvalidInput;
  return writeNormal(n.normal());
}

// Four vertices make 3 segments open and 4 closed. Two closed vertices make 2 segments, there and
// back, which with bulges can form a full circle.
unsigned int AcDbPolyline::numSegments() const {
  std::size_t n = vertices_.size();
  if (n < 2) return 0;
  return static_cast<unsigned>(closed_ ? n : n - 1);
}

// The index must be below numSegments(). The modulo joins the last vertex to the first, 3 to 0
// with four vertices, and would divide by zero if there were none.
AcDbPolyline::Segment AcDbPolyline::segmentAt(unsigned int index) const {
  std::size_t next = (index + 1) % vertices_.size();
  return Segment(vertices_.point(index), vertices_.point(next), vertices_.bulge(index));
}

// The order of the tests matters: a lone vertex is a point whatever the index, and the range must
// be checked before segmentAt is called.
AcDbPolyline::SegType AcDbPolyline::segType(unsigned int index) const {
  if (assertReadEnabled() != Acad::eOk || vertices_.empty()) return kEmpty;
  if (vertices_.size() == 1) return kPoint;
  if (index >= numSegments()) return kEmpty;
  Segment s = segmentAt(index);
  if (s.a.isEqualTo(s.b)) return kCoincident;
  return s.arc ? kArc : kLine;
}

// The frame's axes follow from the normal alone, so the same normal gives the same axes here and
// in toPlane. The elevation is the distance from the world origin along the normal.
AcGePoint3d AcDbPolyline::toWorld(const AcGePoint2d& p) const {
  AcDbOcsFrame frame(storedNormal());
  return AcGePoint3d::kOrigin + frame.x * p.x + frame.y * p.y + frame.z * elevation_;
}

// Drops the part along the normal, so a point off the plane lands straight below or above itself.
// A caller to whom that distance matters must test it first, as getParamAtPoint does.
AcGePoint2d AcDbPolyline::toPlane(const AcGePoint3d& p) const {
  AcDbOcsFrame frame(storedNormal());
  AcGeVector3d v = p - AcGePoint3d::kOrigin;
  return {v.dotProduct(frame.x), v.dotProduct(frame.y)};
}

Acad::ErrorStatus AcDbPolyline::getLineSegAt(unsigned int index, AcGeLineSeg3d& segment) const {
  // segType also checks read access and range, so segmentAt is reached only with a valid index.
  if (segType(index) != kLine) return Acad::eNotApplicable;
  Segment s = segmentAt(index);
  segment.set(toWorld(s.a), toWorld(s.b));
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getArcSegAt(unsigned int index, AcGeCircArc3d& arc) const {
  if (segType(index) != kArc) return Acad::eNotApplicable;
  Segment s = segmentAt(index);
  // Start, middle and end fix the arc and its direction together, so a clockwise arc needs no
  // flipped normal here.
  arc.set(toWorld(s.a), toWorld(s.pointAt(0.5)), toWorld(s.b));
  return Acad::eOk;
}

// Splits a parameter into segment and fraction: 2.25 is segment 2 at 0.25. The end belongs to the
// last segment, so with 3 segments a parameter of 3 gives segment 2 at 1.0.
bool AcDbPolyline::locate(double param, unsigned int& index, double& fraction) const {
  unsigned int n = numSegments();
  if (n == 0 || param < -1e-10 || param > n + 1e-10) return false;
  // Parameters a hair outside the range passed the test above; clamping keeps the fraction from
  // going below 0 or past 1.
  double p = std::clamp(param, 0.0, static_cast<double>(n));
  index = std::min(static_cast<unsigned>(p), n - 1);
  fraction = p - index;
  return true;
}

Acad::ErrorStatus AcDbPolyline::getStartParam(double& param) const {
  if (Acad::ErrorStatus es = assertReadEnabled(); es != Acad::eOk) return es;
  param = 0;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getEndParam(double& param) const {
  if (Acad::ErrorStatus es = assertReadEnabled(); es != Acad::eOk) return es;
  // A single vertex is still a curve from 0 to 0; only an empty polyline has no end.
  if (vertices_.empty()) return Acad::eDegenerateGeometry;
  param = numSegments();
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getPointAtParam(double param, AcGePoint3d& point) const {
  if (Acad::ErrorStatus es = assertReadEnabled(); es != Acad::eOk) return es;
  // A lone vertex has no segments and locate() would refuse it, so its one parameter, 0, is
  // answered here.
  if (vertices_.size() == 1 && std::fabs(param) < 1e-10) {
    point = toWorld(vertices_.point(0));
    return Acad::eOk;
  }
  unsigned int i;
  double f;
  if (!locate(param, i, f)) return Acad::eInvalidInput;
  point = toWorld(segmentAt(i).pointAt(f));
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getParamAtPoint(const AcGePoint3d& point, double& param) const {
  if (Acad::ErrorStatus es = assertReadEnabled(); es != Acad::eOk) return es;
  AcDbOcsFrame frame(storedNormal());
  // toPlane would hide the height of the point above the plane, so it is compared with the
  // elevation first.
  if (std::fabs((point - AcGePoint3d::kOrigin).dotProduct(frame.z) - elevation_) > kAcDbOnCurveTol)
    return Acad::eInvalidInput;
  AcGePoint2d p = toPlane(point);
  // The first segment within tolerance wins. A shared vertex found as the end of segment 0 gives 0
  // + 1, the same as the start of segment 1; where the curve crosses itself the lower parameter is
  // returned.
  for (unsigned int i = 0; i < numSegments(); ++i) {
    Segment s = segmentAt(i);
    double f = s.closestFraction(p);
    if (s.pointAt(f).distanceTo(p) <= kAcDbOnCurveTol) {
      param = i + f;
      return Acad::eOk;
    }
  }
  return Acad::eInvalidInput;
}

Acad::ErrorStatus AcDbPolyline::getDistAtParam(double param, double& dist) const {
  if (Acad::ErrorStatus es = assertReadEnabled(); es != Acad::eOk) return es;
  unsigned int index;
  double f;
  if (!locate(param, index, f)) return Acad::eInvalidInput;
  double sum = 0;
  // Whole segments come first, then the fraction of the current one; that works because lines and
  // arcs both run evenly along their fraction. With lengths 3 and 4, parameter 1.5 gives 3 + 2 =
  // 5.
  for (unsigned int i = 0; i < index; ++i) sum += segmentAt(i).length();
  dist = sum + f * segmentAt(index).length();
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getParamAtDist(double dist, double& param) const {
  if (Acad::ErrorStatus es = assertReadEnabled(); es != Acad::eOk) return es;
  if (dist < -kAcDbOnCurveTol) return Acad::eInvalidInput;
  double left = std::max(dist, 0.0);
  unsigned int n = numSegments();
  // The reverse of getDistAtParam: with lengths 3 and 4, a distance of 5 leaves 2 for the second
  // segment, so the parameter is 1 + 2/4 = 1.5.
  for (unsigned int i = 0; i < n; ++i) {
    double len = segmentAt(i).length();
    if (left <= len) {
      // A segment of no length can be reached with nothing left, and is then answered by its start
      // without dividing.
      param = i + (len > 0 ? left / len : 0.0);
      return Acad::eOk;
    }
    left -= len;
  }
  // Rounding can leave a trace of distance after the last segment; within the tolerance this
  // counts as the end.
  if (n > 0 && left <= kAcDbOnCurveTol) {
    param = n;
    return Acad::eOk;
  }
  return Acad::eInvalidInput;
}

Acad::ErrorStatus AcDbPolyline::getFirstDeriv(double param, AcGeVector3d& deriv) const {
  if (Acad::ErrorStatus es = assertReadEnabled(); es != Acad::eOk) return es;
  unsigned int i;
  double f;
  if (!locate(param, i, f)) return Acad::eInvalidInput;
  // At a vertex this is the direction of the segment that starts there, except at the end
  // parameter, where the last segment answers.
  AcGeVector2d d = segmentAt(i).derivAt(f);
  AcDbOcsFrame frame(storedNormal());
  deriv = frame.x * d.x + frame.y * d.y;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getClosestPointTo(const AcGePoint3d& given, AcGePoint3d& onCurve,
                                                  bool) const {
  if (Acad::ErrorStatus es = assertReadEnabled(); es != Acad::eOk) return es;
  if (vertices_.empty()) return Acad::eDegenerateGeometry;
  // The nearest point can be sought in the plane, because the height above it adds the same amount
  // for each candidate.
  AcGePoint2d p = toPlane(given);
  // Starting from the first vertex gives a lone vertex its answer without a segment to search.
  AcGePoint2d best = vertices_.point(0);
  for (unsigned int i = 0; i < numSegments(); ++i) {
    Segment s = segmentAt(i);
    AcGePoint2d q = s.pointAt(s.closestFraction(p));
    if (q.distanceTo(p) < best.distanceTo(p)) best = q;
  }
  onCurve = toWorld(best);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getArea(double& area) const {
  if (Acad::ErrorStatus es = assertReadEnabled(); es != Acad::eOk) return es;
  double sum = 0;
  std::size_t n = vertices_.size();
  if (n >= 2) {
    // The closing segment counts even for an open polyline.
    for (std::size_t i = 0; i < n; ++i) {
      const AcGePoint2d& v = vertices_.point(i);
      const AcGePoint2d& w = vertices_.point((i + 1) % n);
      // The signed triangles sum to the polygon's area wherever the origin lies. A unit square
      // from the origin gives 0 + 0.5 + 0.5 + 0 = 1.
      sum += cross(v - AcGePoint2d::kOrigin, w - AcGePoint2d::kOrigin) / 2;
      // Adds what lies between chord and arc, with its sign, so arcs bulging inwards take area
      // away. The closing line of an open polyline is straight, so its bulge is left out.
      if (i + 1 < n || closed_) sum += Segment(v, w, vertices_.bulge(i)).bulgeArea();
    }
  }
  // A clockwise outline sums to a negative number.
  area = std::fabs(sum);
  return Acad::eOk;
}

void AcDbPolyline::getGeCurves(std::vector<std::unique_ptr<AcGeCurve3d>>& pieces,
                               bool extended) const {
  // Collected apart from `pieces`, so that extending the ends cannot touch curves the caller
  // already had there.
  std::vector<std::unique_ptr<AcGeCurve3d>> path;
  for (unsigned int i = 0; i < numSegments(); ++i) {
    Segment s = segmentAt(i);
    // Coincident points give no direction for a line and are left out, so the pieces can be fewer
    // than the segments.
    if (s.a.isEqualTo(s.b)) continue;
    if (s.arc)
      path.push_back(
          std::make_unique<AcGeCircArc3d>(toWorld(s.a), toWorld(s.pointAt(0.5)), toWorld(s.b)));
    else
      path.push_back(std::make_unique<AcGeLineSeg3d>(toWorld(s.a), toWorld(s.b)));
  }
  // A closed polyline has no ends to extend.
  if (extended && !closed_) acgeExtendPathEnds(path);
  for (auto& piece : path) pieces.push_back(std::move(piece));
}

// Returns a new polyline for the part between two parameters, or null if there are no segments. On
// a closed polyline `to` may exceed the segment count: with 4 segments, 3.5 to 5 takes half of
// segment 3 and all of segment 0.
AcDbCurve* AcDbPolyline::makePiece(double from, double to) const {
  unsigned int n = numSegments();
  if (n == 0) return nullptr;
  auto* piece = new AcDbPolyline;
  piece->elevation_ = elevation_;
  piece->storeThickness(storedThickness());
  piece->storeNormal(storedNormal());
  piece->plinegen_ = plinegen_;
  piece->constantWidth_ = constantWidth_;
  // Walks from `from` to `to`, one segment (or its part) at a time; a closed polyline wraps.
  double t = from;
  while (t < to - 1e-10) {
    // The small addition lets a parameter just under a whole number count as the start of the next
    // segment, which avoids a sliver of the previous one.
    double segStart = std::floor(t + 1e-10);
    double segEnd = std::min(segStart + 1, to);
    unsigned int i = static_cast<unsigned>(segStart) % n;
    double f0 = t - segStart, f1 = segEnd - segStart;
    Segment s = segmentAt(i);
    const Vertex v = vertices_[i];
    auto width = [&](double f) { return v.startWidth + (v.endWidth - v.startWidth) * f; };
    // A bulge does not scale with the part taken, so it is made anew from the part's own sweep:
    // half of a half circle goes from 1 to tan(22.5 degrees), about 0.414. The widths are
    // interpolated at both cuts.
    piece->vertices_.push_back(
        {s.pointAt(f0), s.arc ? std::tan((f1 - f0) * s.sweep / 4) : 0.0, width(f0), width(f1)});
    t = segEnd;
  }
  // Here the small amount is subtracted, so that a whole number belongs to the segment ending
  // there: 3 gives segment 2 at fraction 1. Otherwise an open polyline's end would wrap to segment
  // 0.
  unsigned int last = static_cast<unsigned>(std::floor(to - 1e-10)) % n;
  double fLast = to - std::floor(to - 1e-10);
  piece->vertices_.push_back({segmentAt(last).pointAt(fLast), 0.0, 0.0, 0.0});
  return piece;
}

void AcDbPolyline::getPlineData(AcGiPolylineData& data) const {
  data.vertices.clear();
  data.vertices.reserve(vertices_.size());
  // The points stay in plane coordinates; the elevation and normal below go along so that the
  // receiver can place them.
  for (const Vertex& v : vertices_)
    data.vertices.push_back({v.point.x, v.point.y, v.bulge, v.startWidth, v.endWidth});
  data.closed = closed_;
  data.elevation = elevation_;
  data.thickness = storedThickness();
  data.normal[0] = storedNormal().x;
  data.normal[1] = storedNormal().y;
  data.normal[2] = storedNormal().z;
  data.linetypeBySegment = true;
}

// A polyline draws as one pline; its linetype starts afresh at each vertex, as it would drawn
// segment by segment.
bool AcDbPolyline::subWorldDraw(AcGiWorldDraw* mode) {
  mode->geometry().pline(*this);
  return true;
}

// The vertices and the quadrant points that arcs pass, with the plane's frame made once.
Acad::ErrorStatus AcDbPolyline::subGetGeomExtents(AcDbExtents& extents) const {
  extents = AcDbExtents();
  const AcDbOcsFrame frame(storedNormal());
  const AcGeVector3d lift = frame.z * elevation_;
  auto add = [&](double x, double y) {
    extents.addPoint(AcGePoint3d::kOrigin + frame.x * x + frame.y * y + lift);
  };
  for (std::size_t i = 0; i < vertices_.size(); ++i)
    add(vertices_.point(i).x, vertices_.point(i).y);
  // Vertices alone miss the outward swell of an arc, so its quadrant points are added. Without
  // bulges the loop does not run.
  for (unsigned int i = 0; vertices_.hasBulges() && i < numSegments(); ++i) {
    if (vertices_.bulge(i) == 0) continue;
    const Segment s = segmentAt(i);
    if (!s.arc) continue;
    const double quadrants[4][2] = {{s.radius, 0}, {0, s.radius}, {-s.radius, 0}, {0, -s.radius}};
    for (int q = 0; q < 4; ++q) {
      // The row order of the table must match these angles: 0, 90, 180 and 270 degrees.
      const double angle = q * M_PI / 2;
      const double along =
          s.sweep > 0 ? positiveAngle(angle - s.startAngle) : positiveAngle(s.startAngle - angle);
      // Only quadrants within the sweep count: an arc from 0 to 180 degrees adds the point at 90
      // but not the one at 270. The margin keeps a quadrant that falls on the arc's end.
      if (along <= std::fabs(s.sweep) + 1e-12)
        add(s.center.x + quadrants[q][0], s.center.y + quadrants[q][1]);
    }
  }
  // Thickness sweeps the outline along the normal, so the box is widened to hold the far side too.
  if (storedThickness() != 0 && !extents.isEmpty()) {
    AcDbExtents top = extents;
    top.expandBy(storedNormal() * storedThickness());
    extents.addExt(top);
  }
  return extents.isEmpty() ? Acad::eInvalidExtents : Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::subTransformBy(const AcGeMatrix3d& xform) {
  AcDbOcsFrame frame(storedNormal());
  AcGeVector3d x = frame.x, y = frame.y, n = storedNormal();
  x.transformBy(xform);
  y.transformBy(xform);
  n.transformBy(xform);
  // Compares the scale along the plane's two axes before anything is stored, so a refused
  // transform leaves the polyline as it was. A scale of 2 by 1 would turn arcs into ellipses,
  // which a bulge cannot express.
  if (std::fabs(x.length() - y.length()) > 1e-9 * std::max(1.0, x.length()))
    return Acad::eNotApplicable;  // arcs and widths need a uniform scale
  // After a mirroring the moved axes and normal form a left-handed set. Arcs then turn the other
  // way about the stored normal, so their bulges change sign below.
  bool mirrored = x.crossProduct(y).dotProduct(n) < 0;
  std::vector<AcGePoint3d> moved;
  // The world points must be taken before the normal and elevation change, since toWorld uses
  // both.
  for (std::size_t i = 0; i < vertices_.size(); ++i)
    moved.push_back(toWorld(vertices_.point(i)).transformBy(xform));
  storeNormal(n.normal());
  double scale = x.length();
  AcDbOcsFrame after(storedNormal());
  // The vertices share one plane, so the first gives the elevation for them all. With no vertices
  // the old value stays.
  elevation_ = moved.empty() ? elevation_ : (moved[0] - AcGePoint3d::kOrigin).dotProduct(after.z);
  for (std::size_t i = 0; i < vertices_.size(); ++i) {
    // The new normal can bring different plane axes, so the points are projected afresh and not
    // just scaled.
    vertices_.setPoint(i, toPlane(moved[i]));
    if (mirrored && vertices_.hasBulges()) vertices_.setBulge(i, -vertices_.bulge(i));
    if (vertices_.hasWidths())
      vertices_.setWidths(i, vertices_.startWidth(i) * scale, vertices_.endWidth(i) * scale);
  }
  constantWidth_ *= scale;
  storeThickness(storedThickness() * scale);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::subExplode(AcDbVoidPtrArray& entities) const {
  for (unsigned int i = 0; i < numSegments(); ++i) {
    Segment s = segmentAt(i);
    if (s.a.isEqualTo(s.b)) continue;
    AcDbCurve* piece;
    if (s.arc) {
      // An arc entity runs counter-clockwise about its normal, so a clockwise segment gets the
      // opposite normal. Its angles must then be measured in the frame of that normal, not the
      // polyline's.
      AcGeVector3d n = s.sweep > 0 ? storedNormal() : -storedNormal();
      AcDbOcsFrame frame(n);
      AcGePoint3d c = toWorld(s.center), a = toWorld(s.a), b = toWorld(s.b);
      piece = new AcDbArc(c, n, s.radius, frame.angleOf(c, a), frame.angleOf(c, b));
    } else {
      piece = new AcDbLine(toWorld(s.a), toWorld(s.b));
    }
    piece->setPropertiesFrom(this);
    entities.append(piece);
  }
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::subGetGripPoints(AcGePoint3dArray& points, AcDbIntArray&,
                                                 AcDbIntArray&) const {
  // One grip per vertex in order, so a grip index is a vertex index; subMoveGripPointsAt counts on
  // this.
  for (std::size_t i = 0; i < vertices_.size(); ++i) points.append(toWorld(vertices_.point(i)));
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::subMoveGripPointsAt(const AcDbIntArray& indices,
                                                    const AcGeVector3d& offset) {
  AcDbOcsFrame frame(storedNormal());
  // Only the part of the offset within the plane is used; a drag along the normal moves nothing
  // and the elevation stays.
  AcGeVector2d step(offset.dotProduct(frame.x), offset.dotProduct(frame.y));
  for (int k = 0; k < indices.length(); ++k) {
    int i = indices[k];
    if (i < 0 || i >= static_cast<int>(vertices_.size())) return Acad::eInvalidIndex;
    vertices_.setPoint(i, vertices_.point(i) + step);
  }
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::subGetStretchPoints(AcGePoint3dArray& points) const {
  // The two arrays are required by the call and their contents dropped. Stretch points are the
  // grips, which lets subMoveStretchPointsAt pass its indices on.
  AcDbIntArray modes, ids;
  return subGetGripPoints(points, modes, ids);
}

Acad::ErrorStatus AcDbPolyline::subMoveStretchPointsAt(const AcDbIntArray& indices,
                                                       const AcGeVector3d& offset) {
  return subMoveGripPointsAt(indices, offset);
}

Acad::ErrorStatus AcDbPolyline::subGetOsnapPoints(AcDb::OsnapMode mode, std::intptr_t,
                                                  const AcGePoint3d& pick, const AcGePoint3d& last,
                                                  const AcGeMatrix3d&, AcGePoint3dArray& points,
                                                  AcDbIntArray&) const {
  AcGePoint3d p;
  switch (mode) {
    case AcDb::kOsModeEnd:
      // Each vertex is an end point for snapping, not just the two ends of the curve.
      for (std::size_t i = 0; i < vertices_.size(); ++i) points.append(toWorld(vertices_.point(i)));
      break;
    case AcDb::kOsModeMid:
      // For an arc, fraction 0.5 lies on the arc itself and not on its chord.
      for (unsigned int i = 0; i < numSegments(); ++i)
        points.append(toWorld(segmentAt(i).pointAt(0.5)));
      break;
    case AcDb::kOsModeCen:
      for (unsigned int i = 0; i < numSegments(); ++i)
        if (segmentAt(i).arc) points.append(toWorld(segmentAt(i).center));
      break;
    case AcDb::kOsModeNear:
      getClosestPointTo(pick, p);
      points.append(p);
      break;
    case AcDb::kOsModePerp:
      // Takes the curve's nearest point to the last point picked, where the near mode uses the
      // pick itself.
      getClosestPointTo(last, p);
      points.append(p);
      break;
    default: break;
  }
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::dwgOutFields(AcDbDwgFiler* filer) const {
  if (Acad::ErrorStatus es = AcDbEntity::dwgOutFields(filer); es != Acad::eOk) return es;
  // The count leads so that the reader knows how many vertices follow. dwgInFields must read the
  // fields in this same order.
  filer->writeUInt32(static_cast<Adesk::UInt32>(vertices_.size()));
  for (const Vertex& v : vertices_) {
    filer->writePoint2d(v.point);
    filer->writeDouble(v.bulge);
    filer->writeDouble(v.startWidth);
    filer->writeDouble(v.endWidth);
  }
  filer->writeBoolean(closed_);
  filer->writeBoolean(plinegen_);
  filer->writeDouble(constantWidth_);
  filer->writeDouble(elevation_);
  filer->writeDouble(storedThickness());
  filer->writeVector3d(storedNormal());
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbPolyline::dwgInFields(AcDbDwgFiler* filer) {
  if (Acad::ErrorStatus es = AcDbEntity::dwgInFields(filer); es != Acad::eOk) return es;
  Adesk::UInt32 count = 0;
  filer->readUInt32(&count);
  vertices_.clear();
  // The count is not trusted for more than a modest reservation.
  vertices_.reserve(std::min<Adesk::UInt32>(count, 4096));
  // The filer's status is tested in each round, so a count larger than the data ends the loop at
  // the first failed read.
  for (Adesk::UInt32 i = 0; i < count && filer->filerStatus() == Acad::eOk; ++i) {
    Vertex v;
    filer->readPoint2d(&v.point);
    filer->readDouble(&v.bulge);
    filer->readDouble(&v.startWidth);
    filer->readDouble(&v.endWidth);
    vertices_.push_back(v);
  }
  filer->readBoolean(&closed_);
  filer->readBoolean(&plinegen_);
  filer->readDouble(&constantWidth_);
  filer->readDouble(&elevation_);
  double thickness = 0;
  filer->readDouble(&thickness);
  storeThickness(thickness);
  AcGeVector3d normal;
  filer->readVector3d(&normal);
  storeNormal(normal);
  // This status answers for the reads above as well; they are not checked one by one.
  return filer->filerStatus();
}
