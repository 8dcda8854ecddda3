/*
 * Keeps the values and outline of a green area and derives its polyline, area and cost from them.
 * The outline is held as two parallel arrays, vertices with heights and bulges, where an empty
 * bulge array means straight sides. Single setters go through store, which asserts write access
 * and assigns, while setData reaches some of the same members by index and limits several values
 * first. The area, the cost and the outline copies start from M_GetPline, which builds a new
 * polyline at each call, so no derived value has to be refreshed after a change.
 */
#include "plandb/entities/landscape/green.h"

#include <algorithm>

PXA_RX_DEFINE_DESC(AcdbPxaxgGreen)

Acad::ErrorStatus AcdbPxaxgGreen::name(CString& value) const { return getField(m_name, value); }
Acad::ErrorStatus AcdbPxaxgGreen::setName(CString value) { return store(m_name, value); }
// Copied by hand because the member is 16 bits wide and the caller takes an int.
Acad::ErrorStatus AcdbPxaxgGreen::type(int& value) const {
  assertReadEnabled();
  value = m_type;
  return Acad::eOk;
}
// Larger numbers wrap instead of being refused: 256 is stored as 0 and 511 as 255.
Acad::ErrorStatus AcdbPxaxgGreen::setType(int value) { return store(m_type, value & 0xFF); }
Acad::ErrorStatus AcdbPxaxgGreen::elev(double& value) const { return getField(m_elev, value); }
Acad::ErrorStatus AcdbPxaxgGreen::setElev(double value) { return store(m_elev, value); }
Acad::ErrorStatus AcdbPxaxgGreen::cost(double& value) const { return getField(m_cost, value); }
Acad::ErrorStatus AcdbPxaxgGreen::setCost(double value) { return store(m_cost, value); }
Acad::ErrorStatus AcdbPxaxgGreen::remark(CString& value) const { return getField(m_remark, value); }
Acad::ErrorStatus AcdbPxaxgGreen::setRemark(CString value) { return store(m_remark, value); }
Acad::ErrorStatus AcdbPxaxgGreen::patnm(CString& value) const { return getField(m_patnm, value); }
Acad::ErrorStatus AcdbPxaxgGreen::setPatnm(CString value) { return store(m_patnm, value); }
Acad::ErrorStatus AcdbPxaxgGreen::patang(double& value) const { return getField(m_patang, value); }
Acad::ErrorStatus AcdbPxaxgGreen::setPatang(double value) { return store(m_patang, value); }
Acad::ErrorStatus AcdbPxaxgGreen::patscale(double& value) const {
  return getField(m_patscale, value);
}
Acad::ErrorStatus AcdbPxaxgGreen::setPatscale(double value) { return store(m_patscale, value); }
Acad::ErrorStatus AcdbPxaxgGreen::gradientnm(int& value) const {
  assertReadEnabled();
  value = m_gradientnm;
  return Acad::eOk;
}
// The mask fits the value to the 8-bit member, so 300 becomes 44. Unlike setData index 3, this
// does not compare it with kLastAreaGradient.
Acad::ErrorStatus AcdbPxaxgGreen::setGradientnm(int value) {
  return store(m_gradientnm, value & 0xFF);
}
Acad::ErrorStatus AcdbPxaxgGreen::colorangle(double& value) const {
  return getField(m_colorangle, value);
}
Acad::ErrorStatus AcdbPxaxgGreen::setColorangle(double value) { return store(m_colorangle, value); }
Acad::ErrorStatus AcdbPxaxgGreen::red1(unsigned char& value) const {
  return getField(m_red1, value);
}
Acad::ErrorStatus AcdbPxaxgGreen::setRed1(unsigned char value) { return store(m_red1, value); }
Acad::ErrorStatus AcdbPxaxgGreen::green1(unsigned char& value) const {
  return getField(m_green1, value);
}
Acad::ErrorStatus AcdbPxaxgGreen::setGreen1(unsigned char value) { return store(m_green1, value); }
Acad::ErrorStatus AcdbPxaxgGreen::blue1(unsigned char& value) const {
  return getField(m_blue1, value);
}
Acad::ErrorStatus AcdbPxaxgGreen::setBlue1(unsigned char value) { return store(m_blue1, value); }
Acad::ErrorStatus AcdbPxaxgGreen::red2(unsigned char& value) const {
  return getField(m_red2, value);
}
Acad::ErrorStatus AcdbPxaxgGreen::setRed2(unsigned char value) { return store(m_red2, value); }
Acad::ErrorStatus AcdbPxaxgGreen::green2(unsigned char& value) const {
  return getField(m_green2, value);
}
Acad::ErrorStatus AcdbPxaxgGreen::setGreen2(unsigned char value) { return store(m_green2, value); }
Acad::ErrorStatus AcdbPxaxgGreen::blue2(unsigned char& value) const {
  return getField(m_blue2, value);
}
Acad::ErrorStatus AcdbPxaxgGreen::setBlue2(unsigned char value) { return store(m_blue2, value); }
Acad::ErrorStatus AcdbPxaxgGreen::viewsandflg(int& value) const {
  return getField(m_viewsandflg, value);
}
Acad::ErrorStatus AcdbPxaxgGreen::setViewsandflg(int value) { return store(m_viewsandflg, value); }
Acad::ErrorStatus AcdbPxaxgGreen::viewsoildflg(int& value) const {
  return getField(m_viewsoildflg, value);
}
Acad::ErrorStatus AcdbPxaxgGreen::setViewsoildflg(int value) {
  return store(m_viewsoildflg, value);
}
Acad::ErrorStatus AcdbPxaxgGreen::viewlineflg(int& value) const {
  return getField(m_viewlineflg, value);
}
Acad::ErrorStatus AcdbPxaxgGreen::setViewlineflg(int value) { return store(m_viewlineflg, value); }
Acad::ErrorStatus AcdbPxaxgGreen::viewBordflg(int& value) const {
  return getField(m_viewBordflg, value);
}
Acad::ErrorStatus AcdbPxaxgGreen::setViewBordflg(int value) { return store(m_viewBordflg, value); }
Acad::ErrorStatus AcdbPxaxgGreen::viewFlatflg(int& value) const {
  return getField(m_viewFlatflg, value);
}
Acad::ErrorStatus AcdbPxaxgGreen::setViewFlatflg(int value) { return store(m_viewFlatflg, value); }
Acad::ErrorStatus AcdbPxaxgGreen::viewimageflg(int& value) const {
  return getField(m_viewimageflg, value);
}
Acad::ErrorStatus AcdbPxaxgGreen::setViewimageflg(int value) {
  return store(m_viewimageflg, value);
}
AcDbHardPointerId AcdbPxaxgGreen::materialId() const {
  assertReadEnabled();
  return m_materialId;
}
Acad::ErrorStatus AcdbPxaxgGreen::setMaterialId(const AcDbHardPointerId& id) {
  return store(m_materialId, AcDbHardPointerId(liveOrNull(id)));
}
AcDbHardPointerId AcdbPxaxgGreen::borderId() const {
  assertReadEnabled();
  return m_borderId;
}
Acad::ErrorStatus AcdbPxaxgGreen::setBorderId(const AcDbHardPointerId& id) {
  return store(m_borderId, AcDbHardPointerId(liveOrNull(id)));
}

