/*
 * Keeps a flat region as 2D loops in area_ together with the plane they lie in, plane_, and lifts
 * points to world coordinates when drawing, exploding or taking extents. Curves enter through
 * loopsOfCurves, which expresses them in the first curve's plane and chains them into closed loops
 * that become one or several regions. The loops mean nothing without their plane, so the two
 * members have to change together, and boolean operations require both regions to share a plane.
 */
#include "host/db/region.h"

#include <cmath>

#include "host/db/circularcurve.h"
#include "host/db/filer/dwgfiler.h"
#include "host/db/outline_draw.h"
#include "host/db/outline_filing.h"
#include "host/ge/plane.h"
#include "host/gi/draw.h"
#include "host/rx/rxclass.h"

PXA_RX_DEFINE_MEMBERS(AcDbRegion, AcDbEntity, 0, 0, 0, L"REGION", nullptr)

namespace {

// Ends of chained curves meet when nearer than this (drawing units).
constexpr double kChainTolerance = 1e-6;

// Normals are compared at unit length, so their lengths do not matter but opposite directions
// count as different planes. The elevation tolerance grows with the elevation: 1e-9 up to 1, and
// 5e-6 at 5000.
bool samePlane(const CurvePlane& a, const CurvePlane& b) {
  return a.normal.normal().isEqualTo(b.normal.normal()) &&
         std::fabs(a.elevation - b.elevation) <= 1e-9 * std::max(1.0, std::fabs(a.elevation));
}

// The closed loops the curves make, in the plane of the first.
Acad::ErrorStatus loopsOfCurves(const AcDbVoidPtrArray& curveSegments, CurvePlane& plane,
                                std::vector<Outline>& loops) {
  if (curveSegments.isEmpty()) return Acad::eInvalidInput;
  std::vector<Outline> pieces;
  for (int i = 0; i < curveSegments.length(); ++i) {
    // The array holds untyped pointers, so each must have been stored as an AcDbEntity pointer for
    // this cast to be valid. Only then can the class be tested; a null or an entity that is not a
    // curve fails the whole call.
    auto* entity = static_cast<AcDbEntity*>(curveSegments[i]);
    auto* curve = entity ? AcDbCurve::cast(entity) : nullptr;
    if (curve == nullptr) return Acad::eInvalidInput;
    // The first curve alone sets the plane, and the others are converted into it. The order of the
    // array therefore decides the plane of the result.
    if (i == 0) {
      if (Acad::ErrorStatus es = curvePlaneOf(curve, plane); es != Acad::eOk) return es;
    }
    Outline piece;
    if (curveToOutline(curve, plane, piece, kRegionChordTolerance) != Acad::eOk)
      return Acad::eInvalidInput;
    pieces.push_back(std::move(piece));
  }
  return chainIntoLoops(std::move(pieces), kChainTolerance, loops);
}

}  // namespace

// Makes one region for each area the loops form. Nothing is appended until every step that can
// report failure has passed. The new regions are in no database, so the caller owns them; the
// input curves are only read.
Acad::ErrorStatus AcDbRegion::createFromCurves(const AcDbVoidPtrArray& curveSegments,
                                               AcDbVoidPtrArray& regions) {
  CurvePlane plane;
  std::vector<Outline> loops;
  if (Acad::ErrorStatus es = loopsOfCurves(curveSegments, plane, loops); es != Acad::eOk)
    return es;
  std::vector<Region> made;
  if (Region::fromOutlines(loops, made) != Acad::eOk) return Acad::eInvalidInput;
  for (Region& area : made) {
    auto* region = new AcDbRegion;
    region->area_ = std::move(area);
    region->plane_ = plane;
    regions.append(region);
  }
  return Acad::eOk;
}

