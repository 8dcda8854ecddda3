/*
 * Keeps a face as four corners and a four-bit mask of hidden edges, a triangle being the case
 * where the last two corners coincide. Drawing, extents, grips, snaps and both file formats work
 * from these two fields. Edge i joins corner i to corner (i + 1) % 4, so a triangle's edge 2 has
 * no length and its closing side is edge 3. The public accessors check the object's open state on
 * the way; the sub methods here do not.
 */
#include "host/db/face.h"

#include "host/db/dxfgroups.h"
#include "host/db/filer/dwgfiler.h"
#include "host/ge/line3d.h"
#include "host/gi/draw.h"
#include "host/gi/geometry.h"
#include "host/gi/shelldata.h"
#include "host/rx/rxclass.h"

PXA_RX_DEFINE_MEMBERS(AcDbFace, AcDbEntity, 0, 0, 0, L"3DFACE", nullptr)

namespace {
// Takes visibility but sets a bit for each edge that is not visible: true, false, true, false
// gives 2 | 8 = 10, and all true gives 0, the default mask.
Adesk::UInt8 invisibleBits(bool e0, bool e1, bool e2, bool e3) {
  return (e0 ? 0 : 1) | (e1 ? 0 : 2) | (e2 ? 0 : 4) | (e3 ? 0 : 8);
}
}  // namespace

// With pt2 stored twice, e3vis governs the side from pt2 back to pt0, and e2vis belongs to the
// edge without length.
AcDbFace::AcDbFace(const AcGePoint3d& pt0, const AcGePoint3d& pt1, const AcGePoint3d& pt2,
                   bool e0vis, bool e1vis, bool e2vis, bool e3vis)
    : corners_{pt0, pt1, pt2, pt2}, invisible_(invisibleBits(e0vis, e1vis, e2vis, e3vis)) {}

AcDbFace::AcDbFace(const AcGePoint3d& pt0, const AcGePoint3d& pt1, const AcGePoint3d& pt2,
                   const AcGePoint3d& pt3, bool e0vis, bool e1vis, bool e2vis, bool e3vis)
    : corners_{pt0, pt1, pt2, pt3}, invisible_(invisibleBits(e0vis, e1vis, e2vis, e3vis)) {}

Acad::ErrorStatus AcDbFace::getVertexAt(Adesk::UInt16 index, AcGePoint3d& point) const {
  if (Acad::ErrorStatus es = assertReadEnabled(); es != Acad::eOk) return es;
  if (index > 3) return Acad::eInvalidIndex;
  point = corners_[index];
  return Acad::eOk;
}

Acad::ErrorStatus AcDbFace::setVertexAt(Adesk::UInt16 index, const AcGePoint3d& point) {
  if (index > 3) return Acad::eInvalidIndex;
  // The corner is handed to writeField rather than assigned here, and its status is the answer.
  return writeField(corners_[index], point);
}

Acad::ErrorStatus AcDbFace::isEdgeVisibleAt(Adesk::UInt16 index, Adesk::Boolean& visible) const {
  if (Acad::ErrorStatus es = assertReadEnabled(); es != Acad::eOk) return es;
  if (index > 3) return Acad::eInvalidIndex;
  visible = !(invisible_ & (1 << index));
  return Acad::eOk;
}

