#include "plandb/helpers/points.h"

#include <cmath>
#include <numbers>

#include "host/ed/sysvars.h"

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

double planAngle(double dx, double dy) {
  const double angle = std::atan2(dy, dx);
  return angle < 0 ? angle + kTwoPi : angle;
}

// Parameters within a segment allow for rounding at its ends.
constexpr double kSegmentSlack = 1e-10;

bool intersectPlan(double ax, double ay, double bx, double by, double cx, double cy, double dx,
                   double dy, bool segments, double& x, double& y) {
  const double ux = bx - ax, uy = by - ay, vx = dx - cx, vy = dy - cy;
  const double denominator = ux * vy - uy * vx;
  if (denominator == 0 || !std::isfinite(denominator)) return false;
  const double wx = cx - ax, wy = cy - ay;
  const double t = (wx * vy - wy * vx) / denominator;
  const double s = (wx * uy - wy * ux) / denominator;
  if (segments && (t < -kSegmentSlack || t > 1 + kSegmentSlack || s < -kSegmentSlack ||
                   s > 1 + kSegmentSlack))
    return false;
  x = ax + t * ux;
  y = ay + t * uy;
  return true;
}

}  // namespace

double M_Angle(const AcGePoint2d& a, const AcGePoint2d& b) { return planAngle(b.x - a.x, b.y - a.y); }

double M_Angle(const AcGePoint3d& a, const AcGePoint3d& b) { return planAngle(b.x - a.x, b.y - a.y); }

void M_Polar(const AcGePoint2d& origin, double angle, double distance, AcGePoint2d& result) {
  result.set(origin.x + distance * std::cos(angle), origin.y + distance * std::sin(angle));
}

void M_Polar(const AcGePoint3d& origin, double angle, double distance, AcGePoint3d& result) {
  result.set(origin.x + distance * std::cos(angle), origin.y + distance * std::sin(angle),
             origin.z);
}

int M_Inters(const AcGePoint2d& from1, const AcGePoint2d& to1, const AcGePoint2d& from2,
             const AcGePoint2d& to2, int segments, AcGePoint2d& result) {
  double x, y;
  if (!intersectPlan(from1.x, from1.y, to1.x, to1.y, from2.x, from2.y, to2.x, to2.y,
                     segments != 0, x, y))
    return 0;
  result.set(x, y);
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

double M_IsPtRightLine(const AcGePoint3d& a, const AcGePoint3d& b, const AcGePoint3d& p) {
  return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

AcGeVector3d M_GetNormal(const AcGePoint3d& a, const AcGePoint3d& b, const AcGePoint3d& c) {
  const AcGeVector3d u = b - a, v = c - b;
  AcGeVector3d n = u.crossProduct(v);
  const double length = n.length();
  if (length == 0) return AcGeVector3d::kIdentity;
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

namespace {

// The current UCS from the host's system variables: origin and axes in world coordinates.
struct Ucs {
  AcGeVector3d origin, x{1, 0, 0}, y{0, 1, 0}, z{0, 0, 1};
};

bool readPointVariable(const wchar_t* name, AcGeVector3d& v) {
  ResbufChain holder(acutNewRb(RTNONE));
  if (!holder || acedGetVar(name, holder.get()) != RTNORM) return false;
  const ads_real* p = holder->resval.rpoint;
  v.set(p[0], p[1], holder->restype == RT3DPOINT ? p[2] : 0);
  return true;
}

Ucs currentUcs() {
  Ucs ucs;
  readPointVariable(L"UCSORG", ucs.origin);
  readPointVariable(L"UCSXDIR", ucs.x);
  readPointVariable(L"UCSYDIR", ucs.y);
  ucs.x.normalize();
  ucs.y.normalize();
  ucs.z = ucs.x.crossProduct(ucs.y).normal();
  return ucs;
}

void ucsToWorld(const ads_point p, ads_point result) {
  const Ucs ucs = currentUcs();
  const AcGeVector3d w = ucs.origin + ucs.x * p[0] + ucs.y * p[1] + ucs.z * p[2];
  result[0] = w.x;
  result[1] = w.y;
  result[2] = w.z;
}

void worldToUcs(const ads_point p, ads_point result) {
  const Ucs ucs = currentUcs();
  const AcGeVector3d d = AcGeVector3d(p[0], p[1], p[2]) - ucs.origin;
  result[0] = d.dotProduct(ucs.x);
  result[1] = d.dotProduct(ucs.y);
  result[2] = d.dotProduct(ucs.z);
}

}  // namespace

void M_Trans(const ads_point point, int from, int to, ads_point result) {
  ads_point world;
  if (from == 1)
    ucsToWorld(point, world);
  else
    M_ads_ads(point, world);
  if (to == 1)
    worldToUcs(world, result);
  else
    M_ads_ads(world, result);
}

void M_ToWcs(const ads_point point, ads_point result) { M_Trans(point, 1, 0, result); }
void M_ToUcs(const ads_point point, ads_point result) { M_Trans(point, 0, 1, result); }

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
