/*
 * Stores the pergola's path and sizes, corrects values as they are set, and saves, restores and
 * lists them. The dimension setters go through store, which asserts write access before it
 * assigns, and setPline does the same for the vertices. writeRecord and readRecord are two halves
 * of one untagged layout, so a change in one needs the same change in the other and a new version.
 * readRecord gathers the whole record in locals and touches the members only once the filer
 * reports no error.
 */
#include "plandb/entities/landscape/pergola.h"

#include <algorithm>

#include "host/rx/print.h"
#include "plandb/helpers/filing/list_texts.h"
#include "plandb/helpers/filing/record_items.h"

PXA_RX_DEFINE_DESC(AcdbPxaxgFrame)

namespace {
// Stands in for a width or height of zero or less: -3 is stored as 0.001, while a small positive
// value such as 0.0005 is kept as given.
constexpr double kLeastSize = 0.001;
}  // namespace

Acad::ErrorStatus AcdbPxaxgFrame::width(double& value) const { return getField(m_width, value); }
Acad::ErrorStatus AcdbPxaxgFrame::setWidth(double value) {
  return store(m_width, value <= 0 ? kLeastSize : value);
}
Acad::ErrorStatus AcdbPxaxgFrame::height(double& value) const { return getField(m_height, value); }
Acad::ErrorStatus AcdbPxaxgFrame::setHeight(double value) {
  return store(m_height, value <= 0 ? kLeastSize : value);
}
Acad::ErrorStatus AcdbPxaxgFrame::outwid(double& value) const { return getField(m_outwid, value); }
Acad::ErrorStatus AcdbPxaxgFrame::setOutwid(double value) {
  return store(m_outwid, std::max(value, 0.0));
}
Acad::ErrorStatus AcdbPxaxgFrame::dist(double& value) const { return getField(m_dist, value); }
Acad::ErrorStatus AcdbPxaxgFrame::setDist(double value) {
  return store(m_dist, std::max(value, 0.0));
}
Acad::ErrorStatus AcdbPxaxgFrame::hwid(double& value) const { return getField(m_hwid, value); }
Acad::ErrorStatus AcdbPxaxgFrame::setHwid(double value) {
  return store(m_hwid, std::max(value, 0.0));
}
Acad::ErrorStatus AcdbPxaxgFrame::hhgt(double& value) const { return getField(m_hhgt, value); }
Acad::ErrorStatus AcdbPxaxgFrame::setHhgt(double value) {
  return store(m_hhgt, std::max(value, 0.0));
}
Acad::ErrorStatus AcdbPxaxgFrame::hang(double& value) const { return getField(m_hang, value); }
Acad::ErrorStatus AcdbPxaxgFrame::setHang(double value) {
  return store(m_hang, std::max(value, 0.0));
}
Acad::ErrorStatus AcdbPxaxgFrame::zwid(double& value) const { return getField(m_zwid, value); }
Acad::ErrorStatus AcdbPxaxgFrame::setZwid(double value) {
  return store(m_zwid, std::max(value, 0.0));
}
Acad::ErrorStatus AcdbPxaxgFrame::zhgt(double& value) const { return getField(m_zhgt, value); }
Acad::ErrorStatus AcdbPxaxgFrame::setZhgt(double value) {
  return store(m_zhgt, std::max(value, 0.0));
}
Acad::ErrorStatus AcdbPxaxgFrame::elev(double& value) const { return getField(m_elev, value); }
// Stored without a lower limit, so a pergola can stand below zero level.
Acad::ErrorStatus AcdbPxaxgFrame::setElev(double value) { return store(m_elev, value); }
Acad::ErrorStatus AcdbPxaxgFrame::pillarNum(unsigned short& value) const {
  return getField(m_pillarNum, value);
}
Acad::ErrorStatus AcdbPxaxgFrame::setPillarNum(unsigned short value) {
  // The number goes to pillarCrossbars as the pillar spacing counted in crossbars, so it is kept
  // at 1 or more here.
  return store(m_pillarNum, value == 0 ? 1 : value);
}
Acad::ErrorStatus AcdbPxaxgFrame::viewSingleFlg(int& value) const {
  return getField(m_viewSingleFlg, value);
}
Acad::ErrorStatus AcdbPxaxgFrame::setViewSingleFlg(int value) {
  // Any integer is kept and non-zero means on, but the record holds a boolean: a 2 set here comes
  // back as 1 after saving and reading.
  return store(m_viewSingleFlg, value);
}
Acad::ErrorStatus AcdbPxaxgFrame::viewSpolarFlg(int& value) const {
  return getField(m_viewSpolarFlg, value);
}
Acad::ErrorStatus AcdbPxaxgFrame::setViewSpolarFlg(int value) {
  return store(m_viewSpolarFlg, value);
}
AcDbHardPointerId AcdbPxaxgFrame::materialId() const {
  assertReadEnabled();
  return m_materialId;
}
Acad::ErrorStatus AcdbPxaxgFrame::setMaterialId(const AcDbHardPointerId& id) {
  return store(m_materialId, AcDbHardPointerId(liveOrNull(id)));
}
AcDbHardPointerId AcdbPxaxgFrame::borderId() const {
  assertReadEnabled();
  return m_borderId;
}
Acad::ErrorStatus AcdbPxaxgFrame::setBorderId(const AcDbHardPointerId& id) {
  return store(m_borderId, AcDbHardPointerId(liveOrNull(id)));
}
// Reports success without writing to the outputs, so the caller sees whatever they held before.
Acad::ErrorStatus AcdbPxaxgFrame::getData(int, double&, unsigned long&, CString&) const {
  return Acad::eOk;
}
Acad::ErrorStatus AcdbPxaxgFrame::setData(int, double, unsigned long, CString) { return Acad::eOk; }

