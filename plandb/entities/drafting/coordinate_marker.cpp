// The coordinate marker's parameters, the property palette's codes, geometric edits and listing.
#include "plandb/entities/drafting/coordinate_marker.h"

#include <cmath>
#include <memory>
#include <numbers>

#include "host/db/extents.h"
#include "host/db/line.h"
#include "host/db/polyline.h"
#include "host/rx/print.h"
#include "plandb/helpers/filing/list_texts.h"
#include "plandb/helpers/points.h"

// Registered from the enabler's class table.
PXA_RX_DEFINE_DESC(AcdbPxaZb)

namespace {

// Floor for the text height in SetSingleParm (code 0) and setData (code 2): 0 or -2 is stored as
// 0.0001, so the height set there stays positive.
constexpr double kMinHeight = 0.0001;
constexpr double kFullTurn = 2 * std::numbers::pi;

// Every nonzero value becomes 1, so 2 and -1 both count as on. setData reads its flags
// differently, by their lowest bit.
int flagOf(long long value) { return value != 0 ? 1 : 0; }

// An angle outside [0, 2 pi) becomes 0.
double turnOrZero(double angle) { return angle < 0 || angle >= kFullTurn ? 0 : angle; }

CString pointText4(const AcGePoint3d& p) {
  CString text;
  text.Format(L"%.4f,%.4f,%.4f", p.x, p.y, p.z);
  return text;
}

}  // namespace

AcdbPxaZb::AcdbPxaZb() = default;
AcdbPxaZb::~AcdbPxaZb() = default;

void AcdbPxaZb::SetParm(CString style, unsigned char eq, AcGePoint3d pt0, AcGePoint3d pt1,
                        AcGePoint3d pt2, double hgt, short unit, int mmflg, int xyflg, int updflg,
                        int crossflg) {
  assertWriteEnabled();
  m_style = style;
  m_eq = eq;
  m_pt0 = pt0;
  m_pt1 = pt1;
  m_pt2 = pt2;
  m_hgt = hgt;
  m_unit = static_cast<unsigned short>(unit);
  m_mmflg = flagOf(mmflg);
  m_xyflg = flagOf(xyflg);
  m_updflg = flagOf(updflg);
  m_crossflg = flagOf(crossflg);
}

void AcdbPxaZb::setVertex(AcGePoint3d p) { writeField(m_pt2, p); }

void AcdbPxaZb::GetPxaZbValu(AcGePoint2d& p) const {
  assertReadEnabled();
  p.set(m_pt1.x, m_pt1.y);
}

// These codes are a different numbering from that of getData and setData: 2 is the drawing-unit
// flag here but the text height there. Each code reads just one of text, value and flag, and an
// unknown code changes nothing.
void AcdbPxaZb::SetSingleParm(int code, CString text, double value, int flag) {
  assertWriteEnabled();
  switch (code) {
    case 0: m_hgt = std::max(value, kMinHeight); break;
    // The low byte is kept, so 259 would be stored as 3.
    case 1: m_unit = static_cast<unsigned char>(flag); break;
    case 2: m_mmflg = flagOf(flag); break;
    case 3: m_xyflg = flagOf(flag); break;
    case 4:
      // Flag 2 is a one-time command, not a state: it freezes the marked point, z included, as the
      // stored coordinate and leaves m_updflg as it was. Other values switch m_updflg, which
      // decides at drawing time whether the texts follow the marked point.
      if (flag == 2)
        m_pt0 = m_pt1;
      else
        m_updflg = flagOf(flag);
      break;
    case 5: m_style = text; break;
    case 6: m_eq = static_cast<unsigned char>(flag); break;
    case 7: m_crossflg = flagOf(flag); break;
    // The angle is in radians here, while setData takes degrees. Out-of-range angles are not
    // wrapped: 7.0 exceeds a full turn and becomes 0, not about 0.717.
    case 8: m_ang = turnOrZero(value); break;
    default: break;
  }
}

// Writes either value or flag, depending on the code, and leaves the other argument untouched. An
// unknown code leaves both as they were and still returns eOk, so callers should initialise them.
Acad::ErrorStatus AcdbPxaZb::getData(int code, double& value, unsigned long& flag, CString&) const {
  assertReadEnabled();
  switch (code) {
    // The stored coordinate is listed y first, then x, matching the drawn texts, whose first line
    // shows y. Codes 10 to 13 for the two points go x first, so the pairs must not be treated
    // alike.
    case 0: value = m_pt0.y; break;
    case 1: value = m_pt0.x; break;
    case 2: value = m_hgt; break;
    case 3: flag = m_unit; break;
    case 4: flag = static_cast<unsigned long>(m_mmflg); break;
    case 5: flag = static_cast<unsigned long>(m_xyflg); break;
    case 6: flag = static_cast<unsigned long>(m_updflg); break;
    case 7: flag = static_cast<unsigned long>(m_crossflg); break;
    case 8: flag = m_eq; break;
    case 9: value = m_ang * 180 / std::numbers::pi; break;
    case 10: value = m_pt1.x; break;
    case 11: value = m_pt1.y; break;
    case 12: value = m_pt2.x; break;
    case 13: value = m_pt2.y; break;
    default: break;
  }
  return Acad::eOk;
}

