/*
 * Keeps a filled triangle or quadrilateral as four world-space corners, a signed thickness and a
 * unit normal. The corners are stored in picked order, which grips and both file formats use,
 * while drawing and object snaps go through outline() to get them in order round the edge. DWG
 * files the fields as they are; DXF converts the corners to and from the coordinate system that
 * the normal defines.
 */
#include "host/db/solid.h"

#include <algorithm>

#include "host/db/dxfgroups.h"
#include "host/db/filer/dwgfiler.h"
#include "host/db/ocs.h"
#include "host/ge/line3d.h"
#include "host/gi/draw.h"
#include "host/gi/geometry.h"
#include "host/gi/traits.h"
#include "host/rx/rxclass.h"

PXA_RX_DEFINE_MEMBERS(AcDbSolid, AcDbEntity, 0, 0, 0, L"SOLID", nullptr)

AcDbSolid::AcDbSolid(const AcGePoint3d& pt0, const AcGePoint3d& pt1, const AcGePoint3d& pt2)
    : corners_{pt0, pt1, pt2, pt2} {}

AcDbSolid::AcDbSolid(const AcGePoint3d& pt0, const AcGePoint3d& pt1, const AcGePoint3d& pt2,
                     const AcGePoint3d& pt3)
    : corners_{pt0, pt1, pt2, pt3} {}

Acad::ErrorStatus AcDbSolid::getPointAt(Adesk::UInt16 index, AcGePoint3d& point) const {
  if (Acad::ErrorStatus es = assertReadEnabled(); es != Acad::eOk) return es;
  if (index > 3) return Acad::eInvalidIndex;
  point = corners_[index];
  return Acad::eOk;
}

Acad::ErrorStatus AcDbSolid::setPointAt(Adesk::UInt16 index, const AcGePoint3d& point) {
  if (index > 3) return Acad::eInvalidIndex;
  return writeField(corners_[index], point);
}

// The normal is stored at unit length because the extents and transforms multiply it by the
// thickness to get a distance.
Acad::ErrorStatus AcDbSolid::setNormal(const AcGeVector3d& n) {
  if (n.isZeroLength()) return Acad::eInvalidInput;
  return writeField(normal_, n.normal());
}

// Swaps the last two corners so that the edge does not cross itself. Corners (0,0), (1,0), (0,1),
// (1,1) come out as (0,0), (1,0), (1,1), (0,1). When the last two coincide, only points[0] to
// points[2] are set, so callers must go by the returned count.
int AcDbSolid::outline(AcGePoint3d points[4]) const {
  points[0] = corners_[0];
  points[1] = corners_[1];
  if (corners_[2].isEqualTo(corners_[3])) {
    points[2] = corners_[2];
    return 3;
  }
  points[2] = corners_[3];
  points[3] = corners_[2];
  return 4;
}

bool AcDbSolid::subWorldDraw(AcGiWorldDraw* mode) {
  AcGePoint3d points[4];
  int count = outline(points);
  // The fill type is a trait that applies to what is drawn after it, so it is set before the
  // polygon and put back to never afterwards.
  mode->subEntityTraits().setFillType(kAcGiFillAlways);
  mode->geometry().polygon(count, points);
  mode->subEntityTraits().setFillType(kAcGiFillNever);
  return true;
}

Acad::ErrorStatus AcDbSolid::subGetGeomExtents(AcDbExtents& extents) const {
  extents = AcDbExtents();
  for (const AcGePoint3d& p : corners_) {
    extents.addPoint(p);
    // The lifted corners matter as well as the base ones; a negative thickness extends the box to
    // the other side.
    if (thickness_ != 0) extents.addPoint(p + normal_ * thickness_);
  }
  return Acad::eOk;
}

Acad::ErrorStatus AcDbSolid::subTransformBy(const AcGeMatrix3d& xform) {
  for (AcGePoint3d& p : corners_) p.transformBy(xform);
  // The thickness vector must be taken before normal_ changes. Its component along the new normal
  // becomes the new thickness: scaling by 2 turns 3 into 6, and mirroring through the solid's
  // plane flips both vectors, so 3 stays 3.
  AcGeVector3d n = normal_ * thickness_;
  n.transformBy(xform);
  AcGeVector3d plain = normal_;
  plain.transformBy(xform);
  // A transform that flattens the normal to nothing leaves the old direction, as a zero vector
  // cannot be normalized.
  if (!plain.isZeroLength()) normal_ = plain.normal();
  if (thickness_ != 0) thickness_ = n.dotProduct(normal_);
  return Acad::eOk;
}

