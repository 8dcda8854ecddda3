/*
 * Keeps a shrub area's display values, stored mesh and outlines, and edits them. Setters go
 * through store, which asserts write access before assigning; some first adjust the value so that
 * the fields stay in range or agree with each other. The mesh is three arrays replaced as a set,
 * with vertices and mapping coordinates of equal count. New outlines are built as closed polylines
 * by closedShrubPline and then handed over to the inherited outline list. A transform updates the
 * mesh, pattern scale and elevation here and leaves the rest to OutlinesArea.
 */
#include "plandb/entities/landscape/shrub.h"

#include "plandb/helpers/border_checks.h"
#include "plandb/helpers/polygon_tests.h"

PXA_RX_DEFINE_DESC(AcdbPxaxgShrub)

namespace {

constexpr double kShrubEndTolerance = 1e-4;

// For members stored in another integer type than the caller's variable, such as a 16-bit gradient
// number read into an int; the value is converted after the owner's read check.
template <class T, class V>
Acad::ErrorStatus readAs(const AcDbObject& owner, const T& member, V& value) {
  owner.assertReadEnabled();
  value = static_cast<V>(member);
  return Acad::eOk;
}

// The closed outline of the lists as given, or null when they do not pair or hold under 2 points.
std::unique_ptr<AcDbPolyline> closedShrubPline(const AcGePoint2dArray& points,
                                               const AcGeDoubleArray& bulges) {
  // Two points are enough because bulged segments between them can already enclose an area.
  if (points.length() != bulges.length() || points.length() < 2) return nullptr;
  auto pline = std::make_unique<AcDbPolyline>(static_cast<unsigned int>(points.length()));
  for (int i = 0; i < points.length(); ++i)
    pline->addVertexAt(static_cast<unsigned int>(i), points[i], bulges[i], -1, -1);
  pline->setClosed(true);
  return pline;
}

}  // namespace

