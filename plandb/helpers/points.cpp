/*
 * Plane geometry on points, and the passage between world and UCS coordinates. The angle, distance
 * and intersection functions work in plan, and the 3D forms reduce to the same plan calculation.
 * All the conversions end in M_Trans, the one place that calls the host's transformation;
 * UcsToWorld samples that conversion four times and afterwards needs only vector arithmetic.
 */
#include "plandb/helpers/points.h"

#include <cmath>
#include <numbers>

#include "host/ed/trans.h"
#include "host/ge/adsgeom.h"
#include "host/ge/pi.h"

namespace {

double planAngle(double dx, double dy) {
  const double angle = std::atan2(dy, dx);
  // atan2 answers in (-pi, pi], so the negative half is moved up a full turn: the direction (0,
  // -1) gives -pi/2 and becomes 3pi/2.
  return angle < 0 ? angle + kTwoPi : angle;
}

}  // namespace

double M_Angle(const AcGePoint2d& a, const AcGePoint2d& b) {
  return planAngle(b.x - a.x, b.y - a.y);
}

double M_Angle(const AcGePoint3d& a, const AcGePoint3d& b) {
  return planAngle(b.x - a.x, b.y - a.y);
}

double M_PlanDistance(const AcGePoint3d& a, const AcGePoint3d& b) {
  return std::hypot(b.x - a.x, b.y - a.y);
}

AcGePoint3d M_GetDistByVector(AcGePoint3d a, AcGePoint3d b, AcGeVector3d v) {
  const double angle = M_Angle(a, b);
  // Projects v on the line's direction and on its left-hand normal, which is the same as turning v
  // back by the angle.
  const double along = v.x * std::cos(angle) + v.y * std::sin(angle);
  double across = -v.x * std::sin(angle) + v.y * std::cos(angle);
  // For a line running at angle pi, v = (0, 1) gives across = -1, which is flipped to 1: up on the
  // drawing stays positive whichever way the line was drawn.
  if (angle > M_PI / 2 && angle <= 3 * M_PI / 2) across = -across;
  return {along, across, v.z};
}

void M_Polar(const AcGePoint2d& origin, double angle, double distance, AcGePoint2d& result) {
  result.set(origin.x + distance * std::cos(angle), origin.y + distance * std::sin(angle));
}

void M_Polar(const AcGePoint3d& origin, double angle, double distance, AcGePoint3d& result) {
  result.set(origin.x + distance * std::cos(angle), origin.y + distance * std::sin(angle),
             origin.z);
}

int M_Inters(const AcGePoint2d& from1, const AcGePoint2d& to1, const AcGePoint2d& from2,
             const AcGePoint2d& to2, int segments, AcGePoint2d& result) {
  // In plan: every z is 0.
  const ads_point a = {from1.x, from1.y, 0}, b = {to1.x, to1.y, 0}, c = {from2.x, from2.y, 0},
                  d = {to2.x, to2.y, 0};
  ads_point crossing;
  // The result is written only after success, so a caller's point survives a failed intersection.
  if (acdbInters(a, b, c, d, segments, crossing) != RTNORM) return 0;
  result.set(crossing[0], crossing[1]);
  return 1;
}

int M_Inters(const AcGePoint3d& from1, const AcGePoint3d& to1, const AcGePoint3d& from2,
             const AcGePoint3d& to2, int segments, AcGePoint3d& result) {
  AcGePoint2d plan;
  if (!M_Inters(from1.convert2d(), to1.convert2d(), from2.convert2d(), to2.convert2d(), segments,
                plan))
    return 0;
  result.set(plan.x, plan.y, 0);
  return 1;
}

// Pieces (0,0)-(1,0) and (2,1)-(2,3) give (0,0), (2,0), (2,3): the middle point is where the two
// unbounded lines cross, though neither piece reaches it.
int M_GetExtendPts(const AcGePoint3dArray& pieces, AcGePoint3dArray& points) {
  const int count = pieces.length() / 2;
  if (count == 0) return 0;
  points.append(pieces.first());
  for (int k = 1; k < count; ++k) {
    const AcGePoint3d &start1 = pieces[2 * k - 2], &end1 = pieces[2 * k - 1];
    const AcGePoint3d &start2 = pieces[2 * k], &end2 = pieces[2 * k + 1];
    AcGePoint3d joint;
    // The plan intersection leaves z at 0, so the height has to be put back from the later piece.
    if (M_Inters(start1, end1, start2, end2, 0, joint))
      joint.z = start2.z;
    else
      joint = end1;
    points.append(joint);
  }
  points.append(pieces.last());
  return 1;
}

