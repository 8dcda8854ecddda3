// The leader's geometric edits, record and listing.
#include "plandb/entities/drafting/leader.h"

#include "host/db/extents.h"
#include "host/db/filer/dwgfiler.h"
#include "host/db/line.h"
#include "host/rx/print.h"
#include "plandb/helpers/filing/list_texts.h"

// Registered from the enabler's class table.
PXA_RX_DEFINE_DESC(AcdbPxaLeader)

namespace {

// The order follows the style numbers M_DrawArrowSty switches on: 0 arrow, 1 dot, 2 cross, 3 none.
// A style added there needs its name here and a new divisor in listFields.
const wchar_t* const kArrowNames[] = {L"箭头", L"点", L"十字", L"无"};

}  // namespace

// A new leader starts from the header's initialisers: style 0, no arrow points, and zero text
// height, arrow size and length, until the setters or readRecord fill it.
AcdbPxaLeader::AcdbPxaLeader() = default;
AcdbPxaLeader::~AcdbPxaLeader() = default;

// --- edits: grip 0 is the end of the text line, 1 the base point, 2.. the arrow points ---

Acad::ErrorStatus AcdbPxaLeader::subGetGripPoints(AcGePoint3dArray& points, AcDbIntArray&,
                                                  AcDbIntArray&) const {
  // Grips and stretch points are one list, so an index means the same point in both move methods.
  // The snap mode and id arrays are left as passed.
  return subGetStretchPoints(points);
}

Acad::ErrorStatus AcdbPxaLeader::subGetStretchPoints(AcGePoint3dArray& points) const {
  assertReadEnabled();
  // The order of these appends fixes the indices that subMoveGripPointsAt decodes, so the two must
  // change together. With two arrow points the list is line end, base point, then the tips at 2
  // and 3.
  points.append(lineEnd());
  points.append(m_basept);
  points.append(m_arwpts);
  return Acad::eOk;
}

// Only the first index given moves.
Acad::ErrorStatus AcdbPxaLeader::subMoveGripPointsAt(const AcDbIntArray& indices,
                                                     const AcGeVector3d& offset) {
  assertWriteEnabled();
  if (indices.isEmpty()) return Acad::eOk;
  const int index = indices[0];
  // The line end is not stored, so dragging it changes the length by the x part alone and the line
  // stays horizontal. The length may turn negative: base x 10, length 5 and a drag of -8 give
  // length -3 and an end at x 7, left of the base.
  if (index == 0) m_length += offset.x;
  // The line end follows the base point because the length is kept, while the arrow tips stay
  // where they are.
  if (index == 1) m_basept += offset;
  // With three arrow points the valid indices are 2 to 4; anything outside the range is ignored
  // and still reported as eOk.
  if (index >= 2 && index < m_arwpts.length() + 2) m_arwpts[index - 2] += offset;
  return Acad::eOk;
}

Acad::ErrorStatus AcdbPxaLeader::subMoveStretchPointsAt(const AcDbIntArray& indices,
                                                        const AcGeVector3d& offset) {
  // Stretching shares the grip code, including its limit to the first index.
  return subMoveGripPointsAt(indices, offset);
}

Acad::ErrorStatus AcdbPxaLeader::subTransformBy(const AcGeMatrix3d& xform) {
  assertWriteEnabled();
  for (AcGePoint3d& p : m_arwpts) p.transformBy(xform);
  m_basept.transformBy(xform);
  return Acad::eOk;
}

Acad::ErrorStatus AcdbPxaLeader::subGetGeomExtents(AcDbExtents& extents) const {
  assertReadEnabled();
  for (const AcGePoint3d& p : m_arwpts) extents.addPoint(p);
  extents.addPoint(m_basept);
  return Acad::eOk;
}

// The snaps of each leader line, then of the text line.
Acad::ErrorStatus AcdbPxaLeader::subGetOsnapPoints(
    AcDb::OsnapMode mode, std::intptr_t gsSelectionMark, const AcGePoint3d& pickPoint,
    const AcGePoint3d& lastPoint, const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
    AcDbIntArray& geomIds) const {
  assertReadEnabled();
  // Works on a copy, so adding the line end lets the text line go through the same loop without
  // touching the stored arrow points.
  AcGePoint3dArray ends = m_arwpts;
  ends.append(lineEnd());
  for (const AcGePoint3d& end : ends)
    AcDbLine(m_basept, end)
        .getOsnapPoints(mode, gsSelectionMark, pickPoint, lastPoint, viewXform, snapPoints,
                        geomIds);
  return Acad::eOk;
}

