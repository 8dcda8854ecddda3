/*
 * Keeps a 2D polyline as a list of separate vertex objects and answers curve queries by building a
 * temporary lightweight polyline from them. plan() makes that shape, and parameters, distances,
 * area, drawing, extents, snapping, exploding and splitting are passed on to it, so they follow
 * the drawn vertices and not the spline control points. Positions are held in the plane's own
 * axes, taken from the normal, with a single elevation for the whole polyline. Moving a grip
 * refits curve-fit and spline types so that generated vertices keep up. DWG fields must be read in
 * exactly the order they are written, while DXF groups may arrive in any order.
 */
#include "host/db/polyline2d.h"

#include <algorithm>
#include <cmath>

#include "host/db/dxfgroups.h"
#include "host/db/filer/dwgfiler.h"
#include "host/db/ocs.h"
#include "host/db/polyline.h"
#include "host/db/polyline_dxf.h"
#include "host/rx/rxclass.h"

PXA_RX_DEFINE_MEMBERS(AcDb2dVertex, AcDbVertex, 0, 0, 0, L"VERTEX", nullptr)
PXA_RX_DEFINE_MEMBERS(AcDb2dPolyline, AcDbCurve, 0, 0, 0, L"POLYLINE", nullptr)

namespace {
// True for vertices that a curve or spline fit produced. These carry no grips, because
// definingVertices() filters them out.
bool isFitVertex(AcDb::Vertex2dType type) {
  return type == AcDb::k2dSplineFitVertex || type == AcDb::k2dCurveFitVertex;
}
bool isSplineType(AcDb::Poly2dType type) {
  return type == AcDb::k2dQuadSplinePoly || type == AcDb::k2dCubicSplinePoly;
}
}  // namespace

// ---- vertex

AcDb2dVertex::AcDb2dVertex(const AcGePoint3d& position, double bulge, double startWidth,
                           double endWidth, double tangent)
    : position_(position),
      bulge_(bulge),
      startWidth_(startWidth),
      endWidth_(endWidth),
      tangent_(tangent) {}

// Zero is a valid width. A negative one is refused before the field is touched.
Acad::ErrorStatus AcDb2dVertex::setStartWidth(double w) {
  if (w < 0) return Acad::eNegativeValueNotAllowed;
  return writeField(startWidth_, w);
}

Acad::ErrorStatus AcDb2dVertex::setEndWidth(double w) {
  if (w < 0) return Acad::eNegativeValueNotAllowed;
  return writeField(endWidth_, w);
}

