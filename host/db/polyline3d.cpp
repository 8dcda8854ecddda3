/*
 * Keeps a polyline of vertices in space, optionally smoothed by a quadratic or cubic spline, and
 * answers curve, drawing, editing and filing calls for it. Defining vertices and generated fit
 * vertices share one list and are told apart by their type. Fitting first straightens, which drops
 * the old fit vertices, then appends new ones computed from the control vertices. Geometry queries
 * start from drawnPoints, which is built anew on each call, and the curve parameter is the index
 * into those points. Changing the closure or moving a grip of a smoothed polyline therefore has to
 * fit it again.
 */
#include "host/db/polyline3d.h"

#include <algorithm>
#include <cmath>

#include "host/db/dxfgroups.h"
#include "host/db/filer/dwgfiler.h"
#include "host/db/line.h"
#include "host/db/ocs.h"
#include "host/db/polyline_dxf.h"
#include "host/db/polyline_spline.h"
#include "host/ge/line3d.h"
#include "host/ge/path_ends.h"
#include "host/ge/polyline3d.h"
#include "host/gi/draw.h"
#include "host/gi/geometry.h"
#include "host/rx/rxclass.h"

PXA_RX_DEFINE_MEMBERS(AcDb3dPolylineVertex, AcDbVertex, 0, 0, 0, L"VERTEX", nullptr)
PXA_RX_DEFINE_MEMBERS(AcDb3dPolyline, AcDbCurve, 0, 0, 0, L"POLYLINE", nullptr)

namespace {
// True for any value other than simple, even one outside the enum, so callers that take a type
// from outside must also check the upper bound.
bool isSplineType(AcDb::Poly3dType type) { return type != AcDb::k3dSimplePoly; }
}  // namespace

// ---- vertex

Acad::ErrorStatus AcDb3dPolylineVertex::outVertexData(AcDbDwgFiler* filer) const {
  return acdbOutVertex3d(filer, position_, type_);
}

Acad::ErrorStatus AcDb3dPolylineVertex::inVertexData(AcDbDwgFiler* filer) {
  return acdbInVertex3d(filer, position_, type_);
}

// ---- polyline: properties and vertices

AcDb3dPolyline::AcDb3dPolyline(AcDb::Poly3dType type, const AcGePoint3dArray& vertices, bool closed)
    : closed_(closed) {
  for (int i = 0; i < vertices.length(); ++i)
    vertices_.insertGenerated(this, vertices_.size(), new AcDb3dPolylineVertex(vertices[i]));
  // Must come last, because the fit reads the complete vertex list and closed_, which the
  // initializer has set.
  setPolyType(type);
}

AcDb3dPolyline::~AcDb3dPolyline() = default;

// Smoothing through this call keeps the current number of segments per span.
Acad::ErrorStatus AcDb3dPolyline::setPolyType(AcDb::Poly3dType type) {
  if (type == AcDb::k3dSimplePoly) return straighten();
  if (type == AcDb::k3dQuadSplinePoly || type == AcDb::k3dCubicSplinePoly)
    return splineFit(type, splineSegs_);
  return Acad::eInvalidInput;
}

// The stored fit vertices were computed for the old closure, so a smoothed polyline is fitted
// again. A simple one needs nothing more, since drawnPoints adds the closing point by itself.
Acad::ErrorStatus AcDb3dPolyline::makeClosed() {
  if (Acad::ErrorStatus es = writeField(closed_, true); es != Acad::eOk) return es;
  return isSplineType(polyType_) ? splineFit(polyType_, splineSegs_) : Acad::eOk;
}

Acad::ErrorStatus AcDb3dPolyline::makeOpen() {
  if (Acad::ErrorStatus es = writeField(closed_, false); es != Acad::eOk) return es;
  return isSplineType(polyType_) ? splineFit(polyType_, splineSegs_) : Acad::eOk;
}

Acad::ErrorStatus AcDb3dPolyline::appendVertex(AcDb3dPolylineVertex* vertex) {
  AcDbObjectId id;
  return appendVertex(id, vertex);
}

