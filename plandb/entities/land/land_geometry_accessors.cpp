/*
 * Gives callers access to the parcel's outline, zone, holes, setback distances and shared ids, and
 * builds a few texts from its fields. Bulges run parallel to their points, and the point setters
 * accept a pair only if both lengths agree. Input that is too short or uneven is ignored, yet the
 * status is still eOk. Holes lie in one shared vertex list, while m_innums divides it into groups
 * of a count followed by that many indices.
 */
#include <cmath>

#include "host/db/symboltable.h"
#include "plandb/entities/land/land.h"
#include "plandb/entities/land/outline.h"
#include "plandb/helpers/layers.h"

namespace {

constexpr double kSamePoint = 0.0001;

bool samePoint(const AcGePoint2d& a, const AcGePoint2d& b) {
  // Compares each axis by itself, whereas closesOnItself uses the distance. A step of 0.00008 on
  // both axes is the same point here, but its length of about 0.000113 does not count as closed
  // there.
  return std::fabs(a.x - b.x) < kSamePoint && std::fabs(a.y - b.y) < kSamePoint;
}

bool closesOnItself(const AcGePoint2dArray& points) {
  return points.length() > 1 && points.first().distanceTo(points.last()) < kSamePoint;
}

// Removes each point that repeats the next one, with its bulge.
void removeRepeatedPoints(AcGePoint2dArray& points, AcGeDoubleArray& bulges) {
  // Going backwards keeps the indices still to be visited valid after a removal. The last point of
  // a run survives, and with it the bulge of the real segment that leaves it.
  for (int i = points.length() - 2; i >= 0; --i) {
    if (!samePoint(points[i], points[i + 1])) continue;
    points.removeAt(i);
    bulges.removeAt(i);
  }
}

// Copies the arrays out when there are more than `moreThan` points and as many bulges.
void copyOut(const AcGePoint2dArray& points, const AcGeDoubleArray& bulges, int moreThan,
             AcGePoint2dArray& pointsOut, AcGeDoubleArray& bulgesOut) {
  // The output arrays are left untouched in this case, so callers should pass empty arrays and
  // test their length rather than the status.
  if (points.length() <= moreThan || bulges.length() != points.length()) return;
  pointsOut = points;
  bulgesOut = bulges;
}

}  // namespace

Acad::ErrorStatus AcdbPxaLand::outpts(AcGePoint2dArray& points, AcGeDoubleArray& bulges) const {
  assertReadEnabled();
  copyOut(m_outpts, m_outbulges, 1, points, bulges);
  return Acad::eOk;
}

Acad::ErrorStatus AcdbPxaLand::setOutpts(AcGePoint2dArray points, AcGeDoubleArray bulges) {
  assertWriteEnabled();
  if (points.length() <= 1 || bulges.length() != points.length()) return Acad::eOk;
  // The outline is kept without a repeated closing point, so its last vertex differs from its
  // first.
  if (closesOnItself(points)) {
    points.removeLast();
    bulges.removeLast();
  }
  removeRepeatedPoints(points, bulges);
  m_outpts = points;
  m_outbulges = bulges;
  m_offdists.removeAll();
  // All distances fall back to 0.5, so a caller with its own distances must set them after the
  // outline.
  m_offdists.setLogicalLength(points.length()).setAll(0.5);
  return Acad::eOk;
}

Acad::ErrorStatus AcdbPxaLand::offdists(AcGeDoubleArray& dists) const {
  assertReadEnabled();
  dists = m_offdists;
  return Acad::eOk;
}

Acad::ErrorStatus AcdbPxaLand::setOffdists(AcGeDoubleArray dists) {
  // Needs one distance per outline vertex; the length is not compared here, and M_WriteOutPlines
  // stores the outline only when the lengths match.
  return setField(m_offdists, dists);
}

Acad::ErrorStatus AcdbPxaLand::setOffdist(int index, double dist) {
  assertWriteEnabled();
  if (m_offdists.isValid(index)) m_offdists[index] = dist;
  return Acad::eOk;
}

Acad::ErrorStatus AcdbPxaLand::zareapts(AcGePoint2dArray& points, AcGeDoubleArray& bulges) const {
  assertReadEnabled();
  copyOut(m_zareapts, m_zareabulges, 2, points, bulges);
  return Acad::eOk;
}

Acad::ErrorStatus AcdbPxaLand::setZareapts(AcGePoint2dArray points, AcGeDoubleArray bulges) {
  assertWriteEnabled();
  if (points.length() <= 2 || bulges.length() != points.length()) return Acad::eOk;
  m_zareapts = points;
  m_zareabulges = bulges;
  return Acad::eOk;
}

Acad::ErrorStatus AcdbPxaLand::removeZareapts() {
  assertWriteEnabled();
  m_zareapts.removeAll();
  m_zareabulges.removeAll();
  return Acad::eOk;
}