int AcdbPxaxgFrame::setPline(AcGePoint2dArray points, AcGeDoubleArray bulges) {
  // The lists are tested before write access is asserted, so a refused call reaches neither the
  // entity's state nor its path.
  if (points.length() <= 1 || bulges.length() != points.length()) return 0;
  assertWriteEnabled();
  while (m_path.numVerts() > 0) m_path.removeVertexAt(m_path.numVerts() - 1);
  // Vertex i goes in at index i, which keeps the order of the points and leaves each bulge with
  // the vertex where its segment starts.
  for (int i = 0; i < points.length(); ++i)
    m_path.addVertexAt(static_cast<unsigned int>(i), points[i], bulges[i]);
  return 1;
}

int AcdbPxaxgFrame::getPline(AcGePoint2dArray& points, AcGeDoubleArray& bulges) const {
  assertReadEnabled();
  // The lists are not emptied first: with three entries already in them, a path of two vertices
  // leaves five.
  if (m_path.numVerts() < 2) return 0;
  for (unsigned int i = 0; i < m_path.numVerts(); ++i) {
    AcGePoint2d p;
    double b = 0;
    m_path.getPointAt(i, p);
    m_path.getBulgeAt(i, b);
    points.append(p);
    bulges.append(b);
  }
  return 1;
}

void AcdbPxaxgFrame::writeRecord(AcDbDwgFiler* filer) const {
  // The count comes first because readRecord needs it to know how many point and bulge pairs
  // follow.
  filer->writeUInt32(m_path.numVerts());
  for (unsigned int i = 0; i < m_path.numVerts(); ++i) {
    AcGePoint2d p;
    double b = 0;
    m_path.getPointAt(i, p);
    m_path.getBulgeAt(i, b);
    filer->writePoint2d(p);
    filer->writeDouble(b);
  }
  // These ten carry no names in the record; their order here must match the fields array in
  // readRecord.
  for (double d :
       {m_width, m_height, m_outwid, m_dist, m_hwid, m_hhgt, m_hang, m_zwid, m_zhgt, m_elev})
    filer->writeDouble(d);
  filer->writeUInt16(m_pillarNum);
  filer->writeBoolean(m_viewSingleFlg != 0);
  filer->writeBoolean(m_viewSpolarFlg != 0);
  M_WriteHardId(filer, m_materialId);
  M_WriteHardId(filer, m_borderId);
}

