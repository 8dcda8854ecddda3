/*
 * Supplies the behaviour curve entities share, built on a few methods that each kind overrides.
 * The basic methods answer eNotImplemented here, while questions asked by point, by distance or
 * about an end go through a parameter first and then to a basic method. Splitting sorts the cuts
 * and has makePiece build each stretch, so it needs only the parameter range and makePiece from
 * the kind. Intersection breaks both curves into geometry pieces with getGeCurves, meets them in
 * pairs and gathers the distinct points.
 */
#include "host/db/curve.h"

#include <algorithm>
#include <cmath>

#include "host/ge/boundblock3d.h"
#include "host/ge/curvecurveint3d.h"
#include "host/ge/plane.h"
#include "host/rx/rxclass.h"

PXA_RX_DEFINE_MEMBERS(AcDbCurve, AcDbEntity, 0, 0, 0, nullptr, nullptr)

AcGeVector3d acdbOcsXAxis(const AcGeVector3d& normal) {
  AcGeVector3d n = normal.normal();
  // Below this limit in both x and y the normal is so near the world z axis that a cross product
  // with z would be badly conditioned, so the y axis is used instead. Normal (0,0,1) gives (0,1,0)
  // x (0,0,1) = (1,0,0); normal (1,0,0) takes the other branch and gives (0,0,1) x (1,0,0) =
  // (0,1,0).
  constexpr double kLimit = 1.0 / 64;
  AcGeVector3d axis = (std::fabs(n.x) < kLimit && std::fabs(n.y) < kLimit)
                          ? AcGeVector3d(0, 1, 0).crossProduct(n)
                          : AcGeVector3d(0, 0, 1).crossProduct(n);
  return axis.normal();
}

// The defaults from here on leave their output arguments untouched, so a caller must look at the
// status before using them.
Acad::ErrorStatus AcDbCurve::getStartParam(double&) const { return Acad::eNotImplemented; }
Acad::ErrorStatus AcDbCurve::getEndParam(double&) const { return Acad::eNotImplemented; }
Acad::ErrorStatus AcDbCurve::getPointAtParam(double, AcGePoint3d&) const {
  return Acad::eNotImplemented;
}
Acad::ErrorStatus AcDbCurve::getParamAtPoint(const AcGePoint3d&, double&) const {
  return Acad::eNotImplemented;
}
Acad::ErrorStatus AcDbCurve::getDistAtParam(double, double&) const { return Acad::eNotImplemented; }
Acad::ErrorStatus AcDbCurve::getParamAtDist(double, double&) const { return Acad::eNotImplemented; }
Acad::ErrorStatus AcDbCurve::getFirstDeriv(double, AcGeVector3d&) const {
  return Acad::eNotImplemented;
}
Acad::ErrorStatus AcDbCurve::getClosestPointTo(const AcGePoint3d&, AcGePoint3d&, bool) const {
  return Acad::eNotImplemented;
}
Acad::ErrorStatus AcDbCurve::getArea(double&) const { return Acad::eNotImplemented; }
Acad::ErrorStatus AcDbCurve::getOffsetCurves(double, AcDbVoidPtrArray&) const {
  return Acad::eNotImplemented;
}
// No pieces means nothing to intersect: a kind that keeps this default meets other curves with eOk
// and no points.
void AcDbCurve::getGeCurves(std::vector<std::unique_ptr<AcGeCurve3d>>&, bool) const {}
AcDbCurve* AcDbCurve::makePiece(double, double) const { return nullptr; }

// This method and the four below it chain two basic calls. An error from the first is returned as
// it is, before the output is written.
Acad::ErrorStatus AcDbCurve::getStartPoint(AcGePoint3d& point) const {
  double param = 0;
  if (Acad::ErrorStatus es = getStartParam(param); es != Acad::eOk) return es;
  return getPointAtParam(param, point);
}