// Shared by both public setters. A bad index is refused before write access is asked for, and only
// the bit of the given edge changes.
Acad::ErrorStatus AcDbFace::setEdgeVisible(Adesk::UInt16 index, bool visible) {
  if (index > 3) return Acad::eInvalidIndex;
  if (Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
  if (visible)
    invisible_ &= ~(1 << index);
  else
    invisible_ |= 1 << index;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbFace::makeEdgeVisibleAt(Adesk::UInt16 index) {
  return setEdgeVisible(index, true);
}
Acad::ErrorStatus AcDbFace::makeEdgeInvisibleAt(Adesk::UInt16 index) {
  return setEdgeVisible(index, false);
}

bool AcDbFace::subWorldDraw(AcGiWorldDraw* mode) {
  // A face is a triangle by its geometry, not by a flag: a quadrilateral whose last two corners
  // are moved together draws as one from then on.
  bool triangle = corners_[2].isEqualTo(corners_[3]);
  int n = triangle ? 3 : 4;
  // The shell's face list is a corner count followed by corner indices. A triangle passes n + 1 =
  // 4 entries, so the trailing 3 is left out.
  std::int32_t faces[5] = {n, 0, 1, 2, 3};
  // A triangle's closing edge is the face's last edge, from the third corner back to the first.
  std::uint8_t visible[4];
  const int edges[4] = {0, 1, triangle ? 3 : 2, 3};
  // One flag for each drawn edge, in drawing order. For a triangle with mask 8, edges 0, 1, 3 give
  // 1, 1, 0: the closing side is hidden.
  for (int i = 0; i < n; ++i) visible[i] = (invisible_ & (1 << edges[i])) ? 0 : 1;
  AcGiEdgeData edgeData;
  edgeData.setVisibility(visible);
  mode->geometry().shell(4, corners_, n + 1, faces, &edgeData);
  return true;
}

Acad::ErrorStatus AcDbFace::subGetGeomExtents(AcDbExtents& extents) const {
  // Starting from an empty box drops whatever the caller's box held, so the answer covers this
  // face alone.
  extents = AcDbExtents();
  for (const AcGePoint3d& p : corners_) extents.addPoint(p);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbFace::subTransformBy(const AcGeMatrix3d& xform) {
  for (AcGePoint3d& p : corners_) p.transformBy(xform);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbFace::subGetGripPoints(AcGePoint3dArray& points, AcDbIntArray&,
                                             AcDbIntArray&) const {
  // Grip i is corner i, which subMoveGripPointsAt relies on. A triangle gives its third corner
  // twice, as grips 2 and 3.
  for (const AcGePoint3d& p : corners_) points.append(p);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbFace::subMoveGripPointsAt(const AcDbIntArray& indices,
                                                const AcGeVector3d& offset) {
  // All indices are checked before any corner moves, so a bad one leaves the face unchanged. An
  // index listed twice moves its corner twice.
  for (int i = 0; i < indices.length(); ++i)
    if (indices[i] < 0 || indices[i] > 3) return Acad::eInvalidIndex;
  for (int i = 0; i < indices.length(); ++i) corners_[indices[i]] += offset;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbFace::subGetOsnapPoints(AcDb::OsnapMode mode, std::intptr_t,
                                              const AcGePoint3d& pick, const AcGePoint3d&,
                                              const AcGeMatrix3d&, AcGePoint3dArray& points,
                                              AcDbIntArray&) const {
  switch (mode) {
    case AcDb::kOsModeEnd:
      for (const AcGePoint3d& p : corners_) points.append(p);
      break;
    case AcDb::kOsModeMid:
      for (int i = 0; i < 4; ++i)
        points.append(corners_[i] + (corners_[(i + 1) % 4] - corners_[i]) * 0.5);
      break;
    case AcDb::kOsModeNear: {
      // Starting from corner 0 gives the search a real point on the outline. Only a strictly
      // nearer point replaces it, so on a tie the earlier edge wins.
      AcGePoint3d best = corners_[0];
      for (int i = 0; i < 4; ++i) {
        AcGePoint3d q = AcGeLineSeg3d(corners_[i], corners_[(i + 1) % 4]).closestPointTo(pick);
        if (q.distanceTo(pick) < best.distanceTo(pick)) best = q;
      }
      points.append(best);
      break;
    }
    default: break;
  }
  return Acad::eOk;
}

Acad::ErrorStatus AcDbFace::dwgOutFields(AcDbDwgFiler* filer) const {
  if (Acad::ErrorStatus es = AcDbEntity::dwgOutFields(filer); es != Acad::eOk) return es;
  // dwgInFields reads in this same order: entity fields, four corners, then the mask. A change to
  // one has to be made in the other.
  for (const AcGePoint3d& p : corners_) filer->writePoint3d(p);
  filer->writeUInt8(invisible_);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbFace::dwgInFields(AcDbDwgFiler* filer) {
  if (Acad::ErrorStatus es = AcDbEntity::dwgInFields(filer); es != Acad::eOk) return es;
  for (AcGePoint3d& p : corners_) filer->readPoint3d(&p);
  filer->readUInt8(&invisible_);
  // Only four edges exist, so higher bits from the file are dropped and would otherwise be written
  // out again.
  invisible_ &= 0xF;
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbFace::dxfOutFields(AcDbDxfFiler* filer) const {
  if (Acad::ErrorStatus es = AcDbEntity::dxfOutFields(filer); es != Acad::eOk) return es;
  filer->writeItem(AcDb::kDxfSubclass, L"AcDbFace");
  // Corners 0 to 3 go out as groups 10 to 13. A triangle writes 13 equal to 12, so it reads back
  // as a triangle.
  for (int i = 0; i < 4; ++i) filer->writePoint3d(10 + i, corners_[i]);
  filer->writeInt16(70, invisible_);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbFace::dxfInFields(AcDbDxfFiler* filer) {
  if (Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
  bool haveFourth = false;
  Acad::ErrorStatus es = acdbReadDxfGroups(filer, [&](const resbuf& group) {
    switch (group.restype) {
      case 10:
      case 11:
      case 12:
      case 13:
        corners_[group.restype - 10] = acdbDxfPoint(group);
        // Remembers that group 13 came at all; its value cannot tell, since a corner may lie
        // anywhere.
        haveFourth = haveFourth || group.restype == 13;
        break;
      case 70: invisible_ = static_cast<Adesk::UInt8>(group.resval.rint & 0xF); break;
      default: dxfInEntityGroup(filer, group); break;
    }
    return Acad::eOk;
  });
  // Done after all groups are read, because group 12 may come after others. Without it a
  // three-corner face would keep the fourth corner it had before reading.
  if (!haveFourth) corners_[3] = corners_[2];
  return es;
}