// Each index fills one of the three outputs and leaves the others as the caller had them, so
// initialise them before the call. An unknown index changes nothing and still returns eOk.
Acad::ErrorStatus AcdbPxaxgGreen::getData(int index, double& value, unsigned long& code,
                                          CString& text) const {
  assertReadEnabled();
  // The order fixes what indices 5 to 10 mean: index 8 is colours[3], the second red. setData
  // lists the same members in the same order, and the two must change together.
  const Adesk::UInt8 colours[] = {m_red1, m_green1, m_blue1, m_red2, m_green2, m_blue2};
  switch (index) {
    case 0: text = m_patnm; break;
    case 1: value = m_patang; break;
    case 2: value = m_patscale; break;
    case 3: code = m_gradientnm; break;
    case 4: value = m_colorangle; break;
    case 5:
    case 6:
    case 7:
    case 8:
    case 9:
    case 10: code = colours[index - 5]; break;
    // Flags are ints sent through an unsigned code; a negative one goes out as a large number,
    // which setData casts back.
    case 11: code = static_cast<unsigned long>(m_viewsandflg); break;
    case 12: code = static_cast<unsigned long>(m_viewsoildflg); break;
    case 13: code = static_cast<unsigned long>(m_viewlineflg); break;
    default: break;
  }
  return Acad::eOk;
}