// Takes the same codes as getData, so the two switches must be changed together. An unknown code
// is ignored and still gives eOk.
Acad::ErrorStatus AcdbPxaZb::setData(int code, double value, unsigned long flag, CString) {
  assertWriteEnabled();
  const unsigned char low = static_cast<unsigned char>(flag);
  switch (code) {
    case 0: m_pt0.y = value; break;
    case 1: m_pt0.x = value; break;
    case 2: m_hgt = std::max(value, kMinHeight); break;
    case 3: m_unit = low; break;
    // Only the lowest bit counts for these four flags: 3 switches the flag on, but 2 switches it
    // off, where flagOf would give 1.
    case 4: m_mmflg = static_cast<int>(flag & 1); break;
    case 5: m_xyflg = static_cast<int>(flag & 1); break;
    case 6: m_updflg = static_cast<int>(flag & 1); break;
    case 7: m_crossflg = static_cast<int>(flag & 1); break;
    // Codes from 32 to 127 are kept as the separator character, for example 61 for an equals sign.
    // Others become 0, which the drawing shows as no separator at all.
    case 8: m_eq = low >= 32 && low <= 127 ? low : 0; break;
    // Converted to radians before the range check: 90 is stored as about 1.5708, while -90 and 450
    // both become 0.
    case 9: m_ang = turnOrZero(value * std::numbers::pi / 180); break;
    case 10: m_pt1.x = value; break;
    case 11: m_pt1.y = value; break;
    case 12: m_pt2.x = value; break;
    case 13: m_pt2.y = value; break;
    default: break;
  }
  return Acad::eOk;
}

void AcdbPxaZb::M_pt3dTrans(AcGePoint3d p, int from, int to, AcGePoint3d& result) const {
  ads_point in, out;
  // The result is also loaded into the output buffer first, so the buffer holds defined numbers
  // even if the conversion does not write to it.
  M_pt_ads(p, in);
  M_pt_ads(result, out);
  M_Trans(in, static_cast<short>(from), static_cast<short>(to), out);
  M_ads_pt(out, result);
}

// --- geometric edits: grip 0 is the marked point, grip 1 the position point ---

Acad::ErrorStatus AcdbPxaZb::subGetGripPoints(AcGePoint3dArray& points, AcDbIntArray&,
                                              AcDbIntArray&) const {
  return subGetStretchPoints(points);
}

Acad::ErrorStatus AcdbPxaZb::subGetStretchPoints(AcGePoint3dArray& points) const {
  assertReadEnabled();
  // The order of these two appends defines the indices that subMoveGripPointsAt tests, for grips
  // and stretch points alike; change both together.
  points.append(m_pt1);
  points.append(m_pt2);
  return Acad::eOk;
}

Acad::ErrorStatus AcdbPxaZb::subMoveGripPointsAt(const AcDbIntArray& indices,
                                                 const AcGeVector3d& offset) {
  assertWriteEnabled();
  // Indices other than 0 and 1 are ignored. m_pt0 has no grip, so dragging the marked point
  // changes the printed coordinates only while m_updflg is set.
  for (int index : indices) {
    if (index == 0) m_pt1 += offset;
    if (index == 1) m_pt2 += offset;
  }
  return Acad::eOk;
}

Acad::ErrorStatus AcdbPxaZb::subMoveStretchPointsAt(const AcDbIntArray& indices,
                                                    const AcGeVector3d& offset) {
  return subMoveGripPointsAt(indices, offset);
}

Acad::ErrorStatus AcdbPxaZb::subTransformBy(const AcGeMatrix3d& xform) {
  assertWriteEnabled();
  // m_pt0 is left out because it is the coordinate to print, not a place in the drawing: with
  // m_updflg off, a moved marker still shows its old numbers. The height follows the scale, so a
  // factor of 2 turns 3.5 into 7.
  m_pt1.transformBy(xform);
  m_pt2.transformBy(xform);
  m_hgt *= xform.scale();
  return Acad::eOk;
}