Acad::ErrorStatus AcdbPxaxgShrub::viewhatchflg(int& value) const {
  return getField(m_viewhatchflg, value);
}
Acad::ErrorStatus AcdbPxaxgShrub::setViewhatchflg(int value) {
  return store(m_viewhatchflg, value);
}
Acad::ErrorStatus AcdbPxaxgShrub::viewsoildflg(int& value) const {
  return getField(m_viewsoildflg, value);
}
Acad::ErrorStatus AcdbPxaxgShrub::setViewsoildflg(int value) {
  // A shadow needs the gradient fill. Clearing the fill here and setting it in setViewshadowflg
  // keep these two setters from leaving a shadow on without a fill.
  if (value == 0) store(m_viewshadowflg, 0);
  return store(m_viewsoildflg, value);
}
Acad::ErrorStatus AcdbPxaxgShrub::viewlineflg(int& value) const {
  return getField(m_viewlineflg, value);
}
Acad::ErrorStatus AcdbPxaxgShrub::setViewlineflg(int value) { return store(m_viewlineflg, value); }
Acad::ErrorStatus AcdbPxaxgShrub::viewshadowflg(int& value) const {
  return getField(m_viewshadowflg, value);
}
Acad::ErrorStatus AcdbPxaxgShrub::setViewshadowflg(int value) {
  if (value != 0) store(m_viewsoildflg, 1);
  return store(m_viewshadowflg, value);
}
Acad::ErrorStatus AcdbPxaxgShrub::viewimageflg(int& value) const {
  return getField(m_viewimageflg, value);
}
Acad::ErrorStatus AcdbPxaxgShrub::setViewimageflg(int value) {
  return store(m_viewimageflg, value);
}
Acad::ErrorStatus AcdbPxaxgShrub::hatchColor1(unsigned long& value) const {
  return readAs(*this, m_hatchColor1, value);
}
Acad::ErrorStatus AcdbPxaxgShrub::setHatchColor1(unsigned long value) {
  return store(m_hatchColor1, value);
}
Acad::ErrorStatus AcdbPxaxgShrub::hatchColor2(unsigned long& value) const {
  return readAs(*this, m_hatchColor2, value);
}
Acad::ErrorStatus AcdbPxaxgShrub::setHatchColor2(unsigned long value) {
  return store(m_hatchColor2, value);
}
Acad::ErrorStatus AcdbPxaxgShrub::shdwcolor(unsigned long& value) const {
  return readAs(*this, m_shdwcolor, value);
}
Acad::ErrorStatus AcdbPxaxgShrub::setShdwcolor(unsigned long value) {
  return store(m_shdwcolor, value);
}
Acad::ErrorStatus AcdbPxaxgShrub::gradientnm(int& value) const {
  return readAs(*this, m_gradientnm, value);
}
Acad::ErrorStatus AcdbPxaxgShrub::setGradientnm(int value) {
  // The mask also makes negative input non-negative, so an upper limit is enough: 0x103 is stored
  // as 3, while -1 becomes 255 and is stored as 8.
  const int low = value & 0xFF;
  return store(m_gradientnm, low > plandb::kLastAreaGradient ? plandb::kLastAreaGradient : low);
}
Acad::ErrorStatus AcdbPxaxgShrub::patang(double& value) const { return getField(m_patang, value); }
Acad::ErrorStatus AcdbPxaxgShrub::setPatang(double value) { return store(m_patang, value); }
Acad::ErrorStatus AcdbPxaxgShrub::colorang(double& value) const {
  return getField(m_colorang, value);
}
Acad::ErrorStatus AcdbPxaxgShrub::setColorang(double value) { return store(m_colorang, value); }
Acad::ErrorStatus AcdbPxaxgShrub::patscale(double& value) const {
  return getField(m_patscale, value);
}
Acad::ErrorStatus AcdbPxaxgShrub::setPatscale(double value) {
  // This guards the setter only; subTransformBy multiplies m_patscale directly.
  return store(m_patscale, value <= 0 ? 1.0 : value);
}
Acad::ErrorStatus AcdbPxaxgShrub::shdwang(double& value) const {
  return getField(m_shdwang, value);
}
Acad::ErrorStatus AcdbPxaxgShrub::setShdwang(double value) { return store(m_shdwang, value); }
Acad::ErrorStatus AcdbPxaxgShrub::shdwdist(double& value) const {
  return getField(m_shdwdist, value);
}
Acad::ErrorStatus AcdbPxaxgShrub::setShdwdist(double value) {
  return store(m_shdwdist, value < 0 ? 0.0 : value);
}
Acad::ErrorStatus AcdbPxaxgShrub::elev(double& value) const { return getField(m_elev, value); }
Acad::ErrorStatus AcdbPxaxgShrub::setElev(double value) { return store(m_elev, value); }
Acad::ErrorStatus AcdbPxaxgShrub::height(double& value) const { return getField(m_height, value); }
Acad::ErrorStatus AcdbPxaxgShrub::setHeight(double value) { return store(m_height, value); }
Acad::ErrorStatus AcdbPxaxgShrub::cost(double& value) const { return getField(m_cost, value); }
Acad::ErrorStatus AcdbPxaxgShrub::setCost(double value) { return store(m_cost, value); }
Acad::ErrorStatus AcdbPxaxgShrub::patnm(CString& value) const { return getField(m_patnm, value); }
Acad::ErrorStatus AcdbPxaxgShrub::setPatnm(CString value) { return store(m_patnm, value); }
Acad::ErrorStatus AcdbPxaxgShrub::name(CString& value) const { return getField(m_name, value); }
Acad::ErrorStatus AcdbPxaxgShrub::setName(CString value) { return store(m_name, value); }
Acad::ErrorStatus AcdbPxaxgShrub::remark(CString& value) const { return getField(m_remark, value); }
Acad::ErrorStatus AcdbPxaxgShrub::setRemark(CString value) { return store(m_remark, value); }

AcDbHardPointerId AcdbPxaxgShrub::materialId() const {
  assertReadEnabled();
  return m_materialId;
}
Acad::ErrorStatus AcdbPxaxgShrub::setMaterialId(const AcDbHardPointerId& id) {
  return store(m_materialId, AcDbHardPointerId(liveOrNull(id)));
}

Acad::ErrorStatus AcdbPxaxgShrub::totalCost(double& value) const {
  assertReadEnabled();
  double area = 0;
  // Without an area the cost is 0 and the status still eOk. The reset holds whatever the failed
  // call may have written.
  if (!getArea(area)) area = 0;
  value = m_cost * area;
  return Acad::eOk;
}

