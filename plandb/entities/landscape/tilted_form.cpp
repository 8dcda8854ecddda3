/*
 * Keeps a closed plan outline with bulges in an inner polyline, and beside it an elevation, a
 * height, two angles and a material. setPline or readRecord fills the outline; area, grips,
 * stretch points, extents, snaps and intersections are then answered by that polyline. The other
 * values are only stored, filed and listed here, so none of those answers depends on them. Each
 * forwarding method asserts read or write access on the form itself before it touches the
 * polyline.
 */
#include "plandb/entities/landscape/tilted_form.h"

#include "host/db/extents.h"
#include "host/db/filer/dwgfiler.h"
#include "host/rx/print.h"
#include "plandb/entities/drafting/outline_entity.h"
#include "plandb/helpers/filing/list_texts.h"
#include "plandb/helpers/filing/record_items.h"

PXA_RX_DEFINE_DESC(AcdbPxaxgForm)

AcdbPxaxgForm::AcdbPxaxgForm() = default;

Acad::ErrorStatus AcdbPxaxgForm::elev(double& value) const { return getField(m_elev, value); }
Acad::ErrorStatus AcdbPxaxgForm::angx(double& value) const { return getField(m_angx, value); }
Acad::ErrorStatus AcdbPxaxgForm::angy(double& value) const { return getField(m_angy, value); }
Acad::ErrorStatus AcdbPxaxgForm::height(double& value) const { return getField(m_height, value); }
AcDbHardPointerId AcdbPxaxgForm::materialId() const {
  assertReadEnabled();
  return m_materialId;
}
Acad::ErrorStatus AcdbPxaxgForm::setElev(double value) { return writeField(m_elev, value); }
Acad::ErrorStatus AcdbPxaxgForm::setAngx(double value) { return writeField(m_angx, value); }
Acad::ErrorStatus AcdbPxaxgForm::setAngy(double value) { return writeField(m_angy, value); }
Acad::ErrorStatus AcdbPxaxgForm::setHeight(double value) { return writeField(m_height, value); }
Acad::ErrorStatus AcdbPxaxgForm::setMaterialId(const AcDbHardPointerId& id) {
  return writeField(m_materialId, liveOrNull(id));
}

// Needs at least three points and one bulge for each; three points with two bulges are refused. A
// refused call leaves the old outline in place. The result is 1 in both cases, so it does not tell
// whether the outline was replaced.
int AcdbPxaxgForm::setPline(AcGePoint2dArray points, AcGeDoubleArray bulges) {
  assertWriteEnabled();
  if (points.length() <= 2 || bulges.length() != points.length()) return 1;
  // Drops the old vertices, and only after the check above, so bad input cannot empty the form.
  // With none left, adding at i appends.
  m_outline.reset(false, 0);
  for (int i = 0; i < points.length(); ++i) m_outline.addVertexAt(i, points[i], bulges[i]);
  m_outline.setClosed(true);
  return 1;
}

// Both lists are emptied first, so a caller's old contents never mix with the outline. With two
// vertices or fewer they stay empty and the result is 0.
int AcdbPxaxgForm::getPline(AcGePoint2dArray& points, AcGeDoubleArray& bulges) const {
  assertReadEnabled();
  points.setLogicalLength(0);
  bulges.setLogicalLength(0);
  if (m_outline.numVerts() <= 2) return 0;
  plandb::drafting::appendClosedList(m_outline, points, bulges);
  return points.isEmpty() ? 0 : 1;
}

// This is the area of the flat outline, arcs included; the two angles and the height do not enter
// into it.
int AcdbPxaxgForm::getArea(double& area) const {
  assertReadEnabled();
  return m_outline.getArea(area) == Acad::eOk ? 1 : 0;
}

void AcdbPxaxgForm::writeRecord(AcDbDwgFiler* filer) const {
  filer->writeUInt32(m_outline.numVerts());
  plandb::drafting::writeVertices(filer, m_outline);
  filer->writeDouble(m_elev);
  filer->writeDouble(m_angx);
  filer->writeDouble(m_angy);
  // The elevation takes two places in the record, before and after the angles. readRecord reads
  // both, so leaving one out would shift the height and the material.
  filer->writeDouble(m_elev);
  filer->writeDouble(m_height);
  M_WriteHardId(filer, m_materialId);
}

