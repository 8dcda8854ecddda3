// The green region's outline, measures, indexed values, record and listing.
#include "plandb/entities/drafting/green_region.h"

#include <algorithm>

#include "host/db/filer/dwgfiler.h"
#include "host/rx/print.h"
#include "plandb/entities/drafting/drafting_listing.h"

// Registered from the enabler's class table.
PXA_RX_DEFINE_DESC(AcdbPxaGreenReg)

AcdbPxaGreenReg::AcdbPxaGreenReg() = default;
AcdbPxaGreenReg::~AcdbPxaGreenReg() = default;

Acad::ErrorStatus AcdbPxaGreenReg::gradientnm(int& v) const {
  assertReadEnabled();
  v = m_gradientnm;
  return Acad::eOk;
}

// The input is checked before the outline is touched, so a refused call returns 0 and keeps the
// old shape. Three points with two bulges are refused, as are two points with two bulges.
int AcdbPxaGreenReg::setPline(AcGePoint2dArray vertices, AcGeDoubleArray bulges) {
  assertWriteEnabled();
  if (vertices.length() < 3 || bulges.length() != vertices.length()) return 0;
  // Old vertices go first, so that inserting at 0, 1, 2 and so on builds the new outline in the
  // given order.
  m_outline.reset(false, 0);
  for (int i = 0; i < vertices.length(); ++i)
    m_outline.addVertexAt(static_cast<unsigned int>(i), vertices[i], bulges[i]);
  m_outline.setClosed(true);
  return 1;
}

int AcdbPxaGreenReg::getPline(AcGePoint2dArray& vertices, AcGeDoubleArray& bulges) const {
  assertReadEnabled();
  // Fewer than three vertices enclose no region: the result is 0 and both arrays stay as passed.
  if (m_outline.numVerts() < 3) return 0;
  plandb::drafting::appendClosedList(m_outline, vertices, bulges);
  return 1;
}

int AcdbPxaGreenReg::getArea(double& area, double& perimeter) const {
  assertReadEnabled();
  double end = 0;
  // The perimeter is the curve's length up to its end parameter, so arcs count along their bend.
  // If the end parameter can't be had, the caller's value stays, and the return value speaks for
  // the area alone.
  if (m_outline.getEndParam(end) == Acad::eOk) m_outline.getDistAtParam(end, perimeter);
  return m_outline.getArea(area) == Acad::eOk ? 1 : 0;
}

// Sets just the one output that fits the index and leaves the other two alone. An unknown index
// changes nothing and still gives eOk, so callers should preset their variables. The numbering
// must stay in step with setData.
Acad::ErrorStatus AcdbPxaGreenReg::getData(int index, double& real, unsigned long& integer,
                                           CString& text) const {
  assertReadEnabled();
  switch (index) {
    case 0: text = m_patnm; break;
    case 1: real = m_patang; break;
    case 2: real = m_patscale; break;
    case 3: integer = m_gradientnm; break;
    case 4: real = m_colorangle; break;
    case 5: integer = m_red1; break;
    case 6: integer = m_green1; break;
    case 7: integer = m_blue1; break;
    case 8: integer = m_red2; break;
    case 9: integer = m_green2; break;
    case 10: integer = m_blue2; break;
    case 11: integer = static_cast<unsigned long>(m_viewsandflg); break;
    case 12: integer = static_cast<unsigned long>(m_viewsoildflg); break;
    case 13: integer = static_cast<unsigned long>(m_viewlineflg); break;
    default: break;
  }
  return Acad::eOk;
}

Acad::ErrorStatus AcdbPxaGreenReg::setData(int index, double real, unsigned long integer,
                                           CString text) {
  assertWriteEnabled();
  // Keeps the low 8 bits, so a colour part of 300 is stored as 44.
  const auto low = static_cast<Adesk::UInt8>(integer);
  // The conversion to a signed int can turn a very large value negative; case 11 raises that to 0,
  // while cases 12 and 13 store it as it is.
  const int flag = static_cast<int>(integer);
  switch (index) {
    case 0: m_patnm = text; break;
    case 1: m_patang = std::max(real, 0.0); break;
    // A scale of 0 or below becomes 0.0001, so the stored scale stays positive.
    case 2: m_patscale = std::max(real, 0.0001); break;
    // The range test comes after the cut to 8 bits: 9 becomes 0, while 264 is first cut to 8 and
    // accepted.
    case 3: m_gradientnm = low > 8 ? 0 : low; break;
    case 4: m_colorangle = std::max(real, 0.0); break;
    case 5: m_red1 = low; break;
    case 6: m_green1 = low; break;
    case 7: m_blue1 = low; break;
    case 8: m_red2 = low; break;
    case 9: m_green2 = low; break;
    case 10: m_blue2 = low; break;
    case 11: m_viewsandflg = std::max(flag, 0); break;
    case 12: m_viewsoildflg = flag; break;
    case 13: m_viewlineflg = flag; break;
    default: break;
  }
  return Acad::eOk;
}