// The angle is in radians, measured from the plane's x axis. The flag is raised along with it
// because DXF output writes the angle only when the flag is set.
Acad::ErrorStatus AcDb2dVertex::setTangent(double angle) {
  if (Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
  tangent_ = angle;
  tangentUsed_ = true;
  return Acad::eOk;
}

// Writes just the vertex's own data, without the entity part. inVertexData reads the same seven
// values in the same order, so a change here needs the matching change there.
Acad::ErrorStatus AcDb2dVertex::outVertexData(AcDbDwgFiler* filer) const {
  filer->writePoint3d(position_);
  filer->writeDouble(bulge_);
  filer->writeDouble(startWidth_);
  filer->writeDouble(endWidth_);
  filer->writeDouble(tangent_);
  filer->writeBoolean(tangentUsed_);
  filer->writeUInt8(static_cast<Adesk::UInt8>(type_));
  return filer->filerStatus();
}

// The type goes into a local first and reaches type_ only after the range check. The other fields
// are read straight into the members, so they may already have changed when an error is returned.
Acad::ErrorStatus AcDb2dVertex::inVertexData(AcDbDwgFiler* filer) {
  Adesk::UInt8 type = 0;
  filer->readPoint3d(&position_);
  filer->readDouble(&bulge_);
  filer->readDouble(&startWidth_);
  filer->readDouble(&endWidth_);
  filer->readDouble(&tangent_);
  filer->readBoolean(&tangentUsed_);
  filer->readUInt8(&type);
  if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
  if (type > AcDb::k2dCurveFitVertex) return Acad::eInvalidInput;
  type_ = static_cast<AcDb::Vertex2dType>(type);
  return Acad::eOk;
}

// ---- polyline: properties and vertices

AcDb2dPolyline::AcDb2dPolyline(AcDb::Poly2dType type, const AcGePoint3dArray& vertices,
                               double elevation, bool closed, double defaultStartWidth,
                               double defaultEndWidth, const AcGeDoubleArray* bulges)
    : closed_(closed),
      defaultStartWidth_(defaultStartWidth),
      defaultEndWidth_(defaultEndWidth),
      elevation_(elevation) {
  // The bulge array may be null or shorter than the vertex array, and vertices past its end get
  // straight segments. With 4 vertices and 2 bulges, vertices 0 and 1 take the given bulges and 2
  // and 3 take 0.
  for (int i = 0; i < vertices.length(); ++i) {
    double bulge = bulges && i < bulges->length() ? (*bulges)[i] : 0.0;
    vertices_.insertGenerated(
        this, vertices_.size(),
        new AcDb2dVertex(vertices[i], bulge, defaultStartWidth, defaultEndWidth));
  }
  // The type is applied last because a fit needs the vertices to be in place.
  setPolyType(type);
}

AcDb2dPolyline::~AcDb2dPolyline() = default;

// The flag changes first, then a spline type is refitted so that its generated vertices suit the
// closed shape.
Acad::ErrorStatus AcDb2dPolyline::makeClosed() {
  if (Acad::ErrorStatus es = writeField(closed_, true); es != Acad::eOk) return es;
  return isSplineType(polyType_) ? splineFit(polyType_, splineSegs_) : Acad::eOk;
}

Acad::ErrorStatus AcDb2dPolyline::makeOpen() {
  if (Acad::ErrorStatus es = writeField(closed_, false); es != Acad::eOk) return es;
  return isSplineType(polyType_) ? splineFit(polyType_, splineSegs_) : Acad::eOk;
}

// Changes only the stored default. Vertices already in the polyline keep their own widths.
Acad::ErrorStatus AcDb2dPolyline::setDefaultStartWidth(double w) {
  if (w < 0) return Acad::eNegativeValueNotAllowed;
  return writeField(defaultStartWidth_, w);
}

Acad::ErrorStatus AcDb2dPolyline::setDefaultEndWidth(double w) {
  if (w < 0) return Acad::eNegativeValueNotAllowed;
  return writeField(defaultEndWidth_, w);
}

// A zero vector has no direction and is refused; any other is stored at unit length. Vertex
// positions are not recomputed, so they keep their plane coordinates and the whole polyline swings
// with the new plane.
Acad::ErrorStatus AcDb2dPolyline::setNormal(const AcGeVector3d& n) {
  if (n.isZeroLength()) return Acad::eInvalidInput;
  return writeField(normal_, n.normal());
}

// Changing the type does the geometric work at once: straightening, curve fitting or spline
// fitting. The spline cases reuse the current segment count, and a value outside the four cases
// gives eInvalidInput.
Acad::ErrorStatus AcDb2dPolyline::setPolyType(AcDb::Poly2dType type) {
  switch (type) {
    case AcDb::k2dSimplePoly: return straighten();
    case AcDb::k2dFitCurvePoly: return curveFit();
    case AcDb::k2dQuadSplinePoly:
    case AcDb::k2dCubicSplinePoly: return splineFit(type, splineSegs_);
  }
  return Acad::eInvalidInput;
}

// For callers that don't need the new vertex's id.
Acad::ErrorStatus AcDb2dPolyline::appendVertex(AcDb2dVertex* vertex) {
  AcDbObjectId id;
  return appendVertex(id, vertex);
}

Acad::ErrorStatus AcDb2dPolyline::appendVertex(AcDbObjectId& id, AcDb2dVertex* vertex) {
  if (Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
  return vertices_.insert(this, vertices_.size(), vertex, id);
}

// The new vertex goes in after the given one, not in front of it.
Acad::ErrorStatus AcDb2dPolyline::insertVertexAt(AcDbObjectId& newId, AcDbObjectId indexVertexId,
                                                 AcDb2dVertex* vertex) {
  if (Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
  return vertices_.insertAfter(this, indexVertexId, vertex, newId);
}

Acad::ErrorStatus AcDb2dPolyline::insertVertexAt(const AcDb2dVertex* indexVertex,
                                                 AcDb2dVertex* vertex) {
  if (Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
  AcDbObjectId id;
  return vertices_.insertAfter(this, indexVertex, vertex, id);
}

// The output is cleared first, so a refused read leaves the caller with null and not a stale
// pointer.
Acad::ErrorStatus AcDb2dPolyline::openVertex(AcDb2dVertex*& vertex, AcDbObjectId id,
                                             AcDb::OpenMode mode, bool openErased) const {
  vertex = nullptr;
  if (Acad::ErrorStatus es = assertReadEnabled(); es != Acad::eOk) return es;
  return vertices_.openVertex(vertex, id, mode, openErased);
}

Acad::ErrorStatus AcDb2dPolyline::openSequenceEnd(AcDbSequenceEnd*& end,
                                                  AcDb::OpenMode mode) const {
  end = nullptr;
  if (Acad::ErrorStatus es = assertReadEnabled(); es != Acad::eOk) return es;
  return vertices_.openSequenceEnd(end, mode);
}

// When reading is refused the caller gets an empty iterator, not null, so a loop over it simply
// ends. The caller deletes the iterator in both cases.
AcDbObjectIterator* AcDb2dPolyline::vertexIterator() const {
  if (assertReadEnabled() != Acad::eOk) return new AcDbObjectIterator({});
  return vertices_.newIterator();
}

// Converts plane coordinates to world coordinates. The vertex's own z is ignored in favour of the
// polyline's elevation: where the plane's axes match the world's, position (3, 4, 9) at elevation
// 2 gives (3, 4, 2).
AcGePoint3d AcDb2dPolyline::vertexPosition(const AcDb2dVertex& vertex) const {
  AcDbOcsFrame frame(normal_);
  return AcGePoint3d::kOrigin + frame.x * vertex.position_.x + frame.y * vertex.position_.y +
         frame.z * elevation_;
}

// Keeps the list order, which plan() and the grip indices rely on. The pointers are borrowed; the
// vertices still belong to the polyline.
std::vector<AcDb2dVertex*> AcDb2dPolyline::verticesOf(bool (*keep)(AcDb::Vertex2dType)) const {
  std::vector<AcDb2dVertex*> kept;
  for (AcDbVertex* v : vertices_.live()) {
    auto* vertex = AcDb2dVertex::cast(v);
    if (vertex && keep(vertex->type_)) kept.push_back(vertex);
  }
  return kept;
}

// A grip index is a position in this list, so the methods that report grips and move them must
// both use it.
std::vector<AcDb2dVertex*> AcDb2dPolyline::definingVertices() const {
  return verticesOf([](AcDb::Vertex2dType t) { return !isFitVertex(t); });
}

// ---- the drawn shape

std::unique_ptr<AcDbPolyline> AcDb2dPolyline::plan() const {
  // The shape is built anew on each call and belongs to the caller. Nothing is cached, so no edit
  // has to invalidate it, but each query costs a pass over the vertices.
  auto shape = std::make_unique<AcDbPolyline>();
  shape->setNormal(normal_);
  shape->setElevation(elevation_);
  shape->setThickness(thickness_);
  shape->setPlinegen(plinegen_);
  shape->setClosed(closed_);
  unsigned int n = 0;
  if (isSplineType(polyType_)) {
    // Stored fit vertices are preferred. Only their positions are passed, so the segments are
    // straight and the widths fall back to the new shape's constant width, 0.
    std::vector<AcDb2dVertex*> fit =
        verticesOf([](AcDb::Vertex2dType t) { return t == AcDb::k2dSplineFitVertex; });
    if (!fit.empty()) {
      for (AcDb2dVertex* v : fit)
        shape->addVertexAt(n++, AcGePoint2d(v->position_.x, v->position_.y));
    } else {
      // With no stored fit vertices, the curve points are computed from the spline settings, with
      // degree 2 for quadratic and 3 for cubic.
      int degree = polyType_ == AcDb::k2dQuadSplinePoly ? 2 : 3;
      for (const AcGePoint2d& p : splinePoints(degree, splineSegs_)) shape->addVertexAt(n++, p);
    }
    return shape;
  }
  // For simple and curve-fit types only spline control points are left out. Curve-fit vertices
  // stay in sequence with the defining ones, and each brings its bulge and widths.
  for (AcDb2dVertex* v :
       verticesOf([](AcDb::Vertex2dType t) { return t != AcDb::k2dSplineCtlVertex; }))
    shape->addVertexAt(n++, AcGePoint2d(v->position_.x, v->position_.y), v->bulge_, v->startWidth_,
                       v->endWidth_);
  return shape;
}

Acad::ErrorStatus AcDb2dPolyline::getStartParam(double& param) const {
  if (Acad::ErrorStatus es = assertReadEnabled(); es != Acad::eOk) return es;
  return plan()->getStartParam(param);
}

// Parameters count the drawn vertices, so for a spline type they run over the generated points and
// not the control points. With 4 drawn vertices the last parameter is 3 when open and 4 when
// closed, as the closing segment adds one.
Acad::ErrorStatus AcDb2dPolyline::getEndParam(double& param) const {
  if (Acad::ErrorStatus es = assertReadEnabled(); es != Acad::eOk) return es;
  return plan()->getEndParam(param);
}

Acad::ErrorStatus AcDb2dPolyline::getPointAtParam(double param, AcGePoint3d& point) const {
  if (Acad::ErrorStatus es = assertReadEnabled(); es != Acad::eOk) return es;
  return plan()->getPointAtParam(param, point);
}

Acad::ErrorStatus AcDb2dPolyline::getParamAtPoint(const AcGePoint3d& point, double& param) const {
  if (Acad::ErrorStatus es = assertReadEnabled(); es != Acad::eOk) return es;
  return plan()->getParamAtPoint(point, param);
}

Acad::ErrorStatus AcDb2dPolyline::getDistAtParam(double param, double& dist) const {
  if (Acad::ErrorStatus es = assertReadEnabled(); es != Acad::eOk) return es;
  return plan()->getDistAtParam(param, dist);
}

Acad::ErrorStatus AcDb2dPolyline::getParamAtDist(double dist, double& param) const {
  if (Acad::ErrorStatus es = assertReadEnabled(); es != Acad::eOk) return es;
  return plan()->getParamAtDist(dist, param);
}

Acad::ErrorStatus AcDb2dPolyline::getFirstDeriv(double param, AcGeVector3d& deriv) const {
  if (Acad::ErrorStatus es = assertReadEnabled(); es != Acad::eOk) return es;
  return plan()->getFirstDeriv(param, deriv);
}

Acad::ErrorStatus AcDb2dPolyline::getClosestPointTo(const AcGePoint3d& given, AcGePoint3d& onCurve,
                                                    bool extend) const {
  if (Acad::ErrorStatus es = assertReadEnabled(); es != Acad::eOk) return es;
  return plan()->getClosestPointTo(given, onCurve, extend);
}

Acad::ErrorStatus AcDb2dPolyline::getArea(double& area) const {
  if (Acad::ErrorStatus es = assertReadEnabled(); es != Acad::eOk) return es;
  return plan()->getArea(area);
}

// The temporary shape is gone after this statement, so the list itself owns the pieces through its
// unique pointers.
void AcDb2dPolyline::getGeCurves(std::vector<std::unique_ptr<AcGeCurve3d>>& pieces,
                                 bool extended) const {
  plan()->getGeCurves(pieces, extended);
}

// The drawn shape is split into lightweight pieces, and each is then rebuilt as this class so that
// the caller gets back the kind of polyline that was split.
Acad::ErrorStatus AcDb2dPolyline::getSplitCurves(const AcGeDoubleArray& params,
                                                 AcDbVoidPtrArray& curves) const {
  if (Acad::ErrorStatus es = assertReadEnabled(); es != Acad::eOk) return es;
  AcDbVoidPtrArray pieces;
  if (Acad::ErrorStatus es = plan()->getSplitCurves(params, pieces); es != Acad::eOk) return es;
  for (int i = 0; i < pieces.length(); ++i) {
    // Takes ownership of the lightweight piece, which is freed at the end of each pass once its
    // vertices are copied.
    std::unique_ptr<AcDbPolyline> piece(static_cast<AcDbPolyline*>(pieces[i]));
    // The closed flag and the type are not copied, so a part keeps a new object's values for them.
    // Its vertices are the drawn points with their bulges and widths, and need no fit.
    auto* part = new AcDb2dPolyline;
    part->setPropertiesFrom(this);
    part->normal_ = normal_;
    part->elevation_ = elevation_;
    part->thickness_ = thickness_;
    part->plinegen_ = plinegen_;
    part->defaultStartWidth_ = defaultStartWidth_;
    part->defaultEndWidth_ = defaultEndWidth_;
    for (unsigned int k = 0; k < piece->numVerts(); ++k) {
      AcGePoint2d p;
      double bulge = 0, sw = 0, ew = 0;
      piece->getPointAt(k, p);
      piece->getBulgeAt(k, bulge);
      piece->getWidthsAt(k, sw, ew);
      part->vertices_.insertGenerated(
          part, part->vertices_.size(),
          new AcDb2dVertex(AcGePoint3d(p.x, p.y, elevation_), bulge, sw, ew));
    }
    // Handed over as a raw pointer; the caller owns the part from here.
    curves.append(part);
  }
  return Acad::eOk;
}

bool AcDb2dPolyline::subWorldDraw(AcGiWorldDraw* mode) { return plan()->worldDraw(mode); }

Acad::ErrorStatus AcDb2dPolyline::subGetGeomExtents(AcDbExtents& extents) const {
  return plan()->getGeomExtents(extents);
}

Acad::ErrorStatus AcDb2dPolyline::subExplode(AcDbVoidPtrArray& entities) const {
  // The caller's array may already hold entities, and those must keep their properties. With 2
  // present and 3 added, only entries 2 to 4 are changed below.
  int first = entities.length();
  // plan() copies geometry but no entity properties, so the results must take theirs from this
  // polyline afterwards.
  if (Acad::ErrorStatus es = plan()->explode(entities); es != Acad::eOk) return es;
  for (int i = first; i < entities.length(); ++i)
    static_cast<AcDbEntity*>(entities[i])->setPropertiesFrom(this);
  return Acad::eOk;
}

Acad::ErrorStatus AcDb2dPolyline::subGetOsnapPoints(
    AcDb::OsnapMode mode, std::intptr_t marker, const AcGePoint3d& pick, const AcGePoint3d& last,
    const AcGeMatrix3d& view, AcGePoint3dArray& points, AcDbIntArray& geomIds) const {
  return plan()->getOsnapPoints(mode, marker, pick, last, view, points, geomIds);
}

// Gives one world point for each defining vertex, in list order. Generated vertices get none,
// since a refit would replace a move made to them.
Acad::ErrorStatus AcDb2dPolyline::subGetGripPoints(AcGePoint3dArray& points, AcDbIntArray&,
                                                   AcDbIntArray&) const {
  for (AcDb2dVertex* v : definingVertices()) points.append(vertexPosition(*v));
  return Acad::eOk;
}

Acad::ErrorStatus AcDb2dPolyline::subMoveGripPointsAt(const AcDbIntArray& indices,
                                                      const AcGeVector3d& offset) {
  std::vector<AcDb2dVertex*> grips = definingVertices();
  AcDbOcsFrame frame(normal_);
  // Projects the world offset onto the plane's axes and drops the part along the normal, so a grip
  // move never changes the elevation. With axes matching the world's, (2, 3, 5) becomes the step
  // (2, 3, 0).
  AcGeVector3d step(offset.dotProduct(frame.x), offset.dotProduct(frame.y), 0);
  // All indices are checked before anything moves, so one bad index leaves every vertex where it
  // was.
  for (int k = 0; k < indices.length(); ++k)
    if (indices[k] < 0 || indices[k] >= static_cast<int>(grips.size())) return Acad::eInvalidIndex;
  for (int k = 0; k < indices.length(); ++k) grips[indices[k]]->position_ += step;
  // The generated vertices follow the moved ones.
  if (isSplineType(polyType_)) return splineFit(polyType_, splineSegs_);
  if (polyType_ == AcDb::k2dFitCurvePoly) return curveFit();
  return Acad::eOk;
}

// Works in two passes: world positions and tangents are gathered under the old plane, then the
// plane is replaced and they are expressed in the new one. All live vertices are transformed,
// generated ones included, so no refit is needed.
Acad::ErrorStatus AcDb2dPolyline::subTransformBy(const AcGeMatrix3d& xform) {
  AcDbOcsFrame frame(normal_);
  AcGeVector3d x = frame.x, y = frame.y, n = normal_;
  x.transformBy(xform);
  y.transformBy(xform);
  n.transformBy(xform);
  // Compares the lengths of the two transformed plane axes, before any member changes. The
  // tolerance grows with size: at length 1000 a difference of 1e-6 still passes, while below
  // length 1 it stays at 1e-9.
  if (std::fabs(x.length() - y.length()) > 1e-9 * std::max(1.0, x.length()))
    return Acad::eNotApplicable;  // arcs and widths need a uniform scale
  // Detects a reflection. Mirroring x with the normal along z gives x = (-1, 0, 0), y = (0, 1, 0)
  // and n = (0, 0, 1); the cross product is (0, 0, -1), its dot product with n is -1, and so the
  // flag is set.
  bool mirrored = x.crossProduct(y).dotProduct(n) < 0;
  double scale = x.length();
  std::vector<AcDbVertex*> all = vertices_.live();
  std::vector<AcGePoint3d> moved;
  std::vector<AcGeVector3d> tangents;
  for (AcDbVertex* v : all) {
    auto* vertex = static_cast<AcDb2dVertex*>(v);
    // Must run before normal_ and elevation_ change below, because vertexPosition() reads both.
    moved.push_back(vertexPosition(*vertex).transformBy(xform));
    // The angle is turned into a world direction because the x axis it is measured from may change
    // with the plane.
    AcGeVector3d t = frame.x * std::cos(vertex->tangent_) + frame.y * std::sin(vertex->tangent_);
    tangents.push_back(t.transformBy(xform));
  }
  // Takes a point of the old plane, transforms it and measures its height along the new normal.
  // With a z normal, elevation 2 and a move by (5, 0, 3), the point ends at (5, 0, 5) and the
  // elevation becomes 5.
  AcGePoint3d onPlane = AcGePoint3d::kOrigin + frame.z * elevation_;
  onPlane.transformBy(xform);
  normal_ = n.normal();
  AcDbOcsFrame after(normal_);
  elevation_ = (onPlane - AcGePoint3d::kOrigin).dotProduct(after.z);
  for (std::size_t i = 0; i < all.size(); ++i) {
    auto* vertex = static_cast<AcDb2dVertex*>(all[i]);
    AcGeVector3d v = moved[i] - AcGePoint3d::kOrigin;
    // Only x and y are recomputed. The stored z stays as it was, since vertexPosition() doesn't
    // use it.
    vertex->position_.set(v.dotProduct(after.x), v.dotProduct(after.y), vertex->position_.z);
    // atan2 depends only on direction, so the scale left in the transformed tangent has no effect.
    vertex->tangent_ = std::atan2(tangents[i].dotProduct(after.y), tangents[i].dotProduct(after.x));
    // A bulge is a ratio, so scaling leaves it alone, but a reflection reverses the direction in
    // which the arc turns.
    if (mirrored) vertex->bulge_ = -vertex->bulge_;
    vertex->startWidth_ *= scale;
    vertex->endWidth_ *= scale;
  }
  defaultStartWidth_ *= scale;
  defaultEndWidth_ *= scale;
  thickness_ *= scale;
  return Acad::eOk;
}

// Vertices are objects of their own, so erasing or restoring the polyline has to be passed on to
// them.
Acad::ErrorStatus AcDb2dPolyline::subErase(bool erasing) { return vertices_.eraseAll(erasing); }

void AcDb2dPolyline::subClose() { vertices_.settle(this); }

// ---- filing

Acad::ErrorStatus AcDb2dPolyline::dwgOutFields(AcDbDwgFiler* filer) const {
  // The entity part comes first and the vertex list last. dwgInFields mirrors this sequence, so a
  // new field has to be added at the same place in both.
  if (Acad::ErrorStatus es = AcDbEntity::dwgOutFields(filer); es != Acad::eOk) return es;
  filer->writeUInt8(static_cast<Adesk::UInt8>(polyType_));
  filer->writeBoolean(closed_);
  filer->writeBoolean(plinegen_);
  filer->writeDouble(defaultStartWidth_);
  filer->writeDouble(defaultEndWidth_);
  filer->writeDouble(elevation_);
  filer->writeDouble(thickness_);
  filer->writeVector3d(normal_);
  filer->writeInt16(splineSegs_);
  return vertices_.dwgOut(filer);
}

Acad::ErrorStatus AcDb2dPolyline::dwgInFields(AcDbDwgFiler* filer) {
  if (Acad::ErrorStatus es = AcDbEntity::dwgInFields(filer); es != Acad::eOk) return es;
  Adesk::UInt8 type = 0;
  filer->readUInt8(&type);
  filer->readBoolean(&closed_);
  filer->readBoolean(&plinegen_);
  filer->readDouble(&defaultStartWidth_);
  filer->readDouble(&defaultEndWidth_);
  filer->readDouble(&elevation_);
  filer->readDouble(&thickness_);
  filer->readVector3d(&normal_);
  filer->readInt16(&splineSegs_);
  if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
  // Checked before the cast, so polyType_ never gets an unknown value, and before the vertices are
  // read. A spline needs at least one segment, so a count below 1 is refused for every type.
  if (type > AcDb::k2dCubicSplinePoly || splineSegs_ < 1) return Acad::eInvalidInput;
  polyType_ = static_cast<AcDb::Poly2dType>(type);
  return vertices_.dwgIn(filer, this);
}

// ---- DXF: the POLYLINE record and each VERTEX record

Acad::ErrorStatus AcDb2dVertex::dxfOutFields(AcDbDxfFiler* filer) const {
  if (Acad::ErrorStatus es = AcDbEntity::dxfOutFields(filer); es != Acad::eOk) return es;
  filer->writeItem(AcDb::kDxfSubclass, L"AcDbVertex");
  filer->writeItem(AcDb::kDxfSubclass, L"AcDb2dVertex");
  filer->writePoint3d(10, position_);
  filer->writeDouble(40, startWidth_);
  filer->writeDouble(41, endWidth_);
  // A straight segment writes no bulge group, and a reader that finds none leaves bulge_ as it
  // was.
  if (bulge_ != 0) filer->writeDouble(42, bulge_);
  Adesk::Int16 flags = (tangentUsed_ ? polylinedxf::kTangentUsed : 0) |
                       (type_ == AcDb::k2dCurveFitVertex ? polylinedxf::kExtraFitVertex : 0) |
                       (type_ == AcDb::k2dSplineFitVertex ? polylinedxf::kSplineVertex : 0) |
                       (type_ == AcDb::k2dSplineCtlVertex ? polylinedxf::kControlPoint : 0);
  filer->writeInt16(70, flags);
  // DXF holds angles in degrees and the member is in radians; dxfInFields converts back.
  if (tangentUsed_) filer->writeDouble(50, acdbDxfDegrees(tangent_));
  return filer->filerStatus();
}

Acad::ErrorStatus AcDb2dVertex::dxfInFields(AcDbDxfFiler* filer) {
  if (Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
  return acdbReadDxfGroups(filer, [&](const resbuf& group) {
    switch (group.restype) {
      case 10: position_ = acdbDxfPoint(group); break;
      // A negative width in the data is raised to 0, so -1 reads as 0, whereas setStartWidth would
      // return an error.
      case 40: startWidth_ = std::max(0.0, group.resval.rreal); break;
      case 41: endWidth_ = std::max(0.0, group.resval.rreal); break;
      case 42: bulge_ = group.resval.rreal; break;
      case 50: tangent_ = acdbDxfRadians(group.resval.rreal); break;
      case 70: {
        int flags = group.resval.rint;
        tangentUsed_ = flags & polylinedxf::kTangentUsed;
        // One type is chosen even if several bits are set: control point first, then spline
        // vertex, then curve-fit vertex. With none of them set it is an ordinary vertex.
        type_ = flags & polylinedxf::kControlPoint     ? AcDb::k2dSplineCtlVertex
                : flags & polylinedxf::kSplineVertex   ? AcDb::k2dSplineFitVertex
                : flags & polylinedxf::kExtraFitVertex ? AcDb::k2dCurveFitVertex
                                          : AcDb::k2dVertex;
        break;
      }
      default: dxfInEntityGroup(filer, group); break;
    }
    return Acad::eOk;
  });
}

Acad::ErrorStatus AcDb2dPolyline::dxfOutFields(AcDbDxfFiler* filer) const {
  if (Acad::ErrorStatus es = AcDbEntity::dxfOutFields(filer); es != Acad::eOk) return es;
  filer->writeItem(AcDb::kDxfSubclass, L"AcDb2dPolyline");
  // Group 66 with value 1 announces that vertex records follow this one.
  filer->writeInt16(66, 1);
  // Only z carries information here: it is the elevation, and x and y are written as 0.
  filer->writePoint3d(10, AcGePoint3d(0, 0, elevation_));
  if (thickness_ != 0) filer->writeDouble(39, thickness_);
  Adesk::Int16 flags = (closed_ ? polylinedxf::kClosed : 0) | (plinegen_ ? polylinedxf::kPlinegen : 0) |
                       (polyType_ == AcDb::k2dFitCurvePoly ? polylinedxf::kCurveFit : 0) |
                       (isSplineType(polyType_) ? polylinedxf::kSplineFit : 0);
  filer->writeInt16(70, flags);
  if (defaultStartWidth_ != 0) filer->writeDouble(40, defaultStartWidth_);
  if (defaultEndWidth_ != 0) filer->writeDouble(41, defaultEndWidth_);
  // The spline bit in group 70 doesn't tell quadratic from cubic, so spline types also need group
  // 75.
  if (isSplineType(polyType_))
    filer->writeInt16(75, polyType_ == AcDb::k2dQuadSplinePoly ? polylinedxf::kQuadraticSmooth : polylinedxf::kCubicSmooth);
  if (!normal_.isEqualTo(AcGeVector3d::kZAxis)) filer->writeVector3d(210, normal_);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDb2dPolyline::dxfInFields(AcDbDxfFiler* filer) {
  if (Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
  // Groups 70 and 75 decide the type together and may come in either order, so both are collected
  // here and resolved after the last group. If group 70 is absent, the result is an open, simple
  // polyline.
  int flags = 0, smooth = 0;
  Acad::ErrorStatus es = acdbReadDxfGroups(filer, [&](const resbuf& group) {
    switch (group.restype) {
      case 10: elevation_ = group.resval.rpoint[2]; break;
      case 39: thickness_ = group.resval.rreal; break;
      case 40: defaultStartWidth_ = std::max(0.0, group.resval.rreal); break;
      case 41: defaultEndWidth_ = std::max(0.0, group.resval.rreal); break;
      case 70: flags = group.resval.rint; break;
      case 75: smooth = group.resval.rint; break;
      case 210:
        // A zero vector can't be normalised, so it is skipped and the present normal stays.
        if (!acdbDxfVector(group).isZeroLength()) normal_ = acdbDxfVector(group).normal();
        break;
      default: dxfInEntityGroup(filer, group); break;
    }
    return Acad::eOk;
  });
  closed_ = flags & polylinedxf::kClosed;
  plinegen_ = flags & polylinedxf::kPlinegen;
  // The spline bit outranks the curve-fit bit, and any smooth value other than quadratic counts as
  // cubic. The member is set directly, not through setPolyType, so reading the record doesn't
  // start a fit.
  polyType_ = flags & polylinedxf::kSplineFit  ? (smooth == polylinedxf::kQuadraticSmooth ? AcDb::k2dQuadSplinePoly
                                                                : AcDb::k2dCubicSplinePoly)
              : flags & polylinedxf::kCurveFit ? AcDb::k2dFitCurvePoly
                                  : AcDb::k2dSimplePoly;
  return es;
}

// ---- conversion to the lightweight polyline

Acad::ErrorStatus AcDbPolyline::convertFrom(AcDbEntity*& polyline, bool transferId) {
  auto* source = AcDb2dPolyline::cast(polyline);
  if (!source) return Acad::eWrongObjectType;
  // transferId defaults to true in the declaration, so a caller has to pass false explicitly to
  // get a conversion.
  if (transferId) return Acad::eNotImplemented;
  if (Acad::ErrorStatus es = source->assertReadEnabled(); es != Acad::eOk) return es;
  // plan() reduces a spline to straight segments without the vertices' widths, so that type is
  // refused. This and the checks around it come before any member changes, so a refusal leaves
  // this polyline as it was.
  if (isSplineType(source->polyType_)) return Acad::eNotApplicable;
  if (Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
  std::unique_ptr<AcDbPolyline> shape = source->plan();
  // Replaces the vertices this polyline had; nothing is merged. The source is only read, and the
  // caller's pointer still refers to it afterwards.
  vertices_ = shape->vertices_;
  closed_ = shape->closed_;
  plinegen_ = shape->plinegen_;
  elevation_ = shape->elevation_;
  storeThickness(shape->storedThickness());
  storeNormal(shape->storedNormal());
  // The copied vertices carry their own widths, so an earlier constant width must not linger.
  constantWidth_ = 0;
  // Properties come from the source and not from the temporary shape, to which plan() never gave
  // any.
  return setPropertiesFrom(source);
}