// Grips are given in storage order, four even for a triangle, so that a grip's index is its
// corner's index in subMoveGripPointsAt.
Acad::ErrorStatus AcDbSolid::subGetGripPoints(AcGePoint3dArray& points, AcDbIntArray&,
                                              AcDbIntArray&) const {
  for (const AcGePoint3d& p : corners_) points.append(p);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbSolid::subMoveGripPointsAt(const AcDbIntArray& indices,
                                                 const AcGeVector3d& offset) {
  for (int i = 0; i < indices.length(); ++i) {
    if (indices[i] < 0 || indices[i] > 3) return Acad::eInvalidIndex;
    // A triangle's third and fourth grips lie on the same point; moving just one of them makes the
    // solid a quadrilateral.
    corners_[indices[i]] += offset;
  }
  return Acad::eOk;
}

Acad::ErrorStatus AcDbSolid::subGetOsnapPoints(AcDb::OsnapMode mode, std::intptr_t,
                                               const AcGePoint3d& pick, const AcGePoint3d&,
                                               const AcGeMatrix3d&, AcGePoint3dArray& points,
                                               AcDbIntArray&) const {
  AcGePoint3d ring[4];
  int count = outline(ring);
  switch (mode) {
    case AcDb::kOsModeEnd:
      for (int i = 0; i < count; ++i) points.append(ring[i]);
      break;
    case AcDb::kOsModeMid:
      for (int i = 0; i < count; ++i)
        points.append(ring[i] + (ring[(i + 1) % count] - ring[i]) * 0.5);
      break;
    case AcDb::kOsModeNear: {
      // Starting from a corner gives a valid answer at once; an edge replaces it only when
      // strictly nearer to the pick.
      AcGePoint3d best = ring[0];
      for (int i = 0; i < count; ++i) {
        AcGePoint3d q = AcGeLineSeg3d(ring[i], ring[(i + 1) % count]).closestPointTo(pick);
        if (q.distanceTo(pick) < best.distanceTo(pick)) best = q;
      }
      points.append(best);
      break;
    }
    default: break;
  }
  return Acad::eOk;
}

Acad::ErrorStatus AcDbSolid::dwgOutFields(AcDbDwgFiler* filer) const {
  if (Acad::ErrorStatus es = AcDbEntity::dwgOutFields(filer); es != Acad::eOk) return es;
  // The order here, corners, thickness, then normal, is the file layout, and dwgInFields must read
  // it in the same order.
  for (const AcGePoint3d& p : corners_) filer->writePoint3d(p);
  filer->writeDouble(thickness_);
  filer->writeVector3d(normal_);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbSolid::dwgInFields(AcDbDwgFiler* filer) {
  if (Acad::ErrorStatus es = AcDbEntity::dwgInFields(filer); es != Acad::eOk) return es;
  for (AcGePoint3d& p : corners_) filer->readPoint3d(&p);
  filer->readDouble(&thickness_);
  filer->readVector3d(&normal_);
  return filer->filerStatus();
}

// DXF gives the corners in the solid's own coordinate system.
Acad::ErrorStatus AcDbSolid::dxfInFields(AcDbDxfFiler* filer) {
  if (Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
  AcGePoint3d ocs[4];
  bool haveFourth = false;
  // Corners and normal are gathered in locals, since the corners cannot be converted until the
  // normal is known and its group may come after theirs. Z is the default because dxfOutFields
  // leaves the normal out when it is Z.
  AcGeVector3d normal = AcGeVector3d::kZAxis;
  Acad::ErrorStatus es = acdbReadDxfGroups(filer, [&](const resbuf& group) {
    switch (group.restype) {
      case 10:
      case 11:
      case 12:
      case 13:
        ocs[group.restype - 10] = acdbDxfPoint(group);
        haveFourth = haveFourth || group.restype == 13;
        return Acad::eOk;
      case 39: thickness_ = group.resval.rreal; return Acad::eOk;
      case 210: normal = acdbDxfVector(group); return Acad::eOk;
      default: dxfInEntityGroup(filer, group); return Acad::eOk;
    }
  });
  if (es != Acad::eOk) return es;
  // Without a group 13 the solid is a triangle, which is stored with its third corner repeated.
  if (!haveFourth) ocs[3] = ocs[2];
  if (normal.isZeroLength()) normal = AcGeVector3d::kZAxis;
  normal_ = normal.normal();
  AcDbOcsFrame frame(normal_);
  // Sums the frame's axes weighted by the coordinates, undoing the dot products that dxfOutFields
  // takes with the same axes.
  for (int i = 0; i < 4; ++i)
    corners_[i] =
        AcGePoint3d::kOrigin + frame.x * ocs[i].x + frame.y * ocs[i].y + frame.z * ocs[i].z;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbSolid::dxfOutFields(AcDbDxfFiler* filer) const {
  if (Acad::ErrorStatus es = AcDbEntity::dxfOutFields(filer); es != Acad::eOk) return es;
  filer->writeItem(AcDb::kDxfSubclass, L"AcDbTrace");
  AcDbOcsFrame frame(normal_);
  for (int i = 0; i < 4; ++i) {
    AcGeVector3d v = corners_[i] - AcGePoint3d::kOrigin;
    // The group code carries the corner's index, 10 for corner 0 up to 13 for corner 3, so the
    // picked order survives the trip.
    filer->writePoint3d(
        10 + i, AcGePoint3d(v.dotProduct(frame.x), v.dotProduct(frame.y), v.dotProduct(frame.z)));
  }
  if (thickness_ != 0) filer->writeDouble(39, thickness_);
  if (!normal_.isEqualTo(AcGeVector3d::kZAxis)) filer->writeVector3d(210, normal_);
  return filer->filerStatus();
}