Acad::ErrorStatus AcDbCurve::getEndPoint(AcGePoint3d& point) const {
  double param = 0;
  if (Acad::ErrorStatus es = getEndParam(param); es != Acad::eOk) return es;
  return getPointAtParam(param, point);
}

Acad::ErrorStatus AcDbCurve::getDistAtPoint(const AcGePoint3d& point, double& dist) const {
  double param = 0;
  if (Acad::ErrorStatus es = getParamAtPoint(point, param); es != Acad::eOk) return es;
  return getDistAtParam(param, dist);
}

Acad::ErrorStatus AcDbCurve::getPointAtDist(double dist, AcGePoint3d& point) const {
  double param = 0;
  if (Acad::ErrorStatus es = getParamAtDist(dist, param); es != Acad::eOk) return es;
  return getPointAtParam(param, point);
}

Acad::ErrorStatus AcDbCurve::getFirstDeriv(const AcGePoint3d& point, AcGeVector3d& deriv) const {
  double param = 0;
  if (Acad::ErrorStatus es = getParamAtPoint(point, param); es != Acad::eOk) return es;
  return getFirstDeriv(param, deriv);
}

// Collects the usable cuts, adds the bounds that turn them into a list of stretches, then builds
// one piece for each neighbouring pair. Parameters outside the range are ignored as long as
// another one lies on the curve.
Acad::ErrorStatus AcDbCurve::getSplitCurves(const AcGeDoubleArray& params,
                                            AcDbVoidPtrArray& curves) const {
  if (Acad::ErrorStatus es = assertReadEnabled(); es != Acad::eOk) return es;
  double start = 0, end = 0;
  if (getStartParam(start) != Acad::eOk || getEndParam(end) != Acad::eOk)
    return Acad::eNotApplicable;
  constexpr double kParamTol = 1e-10;
  std::vector<double> cuts;
  bool atAnEnd = false;
  for (int i = 0; i < params.length(); ++i) {
    // Only cuts strictly inside the range are kept, since one at an end would make a piece of no
    // length. Those within the tolerance of an end are just remembered in atAnEnd.
    if (params[i] > start + kParamTol && params[i] < end - kParamTol)
      cuts.push_back(params[i]);
    else if (std::fabs(params[i] - start) <= kParamTol || std::fabs(params[i] - end) <= kParamTol)
      atAnEnd = true;
  }
  std::sort(cuts.begin(), cuts.end());
  // Equal neighbours would also give a piece of no length; std::unique finds them only because the
  // cuts are sorted.
  cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());
  // Cuts only at the ends leave the curve whole: one piece, the curve itself.
  if (cuts.empty() && !atAnEnd) return Acad::eInvalidInput;
  if (isClosed()) {
    // A closed curve splits between its cuts; the last piece runs over the start to the first cut.
    // Its start is a point like any other, so a cut there counts.
    if (atAnEnd) cuts.insert(cuts.begin(), start);
    // The first cut is repeated one full turn later to close the ring. With a range of 0 to 10 and
    // cuts at 2 and 6 the list is 2, 6, 12, so the pieces are 2 to 6 and 6 to 12. An open curve
    // with the same cuts gets 0, 2, 6, 10 and three pieces.
    cuts.push_back(cuts.front() + (end - start));
  } else {
    cuts.insert(cuts.begin(), start);
    cuts.push_back(end);
  }
  // Pieces gather here first, so that when one cannot be made the earlier ones are deleted and the
  // caller's array stays as it was.
  AcDbVoidPtrArray made;
  for (std::size_t i = 0; i + 1 < cuts.size(); ++i) {
    AcDbCurve* piece = makePiece(cuts[i], cuts[i + 1]);
    if (!piece) {
      for (int k = 0; k < made.length(); ++k) delete static_cast<AcDbCurve*>(made[k]);
      return Acad::eNotApplicable;
    }
    piece->setPropertiesFrom(this);
    made.append(piece);
  }
  curves.append(made);
  return Acad::eOk;
}

