// The car park's values, its record and its listing.
#include "plandb/entities/site/park/park.h"

#include <algorithm>
#include <memory>

#include "host/db/filer/dwgfiler.h"
#include "host/db/polyline.h"
#include "host/rx/print.h"
#include "plandb/helpers/filing/list_texts.h"

PXA_RX_DEFINE_DESC(AcdbPxaxgPark)

namespace {

// Keeps a side from shrinking to nothing: the setters take their direction from the present
// corners, and a side of zero length has none.
constexpr double kLeastSide = 0.001;

}  // namespace

// Measures the side from pt1 to pt2 only; the opposite side can differ when the corners were set
// one by one.
Acad::ErrorStatus AcdbPxaxgPark::length(double& value) const {
  assertReadEnabled();
  value = m_pt[0].distanceTo(m_pt[1]);
  return Acad::eOk;
}

// pt2 and pt3 stay put, and both long sides get the same length, each along its own direction.
// With pt1 at (315, 5.3) and pt2 at (315, 0), a length of 6 moves pt1 to (315, 6); a length of -3
// is raised to 0.001.
Acad::ErrorStatus AcdbPxaxgPark::setLength(double value) {
  assertWriteEnabled();
  value = std::max(value, kLeastSide);
  m_pt[0] = m_pt[1] + (m_pt[0] - m_pt[1]).normal() * value;
  m_pt[3] = m_pt[2] + (m_pt[3] - m_pt[2]).normal() * value;
  return Acad::eOk;
}

Acad::ErrorStatus AcdbPxaxgPark::width(double& value) const {
  assertReadEnabled();
  value = m_pt[1].distanceTo(m_pt[2]);
  return Acad::eOk;
}

// Shifts pt3 and pt4 by one common vector, so the side between them keeps its length and
// direction. Going from 2.5 to 3 moves both by 0.5 away from pt2.
Acad::ErrorStatus AcdbPxaxgPark::setWidth(double value) {
  assertWriteEnabled();
  value = std::max(value, kLeastSide);
  const AcGeVector2d across = (m_pt[2] - m_pt[1]).normal() * (value - m_pt[1].distanceTo(m_pt[2]));
  m_pt[2] += across;
  m_pt[3] += across;
  return Acad::eOk;
}

AcDbHardPointerId AcdbPxaxgPark::materialId() const {
  assertReadEnabled();
  return m_materialId;
}
AcDbHardPointerId AcdbPxaxgPark::lineMatId() const {
  assertReadEnabled();
  return m_lineMatId;
}
Acad::ErrorStatus AcdbPxaxgPark::setMaterialId(const AcDbHardPointerId& id) {
  return store(m_materialId, AcDbHardPointerId(liveOrNull(id)));
}
Acad::ErrorStatus AcdbPxaxgPark::setLineMatId(const AcDbHardPointerId& id) {
  return store(m_lineMatId, AcDbHardPointerId(liveOrNull(id)));
}

// The polyline is not closed, but its area is taken as if it were. Corners 5.3 by 2.5 apart give
// 13.25; the elevation and the entrance style play no part.
double AcdbPxaxgPark::getArea() const {
  assertReadEnabled();
  AcDbPolyline corners;
  for (int i = 0; i < 4; ++i) corners.addVertexAt(static_cast<unsigned>(i), m_pt[i]);
  double area = 0;
  corners.getArea(area);
  return area;
}

// readRecord takes the values in this same order, so the two must change together, with a new
// version number. The fill flag is filed as a boolean, so any nonzero value comes back as 1.
void AcdbPxaxgPark::writeRecord(AcDbDwgFiler* filer) const {
  for (const AcGePoint2d& p : m_pt) filer->writePoint2d(p);
  filer->writeDouble(m_elev);
  filer->writeUInt16(m_viewtype);
  filer->writeBoolean(m_viewhatchflg != 0);
  M_WriteHardId(filer, m_materialId);
  M_WriteHardId(filer, m_lineMatId);
}

// Versions 0 and 1 hold nothing of the car park's own; a record cut short changes nothing.
bool AcdbPxaxgPark::readRecord(AcDbDwgFiler* filer, Adesk::UInt16 version) {
  // The older versions leave the members as they are and count as read, while a version above 2 is
  // refused.
  if (version < 2) return true;
  if (version != 2) return false;
  // Values are gathered in locals and copied to the members only once the filer reports no error,
  // so a failed read cannot leave a mix of old and new corners.
  AcGePoint2d pt[4];
  double elev = 0;
  Adesk::UInt16 style = 0;
  bool shown = true;
  AcDbHardPointerId material, lines;
  for (AcGePoint2d& p : pt) filer->readPoint2d(&p);
  filer->readDouble(&elev);
  filer->readUInt16(&style);
  filer->readBoolean(&shown);
  filer->readHardPointerId(&material);
  filer->readHardPointerId(&lines);
  if (filer->filerStatus() != Acad::eOk) return true;
  std::copy(pt, pt + 4, m_pt);
  m_elev = elev;
  m_viewtype = style;
  m_viewhatchflg = shown ? 1 : 0;
  m_materialId = material;
  m_lineMatId = lines;
  return true;
}

void AcdbPxaxgPark::listFields() const {
  using namespace plandb::filing;
  auto point = [](const AcGePoint2d& p) {
    CString text;
    text.Format(L"X=%.3f Y=%.3f", p.x, p.y);
    return text;
  };
  // Indexed by the entrance style, so the order follows the enum: marked ends, closed, open. The
  // remainder keeps the index within the table, since any 16-bit value can be stored.
  static const wchar_t* const kStyles[] = {L"正常", L"封口", L"开口"};
  double side = 0, across = 0;
  length(side);
  width(across);
  M_PrintList(L"左上顶点", point(m_pt[0]), L"左下顶点", point(m_pt[1]));
  M_PrintList(L"右下顶点", point(m_pt[2]), L"右上顶点", point(m_pt[3]));
  M_PrintList(L"显示方式", quoted(kStyles[m_viewtype % 3]), L"标高", real3(m_elev));
  M_PrintList(L"长度", real3(side), L"宽度", real3(across));
  M_PrintList(L"停车场材质", M_GetMatName(m_materialId), L"白线材质", M_GetMatName(m_lineMatId));
  M_PrintList(L"显示填充", yesNo(m_viewhatchflg), L"", L"");
  acutPrintf(L"\n");
}
