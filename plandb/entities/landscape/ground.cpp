/*
 * Keeps the values and outlines of a paved area and works out its area and cost. The outlines are
 * closed polylines owned by m_plines, where position 0 is the outer one and the later ones are
 * holes, so the order of the addPline calls decides which is which. Setters go through store,
 * which asserts write access before it assigns. For measuring and hatching, loops() turns the
 * polylines back into point and bulge arrays; getArea puts those into a temporary hatch, and
 * totalCost multiplies the result by the unit price.
 */
#include "plandb/entities/landscape/ground.h"

#include <algorithm>

#include "host/db/hatch.h"
#include "plandb/helpers/border_checks.h"

PXA_RX_DEFINE_DESC(AcdbPxaxgGround)

namespace {

// A last point nearer to the first than this, in drawing units, counts as the same point. The test
// is strict, so a gap of exactly 0.0001 is kept.
constexpr double kClosingGap = 0.0001;

// Reads one bulge per point, so callers must have checked that both arrays are equally long.
// Because the outline is closed, the last bulge shapes the segment from the last point back to the
// first.
std::unique_ptr<AcDbPolyline> closedOutline(const AcGePoint2dArray& points,
                                            const AcGeDoubleArray& bulges) {
  auto outline = std::make_unique<AcDbPolyline>();
  for (int i = 0; i < points.length(); ++i)
    outline->addVertexAt(static_cast<unsigned int>(i), points[i], bulges[i]);
  outline->setClosed(true);
  return outline;
}

}  // namespace

Acad::ErrorStatus AcdbPxaxgGround::name(CString& value) const { return getField(m_name, value); }
Acad::ErrorStatus AcdbPxaxgGround::setName(CString value) { return store(m_name, value); }
Acad::ErrorStatus AcdbPxaxgGround::patnm(CString& value) const { return getField(m_patnm, value); }
Acad::ErrorStatus AcdbPxaxgGround::setPatnm(CString value) { return store(m_patnm, value); }
Acad::ErrorStatus AcdbPxaxgGround::remark(CString& value) const {
  return getField(m_remark, value);
}
Acad::ErrorStatus AcdbPxaxgGround::setRemark(CString value) { return store(m_remark, value); }
Acad::ErrorStatus AcdbPxaxgGround::elev(double& value) const { return getField(m_elev, value); }
Acad::ErrorStatus AcdbPxaxgGround::setElev(double value) { return store(m_elev, value); }
Acad::ErrorStatus AcdbPxaxgGround::cost(double& value) const { return getField(m_cost, value); }
Acad::ErrorStatus AcdbPxaxgGround::setCost(double value) { return store(m_cost, value); }
Acad::ErrorStatus AcdbPxaxgGround::patang(double& value) const { return getField(m_patang, value); }
Acad::ErrorStatus AcdbPxaxgGround::setPatang(double value) { return store(m_patang, value); }
Acad::ErrorStatus AcdbPxaxgGround::colorang(double& value) const {
  return getField(m_colorang, value);
}
Acad::ErrorStatus AcdbPxaxgGround::setColorang(double value) { return store(m_colorang, value); }
Acad::ErrorStatus AcdbPxaxgGround::patscale(double& value) const {
  return getField(m_patscale, value);
}
// A NaN also fails the comparison and is stored as 1.
Acad::ErrorStatus AcdbPxaxgGround::setPatscale(double value) {
  return store(m_patscale, value > 0 ? value : 1.0);
}
Acad::ErrorStatus AcdbPxaxgGround::gradientnm(unsigned short& value) const {
  return getField(m_gradientnm, value);
}
// The explicit int gives std::min one common type for both arguments. Only the upper end needs a
// limit, since the value is unsigned.
Acad::ErrorStatus AcdbPxaxgGround::setGradientnm(unsigned short value) {
  return store(m_gradientnm, std::min<int>(value, plandb::kLastAreaGradient));
}
Acad::ErrorStatus AcdbPxaxgGround::hatchColor1(unsigned long& value) const {
  assertReadEnabled();
  value = m_hatchColor1;
  return Acad::eOk;
}
// The word is kept in 32 bits; 65280 (0xFF00), for example, is pure green.
Acad::ErrorStatus AcdbPxaxgGround::setHatchColor1(unsigned long value) {
  return store(m_hatchColor1, value);
}
Acad::ErrorStatus AcdbPxaxgGround::hatchColor2(unsigned long& value) const {
  assertReadEnabled();
  value = m_hatchColor2;
  return Acad::eOk;
}
Acad::ErrorStatus AcdbPxaxgGround::setHatchColor2(unsigned long value) {
  return store(m_hatchColor2, value);
}
Acad::ErrorStatus AcdbPxaxgGround::viewhatchflg(int& value) const {
  return getField(m_viewhatchflg, value);
}
Acad::ErrorStatus AcdbPxaxgGround::setViewhatchflg(int value) {
  return store(m_viewhatchflg, value);
}
Acad::ErrorStatus AcdbPxaxgGround::viewsoildflg(int& value) const {
  return getField(m_viewsoildflg, value);
}
Acad::ErrorStatus AcdbPxaxgGround::setViewsoildflg(int value) {
  return store(m_viewsoildflg, value);
}
Acad::ErrorStatus AcdbPxaxgGround::viewlineflg(int& value) const {
  return getField(m_viewlineflg, value);
}
Acad::ErrorStatus AcdbPxaxgGround::setViewlineflg(int value) { return store(m_viewlineflg, value); }
Acad::ErrorStatus AcdbPxaxgGround::viewimageflg(int& value) const {
  return getField(m_viewimageflg, value);
}
Acad::ErrorStatus AcdbPxaxgGround::setViewimageflg(int value) {
  return store(m_viewimageflg, value);
}
AcDbHardPointerId AcdbPxaxgGround::materialId() const {
  assertReadEnabled();
  return m_materialId;
}
// What liveOrNull returns is stored, not the id as passed. The member is a hard pointer, the kind
// of reference that keeps its target from being purged.
Acad::ErrorStatus AcdbPxaxgGround::setMaterialId(const AcDbHardPointerId& id) {
  return store(m_materialId, AcDbHardPointerId(liveOrNull(id)));
}
Acad::ErrorStatus AcdbPxaxgGround::getData(int, double&, unsigned long&, CString&) const {
  return Acad::eOk;
}
Acad::ErrorStatus AcdbPxaxgGround::setData(int, double, unsigned long, CString) {
  return Acad::eOk;
}