// No fit is made here. On a smoothed polyline the stored fit vertices still describe the old curve
// until splineFit is called.
Acad::ErrorStatus AcDb3dPolyline::appendVertex(AcDbObjectId& id, AcDb3dPolylineVertex* vertex) {
  return vertices_.append(this, vertex, id);
}

Acad::ErrorStatus AcDb3dPolyline::insertVertexAt(AcDbObjectId& newId, AcDbObjectId indexVertexId,
                                                 AcDb3dPolylineVertex* vertex) {
  return vertices_.insertAfterOf(this, indexVertexId, vertex, newId);
}

Acad::ErrorStatus AcDb3dPolyline::insertVertexAt(const AcDb3dPolylineVertex* indexVertex,
                                                 AcDb3dPolylineVertex* vertex) {
  return vertices_.insertAfterOf(this, indexVertex, vertex);
}

Acad::ErrorStatus AcDb3dPolyline::openVertex(AcDb3dPolylineVertex*& vertex, AcDbObjectId id,
                                             AcDb::OpenMode mode, bool openErased) const {
  return vertices_.openVertexOf(this, vertex, id, mode, openErased);
}

Acad::ErrorStatus AcDb3dPolyline::openSequenceEnd(AcDbSequenceEnd*& end,
                                                  AcDb::OpenMode mode) const {
  return vertices_.openSequenceEndOf(this, end, mode);
}

AcDbObjectIterator* AcDb3dPolyline::vertexIterator() const { return vertices_.newIteratorOf(this); }

// With fit true this returns the generated vertices, otherwise the simple and control ones, in
// list order. Selecting by type means the two kinds need not be stored in separate runs. The
// pointers are borrowed from the list, so they must not be kept across a removal.
std::vector<AcDb3dPolylineVertex*> AcDb3dPolyline::verticesOf(bool fit) const {
  std::vector<AcDb3dPolylineVertex*> kept;
  for (AcDbVertex* v : vertices_.live()) {
    auto* vertex = AcDb3dPolylineVertex::cast(v);
    if (vertex && (vertex->type_ == AcDb::k3dFitVertex) == fit) kept.push_back(vertex);
  }
  return kept;
}

// ---- fitting