// The values are kept as read, without the setters' rules.
bool AcdbPxaxgFrame::readRecord(AcDbDwgFiler* filer, Adesk::UInt16 version) {
  // Version 0 has nothing to read, so the members stay as they are and the read counts as done;
  // versions other than 0 and 1 are rejected.
  if (version == 0) return true;
  if (version != 1) return false;
  const Adesk::UInt32 n = plandb::filing::readCount(filer);
  // The count is tested before the loop relies on it; each vertex takes three numbers, x, y and
  // bulge.
  if (!plandb::filing::countFits(filer, n, 3)) return plandb::filing::refuseRecord(filer);
  AcGePoint2dArray points;
  AcGeDoubleArray bulges;
  // The loop also ends at the first filer error, so a record that breaks off does not fill the
  // lists up to n.
  for (Adesk::UInt32 i = 0; i < n && filer->filerStatus() == Acad::eOk; ++i) {
    AcGePoint2d p;
    double b = 0;
    filer->readPoint2d(&p);
    filer->readDouble(&b);
    points.append(p);
    bulges.append(b);
  }
  double numbers[10] = {};
  for (double& d : numbers) filer->readDouble(&d);
  Adesk::UInt16 pillars = 0;
  Adesk::Boolean single = false, spolar = false;
  AcDbHardPointerId material, border;
  filer->readUInt16(&pillars);
  filer->readBoolean(&single);
  filer->readBoolean(&spolar);
  filer->readHardPointerId(&material);
  filer->readHardPointerId(&border);
  // True here does not mean that the values arrived: the error stays in the filer's status, and
  // path and sizes keep their former values because nothing has been assigned yet.
  if (filer->filerStatus() != Acad::eOk) return true;
  while (m_path.numVerts() > 0) m_path.removeVertexAt(m_path.numVerts() - 1);
  for (int i = 0; i < points.length(); ++i)
    m_path.addVertexAt(static_cast<unsigned int>(i), points[i], bulges[i]);
  // The order repeats writeRecord's list, so the seventh number read, numbers[6], lands in m_hang.
  double* fields[] = {&m_width, &m_height, &m_outwid, &m_dist, &m_hwid,
                      &m_hhgt,  &m_hang,   &m_zwid,   &m_zhgt, &m_elev};
  for (int i = 0; i < 10; ++i) *fields[i] = numbers[i];
  m_pillarNum = pillars;
  m_viewSingleFlg = single ? 1 : 0;
  m_viewSpolarFlg = spolar ? 1 : 0;
  m_materialId = material;
  m_borderId = border;
  return true;
}

void AcdbPxaxgFrame::listFields() const {
  using plandb::filing::integer;
  using plandb::filing::real2;
  using plandb::filing::yesNo;
  M_PrintList(L"名称", L"花架", L"标高", real2(m_elev));
  M_PrintList(L"显示单线", yesNo(m_viewSingleFlg), L"显示单柱", yesNo(m_viewSpolarFlg));
  M_PrintList(L"花架材质", M_GetMatName(m_materialId), L"柱子材质", M_GetMatName(m_borderId));
  M_PrintList(L"花架宽度", real2(m_width), L"花架高度", real2(m_height));
  // The pillar spacing is a count of crossbars and not a length, hence integer where its
  // neighbours use real2.
  M_PrintList(L"衔条间距", real2(m_dist), L"柱子间距", integer(m_pillarNum));
  M_PrintList(L"伸出长度", real2(m_outwid), L"衔条宽度", real2(m_hwid));
  // The tilt is passed on as stored, in radians, the same value that M_DrawBorderbyTwoPt gives to
  // tan.
  M_PrintList(L"衔条高度", real2(m_hhgt), L"衔条角度", real2(m_hang));
  M_PrintList(L"纵条宽度", real2(m_zwid), L"纵条高度", real2(m_zhgt));
  acutPrintf(L"\n");
}