// The arrays come by value, so the clean-up leaves the caller's copies alone. It runs before the
// length tests, which therefore judge the cleaned outline. The first outline added to an empty
// list becomes the outer one.
int AcdbPxaxgGround::addPline(AcGePoint2dArray points, AcGeDoubleArray bulges) {
  M_DelPLineRepeatPts(points, bulges);
  if (points.length() < 2 || bulges.length() != points.length()) return 0;
  assertWriteEnabled();
  // The closed flag already draws the last side, so a repeated start point would add a segment of
  // no length. The points (0,0), (4,0), (4,3), (0,0) are stored as three, and the bulge goes with
  // its point to keep the arrays equal.
  if (points[0].distanceTo(points[points.length() - 1]) < kClosingGap) {
    points.removeLast();
    bulges.removeLast();
  }
  m_plines.push_back(closedOutline(points, bulges));
  return 1;
}

// The outer outline at 0 can't be replaced here, and an index equal to the count doesn't append:
// with three outlines, only 1 and 2 are accepted. Assigning the new polyline frees the old one.
int AcdbPxaxgGround::setPline(int index, AcGePoint2dArray points, AcGeDoubleArray bulges) {
  if (points.length() < 2 || bulges.length() != points.length() || index < 1 ||
      index >= numPlines())
    return 0;
  assertWriteEnabled();
  m_plines[static_cast<std::size_t>(index)] = closedOutline(points, bulges);
  return 1;
}

// Unlike setPline, this accepts index 0, the outer outline.
int AcdbPxaxgGround::getPline(int index, AcGePoint2dArray& points, AcGeDoubleArray& bulges) const {
  assertReadEnabled();
  if (index < 0 || index >= numPlines()) return 0;
  return getPlinePts(m_plines[static_cast<std::size_t>(index)].get(), points, bulges);
}

// Frees the polylines as well, so the next addPline supplies a new outer outline.
void AcdbPxaxgGround::RemoveAllPlines() {
  assertWriteEnabled();
  m_plines.clear();
}

int AcdbPxaxgGround::numPlines() const {
  assertReadEnabled();
  return static_cast<int>(m_plines.size());
}

// An outline that yields no points is left out, so a position in the result need not match the
// index in m_plines.
std::vector<plandb::landscape::Loop> AcdbPxaxgGround::loops() const {
  std::vector<plandb::landscape::Loop> out;
  for (const auto& outline : m_plines) {
    plandb::landscape::Loop loop;
    if (getPlinePts(outline.get(), loop.points, loop.bulges)) out.push_back(std::move(loop));
  }
  return out;
}

// The hatch is local and never drawn. Bulges are passed along, so arcs count as arcs. A return of
// 0 means there is no outline or the hatch gave no area; callers then put in 0 themselves.
int AcdbPxaxgGround::getArea(double& area) const {
  assertReadEnabled();
  if (m_plines.empty()) return 0;
  AcDbHatch hatch;
  for (const plandb::landscape::Loop& loop : loops())
    hatch.appendLoop(AcDbHatch::kExternal, loop.points, loop.bulges);
  return hatch.getArea(area) == Acad::eOk ? 1 : 0;
}

// A missing area gives a cost of 0, still with eOk. A price of 50 over 200 square metres gives
// 10000.
Acad::ErrorStatus AcdbPxaxgGround::totalCost(double& value) const {
  double area = 0;
  if (!getArea(area)) area = 0;
  value = m_cost * area;
  return Acad::eOk;
}

// The caller owns the clones, so changing them leaves the stored outlines as they were.
std::vector<std::unique_ptr<AcDbPolyline>> AcdbPxaxgGround::outlineCopies() const {
  std::vector<std::unique_ptr<AcDbPolyline>> out;
  for (const auto& outline : m_plines)
    if (outline) out.emplace_back(AcDbPolyline::cast(outline->clone()));
  return out;
}