Acad::ErrorStatus AcDb3dPolyline::straighten() {
  if (Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
  // Removing from the end down leaves the lower indices valid: with two control vertices followed
  // by two fit vertices, index 3 goes first, then 2, and 1 and 0 are still right.
  for (int i = vertices_.size() - 1; i >= 0; --i) {
    auto* vertex = AcDb3dPolylineVertex::cast(vertices_.at(i));
    if (!vertex) continue;
    if (vertex->type_ == AcDb::k3dFitVertex) {
      if (Acad::ErrorStatus es = vertices_.remove(i); es != Acad::eOk) return es;
    } else {
      vertex->type_ = AcDb::k3dSimpleVertex;
    }
  }
  polyType_ = AcDb::k3dSimplePoly;
  return Acad::eOk;
}

// A quadratic polyline stays quadratic; a simple or cubic one becomes cubic.
Acad::ErrorStatus AcDb3dPolyline::splineFit() {
  return splineFit(
      polyType_ == AcDb::k3dQuadSplinePoly ? AcDb::k3dQuadSplinePoly : AcDb::k3dCubicSplinePoly,
      splineSegs_);
}

Acad::ErrorStatus AcDb3dPolyline::splineFit(AcDb::Poly3dType splineType, Adesk::Int16 splineSegs) {
  if (!isSplineType(splineType) || splineType > AcDb::k3dCubicSplinePoly || splineSegs < 1)
    return Acad::eInvalidInput;
  // Straightening also checks write access and removes the previous fit vertices, so repeated fits
  // do not pile up. It comes after the argument check, so a refused type or count leaves the old
  // curve in place.
  if (Acad::ErrorStatus es = straighten(); es != Acad::eOk) return es;
  AcGePoint3dArray control;
  for (AcDb3dPolylineVertex* v : verticesOf(false)) {
    v->type_ = AcDb::k3dControlVertex;
    control.append(v->position_);
  }
  // Set only now because straighten has just reset the type to simple.
  polyType_ = splineType;
  splineSegs_ = splineSegs;
  int degree = splineType == AcDb::k3dQuadSplinePoly ? 2 : 3;
  for (const AcGePoint3d& p : acdbPolylineSplinePoints(control, degree, splineSegs, closed_)) {
    auto* fit = new AcDb3dPolylineVertex(p);
    fit->type_ = AcDb::k3dFitVertex;
    // Fit vertices go to the end of the list in curve order, the order in which drawnPoints reads
    // them back.
    if (Acad::ErrorStatus es = vertices_.insertGenerated(this, vertices_.size(), fit);
        es != Acad::eOk)
      return es;
  }
  return Acad::eOk;
}

// ---- the drawn shape

AcGePoint3dArray AcDb3dPolyline::drawnPoints() const {
  AcGePoint3dArray points;
  std::vector<AcDb3dPolylineVertex*> fit = verticesOf(true);
  // A polyline can have a spline type without stored fit vertices, for instance when only its
  // control vertices were read or added. The curve is then computed for this call and not stored,
  // as the method is const.
  if (isSplineType(polyType_) && fit.empty()) {
    AcGePoint3dArray control;
    for (AcDb3dPolylineVertex* v : verticesOf(false)) control.append(v->position_);
    for (const AcGePoint3d& p : acdbPolylineSplinePoints(
             control, polyType_ == AcDb::k3dQuadSplinePoly ? 2 : 3, splineSegs_, closed_))
      points.append(p);
  } else {
    for (AcDb3dPolylineVertex* v : isSplineType(polyType_) ? fit : verticesOf(false))
      points.append(v->position_);
  }
  // Closing repeats the first point, so a closed square of 4 vertices yields 5 points and
  // parameters 0 to 4. A lone point is not doubled.
  if (closed_ && points.length() > 1) points.append(points.first());
  return points;
}

AcGePolyline3d AcDb3dPolyline::shape() const { return AcGePolyline3d(drawnPoints()); }

// For n drawn points the range is 0 to n - 1, with a little slack for rounding. Callers clamp the
// parameter afterwards, so the slack never reaches the evaluation. An empty polyline has no valid
// parameter.
bool AcDb3dPolyline::inRange(double param) const {
  int n = drawnPoints().length();
  return n > 0 && param >= -1e-10 && param <= n - 1 + 1e-10;
}

Acad::ErrorStatus AcDb3dPolyline::getStartParam(double& param) const {
  if (Acad::ErrorStatus es = assertReadEnabled(); es != Acad::eOk) return es;
  param = 0;
  return Acad::eOk;
}

Acad::ErrorStatus AcDb3dPolyline::getEndParam(double& param) const {
  if (Acad::ErrorStatus es = assertReadEnabled(); es != Acad::eOk) return es;
  int n = drawnPoints().length();
  // One point gives an end parameter of 0, equal to the start; without points there is no end to
  // report.
  if (n == 0) return Acad::eDegenerateGeometry;
  param = n - 1;
  return Acad::eOk;
}

Acad::ErrorStatus AcDb3dPolyline::getPointAtParam(double param, AcGePoint3d& point) const {
  if (Acad::ErrorStatus es = assertReadEnabled(); es != Acad::eOk) return es;
  if (!inRange(param)) return Acad::eInvalidInput;
  AcGePolyline3d geo = shape();
  // A single point has no segment to evaluate, so it is returned directly.
  point = geo.numFitPoints() == 1 ? geo.fitPointAt(0)
                                  : geo.evalPoint(std::clamp(param, 0.0, geo.numFitPoints() - 1.0));
  return Acad::eOk;
}

Acad::ErrorStatus AcDb3dPolyline::getParamAtPoint(const AcGePoint3d& point, double& param) const {
  if (Acad::ErrorStatus es = assertReadEnabled(); es != Acad::eOk) return es;
  AcGePolyline3d geo = shape();
  if (geo.numFitPoints() < 2) return Acad::eInvalidInput;
  double t = geo.paramOf(point);
  // paramOf yields a parameter for points off the curve too, so the point found there is compared
  // with the given one. On a miss param is left unchanged.
  if (geo.evalPoint(t).distanceTo(point) > kAcDbOnCurveTol) return Acad::eInvalidInput;
  param = t;
  return Acad::eOk;
}

Acad::ErrorStatus AcDb3dPolyline::getDistAtParam(double param, double& dist) const {
  if (Acad::ErrorStatus es = assertReadEnabled(); es != Acad::eOk) return es;
  if (!inRange(param)) return Acad::eInvalidInput;
  AcGePolyline3d geo = shape();
  dist = geo.numFitPoints() < 2 ? 0.0
                                : geo.length(0, std::clamp(param, 0.0, geo.numFitPoints() - 1.0));
  return Acad::eOk;
}

Acad::ErrorStatus AcDb3dPolyline::getParamAtDist(double dist, double& param) const {
  if (Acad::ErrorStatus es = assertReadEnabled(); es != Acad::eOk) return es;
  AcGePolyline3d geo = shape();
  if (geo.numFitPoints() < 2) return Acad::eInvalidInput;
  double total = geo.length();
  // A distance slightly outside the curve is accepted within the tolerance, then clamped to 0 or
  // the full length.
  if (dist < -kAcDbOnCurveTol || dist > total + kAcDbOnCurveTol) return Acad::eInvalidInput;
  param = geo.paramAtLength(0, std::clamp(dist, 0.0, total));
  return Acad::eOk;
}

Acad::ErrorStatus AcDb3dPolyline::getFirstDeriv(double param, AcGeVector3d& deriv) const {
  if (Acad::ErrorStatus es = assertReadEnabled(); es != Acad::eOk) return es;
  if (!inRange(param)) return Acad::eInvalidInput;
  AcGePolyline3d geo = shape();
  // Parameter 0 of a one-point polyline passes inRange, yet there is no segment to give a
  // direction.
  if (geo.numFitPoints() < 2) return Acad::eDegenerateGeometry;
  AcGeVector3dArray derivs;
  geo.evalPoint(std::clamp(param, 0.0, geo.numFitPoints() - 1.0), 1, derivs);
  deriv = derivs[0];
  return Acad::eOk;
}

// The extend argument is ignored, so the result stays on the drawn polyline, its closing segment
// included.
Acad::ErrorStatus AcDb3dPolyline::getClosestPointTo(const AcGePoint3d& given, AcGePoint3d& onCurve,
                                                    bool) const {
  if (Acad::ErrorStatus es = assertReadEnabled(); es != Acad::eOk) return es;
  AcGePolyline3d geo = shape();
  if (geo.numFitPoints() == 0) return Acad::eDegenerateGeometry;
  onCurve = geo.numFitPoints() == 1 ? geo.fitPointAt(0) : geo.closestPointTo(given);
  return Acad::eOk;
}

// Half the length of the sum of the edges' cross products (Newell): the enclosed area in the
// outline's plane, measured relative to its first point to keep survey coordinates precise.
Acad::ErrorStatus AcDb3dPolyline::getArea(double& area) const {
  if (Acad::ErrorStatus es = assertReadEnabled(); es != Acad::eOk) return es;
  AcGePoint3dArray points = drawnPoints();
  AcGeVector3d sum;
  // Triangles fan out from point 0. For a closed unit square the cross products are 1, 1 and 0
  // long, so the sum is 2 and the area 1. An open outline is measured as if closed, since the edge
  // back to point 0 contributes nothing.
  for (int i = 1; i + 1 < points.length(); ++i)
    sum += (points[i] - points[0]).crossProduct(points[i + 1] - points[0]);
  area = sum.length() / 2;
  return Acad::eOk;
}

void AcDb3dPolyline::getGeCurves(std::vector<std::unique_ptr<AcGeCurve3d>>& pieces,
                                 bool extended) const {
  AcGePoint3dArray points = drawnPoints();
  std::vector<std::unique_ptr<AcGeCurve3d>> path;
  // Coincident neighbours give no piece, so a piece's index in the result can differ from its
  // parameter.
  for (int i = 0; i + 1 < points.length(); ++i)
    if (!points[i].isEqualTo(points[i + 1]))
      path.push_back(std::make_unique<AcGeLineSeg3d>(points[i], points[i + 1]));
  // The path is built apart from pieces so that extending its ends cannot touch curves the caller
  // had already collected. A closed path has no ends to extend.
  if (extended && !closed_) acgeExtendPathEnds(path);
  for (auto& piece : path) pieces.push_back(std::move(piece));
}

// Returns a new simple polyline through the drawn points from one parameter to the other, or null
// when there is no segment. The caller owns it. On a closed polyline, to may exceed the segment
// count: with 4 segments, 3.5 to 5.5 gives the points at 3.5, corner 0, corner 1 and the point at
// 1.5.
AcDbCurve* AcDb3dPolyline::makePiece(double from, double to) const {
  AcGePolyline3d geo = shape();
  int segments = geo.numFitPoints() - 1;
  if (segments < 1) return nullptr;
  // A closed polyline's piece may run past the end and on from the start.
  auto pointAt = [&](double t) {
    // Only a parameter clearly past the end wraps around; one within rounding of the end is pinned
    // to the last point.
    return geo.evalPoint(t > segments + 1e-10 ? t - segments : std::min<double>(t, segments));
  };
  AcGePoint3dArray points;
  points.append(pointAt(from));
  // Corners strictly between the two ends are added. The tolerance on both sides prevents a
  // doubled point when from or to lies almost on a corner, and the modulo maps corners beyond the
  // end back to the start.
  for (double k = std::floor(from) + 1; k < to - 1e-10; k += 1)
    if (k > from + 1e-10) points.append(geo.fitPointAt(static_cast<int>(k) % segments));
  points.append(pointAt(to));
  return new AcDb3dPolyline(AcDb::k3dSimplePoly, points);
}

bool AcDb3dPolyline::subWorldDraw(AcGiWorldDraw* mode) {
  AcGePoint3dArray points = drawnPoints();
  if (points.length() > 1) mode->geometry().polyline(points.length(), points.asArrayPtr());
  // Returning true means that no separate drawing for each viewport is needed.
  return true;
}

// The box encloses the drawn points, so control vertices of a stored spline that lie off the curve
// do not enlarge it.
Acad::ErrorStatus AcDb3dPolyline::subGetGeomExtents(AcDbExtents& extents) const {
  extents = AcDbExtents();
  AcGePoint3dArray points = drawnPoints();
  for (int i = 0; i < points.length(); ++i) extents.addPoint(points[i]);
  return points.isEmpty() ? Acad::eInvalidExtents : Acad::eOk;
}

Acad::ErrorStatus AcDb3dPolyline::subTransformBy(const AcGeMatrix3d& xform) {
  // Control and fit vertices move by the same matrix, so no new fit is made. The cast requires the
  // list to hold only AcDb3dPolylineVertex objects.
  for (AcDbVertex* v : vertices_.live())
    static_cast<AcDb3dPolylineVertex*>(v)->position_.transformBy(xform);
  return Acad::eOk;
}

Acad::ErrorStatus AcDb3dPolyline::subExplode(AcDbVoidPtrArray& entities) const {
  AcGePoint3dArray points = drawnPoints();
  for (int i = 0; i + 1 < points.length(); ++i) {
    // Coincident points would give a line of zero length, so they are skipped. A closed polyline
    // also yields its closing line, through the repeated first point.
    if (points[i].isEqualTo(points[i + 1])) continue;
    auto* line = new AcDbLine(points[i], points[i + 1]);
    line->setPropertiesFrom(this);
    entities.append(line);
  }
  return Acad::eOk;
}

// The order of these points defines the grip indices that subMoveGripPointsAt receives, so both
// must use the same vertex selection.
Acad::ErrorStatus AcDb3dPolyline::subGetGripPoints(AcGePoint3dArray& points, AcDbIntArray&,
                                                   AcDbIntArray&) const {
  for (AcDb3dPolylineVertex* v : verticesOf(false)) points.append(v->position_);
  return Acad::eOk;
}

Acad::ErrorStatus AcDb3dPolyline::subMoveGripPointsAt(const AcDbIntArray& indices,
                                                      const AcGeVector3d& offset) {
  std::vector<AcDb3dPolylineVertex*> grips = verticesOf(false);
  // All indices are checked before the first move, so one bad index leaves every vertex in place.
  // An index given twice moves its vertex twice.
  for (int k = 0; k < indices.length(); ++k)
    if (indices[k] < 0 || indices[k] >= static_cast<int>(grips.size())) return Acad::eInvalidIndex;
  for (int k = 0; k < indices.length(); ++k) grips[indices[k]]->position_ += offset;
  // The fit vertices still follow the old control positions and have to be made again.
  return isSplineType(polyType_) ? splineFit(polyType_, splineSegs_) : Acad::eOk;
}

Acad::ErrorStatus AcDb3dPolyline::subGetOsnapPoints(AcDb::OsnapMode mode, std::intptr_t,
                                                    const AcGePoint3d& pick,
                                                    const AcGePoint3d& last, const AcGeMatrix3d&,
                                                    AcGePoint3dArray& points, AcDbIntArray&) const {
  // Snapping works on the drawn segments, so on a smoothed polyline the ends and midpoints are
  // those of the short spline segments, not of the control polygon.
  AcGePoint3dArray drawn = drawnPoints();
  AcGePoint3d p;
  switch (mode) {
    case AcDb::kOsModeEnd:
      for (int i = 0; i < drawn.length(); ++i) points.append(drawn[i]);
      break;
    case AcDb::kOsModeMid:
      for (int i = 0; i + 1 < drawn.length(); ++i)
        points.append(drawn[i] + (drawn[i + 1] - drawn[i]) * 0.5);
      break;
    case AcDb::kOsModeNear:
      // Near measures from the pick point, perpendicular from the last point entered. If no
      // closest point exists, none is added and the call still succeeds.
      if (getClosestPointTo(pick, p) == Acad::eOk) points.append(p);
      break;
    case AcDb::kOsModePerp:
      if (getClosestPointTo(last, p) == Acad::eOk) points.append(p);
      break;
    default: break;
  }
  return Acad::eOk;
}

// The flag is passed on, so the vertices are erased and restored together with the polyline.
Acad::ErrorStatus AcDb3dPolyline::subErase(bool erasing) { return vertices_.eraseAll(erasing); }

void AcDb3dPolyline::subClose() { vertices_.settle(this); }

// ---- filing

Acad::ErrorStatus AcDb3dPolyline::dwgOutFields(AcDbDwgFiler* filer) const {
  if (Acad::ErrorStatus es = AcDbEntity::dwgOutFields(filer); es != Acad::eOk) return es;
  // dwgInFields reads type, closed flag, segment count and vertices in this same order, so a
  // change here needs the matching change there.
  filer->writeUInt8(static_cast<Adesk::UInt8>(polyType_));
  filer->writeBoolean(closed_);
  filer->writeInt16(splineSegs_);
  return vertices_.dwgOut(filer);
}

Acad::ErrorStatus AcDb3dPolyline::dwgInFields(AcDbDwgFiler* filer) {
  if (Acad::ErrorStatus es = AcDbEntity::dwgInFields(filer); es != Acad::eOk) return es;
  Adesk::UInt8 type = 0;
  filer->readUInt8(&type);
  filer->readBoolean(&closed_);
  filer->readInt16(&splineSegs_);
  // The status is checked before the values are used, since a failed read may not have filled
  // them.
  if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
  // The type is unsigned, so only its upper bound needs a test. A segment count below 1 is refused
  // here as it is in splineFit. polyType_ is assigned only after both checks.
  if (type > AcDb::k3dCubicSplinePoly || splineSegs_ < 1) return Acad::eInvalidInput;
  polyType_ = static_cast<AcDb::Poly3dType>(type);
  return vertices_.dwgIn(filer, this);
}

Acad::ErrorStatus AcDb3dPolylineVertex::dxfOutFields(AcDbDxfFiler* filer) const {
  if (Acad::ErrorStatus es = AcDbEntity::dxfOutFields(filer); es != Acad::eOk) return es;
  filer->writeItem(AcDb::kDxfSubclass, L"AcDbVertex");
  filer->writeItem(AcDb::kDxfSubclass, L"AcDb3dPolylineVertex");
  filer->writePoint3d(10, position_);
  // One group carries both the mark of a 3D polyline vertex and the bits for its type, which
  // dxfInFields turns back into type_.
  filer->writeInt16(70, static_cast<Adesk::Int16>(polylinedxf::k3dVertex | acdbVertex3dDxfFlags(type_)));
  return filer->filerStatus();
}

Acad::ErrorStatus AcDb3dPolylineVertex::dxfInFields(AcDbDxfFiler* filer) {
  if (Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
  return acdbReadDxfGroups(filer, [&](const resbuf& group) {
    if (group.restype == 10) {
      position_ = acdbDxfPoint(group);
    } else if (group.restype == 70) {
      type_ = acdbVertex3dTypeOfDxfFlags(group.resval.rint);
    } else {
      // Groups that are not the vertex's own go to the entity, which reads its common properties
      // from them.
      dxfInEntityGroup(filer, group);
    }
    return Acad::eOk;
  });
}

Acad::ErrorStatus AcDb3dPolyline::dxfOutFields(AcDbDxfFiler* filer) const {
  if (Acad::ErrorStatus es = AcDbEntity::dxfOutFields(filer); es != Acad::eOk) return es;
  filer->writeItem(AcDb::kDxfSubclass, L"AcDb3dPolyline");
  filer->writeInt16(66, 1);
  // The vertices hold the real positions, so the polyline's own point is just the origin.
  filer->writePoint3d(10, AcGePoint3d::kOrigin);
  filer->writeInt16(
      70, polylinedxf::k3dPolyline | (closed_ ? polylinedxf::kClosed : 0) | (isSplineType(polyType_) ? polylinedxf::kSplineFit : 0));
  // The flags in group 70 say only that a spline was fitted; group 75 tells quadratic from cubic
  // and is left out for a simple polyline. The segment count is not written.
  if (isSplineType(polyType_))
    filer->writeInt16(75, polyType_ == AcDb::k3dQuadSplinePoly ? polylinedxf::kQuadraticSmooth : polylinedxf::kCubicSmooth);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDb3dPolyline::dxfInFields(AcDbDxfFiler* filer) {
  if (Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
  // Groups 70 and 75 are only collected while reading, because the type depends on both and can be
  // settled only once the whole record has been seen.
  int flags = 0, smooth = 0;
  Acad::ErrorStatus es = acdbReadDxfGroups(filer, [&](const resbuf& group) {
    if (group.restype == 70)
      flags = group.resval.rint;
    else if (group.restype == 75)
      smooth = group.resval.rint;
    else
      dxfInEntityGroup(filer, group);
    return Acad::eOk;
  });
  closed_ = flags & polylinedxf::kClosed;
  // Without the spline flag any smoothing value is ignored. With it, a value other than quadratic,
  // or a missing group 75, gives a cubic spline.
  polyType_ = !(flags & polylinedxf::kSplineFit)        ? AcDb::k3dSimplePoly
              : smooth == polylinedxf::kQuadraticSmooth ? AcDb::k3dQuadSplinePoly
                                           : AcDb::k3dCubicSplinePoly;
  return es;
}