// Write access is asserted before the index is looked at, so even an unknown index needs the
// entity open for write. The parameters not used by the chosen index are ignored.
Acad::ErrorStatus AcdbPxaxgGreen::setData(int index, double value, unsigned long code,
                                          CString text) {
  assertWriteEnabled();
  Adesk::UInt8* colours[] = {&m_red1, &m_green1, &m_blue1, &m_red2, &m_green2, &m_blue2};
  // Gradient and colours are 8-bit members, so just the low byte of the code counts for them:
  // 0x1FF gives 255.
  const auto low8 = static_cast<Adesk::UInt8>(code & 0xFF);
  switch (index) {
    case 0: m_patnm = text; break;
    // A negative angle becomes 0; it is not turned into its positive equivalent.
    case 1: m_patang = std::max(value, 0.0); break;
    // Smaller scales are raised to the least one here, whereas setPatscale stores what it is
    // given.
    case 2: m_patscale = std::max(value, plandb::kLeastPatternScale); break;
    // A number past the last gradient falls back to 0, not to the last one. The check sees the low
    // byte, so 256 also ends as 0.
    case 3: m_gradientnm = low8 > plandb::kLastAreaGradient ? 0 : low8; break;
    case 4: m_colorangle = std::max(value, 0.0); break;
    case 5:
    case 6:
    case 7:
    case 8:
    case 9:
    case 10: *colours[index - 5] = low8; break;
    // The cast to int comes before the comparison, so a code that stands for -1 becomes 0. The
    // next two flags keep their sign.
    case 11: m_viewsandflg = std::max(static_cast<int>(code), 0); break;
    case 12: m_viewsoildflg = static_cast<int>(code); break;
    case 13: m_viewlineflg = static_cast<int>(code); break;
    default: break;
  }
  return Acad::eOk;
}

// Both checks come before the write assertion, so a refused call touches nothing. There is one
// bulge per vertex because the outline is closed: the last bulge belongs to the side back to the
// first vertex.
int AcdbPxaxgGreen::setPline(AcGePoint2dArray points, AcGeDoubleArray bulges) {
  if (points.length() < 2 || bulges.length() != points.length()) return 0;
  assertWriteEnabled();
  m_pts.setLogicalLength(0);
  // Heights restart at 0, so any set earlier through setPointHeights must be set again after this
  // call.
  for (const AcGePoint2d& p : points) m_pts.append(AcGePoint3d(p.x, p.y, 0));
  m_bulges = bulges;
  return 1;
}

int AcdbPxaxgGreen::setPline(AcGePoint3dArray points) {
  if (points.length() < 2) return 0;
  assertWriteEnabled();
  m_pts = points;
  // Old bulges would belong to the previous vertices; emptied, they make all the sides straight.
  m_bulges.setLogicalLength(0);
  return 1;
}

// Pairs points with vertices by index and takes z alone, so x, y and the bulges stay. Call it
// after setPline, which decides the vertex count.
int AcdbPxaxgGreen::setPointHeights(AcGePoint3dArray points) {
  if (points.length() != m_pts.length()) return 0;
  assertWriteEnabled();
  for (int i = 0; i < m_pts.length(); ++i) m_pts[i].z = points[i].z;
  return 1;
}

int AcdbPxaxgGreen::getPline(AcGePoint3dArray& points, AcGeDoubleArray& bulges) const {
  assertReadEnabled();
  points = m_pts;
  bulges = m_bulges;
  return 1;
}

// Needs three vertices although setPline accepts two, so a two-point outline is stored but yields
// null here and in what is built on it. Vertex heights are not carried over.
AcDbPolyline* AcdbPxaxgGreen::M_GetPline() const {
  assertReadEnabled();
  if (m_pts.length() < 3) return nullptr;
  // Bulges are used just when there is one per vertex; otherwise the sides are straight and
  // m_bulges is not indexed.
  const bool bulged = m_bulges.length() == m_pts.length();
  auto* outline = new AcDbPolyline;
  for (int i = 0; i < m_pts.length(); ++i)
    outline->addVertexAt(static_cast<unsigned int>(i), AcGePoint2d(m_pts[i].x, m_pts[i].y),
                         bulged ? m_bulges[i] : 0.0);
  outline->setClosed(true);
  return outline;
}

std::vector<std::unique_ptr<AcDbPolyline>> AcdbPxaxgGreen::outlineCopies() const {
  std::vector<std::unique_ptr<AcDbPolyline>> out;
  // With no outline the list stays empty, so it holds no null entry.
  if (AcDbPolyline* outline = M_GetPline()) out.emplace_back(outline);
  return out;
}

// The distance along the curve at its end parameter is the full length, closing side included. A
// straight 10 by 4 rectangle gives perimeter 28 and area 40. The temporary polyline is freed on
// each return.
int AcdbPxaxgGreen::getArea(double& area, double& perimeter) const {
  const std::unique_ptr<AcDbPolyline> outline(M_GetPline());
  double end = 0;
  if (!outline || outline->getEndParam(end) != Acad::eOk) return 0;
  if (outline->getDistAtParam(end, perimeter) != Acad::eOk) return 0;
  return outline->getArea(area) == Acad::eOk ? 1 : 0;
}

Acad::ErrorStatus AcdbPxaxgGreen::totalCost(double& value) const {
  double area = 0, perimeter = 0;
  // An outline that cannot be measured costs 0, and the call still returns eOk. At a cost of 12.5,
  // an area of 40 gives 500.
  if (!getArea(area, perimeter)) area = 0;
  value = m_cost * area;
  return Acad::eOk;
}
