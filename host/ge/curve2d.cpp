// Plane curves, through their forms in the XY plane of space.
#include "host/ge/curve2d.h"

#include "host/ge/circarc2d.h"
#include "host/ge/compositecurve2d.h"
#include "host/ge/ellipse2d.h"
#include "host/ge/line2d.h"
#include "host/ge/nurbcurve2d.h"
#include "host/ge/polyline2d.h"

// Carries out plane geometry by lifting it into the XY plane of space, at z 0, calling the space
// form, and dropping z from the answer. Points and matrices are converted on the way in, points
// and derivatives on the way out. Curves work through the owned space_, boxes through box_. Where
// new space curves come back, as from a split, fromCurve3d picks the plane class by the curve's
// type id, and its result belongs to the caller.
AcGeMatrix3d toMatrix3d(const AcGeMatrix2d& m) {
  AcGeMatrix3d out;
  for (int r = 0; r < 2; ++r) {
    out.entry[r][0] = m.entry[r][0];
    out.entry[r][1] = m.entry[r][1];
    // The shift sits in column 2 of the plane matrix and column 3 of the space one. Row 2 and
    // column 2 of the result, which belong to z, keep their default values.
    out.entry[r][3] = m.entry[r][2];
  }
  out.entry[3][0] = m.entry[2][0];
  out.entry[3][1] = m.entry[2][1];
  out.entry[3][3] = m.entry[2][2];
  return out;
}

AcGePoint3dArray toPoint3dArray(const AcGePoint2dArray& points) {
  AcGePoint3dArray out;
  for (const AcGePoint2d& p : points) out.append(toPoint3d(p));
  return out;
}

AcGePoint2dArray toPoint2dArray(const AcGePoint3dArray& points) {
  AcGePoint2dArray out;
  for (const AcGePoint3d& p : points) out.append(p.convert2d());
  return out;
}

AcGeBoundBlock2d& AcGeBoundBlock2d::set(const AcGePoint2d& p1, const AcGePoint2d& p2) {
  box_.set(toPoint3d(p1), toPoint3d(p2));
  return *this;
}

AcGeBoundBlock2d& AcGeBoundBlock2d::extend(const AcGePoint2d& p) {
  box_.extend(toPoint3d(p));
  return *this;
}

void AcGeBoundBlock2d::getMinMaxPoints(AcGePoint2d& minPoint, AcGePoint2d& maxPoint) const {
  minPoint = box_.minPoint().convert2d();
  maxPoint = box_.maxPoint().convert2d();
}

bool AcGeBoundBlock2d::contains(const AcGePoint2d& p, const AcGeTol& tol) const {
  AcGePoint3d q = toPoint3d(p);
  // Takes the box's own z, so that height cannot shut the point out when the box came from space.
  q.z = box_.minPoint().z;
  return box_.contains(q, tol);
}

bool AcGeBoundBlock2d::isDisjoint(const AcGeBoundBlock2d& other, const AcGeTol& tol) const {
  return box_.isDisjoint(other.box_, tol);
}

bool AcGeEntity2d::isKindOf(AcGe::EntityId kind) const { return ge_detail::kindIsA(type(), kind); }

AcGeEntity2d& AcGeEntity2d::mirror(const AcGeLine2d& line) {
  return transformBy(AcGeMatrix2d::mirroring(line));
}

AcGeCurve2d::~AcGeCurve2d() = default;

AcGeCurve2d& AcGeCurve2d::operator=(const AcGeCurve2d& other) {
  // The copy is made through the virtual copy(), so the space form takes the kind of the other
  // curve.
  if (this != &other) space_.reset(other.space_->copy());
  return *this;
}

bool AcGeCurve2d::hasStartPoint(AcGePoint2d& p) const {
  AcGePoint3d q;
  // p is left as it was when the curve has no start.
  if (!space_->hasStartPoint(q)) return false;
  p = q.convert2d();
  return true;
}

bool AcGeCurve2d::hasEndPoint(AcGePoint2d& p) const {
  AcGePoint3d q;
  if (!space_->hasEndPoint(q)) return false;
  p = q.convert2d();
  return true;
}

AcGePoint2d AcGeCurve2d::evalPoint(double param, int numDeriv,
                                   AcGeVector2dArray& derivatives) const {
  AcGeVector3dArray d;
  AcGePoint3d p = space_->evalPoint(param, numDeriv, d);
  // The array is refilled to the count the space curve returned, which may be less than numDeriv:
  // asking for 5 gives 2.
  derivatives.setLogicalLength(0);
  for (const AcGeVector3d& v : d) derivatives.append(v.convert2d());
  return p.convert2d();
}