// --- record: signed vertex count, vertices with bulges, colours, flags, angles, name, gradient ---

void AcdbPxaGreenReg::writeRecord(AcDbDwgFiler* filer) const {
  filer->writeInt32(static_cast<Adesk::Int32>(m_outline.numVerts()));
  plandb::drafting::writeVertices(filer, m_outline);
  // Colours go out by channel, not by colour: both blues, both greens, both reds. readRecord
  // unpacks its array by these positions.
  for (Adesk::UInt8 c : {m_blue1, m_blue2, m_green1, m_green2, m_red1, m_red2})
    filer->writeUInt8(c);
  // Flags are filed as booleans, so a flag set to 5 comes back as 1.
  for (int flag : {m_viewlineflg, m_viewsoildflg, m_viewsandflg}) filer->writeBoolean(flag != 0);
  filer->writeDouble(m_colorangle);
  filer->writeDouble(m_patscale);
  filer->writeDouble(m_patang);
  M_WriteStr(filer, m_patnm);
  filer->writeUInt8(m_gradientnm);
}

// Read in full before anything changes: a record cut short leaves the region as it was.
bool AcdbPxaGreenReg::readRecord(AcDbDwgFiler* filer, Adesk::UInt16 version) {
  if (version != 1) return false;
  Adesk::Int32 count = 0;
  filer->readInt32(&count);
  // Vertices go into a local outline, and the values below into locals, so the members can wait
  // until the filer's status is known.
  AcDbPolyline read;
  plandb::drafting::readVertices(filer, count, read);
  Adesk::UInt8 colours[6] = {};
  for (Adesk::UInt8& c : colours) filer->readUInt8(&c);
  bool flags[3] = {};
  for (bool& f : flags) filer->readBoolean(&f);
  // Holds the gradient angle, the pattern scale and the pattern angle, in the order written.
  double angles[3] = {};
  for (double& d : angles) filer->readDouble(&d);
  CString name;
  M_ReadStr(filer, name);
  Adesk::UInt8 gradient = 0;
  filer->readUInt8(&gradient);
  // True says only that the version is known; the failure itself stays in the filer's status.
  if (filer->filerStatus() != Acad::eOk) return true;

  plandb::drafting::copyVertices(read, m_outline);
  m_outline.setClosed(true);
  m_blue1 = colours[0], m_blue2 = colours[1], m_green1 = colours[2];
  m_green2 = colours[3], m_red1 = colours[4], m_red2 = colours[5];
  m_viewlineflg = flags[0], m_viewsoildflg = flags[1], m_viewsandflg = flags[2];
  m_colorangle = angles[0], m_patscale = angles[1], m_patang = angles[2];
  m_patnm = name;
  m_gradientnm = gradient;
  return true;
}

void AcdbPxaGreenReg::listFields() const {
  const auto row = [](const wchar_t* leftLabel, const CString& leftValue, const wchar_t* rightLabel,
                      const CString& rightValue) {
    CString left, right;
    left.Format(L"%15s:  %s", leftLabel, leftValue);
    // Without a right label the right column stays empty, as in the last row.
    if (rightLabel) right.Format(L"%15s:  %s", rightLabel, rightValue);
    plandb::drafting::listCutRow(left, right);
  };
  const auto text = [](const wchar_t* format, auto... values) {
    CString s;
    s.Format(format, values...);
    return s;
  };
  // Preset to 0 because getArea may leave either one unset, for instance when there is no outline
  // to measure; the row then shows 0.000.
  double area = 0, perimeter = 0;
  getArea(area, perimeter);
  row(L"类名", CString(L"AcdbPxaGreenReg"), L"图案名称", m_patnm);
  row(L"图案角度", text(L"%.2f", m_patang), L"图案比例", text(L"%.2f", m_patscale));
  row(L"渐变类型", text(L"%d", m_gradientnm), L"渐变角度", text(L"%.2f", m_colorangle));
  row(L"颜色1", text(L"R%d G%d B%d", m_red1, m_green1, m_blue1), L"颜色2",
      text(L"R%d G%d B%d", m_red2, m_green2, m_blue2));
  row(L"面积", text(L"%.3f", area), L"周长", text(L"%.3f", perimeter));
  const CString yes(L"是"), no(L"否");
  // The flags choose the wording of a label as well as the yes or no: the right label here names
  // the base colour when its flag is set and the gradient colour when it is not.
  row(L"显示图案", m_viewsandflg ? yes : no, m_viewsoildflg ? L"显示底色" : L"显示渐变颜色",
      m_viewsoildflg ? yes : no);
  row(m_viewlineflg ? L"显示边界" : L"显示边界线", m_viewlineflg ? yes : no, nullptr, CString());
}