// The other entity against each leader line; the text line is left out.
Acad::ErrorStatus AcdbPxaLeader::subIntersectWith(const AcDbEntity* other, AcDb::Intersect type,
                                                  AcGePoint3dArray& points,
                                                  std::intptr_t thisGsMarker,
                                                  std::intptr_t otherGsMarker) const {
  assertReadEnabled();
  // Each line is a temporary built from the stored points, and the hits of all of them gather in
  // the caller's array.
  for (const AcGePoint3d& tip : m_arwpts)
    AcDbLine(m_basept, tip).intersectWith(other, type, points, thisGsMarker, otherGsMarker);
  return Acad::eOk;
}

Acad::ErrorStatus AcdbPxaLeader::subIntersectWith(const AcDbEntity* other, AcDb::Intersect type,
                                                  const AcGePlane& projPlane,
                                                  AcGePoint3dArray& points,
                                                  std::intptr_t thisGsMarker,
                                                  std::intptr_t otherGsMarker) const {
  assertReadEnabled();
  // As in the overload above, but with the projection plane passed on to the host.
  for (const AcGePoint3d& tip : m_arwpts)
    AcDbLine(m_basept, tip)
        .intersectWith(other, type, projPlane, points, thisGsMarker, otherGsMarker);
  return Acad::eOk;
}

// --- record ---

void AcdbPxaLeader::writeRecord(AcDbDwgFiler* filer) const {
  // The order and types written here are the record format, and readRecord must take them back in
  // the same sequence. A change to either needs a new currentVersion and a matching branch in
  // readRecord.
  M_WriteStr(filer, m_txt1);
  M_WriteStr(filer, m_txt2);
  filer->writePoint3d(m_basept);
  // The count goes ahead of the points because the reader has no other way to tell where they end.
  filer->writeUInt32(static_cast<Adesk::UInt32>(m_arwpts.length()));
  for (const AcGePoint3d& p : m_arwpts) filer->writePoint3d(p);
  filer->writeDouble(m_txthgt);
  M_WriteHardId(filer, m_txtsty);
  filer->writeUInt8(m_arwsty);
  filer->writeDouble(m_arwscale);
  filer->writeDouble(m_length);
}

// Arrow points are added as they are read, so a count beyond the record allocates nothing and
// fails the filer at the record's end.
bool AcdbPxaLeader::readRecord(AcDbDwgFiler* filer, Adesk::UInt16 version) {
  // An unknown version is refused before anything is read, so the members keep their values.
  if (version != 1) return false;
  M_ReadStr(filer, m_txt1);
  M_ReadStr(filer, m_txt2);
  filer->readPoint3d(&m_basept);
  // Emptied first, since the loop appends: reading into a leader that already has points would
  // otherwise add to them.
  m_arwpts.setLogicalLength(0);
  Adesk::UInt32 count = 0;
  filer->readUInt32(&count);
  // The filer status is tested on every pass, so a damaged count ends at the first failed read.
  // With a count of 3 and a failure on the second point, one point is kept.
  for (Adesk::UInt32 i = 0; i < count && filer->filerStatus() == Acad::eOk; ++i) {
    AcGePoint3d p;
    if (filer->readPoint3d(&p) == Acad::eOk) m_arwpts.append(p);
  }
  filer->readDouble(&m_txthgt);
  AcDbHardPointerId style;
  filer->readHardPointerId(&style);
  m_txtsty = style;
  filer->readUInt8(&m_arwsty);
  filer->readDouble(&m_arwscale);
  filer->readDouble(&m_length);
  // True means only that the version was recognised; read errors remain in the filer's status.
  return true;
}

void AcdbPxaLeader::listFields() const {
  using namespace plandb::filing;
  M_PrintList(L"线上文字", quoted(m_txt1), L"线下文字", quoted(m_txt2));
  M_PrintList(L"位置点", pointText(m_basept), L"标注线长度", real3(m_length));
  M_PrintList(L"文字高度", real3(m_txthgt), L"文字式样", M_GetStyleName(m_txtsty));
  // The remainder keeps the subscript within the four names whatever byte was stored.
  M_PrintList(L"箭头样式", kArrowNames[m_arwsty % 4], L"箭头大小", real3(m_arwscale));
  acutPrintf(L"\n");
}