// Turns the points into parameters and hands over to the other overload. The first point without a
// parameter ends the call before anything is cut.
Acad::ErrorStatus AcDbCurve::getSplitCurves(const AcGePoint3dArray& points,
                                            AcDbVoidPtrArray& curves) const {
  AcGeDoubleArray params;
  for (int i = 0; i < points.length(); ++i) {
    double param = 0;
    if (Acad::ErrorStatus es = getParamAtPoint(points[i], param); es != Acad::eOk) return es;
    params.append(param);
  }
  return getSplitCurves(params, curves);
}

namespace {
// Looks through all the points already in the array, including those the caller had there before.
// Without this a curve passing through the joint of two pieces would report that point twice.
void addUnique(AcGePoint3dArray& points, const AcGePoint3d& p) {
  for (int i = 0; i < points.length(); ++i)
    if (points[i].isEqualTo(p, AcGeTol(1e-8, 1e-8))) return;
  points.append(p);
}

// Pieces whose boxes are apart are skipped when `inSpace` (not for intersections seen along a
// direction, where such pieces may still cross).
template <class MakeInt>
Acad::ErrorStatus intersect(const AcDbCurve* self, const AcDbEntity* other, AcDb::Intersect type,
                            AcGePoint3dArray& points, bool inSpace, MakeInt makeInt) {
  auto* curve = AcDbCurve::cast(other);
  if (!curve) return Acad::eNotImplemented;
  if (Acad::ErrorStatus es = curve->assertReadEnabled(); es != Acad::eOk) return es;
  std::vector<std::unique_ptr<AcGeCurve3d>> mine, theirs;
  // Each curve is extended only if the type names it: kExtendThis reaches this curve, kExtendArg
  // the other, kExtendBoth both.
  self->getGeCurves(mine, type == AcDb::kExtendThis || type == AcDb::kExtendBoth);
  curve->getGeCurves(theirs, type == AcDb::kExtendArg || type == AcDb::kExtendBoth);
  // Plain pointers into mine and theirs, which own the pieces and must outlive them.
  std::vector<const AcGeCurve3d*> first, second;
  for (auto& a : mine) first.push_back(a.get());
  for (auto& b : theirs) second.push_back(b.get());
  auto addHits = [&](std::size_t i, std::size_t j) {
    AcGeCurveCurveInt3d hits = makeInt(*first[i], *second[j]);
    for (int k = 0; k < hits.numIntPoints(); ++k) addUnique(points, hits.intPoint(k));
  };
  if (inSpace) {
    forEachPairOfMeetingBoxes(first, second, AcGeContext::gTol, addHits);
  } else {
    for (std::size_t i = 0; i < first.size(); ++i)
      for (std::size_t j = 0; j < second.size(); ++j) addHits(i, j);
  }
  return Acad::eOk;
}
}  // namespace

Acad::ErrorStatus AcDbCurve::subIntersectWith(const AcDbEntity* other, AcDb::Intersect type,
                                              AcGePoint3dArray& points, std::intptr_t,
                                              std::intptr_t) const {
  return intersect(this, other, type, points, true, [](const AcGeCurve3d& a, const AcGeCurve3d& b) {
    return AcGeCurveCurveInt3d(a, b);
  });
}

Acad::ErrorStatus AcDbCurve::subIntersectWith(const AcDbEntity* other, AcDb::Intersect type,
                                              const AcGePlane& plane, AcGePoint3dArray& points,
                                              std::intptr_t, std::intptr_t) const {
  // Of the plane only the normal counts, as the direction of view; where the plane lies makes no
  // difference.
  AcGeVector3d normal = plane.normal();
  return intersect(this, other, type, points, false,
                   [&](const AcGeCurve3d& a, const AcGeCurve3d& b) {
                     return AcGeCurveCurveInt3d(a, b, normal);
                   });
}