// Unlike createFromCurves, merges all the loops into a single region. The caller owns it, and gets
// null on failure.
Acad::ErrorStatus AcDbRegion::createUnitedFromCurves(const AcDbVoidPtrArray& curveSegments,
                                                     AcDbRegion*& region) {
  region = nullptr;
  CurvePlane plane;
  std::vector<Outline> loops;
  if (Acad::ErrorStatus es = loopsOfCurves(curveSegments, plane, loops); es != Acad::eOk)
    return es;
  Region united;
  if (Acad::ErrorStatus es = Region::uniteAll(loops, united); es != Acad::eOk) return es;
  region = new AcDbRegion;
  region->area_ = std::move(united);
  region->plane_ = plane;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbRegion::booleanOper(AcDb::BoolOperType operation, AcDbRegion* otherRegion) {
  if (otherRegion == nullptr) return Acad::eNullEntityPointer;
  if (Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
  // The other region needs write access too, because a successful operation empties it.
  if (Acad::ErrorStatus es = otherRegion->assertWriteEnabled(); es != Acad::eOk) return es;
  // The range has to be checked before the cast below, which relies on both enums numbering their
  // operations alike.
  if (operation < AcDb::kBoolUnite || operation > AcDb::kBoolSubtract) return Acad::eInvalidInput;
  if (area_.isEmpty() && operation == AcDb::kBoolUnite) {
    plane_ = otherRegion->plane_;  // an empty region takes the plane of what it is united with
  } else if (!otherRegion->area_.isEmpty() && !samePlane(plane_, otherRegion->plane_)) {
    return Acad::eInvalidInput;
  }
  if (Acad::ErrorStatus es =
          area_.booleanOper(static_cast<RegionOperation>(operation), otherRegion->area_);
      es != Acad::eOk)
    return es;
  // The operation uses up the other region's area. The object itself remains, empty, and is
  // cleared only after success, so a failed operation leaves its area in place.
  otherRegion->area_ = Region{};
  return Acad::eOk;
}

Acad::ErrorStatus AcDbRegion::getArea(double& area) const {
  if (Acad::ErrorStatus es = assertReadEnabled(); es != Acad::eOk) return es;
  area = area_.area();
  return Acad::eOk;
}

Acad::ErrorStatus AcDbRegion::getPerimeter(double& perimeter) const {
  if (Acad::ErrorStatus es = assertReadEnabled(); es != Acad::eOk) return es;
  // Set before the sum, so an empty region reports 0.
  perimeter = 0;
  for (const Outline& loop : area_.explode()) perimeter += outlineLength(loop);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbRegion::getPlane(AcGePlane& plane) const {
  if (Acad::ErrorStatus es = assertReadEnabled(); es != Acad::eOk) return es;
  // An empty region has no meaningful plane: its plane_ may be replaced by the next union.
  if (area_.isEmpty()) return Acad::eNotApplicable;
  plane.set(plane_.toWorld(AcGePoint2d(0, 0)), plane_.normal);
  return Acad::eOk;
}

// Returning true says the drawing is complete and no separate drawing for each viewport is needed.
bool AcDbRegion::subWorldDraw(AcGiWorldDraw* mode) {
  for (const Outline& loop : area_.explode()) drawOutline(mode->geometry(), loop, plane_);
  return true;
}

Acad::ErrorStatus AcDbRegion::subGetGeomExtents(AcDbExtents& extents) const {
  if (area_.isEmpty()) return Acad::eInvalidExtents;
  for (const RegionFace& face : area_.faces()) {
    AcGePoint2d lo, hi;
    if (!outlineExtents(face.outer, lo, hi)) continue;
    // All four corners are needed because the plane may be tilted in the world. For a box from (0,
    // 0) to (2, 1), the corner (0, 1) or (2, 0) may reach furthest along a world axis. Holes lie
    // inside the outer loop and add nothing.
    for (const AcGePoint2d& p : {lo, hi, AcGePoint2d(lo.x, hi.y), AcGePoint2d(hi.x, lo.y)})
      extents.addPoint(plane_.toWorld(p));
  }
  return Acad::eOk;
}

Acad::ErrorStatus AcDbRegion::subTransformBy(const AcGeMatrix3d& xform) {
  // Works on a copy, so area_ stays as it was if the transform is refused. The pointers collected
  // below lead into this copy, which must not grow or shrink while they are in use.
  std::vector<RegionFace> faces = area_.faces();
  std::vector<Outline*> loops;
  for (RegionFace& face : faces) {
    loops.push_back(&face.outer);
    for (Outline& hole : face.holes) loops.push_back(&hole);
  }
  // Outer loops and holes go through in one call so that they all end up in the same plane.
  if (Acad::ErrorStatus es = transformOutlines(xform, plane_, loops); es != Acad::eOk) return es;
  area_ = Region::fromFaces(std::move(faces));
  return Acad::eOk;
}

Acad::ErrorStatus AcDbRegion::subExplode(AcDbVoidPtrArray& entities) const {
  // Gives each piece the region's properties and passes ownership to the caller through the array.
  auto hand = [&](AcDbCurve* curve) {
    curve->setPropertiesFrom(this);
    entities.append(curve);
  };
  for (const Outline& loop : area_.explode()) {
    // A trial conversion of the whole loop, kept only when it gives a circle. Otherwise it is
    // deleted and the loop is handed out segment by segment, so a square yields four separate
    // curves.
    AcDbCurve* whole = curveFromOutline(loop, plane_);
    if (AcDbCircle::cast(whole)) {
      hand(whole);
      continue;
    }
    delete whole;
    for (int i = 0; i < loop.segmentCount(); ++i) {
      Outline segment;
      // A bulge belongs to the vertex where its segment starts, so the end point is added without
      // one.
      segment.append(loop.points[i], loop.bulges[i]);
      segment.append(loop.segmentEnd(i));
      hand(curveFromOutline(segment, plane_));
    }
  }
  return Acad::eOk;
}

Acad::ErrorStatus AcDbRegion::dwgOutFields(AcDbDwgFiler* filer) const {
  if (Acad::ErrorStatus es = AcDbEntity::dwgOutFields(filer); es != Acad::eOk) return es;
  filer->writeVector3d(plane_.normal);
  filer->writeDouble(plane_.elevation);
  writeRegionFaces(filer, area_.faces());
  return filer->filerStatus();
}

// Reads in the order dwgOutFields writes: normal, elevation, then faces. The area is rebuilt from
// the faces, since only they are filed.
Acad::ErrorStatus AcDbRegion::dwgInFields(AcDbDwgFiler* filer) {
  if (Acad::ErrorStatus es = AcDbEntity::dwgInFields(filer); es != Acad::eOk) return es;
  filer->readVector3d(&plane_.normal);
  filer->readDouble(&plane_.elevation);
  std::vector<RegionFace> faces;
  readRegionFaces(filer, faces);
  area_ = Region::fromFaces(std::move(faces));
  return filer->filerStatus();
}