Acad::ErrorStatus AcdbPxaLand::inpts(AcGePoint2dArray& points, AcGeDoubleArray& bulges) const {
  assertReadEnabled();
  copyOut(m_inpts, m_inbulges, 2, points, bulges);
  return Acad::eOk;
}

Acad::ErrorStatus AcdbPxaLand::setInpts(AcGePoint2dArray points, AcGeDoubleArray bulges) {
  assertWriteEnabled();
  if (points.length() <= 2 || bulges.length() != points.length()) return Acad::eOk;
  // m_innums is not touched, so setInnums must follow whenever the vertex numbering changes.
  m_inpts = points;
  m_inbulges = bulges;
  return Acad::eOk;
}

Acad::ErrorStatus AcdbPxaLand::addInpts(AcGePoint2dArray points, AcGeDoubleArray bulges) {
  assertWriteEnabled();
  if (points.length() <= 2 || bulges.length() != points.length()) return Acad::eOk;
  if (!M_IsInOutPline(points)) return Acad::eOk;
  // A closing point is left out of the group. Adding 5 points that close on themselves to 4
  // existing vertices gives k = 4 and appends 4,4,5,6,7 to m_innums.
  const int k = closesOnItself(points) ? points.length() - 1 : points.length();
  if (k <= 2) return Acad::eOk;
  m_innums.append(k);
  for (int i = 0; i < k; ++i) {
    m_innums.append(m_inpts.append(points[i]));
    m_inbulges.append(bulges[i]);
  }
  return Acad::eOk;
}

Acad::ErrorStatus AcdbPxaLand::delInpts() {
  assertWriteEnabled();
  m_inpts.removeAll();
  m_inbulges.removeAll();
  m_innums.removeAll();
  return Acad::eOk;
}

Acad::ErrorStatus AcdbPxaLand::innums(AcGeIntArray& nums) const { return getField(m_innums, nums); }

Acad::ErrorStatus AcdbPxaLand::setInnums(AcGeIntArray nums) { return setField(m_innums, nums); }

Acad::ErrorStatus AcdbPxaLand::shareIds(AcDbObjectIdArray& ids) const {
  return getField(m_shareIds, ids);
}

Acad::ErrorStatus AcdbPxaLand::setShareIds(AcDbObjectIdArray ids) {
  assertWriteEnabled();
  m_shareIds.removeAll();
  for (int i = 0; i < ids.length(); ++i) {
    bool repeated = false;
    // Looks only at later entries, so the last of several equal ids is kept: A,B,A becomes B,A.
    for (int j = i + 1; j < ids.length() && !repeated; ++j) repeated = ids[j] == ids[i];
    if (!repeated) m_shareIds.append(ids[i]);
  }
  return Acad::eOk;
}

Acad::ErrorStatus AcdbPxaLand::addShareIds(AcDbObjectId id) {
  assertWriteEnabled();
  if (m_shareIds.find(id) < 0) m_shareIds.append(id);
  return Acad::eOk;
}

Acad::ErrorStatus AcdbPxaLand::getShareStr(CString& text) const {
  assertReadEnabled();
  text.Empty();
  for (int i = 0; i < m_shareIds.length(); ++i) {
    AcDbSymbolTableRecord* record = nullptr;
    AcDbObject* object = nullptr;
    if (acdbOpenAcDbObject(object, m_shareIds[i], AcDb::kForRead) != Acad::eOk) continue;
    record = AcDbSymbolTableRecord::cast(object);
    std::wstring name;
    // The name is copied while the record is open; after close the pointer is only tested for
    // null. Ids that do not open or are not symbol table records are passed over without leaving
    // an extra separator.
    if (record) record->getName(name);
    object->close();
    if (!record) continue;
    if (!text.IsEmpty()) text += L";";
    text += name.c_str();
  }
  return Acad::eOk;
}

Acad::ErrorStatus AcdbPxaLand::getOutStr(CString& text) const {
  assertReadEnabled();
  text.Empty();
  // The letters come in the fixed order E, S, W, N, so main ways to the north and east give "EN".
  if (m_mainWayE) text += L"E";
  if (m_mainWayS) text += L"S";
  if (m_mainWayW) text += L"W";
  if (m_mainWayN) text += L"N";
  return Acad::eOk;
}

Acad::ErrorStatus AcdbPxaLand::landMulCode(CString& text) const {
  assertReadEnabled();
  text = m_landCode;
  if (m_landScale > 0) text += m_secondCode;
  return Acad::eOk;
}

int AcdbPxaLand::M_GetYdCode(int family, CString& layer) const {
  if (m_landCode.IsEmpty()) return 0;
  CString code = m_landCode;
  code.MakeUpper();
  CString key;
  // Code "r2" gives the key "YL-R2" for family 1 and "YD-R2" for any other. An empty code returned
  // 0 above and left layer unchanged.
  key.Format(family == 1 ? L"YL-%s" : L"YD-%s", code);
  layer = M_GetLayerText(key, 1);
  return 1;
}