Acad::ErrorStatus AcdbPxaZb::subGetGeomExtents(AcDbExtents& extents) const {
  assertReadEnabled();
  AcDbVoidPtrArray parts;
  // With a null mode the drawing routine hands out its entities instead of drawing them, so the
  // box covers the same texts, leader and cross that appear on screen.
  M_DrawPxaEnt(nullptr, parts);
  for (void* p : parts) {
    // The handed-out parts belong to this method; the unique_ptr deletes each one at the end of
    // its pass. A part that reports no extents is skipped.
    std::unique_ptr<AcDbEntity> part(static_cast<AcDbEntity*>(p));
    AcDbExtents box;
    if (part->getGeomExtents(box) == Acad::eOk) extents.addExt(box);
  }
  return Acad::eOk;
}

// Snaps on the leader's first segment: its ends, middle, the perpendicular foot and the nearest
// point.
Acad::ErrorStatus AcdbPxaZb::subGetOsnapPoints(AcDb::OsnapMode mode, std::intptr_t gsSelectionMark,
                                               const AcGePoint3d& pickPoint,
                                               const AcGePoint3d& lastPoint,
                                               const AcGeMatrix3d& viewXform,
                                               AcGePoint3dArray& snapPoints,
                                               AcDbIntArray& geomIds) const {
  assertReadEnabled();
  if (mode != AcDb::kOsModeEnd && mode != AcDb::kOsModeMid && mode != AcDb::kOsModePerp &&
      mode != AcDb::kOsModeNear)
    return Acad::eOk;
  // A temporary line does the snap arithmetic for the segment between the two points. The
  // shoulder, texts and cross offer no snaps, and other snap modes return above with nothing
  // added.
  AcDbLine segment(m_pt1, m_pt2);
  segment.getOsnapPoints(mode, gsSelectionMark, pickPoint, lastPoint, viewXform, snapPoints,
                         geomIds);
  return Acad::eOk;
}

namespace {

// The leader with a tiny tail past the position point, as the marker meets other entities.
std::unique_ptr<AcDbPolyline> intersectionLeader(const AcGePoint3d& pt1, const AcGePoint3d& pt2) {
  auto leader = std::make_unique<AcDbPolyline>();
  leader->setDatabaseDefaults();
  leader->addVertexAt(0, AcGePoint2d(pt1.x, pt1.y));
  leader->addVertexAt(1, AcGePoint2d(pt2.x, pt2.y));
  // For a position point at (10, 5) the tail ends at (10.0001, 5). It keeps the path from having
  // zero length when both points coincide.
  leader->addVertexAt(2, AcGePoint2d(pt2.x + 0.0001, pt2.y));
  return leader;
}

}  // namespace

Acad::ErrorStatus AcdbPxaZb::subIntersectWith(const AcDbEntity* other, AcDb::Intersect type,
                                              AcGePoint3dArray& points, std::intptr_t thisGsMarker,
                                              std::intptr_t otherGsMarker) const {
  assertReadEnabled();
  // The temporary leader lives until the whole expression ends, so it outlasts the intersection
  // call. Texts, the full shoulder and the cross take no part in intersections.
  return intersectionLeader(m_pt1, m_pt2)
      ->intersectWith(other, type, points, thisGsMarker, otherGsMarker);
}

Acad::ErrorStatus AcdbPxaZb::subIntersectWith(const AcDbEntity* other, AcDb::Intersect type,
                                              const AcGePlane& projPlane, AcGePoint3dArray& points,
                                              std::intptr_t thisGsMarker,
                                              std::intptr_t otherGsMarker) const {
  assertReadEnabled();
  // Same temporary leader as in the overload above, with the projection plane passed on.
  return intersectionLeader(m_pt1, m_pt2)
      ->intersectWith(other, type, projPlane, points, thisGsMarker, otherGsMarker);
}

void AcdbPxaZb::listFields() const {
  using namespace plandb::filing;
  CString eqText, degrees;
  // The separator is listed as its character code, so an equals sign appears as 61 and no
  // separator as 0.
  eqText.Format(L"%d", m_eq);
  degrees.Format(L"%.4f", m_ang * 180 / std::numbers::pi);
  M_PrintList(L"坐标值", pointText4(m_pt0), L"标注点", pointText4(m_pt1));
  M_PrintList(L"位置点", pointText4(m_pt2), L"等于号", eqText);
  M_PrintList(L"字体样式", quoted(m_style), L"字体高度", real3(m_hgt));
  M_PrintList(L"旋转角度", degrees, L"坐标精度", integer(m_unit));
  M_PrintList(L"标高精度", integer(m_bgunit), L"显示标高", yesNo(m_viewhgtflg));
  M_PrintList(L"绘图单位", m_mmflg ? L"毫米" : L"米", L"坐标类型",
              m_xyflg ? L"测量坐标" : L"建筑坐标");
  M_PrintList(L"自动刷新", yesNo(m_updflg), L"显示十字", yesNo(m_crossflg));
  acutPrintf(L"\n");
}