bool AcdbPxaxgForm::readRecord(AcDbDwgFiler* filer, Adesk::UInt16 version) {
  if (version < 1) return false;
  const Adesk::UInt32 n = plandb::filing::readCount(filer);
  if (!plandb::filing::countFits(filer, n, 3)) {
    filer->setFilerStatus(plandb::filing::kNewerVersion);  // damage: kept as it was written
    return false;
  }
  // The outline is built in a temporary polyline and the numbers in locals. The form changes only
  // after the last field is read with the filer still in order, so a broken record never leaves
  // half of it replaced.
  AcDbPolyline outline;
  plandb::drafting::readVertices(filer, n, outline);
  double elev = 0, angx = 0, angy = 0, height = 0;
  AcDbHardPointerId material;
  filer->readDouble(&elev);
  filer->readDouble(&angx);
  filer->readDouble(&angy);
  filer->readDouble(&elev);  // filed twice; the second is kept
  filer->readDouble(&height);
  filer->readHardPointerId(&material);
  // True is returned although nothing was taken; the error stays in the filer status, where the
  // caller can find it.
  if (filer->filerStatus() != Acad::eOk) return true;
  plandb::drafting::copyVertices(outline, m_outline);
  // Closed here as in setPline, so that a form read from a record and one set by a call behave
  // alike.
  m_outline.setClosed(true);
  m_elev = elev;
  m_angx = angx;
  m_angy = angy;
  m_height = height;
  m_materialId = material;
  return true;
}

void AcdbPxaxgForm::listFields() const {
  using plandb::filing::real2;
  using plandb::filing::real3;
  // The angles are kept in radians and only the listing shows degrees: a stored 0.5236 is listed
  // as about 30.
  constexpr double kDegrees = 180 / 3.14159265358979323846;
  M_PrintList(L"高度", real3(m_height), L"标高", real2(m_elev));
  M_PrintList(L"沿X轴角度", real2(m_angx * kDegrees), L"沿Y轴角度", real2(m_angy * kDegrees));
  M_PrintList(L"材质", M_GetMatName(m_materialId), L"", L"");
}

// Only the outline is transformed; elevation, height and angles keep their values. The polyline
// may refuse a transform, such as an uneven scaling, and its status is passed on.
Acad::ErrorStatus AcdbPxaxgForm::subTransformBy(const AcGeMatrix3d& xform) {
  assertWriteEnabled();
  return m_outline.transformBy(xform);
}

// The points are the polyline's own, in its numbering. subMoveGripPointsAt hands the indices back
// to the same polyline unchanged, so adding or dropping a point here would make it move the wrong
// ones.
Acad::ErrorStatus AcdbPxaxgForm::subGetGripPoints(AcGePoint3dArray& points,
                                                  AcDbIntArray& osnapModes,
                                                  AcDbIntArray& geomIds) const {
  assertReadEnabled();
  return m_outline.getGripPoints(points, osnapModes, geomIds);
}

Acad::ErrorStatus AcdbPxaxgForm::subMoveGripPointsAt(const AcDbIntArray& indices,
                                                     const AcGeVector3d& offset) {
  assertWriteEnabled();
  return m_outline.moveGripPointsAt(indices, offset);
}

Acad::ErrorStatus AcdbPxaxgForm::subGetStretchPoints(AcGePoint3dArray& points) const {
  assertReadEnabled();
  return m_outline.getStretchPoints(points);
}

// The indices count the points given by subGetStretchPoints, which come from the same polyline;
// the two methods must keep using the same source.
Acad::ErrorStatus AcdbPxaxgForm::subMoveStretchPointsAt(const AcDbIntArray& indices,
                                                        const AcGeVector3d& offset) {
  assertWriteEnabled();
  return m_outline.moveStretchPointsAt(indices, offset);
}

// These are the extents of the flat outline; the stored height and tilt do not enlarge them.
Acad::ErrorStatus AcdbPxaxgForm::subGetGeomExtents(AcDbExtents& extents) const {
  assertReadEnabled();
  return m_outline.getGeomExtents(extents);
}

// The selection marker is passed on as it is, so it has to be numbered the way the polyline
// numbers its own segments.
Acad::ErrorStatus AcdbPxaxgForm::subGetOsnapPoints(
    AcDb::OsnapMode mode, std::intptr_t gsSelectionMark, const AcGePoint3d& pickPoint,
    const AcGePoint3d& lastPoint, const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
    AcDbIntArray& geomIds) const {
  assertReadEnabled();
  return m_outline.getOsnapPoints(mode, gsSelectionMark, pickPoint, lastPoint, viewXform,
                                  snapPoints, geomIds);
}

// The outline stands in for the form as the first entity, so the extension type and the two
// markers keep their sides and need no swapping.
Acad::ErrorStatus AcdbPxaxgForm::subIntersectWith(const AcDbEntity* other, AcDb::Intersect type,
                                                  AcGePoint3dArray& points,
                                                  std::intptr_t thisGsMarker,
                                                  std::intptr_t otherGsMarker) const {
  assertReadEnabled();
  return m_outline.intersectWith(other, type, points, thisGsMarker, otherGsMarker);
}

Acad::ErrorStatus AcdbPxaxgForm::subIntersectWith(const AcDbEntity* other, AcDb::Intersect type,
                                                  const AcGePlane& projPlane,
                                                  AcGePoint3dArray& points,
                                                  std::intptr_t thisGsMarker,
                                                  std::intptr_t otherGsMarker) const {
  assertReadEnabled();
  return m_outline.intersectWith(other, type, projPlane, points, thisGsMarker, otherGsMarker);
}