Acad::ErrorStatus AcdbPxaxgShrub::getData(int, double&, unsigned long&, CString&) const {
  return Acad::eOk;
}
Acad::ErrorStatus AcdbPxaxgShrub::setData(int, double, unsigned long, CString) { return Acad::eOk; }

Acad::ErrorStatus AcdbPxaxgShrub::getMeshData(AcGePoint3dArray& vertices, AcGePoint3dArray& coords,
                                              AcGeIntArray& faces) const {
  assertReadEnabled();
  // On unequal counts the caller's arrays keep their content and the status is still eOk, so the
  // status does not tell whether a mesh was copied.
  if (!meshUsable()) return Acad::eOk;
  vertices = m_vertices;
  coords = m_coords;
  faces = m_faces;
  return Acad::eOk;
}

Acad::ErrorStatus AcdbPxaxgShrub::setMeshData(AcGePoint3dArray vertices, AcGePoint3dArray coords,
                                              AcGeIntArray faces) {
  assertWriteEnabled();
  // The check comes before the first assignment, so the three arrays are replaced together or not
  // at all.
  if (vertices.length() != coords.length()) return Acad::eOk;
  m_vertices = std::move(vertices);
  m_coords = std::move(coords);
  m_faces = std::move(faces);
  return Acad::eOk;
}

void AcdbPxaxgShrub::M_Reverse3dFace() {
  assertWriteEnabled();
  // Only the face list changes; vertices and mapping coordinates keep their order and stay paired.
  M_ReverseFaces(m_faces);
}

int AcdbPxaxgShrub::addPline(AcGePoint2dArray points, AcGeDoubleArray bulges) {
  assertWriteEnabled();
  M_DelPLineRepeatPts(points, bulges);
  // Checked again after the clean-up, which can shorten the lists; it also ensures that last and
  // first below have points to read.
  if (points.length() != bulges.length() || points.length() < 2) return 0;
  // The polyline is closed by its flag, so a repeated end point would add a segment of almost no
  // length. Its bulge belongs to that segment and goes with it; the bulge before it then shapes
  // the closing segment.
  if (points.last().distanceTo(points.first()) < kShrubEndTolerance) {
    points.removeLast();
    bulges.removeLast();
  }
  std::unique_ptr<AcDbPolyline> pline = closedShrubPline(points, bulges);
  // Reached when two points lie within the tolerance of each other: one was dropped above, and the
  // single point left makes no outline.
  if (!pline) return 0;
  adoptPline(std::move(pline));
  return 1;
}

// Unlike addPline, this takes the lists as given: repeated points and a closing point equal to the
// first are not removed.
int AcdbPxaxgShrub::setPline(int index, AcGePoint2dArray points, AcGeDoubleArray bulges) {
  assertWriteEnabled();
  // Index 0 is the outer boundary. With an outer outline and two holes the count is 3, so 1 and 2
  // are accepted.
  if (index < 1 || index >= plineCount()) return 0;
  std::unique_ptr<AcDbPolyline> pline = closedShrubPline(points, bulges);
  if (!pline) return 0;
  adoptPlineAt(index, std::move(pline));
  return 1;
}

Acad::ErrorStatus AcdbPxaxgShrub::subTransformBy(const AcGeMatrix3d& xform) {
  assertWriteEnabled();
  for (AcGePoint3d& v : m_vertices) {
    // Set aside because the transform would alter it: a lift of 5 would turn a top vertex's 1.0
    // into 6.0.
    const double flag = v.z;
    v.transformBy(xform);
    v.z = flag;  // z is the top/bottom flag, not a height
  }
  // The pattern grows with the outlines: a scale of 1.5 under a factor of 2 becomes 3.
  m_patscale *= xform.scale();
  // The origin's image carries just the matrix's shift, so its z is the vertical move: elevation 2
  // lifted by 3 gives 5, and a move in plan adds 0. The copy is needed because transformBy changes
  // the point it is called on.
  m_elev += AcGePoint3d(AcGePoint3d::kOrigin).transformBy(xform).z;
  return OutlinesArea::subTransformBy(xform);
}