AcGePoint2d AcGeCurve2d::closestPointTo(const AcGePoint2d& p, const AcGeTol& tol) const {
  return space_->closestPointTo(toPoint3d(p), tol).convert2d();
}

AcGePoint2d AcGeCurve2d::closestPointTo(const AcGeCurve2d& other, AcGePoint2d& pntOnOther,
                                        const AcGeTol& tol) const {
  AcGePoint3d onOther;
  // Both space forms are searched together; dropping z loses nothing while they lie in the XY
  // plane.
  AcGePoint3d onThis = space_->closestPointTo(*other.space_, onOther, tol);
  pntOnOther = onOther.convert2d();
  return onThis.convert2d();
}

double AcGeCurve2d::paramOf(const AcGePoint2d& p, const AcGeTol& tol) const {
  return space_->paramOf(toPoint3d(p), tol);
}

bool AcGeCurve2d::isOn(const AcGePoint2d& p, const AcGeTol& tol) const {
  return space_->isOn(toPoint3d(p), tol);
}

bool AcGeCurve2d::isOn(const AcGePoint2d& p, double& param, const AcGeTol& tol) const {
  return space_->isOn(toPoint3d(p), param, tol);
}

double AcGeCurve2d::distanceTo(const AcGePoint2d& p, const AcGeTol& tol) const {
  return space_->distanceTo(toPoint3d(p), tol);
}

void AcGeCurve2d::getSamplePoints(int numSample, AcGePoint2dArray& points) const {
  AcGeDoubleArray params;
  getSamplePoints(numSample, points, params);
}

void AcGeCurve2d::getSamplePoints(int numSample, AcGePoint2dArray& points,
                                  AcGeDoubleArray& params) const {
  AcGePoint3dArray pts;
  space_->getSamplePoints(numSample, pts, params);
  points = toPoint2dArray(pts);
}

void AcGeCurve2d::getSamplePoints(double fromParam, double toParam, double approxEps,
                                  AcGePoint2dArray& points, AcGeDoubleArray& params) const {
  AcGePoint3dArray pts;
  space_->getSamplePoints(fromParam, toParam, approxEps, pts, params);
  points = toPoint2dArray(pts);
}

void AcGeCurve2d::getSplitCurves(double param, AcGeCurve2d*& piece1, AcGeCurve2d*& piece2) const {
  AcGeCurve3d *a = nullptr, *b = nullptr;
  space_->getSplitCurves(param, a, b);
  // The halves from the split are new space curves; pa and pb free them on return, after their
  // plane forms are made. A half may be null, as for a split at an end, and its plane piece is
  // then null too.
  std::unique_ptr<AcGeCurve3d> pa(a), pb(b);
  piece1 = a ? fromCurve3d(*a) : nullptr;
  piece2 = b ? fromCurve3d(*b) : nullptr;
}

AcGeCurve2d& AcGeCurve2d::transformBy(const AcGeMatrix2d& m) {
  space_->transformBy(toMatrix3d(m));
  return *this;
}

AcGeCurve2d* AcGeCurve2d::fromCurve3d(const AcGeCurve3d& curve) {
  // Tests the exact type id, and the casts rely on it naming the concrete class; a kind not listed
  // gives null.
  switch (curve.type()) {
    case AcGe::kLineSeg3d: {
      const auto& s = static_cast<const AcGeLineSeg3d&>(curve);
      // Segments, lines and rays are rebuilt from points and directions; the kinds below pass the
      // space curve to their own plane constructors.
      return new AcGeLineSeg2d(s.startPoint().convert2d(), s.endPoint().convert2d());
    }
    case AcGe::kLine3d: {
      const auto& l = static_cast<const AcGeLine3d&>(curve);
      return new AcGeLine2d(l.pointOnLine().convert2d(), l.direction().convert2d());
    }
    case AcGe::kRay3d: {
      const auto& r = static_cast<const AcGeRay3d&>(curve);
      return new AcGeRay2d(r.pointOnLine().convert2d(), r.direction().convert2d());
    }
    case AcGe::kCircArc3d: return new AcGeCircArc2d(static_cast<const AcGeCircArc3d&>(curve));
    case AcGe::kEllipArc3d: return new AcGeEllipArc2d(static_cast<const AcGeEllipArc3d&>(curve));
    case AcGe::kNurbCurve3d: return new AcGeNurbCurve2d(static_cast<const AcGeNurbCurve3d&>(curve));
    case AcGe::kPolyline3d: return new AcGePolyline2d(static_cast<const AcGePolyline3d&>(curve));
    case AcGe::kCompositeCrv3d:
      return new AcGeCompositeCurve2d(static_cast<const AcGeCompositeCurve3d&>(curve));
    default: return nullptr;
  }
}
