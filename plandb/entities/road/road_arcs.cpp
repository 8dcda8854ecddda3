// The eight junction arcs: groups of three points attached to the ends of the side lines, half
// arcs completed, and the shown bits.
#include <cmath>

#include "host/ge/point2d.h"
#include "plandb/entities/road/road.h"
#include "plandb/entities/road/road_lines.h"
#include "plandb/helpers/points.h"

namespace {

constexpr double kOnEnd = 1e-5;
constexpr double kCollinear = 1e-5;

double planDistance(const AcGePoint3d& a, const AcGePoint3d& b) {
  return std::hypot(a.x - b.x, a.y - b.y);
}

AcGePoint3d planPoint(const AcGePoint3d& p, double z) { return AcGePoint3d(p.x, p.y, z); }

// The arc positions a group tries, in order: red-line ends, kerb-line ends.
constexpr int kRedPositions[] = {0, 1, 6, 7};
constexpr int kKerbPositions[] = {2, 3, 4, 5};

// Centre of the plan circle through three points that are not collinear.
AcGePoint2d planCentre(const AcGePoint3d& a, const AcGePoint3d& b, const AcGePoint3d& c) {
  const double bx = b.x - a.x, by = b.y - a.y, cx = c.x - a.x, cy = c.y - a.y;
  const double d = 2 * (bx * cy - by * cx);
  const double b2 = bx * bx + by * by, c2 = cx * cx + cy * cy;
  return AcGePoint2d(a.x + (cy * b2 - by * c2) / d, a.y + (bx * c2 - cx * b2) / d);
}

}  // namespace

int AcdbPxaxgRoad::M_IsLine(const AcGePoint3d& a, const AcGePoint3d& b,
                            const AcGePoint3d& c) const {
  return std::fabs((a.x - c.x) * (b.y - c.y) - (a.y - c.y) * (b.x - c.x)) < kCollinear ? 1 : 0;
}

void AcdbPxaxgRoad::M_SetArcShow(int p, int on) {
  if (p < 0 || p >= plandb::road::kArcCount) return;
  const auto mask = static_cast<Adesk::UInt16>(1u << p);
  Adesk::UInt16& bits = fields().arcshow;
  bits = static_cast<Adesk::UInt16>(on != 0 ? bits | mask : bits & ~mask);
}

int AcdbPxaxgRoad::M_GetArcShow(int p) const {
  if (p < 0 || p >= plandb::road::kArcCount) return 0;
  return (data().arcshow >> p) & 1u;
}

int AcdbPxaxgRoad::M_GetArcExtendPt(const AcGePoint3d& far, const AcGePoint3d& middle,
                                    const AcGePoint3d& near, AcGePoint3d& out1, AcGePoint3d& out2,
                                    AcGePoint3d& out3) const {
  if (M_IsLine(far, middle, near)) return 0;
  const AcGePoint2d c = planCentre(near, middle, far);
  const AcGePoint3d centre(c.x, c.y, 0);
  const double radius = planDistance(centre, near);
  double aNear = M_Angle(centre, near), aFar = M_Angle(centre, far);
  // The arc from near over middle to far runs counter-clockwise when middle lies right of the
  // chord from near to far.
  const bool counterClockwise =
      (middle.x - near.x) * (far.y - near.y) - (middle.y - near.y) * (far.x - near.x) > 0;
  double angle = 0;
  if (counterClockwise) {
    if (aFar < aNear) aFar += 2 * M_PI;
    angle = aFar + (aFar - aNear);
  } else {
    if (aNear < aFar) aNear += 2 * M_PI;
    angle = aFar - (aNear - aFar);
  }
  AcGePoint3d d;
  M_Polar(centre, angle, radius, d);
  if (M_IsLine(d, far, near)) return 0;
  out1 = planPoint(d, 1);
  out2 = planPoint(far, 1);
  out3 = planPoint(near, 1);
  return 1;
}

int AcdbPxaxgRoad::M_IsLink(const AcGePoint3d& p0, const AcGePoint3d& p1, const AcGePoint3d& p2,
                            const AcGePoint3d& end, int far, int middle, int near, int p) {
  if (planDistance(p0, p1) < kOnEnd || planDistance(p1, p2) < kOnEnd ||
      planDistance(p0, p2) < kOnEnd)
    return 0;
  // The point on the line end goes to the near entry; the other end of the group to the far one.
  const AcGePoint3d* onEnd = nullptr;
  const AcGePoint3d* other = nullptr;
  if (planDistance(p2, end) < kOnEnd) {
    onEnd = &p2, other = &p0;
  } else if (planDistance(p0, end) < kOnEnd) {
    onEnd = &p0, other = &p2;
  } else {
    return 0;
  }
  auto& arcs = fields().arcpts;
  if (p0.z >= 0) {
    if (M_IsLine(*other, p1, *onEnd)) return 0;
    arcs[static_cast<size_t>(far)] = planPoint(*other, 0);
    arcs[static_cast<size_t>(middle)] = planPoint(p1, 0);
    arcs[static_cast<size_t>(near)] = planPoint(*onEnd, 0);
  } else {
    AcGePoint3d a, b, c;
    if (!M_GetArcExtendPt(*other, p1, *onEnd, a, b, c)) return 0;
    arcs[static_cast<size_t>(far)] = a;
    arcs[static_cast<size_t>(middle)] = b;
    arcs[static_cast<size_t>(near)] = c;
  }
  M_SetArcShow(p, 1);
  return 1;
}

Acad::ErrorStatus AcdbPxaxgRoad::setArcpts(AcGePoint3dArray points, int flag) {
  assertWriteEnabled();
  const plandb::road::RoadData& d = data();
  for (const AcGePoint3dArray* line : {&d.lhxpts, &d.lbxpts, &d.rbxpts, &d.rhxpts})
    if (line->length() < 2) return Acad::eOk;
  if (points.length() < 2) return Acad::eOk;
  const auto& positions = flag == 0 ? kRedPositions : kKerbPositions;
  for (int g = 0; g + 2 < points.length(); g += 3) {
    for (int p : positions) {
      const plandb::road::ArcEnd& e = plandb::road::kArcEnds[p];
      const AcGePoint3dArray& line = d.*e.line;
      const AcGePoint3d end = e.last ? line.last() : line.first();
      if (M_IsLink(points[g], points[g + 1], points[g + 2], end, e.far, e.middle, e.near, p)) break;
    }
  }
  return Acad::eOk;
}