void M_GetLinePtbyDist(const AcGePoint3d& a, const AcGePoint3d& b, double distance,
                       AcGePoint3d& point) {
  const AcGeVector3d along = b - a;
  const double length = along.length();
  // The ratio scales the full vector a to b, so a negative distance goes backwards from a, and
  // coincident points must be caught before the division.
  point = length == 0 ? a : a + along * (distance / length);
}

double M_IsPtRightLine(const AcGePoint3d& a, const AcGePoint3d& b, const AcGePoint3d& p) {
  return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

AcGeVector3d M_GetNormal(const AcGePoint3d& a, const AcGePoint3d& b, const AcGePoint3d& c) {
  const AcGeVector3d u = b - a, v = c - b;
  AcGeVector3d n = u.crossProduct(v);
  const double length = n.length();
  if (length == 0) return AcGeVector3d::kIdentity;
  // The angle between u and v lies in (0, pi) here, so the factor is positive and the normal keeps
  // its right-hand side; normalize then sets the length to 1.
  n *= std::atan2(length, u.dotProduct(v)) / length;
  return n.normalize();
}

void M_Ogre2World(int flag, AcGeMatrix3d& matrix) {
  matrix.setToIdentity();
  matrix.setToRotation(flag ? std::numbers::pi / 2 : -std::numbers::pi / 2, AcGeVector3d::kXAxis,
                       AcGePoint3d::kOrigin);
}

void M_ads_ads(const ads_point source, ads_point target) {
  for (int i = 0; i < 3; ++i) target[i] = source[i];
}

void M_Trans(const ads_point point, int from, int to, ads_point result) {
  resbuf fromSystem{}, toSystem{};
  fromSystem.restype = toSystem.restype = RTSHORT;
  fromSystem.resval.rint = static_cast<short>(from);
  toSystem.resval.rint = static_cast<short>(to);
  // The coordinate system codes travel as short result buffers, and the 0 marks a point rather
  // than a displacement, so the shift of origin is applied too.
  acedTrans(point, &fromSystem, &toSystem, 0, result);
}

void M_ToWcs(const ads_point point, ads_point result) { M_Trans(point, 1, 0, result); }
void M_ToUcs(const ads_point point, ads_point result) { M_Trans(point, 0, 1, result); }

// The conversion is affine, so the images of the origin and the three unit points fix it
// completely. Subtracting the origin's image leaves pure directions: for a UCS merely shifted to
// (10,0,0), x_ is (11,0,0) - (10,0,0) = (1,0,0). An object made before a change of UCS keeps
// converting by the old one.
UcsToWorld::UcsToWorld() {
  auto world = [](double x, double y, double z) {
    const ads_point ucs = {x, y, z};
    AcGePoint3d w;
    M_ads_pt(ucs, w);
    return w;
  };
  origin_ = world(0, 0, 0);
  x_ = world(1, 0, 0) - origin_;
  y_ = world(0, 1, 0) - origin_;
  z_ = world(0, 0, 1) - origin_;
}

AcGePoint3d UcsToWorld::operator()(const ads_point point) const {
  return origin_ + x_ * point[0] + y_ * point[1] + z_ * point[2];
}

void M_pt_ads(const AcGePoint2d& point, ads_point result) {
  const ads_point p = {point.x, point.y, 0};
  M_ToUcs(p, result);
}

void M_pt_ads(const AcGePoint3d& point, ads_point result) {
  const ads_point p = {point.x, point.y, point.z};
  M_ToUcs(p, result);
}

void M_ads_pt(const ads_point point, AcGePoint2d& result) {
  ads_point w;
  M_ToWcs(point, w);
  result.set(w[0], w[1]);
}

void M_ads_pt(const ads_point point, AcGePoint3d& result) {
  ads_point w;
  M_ToWcs(point, w);
  result.set(w[0], w[1], w[2]);
}
