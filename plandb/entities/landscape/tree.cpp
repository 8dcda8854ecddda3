/*
 * Keeps a tree's values, crown outline and two face models, and moves them as one body. Setters
 * assert write access and several clamp or link values before storing them. The crown comes from
 * the stored points or, failing those, from base point and radius, and the picture is fitted and
 * clipped to it. Transforms and grip moves change the geometry first and refit the picture last,
 * because the fit reads the new crown. The value setters leave the picture's clip alone, so a
 * caller that changes the crown through them has to call M_SetImageClip afterwards.
 */
#include "plandb/entities/landscape/tree.h"

#include <cmath>

#include "host/db/extents.h"
#include "plandb/entities/landscape/picture_fit.h"
#include "plandb/helpers/polygon_tests.h"

PXA_RX_DEFINE_DESC(AcdbPxaxgTree)

namespace {

constexpr double kLeastTreeSize = 0.0001;
constexpr double kTreeClipStep = 1.0;
// The record counts and face-list entries in 16 bits.
constexpr int kMostTreeEntries = 32767;

// For members whose type differs from the caller's, such as an 8-bit number read into an int, or
// that are part of another member, such as the base point's z. As a free function it needs the
// owner passed in to assert read access.
template <class T, class V>
Acad::ErrorStatus readTreeValue(const AcDbObject& owner, const T& member, V& value) {
  owner.assertReadEnabled();
  value = static_cast<V>(member);
  return Acad::eOk;
}

// Counts stop at 32767, while entries may go down to -32768, the full signed 16-bit range; a shell
// face list uses negative counts for holes. 32768 vertices are refused, and so is a single entry
// of 40000. The mapping coordinates are not counted here because setModel cuts them to the vertex
// count.
bool fitsTreeRecord(const AcGePoint3dArray& vertices, const AcGeIntArray& faces) {
  if (vertices.length() > kMostTreeEntries || faces.length() > kMostTreeEntries) return false;
  for (int entry : faces)
    if (entry < -kMostTreeEntries - 1 || entry > kMostTreeEntries) return false;
  return true;
}

}  // namespace

Acad::ErrorStatus AcdbPxaxgTree::basePoint(AcGePoint3d& value) const {
  return getField(m_basePoint, value);
}
// A crown circle is computed from the base point and so follows the change, while stored outline
// points and face models stay where they are. moveBy is the way to carry everything along.
Acad::ErrorStatus AcdbPxaxgTree::setBasePoint(AcGePoint3d value) {
  return store(m_basePoint, value);
}
Acad::ErrorStatus AcdbPxaxgTree::elev(double& value) const {
  return readTreeValue(*this, m_basePoint.z, value);
}
Acad::ErrorStatus AcdbPxaxgTree::setElev(double value) {
  assertWriteEnabled();
  // The difference has to be taken before the old z is overwritten. From z 2 to 5 every model
  // vertex rises by 3. The outline points are flat and need no change, since the extents take
  // their level from the base point.
  const AcGeVector3d up(0, 0, value - m_basePoint.z);
  m_basePoint.z = value;
  for (FaceModel* model : {&m_main, &m_secondary})
    for (AcGePoint3d& v : model->vertices) v += up;
  return Acad::eOk;
}
Acad::ErrorStatus AcdbPxaxgTree::height(double& value) const { return getField(m_height, value); }
Acad::ErrorStatus AcdbPxaxgTree::setHeight(double value) {
  return store(m_height, value < kLeastTreeSize ? kLeastTreeSize : value);
}
Acad::ErrorStatus AcdbPxaxgTree::treeRad(double& value) const { return getField(m_treeRad, value); }
// The floor keeps the circle of M_GetPline from shrinking to a point or turning inside out: a
// radius of 0 or -3 is stored as 0.0001.
Acad::ErrorStatus AcdbPxaxgTree::setTreeRad(double value) {
  return store(m_treeRad, value < kLeastTreeSize ? kLeastTreeSize : value);
}
Acad::ErrorStatus AcdbPxaxgTree::shdwang(double& value) const { return getField(m_shdwang, value); }
Acad::ErrorStatus AcdbPxaxgTree::setShdwang(double value) { return store(m_shdwang, value); }
Acad::ErrorStatus AcdbPxaxgTree::shdwdist(double& value) const {
  return getField(m_shdwdist, value);
}
Acad::ErrorStatus AcdbPxaxgTree::setShdwdist(double value) {
  return store(m_shdwdist, value < 0 ? 0.0 : value);
}
Acad::ErrorStatus AcdbPxaxgTree::cost(double& value) const { return getField(m_cost, value); }
Acad::ErrorStatus AcdbPxaxgTree::setCost(double value) {
  return store(m_cost, value < 0 ? 0.0 : value);
}
Acad::ErrorStatus AcdbPxaxgTree::color1(unsigned long& value) const {
  return readTreeValue(*this, m_color1, value);
}
Acad::ErrorStatus AcdbPxaxgTree::setColor1(unsigned long value) { return store(m_color1, value); }
Acad::ErrorStatus AcdbPxaxgTree::color2(unsigned long& value) const {
  return readTreeValue(*this, m_color2, value);
}
Acad::ErrorStatus AcdbPxaxgTree::setColor2(unsigned long value) { return store(m_color2, value); }
Acad::ErrorStatus AcdbPxaxgTree::shdwcolor(unsigned long& value) const {
  return readTreeValue(*this, m_shdwcolor, value);
}
Acad::ErrorStatus AcdbPxaxgTree::setShdwcolor(unsigned long value) {
  return store(m_shdwcolor, value);
}
Acad::ErrorStatus AcdbPxaxgTree::nametxt(CString& value) const {
  return getField(m_nametxt, value);
}
Acad::ErrorStatus AcdbPxaxgTree::setNametxt(CString value) { return store(m_nametxt, value); }
Acad::ErrorStatus AcdbPxaxgTree::typetxt(CString& value) const {
  return getField(m_typetxt, value);
}
Acad::ErrorStatus AcdbPxaxgTree::setTypetxt(CString value) { return store(m_typetxt, value); }
Acad::ErrorStatus AcdbPxaxgTree::remark(CString& value) const { return getField(m_remark, value); }
Acad::ErrorStatus AcdbPxaxgTree::setRemark(CString value) { return store(m_remark, value); }
Acad::ErrorStatus AcdbPxaxgTree::heigttxt(CString& value) const {
  return getField(m_heigttxt, value);
}
Acad::ErrorStatus AcdbPxaxgTree::setHeigttxt(CString value) { return store(m_heigttxt, value); }
Acad::ErrorStatus AcdbPxaxgTree::crownradtxt(CString& value) const {
  return getField(m_crownradtxt, value);
}
Acad::ErrorStatus AcdbPxaxgTree::setCrownradtxt(CString value) {
  return store(m_crownradtxt, value);
}
Acad::ErrorStatus AcdbPxaxgTree::chestradtxt(CString& value) const {
  return getField(m_chestradtxt, value);
}
Acad::ErrorStatus AcdbPxaxgTree::setChestradtxt(CString value) {
  return store(m_chestradtxt, value);
}
Acad::ErrorStatus AcdbPxaxgTree::showsoildflg(int& value) const {
  return getField(m_showsoildflg, value);
}
// Works with setShowShadowFlg to keep one rule: after either setter, a shadow that is on has its
// fill on too. From fill 1 and shadow 1, setting the fill to 0 gives 0 and 0. Setting the fill
// back to 1 does not bring the shadow back.
Acad::ErrorStatus AcdbPxaxgTree::setShowsoildflg(int value) {
  if (value == 0) store(m_showShadowFlg, 0);
  return store(m_showsoildflg, value);
}
Acad::ErrorStatus AcdbPxaxgTree::showlineflg(int& value) const {
  return getField(m_showlineflg, value);
}
Acad::ErrorStatus AcdbPxaxgTree::setShowlineflg(int value) { return store(m_showlineflg, value); }
Acad::ErrorStatus AcdbPxaxgTree::showShadowFlg(int& value) const {
  return getField(m_showShadowFlg, value);
}
// The other half of the rule: from fill 0 and shadow 0, turning the shadow on gives 1 and 1.
// Turning it off leaves the fill as it was.
Acad::ErrorStatus AcdbPxaxgTree::setShowShadowFlg(int value) {
  if (value != 0) store(m_showsoildflg, 1);
  return store(m_showShadowFlg, value);
}
Acad::ErrorStatus AcdbPxaxgTree::viewimageflg(int& value) const {
  return getField(m_viewimageflg, value);
}
Acad::ErrorStatus AcdbPxaxgTree::setViewimageflg(int value) { return store(m_viewimageflg, value); }
Acad::ErrorStatus AcdbPxaxgTree::billbdnum(unsigned char& value) const {
  return readTreeValue(*this, m_billbdnum, value);
}
Acad::ErrorStatus AcdbPxaxgTree::setBillbdnum(unsigned char value) {
  return store(m_billbdnum, value);
}
Acad::ErrorStatus AcdbPxaxgTree::gradientnm(int& value) const {
  return readTreeValue(*this, m_gradientnm, value);
}
// The member has 8 bits, so larger values wrap: 259 is stored as 3 and -1 as 255.
Acad::ErrorStatus AcdbPxaxgTree::setGradientnm(int value) {
  return store(m_gradientnm, value & 0xFF);
}

AcDbHardPointerId AcdbPxaxgTree::materialId() const {
  assertReadEnabled();
  return m_materialId;
}
Acad::ErrorStatus AcdbPxaxgTree::setMaterialId(const AcDbHardPointerId& id) {
  return store(m_materialId, AcDbHardPointerId(liveOrNull(id)));
}
AcDbHardPointerId AcdbPxaxgTree::secMaterialId() const {
  assertReadEnabled();
  return m_secMaterialId;
}
Acad::ErrorStatus AcdbPxaxgTree::setSecMaterialId(const AcDbHardPointerId& id) {
  return store(m_secMaterialId, AcDbHardPointerId(liveOrNull(id)));
}

Acad::ErrorStatus AcdbPxaxgTree::getPline(AcGePoint2dArray& points, AcGeDoubleArray& bulges) const {
  assertReadEnabled();
  points = m_points;
  bulges = m_bulges;
  return Acad::eOk;
}

Acad::ErrorStatus AcdbPxaxgTree::setPline(AcGePoint2dArray points, AcGeDoubleArray bulges) {
  assertWriteEnabled();
  // More points than the record's 16-bit count can say would be filed cut.
  if (points.length() > kMostTreeEntries) return Acad::eInvalidInput;
  // Clearing sits between the two checks on purpose. 40000 points are refused with the old outline
  // intact, whereas 5 points with 4 bulges empty both lists and still return eOk. After that
  // M_GetPline falls back to the circle.
  m_points.setLogicalLength(0);
  m_bulges.setLogicalLength(0);
  if (points.length() != bulges.length()) return Acad::eOk;
  m_points = std::move(points);
  m_bulges = std::move(bulges);
  return Acad::eOk;
}

Acad::ErrorStatus AcdbPxaxgTree::getMeshData1(AcGePoint3dArray& vertices, AcGePoint3dArray& coords,
                                              AcGeIntArray& faces) const {
  assertReadEnabled();
  vertices = m_main.vertices;
  coords = m_main.coords;
  faces = m_main.faces;
  return Acad::eOk;
}
Acad::ErrorStatus AcdbPxaxgTree::setMeshData1(AcGePoint3dArray vertices, AcGePoint3dArray coords,
                                              AcGeIntArray faces) {
  return setModel(m_main, std::move(vertices), std::move(coords), std::move(faces));
}
Acad::ErrorStatus AcdbPxaxgTree::getMeshData2(AcGePoint3dArray& vertices, AcGePoint3dArray& coords,
                                              AcGeIntArray& faces) const {
  assertReadEnabled();
  vertices = m_secondary.vertices;
  coords = m_secondary.coords;
  faces = m_secondary.faces;
  return Acad::eOk;
}
Acad::ErrorStatus AcdbPxaxgTree::setMeshData2(AcGePoint3dArray vertices, AcGePoint3dArray coords,
                                              AcGeIntArray faces) {
  return setModel(m_secondary, std::move(vertices), std::move(coords), std::move(faces));
}

Acad::ErrorStatus AcdbPxaxgTree::setModel(FaceModel& model, AcGePoint3dArray vertices,
                                          AcGePoint3dArray coords, AcGeIntArray faces) {
  assertWriteEnabled();
  // A model the record cannot count, or with a vertex lacking its mapping coordinate, is refused.
  if (!fitsTreeRecord(vertices, faces) || coords.length() < vertices.length())
    return Acad::eInvalidInput;
  // The check above ensures this can only shorten the list: 100 vertices with 120 coordinates keep
  // the first 100. The vertex count must be read before the vertices are moved away. Afterwards
  // the model is paired, as M_DrawbyPoints requires.
  coords.setLogicalLength(vertices.length());
  model.vertices = std::move(vertices);
  model.coords = std::move(coords);
  model.faces = std::move(faces);
  return Acad::eOk;
}

// With the base point at (10, 0, 0) and a factor of 2, a vertex at (11, 0, 0) becomes (2, 0, 0).
// The base point is subtracted on every call, so a second call does not simply multiply the
// factors. Base point, height and radius keep their values.
void AcdbPxaxgTree::chg3dScale(double scale) {
  assertWriteEnabled();
  for (FaceModel* model : {&m_main, &m_secondary})
    for (AcGePoint3d& v : model->vertices) v = AcGePoint3d::kOrigin + (v - m_basePoint) * scale;
}

// Only the face lists change, so vertices and mapping coordinates stay paired.
void AcdbPxaxgTree::M_Reverse3dFace() {
  assertWriteEnabled();
  M_ReverseFaces(m_main.faces);
  M_ReverseFaces(m_secondary.faces);
}

void AcdbPxaxgTree::setXTPlines(AcDbVoidPtrArray curves) {
  assertWriteEnabled();
  m_plines.setFromCurves(curves);
}

void AcdbPxaxgTree::setXTPlines(AcDbObjectIdArray ids) {
  assertWriteEnabled();
  m_plines.setFromIds(ids);
}

void AcdbPxaxgTree::M_RemoveXtPlines() {
  assertWriteEnabled();
  m_plines.clear();
}

void AcdbPxaxgTree::M_WriteXtPlines(AcDbDwgFiler* filer) const { m_plines.write(filer); }

// Reads into a local list first, so a refused record leaves the present outlines in place and
// frees whatever was read.
bool AcdbPxaxgTree::M_ReadXtPlines(AcDbDwgFiler* filer) {
  std::vector<std::unique_ptr<AcDbPolyline>> lines;
  if (!plandb::landscape::OutlineCurves::read(filer, lines)) return false;
  m_plines.take(std::move(lines));
  return true;
}

// The clones belong to the caller, who may change them without touching the stored outlines.
std::vector<std::unique_ptr<AcDbPolyline>> AcdbPxaxgTree::outlineCopies() const {
  std::vector<std::unique_ptr<AcDbPolyline>> copies;
  for (int i = 0; i < m_plines.size(); ++i)
    copies.emplace_back(AcDbPolyline::cast(m_plines.at(i)->clone()));
  return copies;
}

std::unique_ptr<AcDbPolyline> AcdbPxaxgTree::M_GetPline() const {
  auto crown = std::make_unique<AcDbPolyline>();
  // setPline accepts a single point, but one point encloses nothing, so it gets the circle as
  // well.
  if (m_points.length() >= 2) {
    // Lists that do not pair give straight segments instead of a read past the end of the bulges.
    const bool paired = m_bulges.length() == m_points.length();
    for (int i = 0; i < m_points.length(); ++i)
      crown->addVertexAt(static_cast<unsigned int>(i), m_points[i], paired ? m_bulges[i] : 0.0, -1,
                         -1);
  } else {
    // Two clockwise half circles.
    const double r = m_treeRad, x = m_basePoint.x, y = m_basePoint.y;
    // A bulge is the tangent of a quarter of the arc's angle, so -1 is a clockwise half circle. A
    // base point at (5, 5) with radius 2 gives vertices (3, 5) and (7, 5), the first arc passing
    // over the top.
    crown->addVertexAt(0, AcGePoint2d(x - r, y), -1, -1, -1);
    crown->addVertexAt(1, AcGePoint2d(x + r, y), -1, -1, -1);
  }
  // The segment from the last vertex back to the first exists only in a closed polyline; without
  // it the circle would lose its lower half.
  crown->setClosed(true);
  return crown;
}

void AcdbPxaxgTree::M_SetImageClip() {
  const AcGeVector2d size = imageSize();
  const std::unique_ptr<AcDbPolyline> crown = M_GetPline();
  AcGePoint3dArray samples;
  // The clip boundary is a polygon and cannot hold bulges, so arcs are sampled into points first.
  GetArcPlineVertex(crown.get(), kTreeClipStep, samples);
  AcDbExtents extents;
  // Without a box the picture keeps its former place and clip.
  if (crown->getGeomExtents(extents) != Acad::eOk) return;
  const plandb::landscape::PicturePlacement placed =
      plandb::landscape::coverBox(extents.minPoint(), extents.maxPoint(), size);
  // The placement must come before the transform is asked for, because the pixel mapping depends
  // on the picture's origin and axes. With the old placement the clip would be cut in the wrong
  // spot.
  AcDbRasterImage::setOrientation(placed.origin, placed.u, placed.v);
  AcGeMatrix3d toModel;
  if (getPixelToModelTransform(toModel) != Acad::eOk) return;
  // The samples are in model coordinates and the clip is in pixels, hence the inverse. An empty
  // result leaves the former clip in force.
  const AcGePoint2dArray clip = plandb::landscape::pixelClip(samples, toModel.inverse());
  if (clip.length() > 0) AcDbRasterImage::setClipBoundary(kPoly, clip);
}

// Neither asserts write access nor refits the picture; the caller does both, as
// subMoveGripPointsAt shows.
void AcdbPxaxgTree::moveBy(const AcGeVector3d& offset) {
  m_plines.transformBy(AcGeMatrix3d::translation(offset));
  for (AcGePoint2d& p : m_points) p += AcGeVector2d(offset.x, offset.y);
  for (FaceModel* model : {&m_main, &m_secondary})
    for (AcGePoint3d& v : model->vertices) v += offset;
  m_basePoint += offset;
}

Acad::ErrorStatus AcdbPxaxgTree::subTransformBy(const AcGeMatrix3d& xform) {
  assertWriteEnabled();
  // Height and radius are plain lengths and take a single factor, so a scale of 2 turns a height
  // of 5 into 10. Positions go through the full matrix.
  const double scale = xform.scale();
  m_height *= scale;
  m_treeRad *= scale;
  m_basePoint.transformBy(xform);
  for (AcGePoint2d& p : m_points) {
    // The flat outline point is transformed at z 0 and the resulting z is dropped, since the
    // outline has no level of its own.
    const AcGePoint3d moved = AcGePoint3d(p.x, p.y, 0).transformBy(xform);
    p.set(moved.x, moved.y);
  }
  for (FaceModel* model : {&m_main, &m_secondary})
    for (AcGePoint3d& v : model->vertices) v.transformBy(xform);
  m_plines.transformBy(xform);
  // Comes last because it reads the new outline, base point and radius. The picture's frame is not
  // transformed but laid afresh over the moved crown.
  M_SetImageClip();
  return Acad::eOk;
}

Acad::ErrorStatus AcdbPxaxgTree::subGetGeomExtents(AcDbExtents& extents) const {
  assertReadEnabled();
  // Whatever the caller's box held is dropped first. Polylines that give no extents are skipped
  // and do not fail the call.
  extents = AcDbExtents();
  for (int i = 0; i < m_plines.size(); ++i) {
    AcDbExtents one;
    if (m_plines.at(i)->getGeomExtents(one) == Acad::eOk) extents.addExt(one);
  }
  // Each outline point counts at the foot and at the top: base z 2 and height 5 add it at 2 and at
  // 7.
  for (const AcGePoint2d& p : m_points) {
    extents.addPoint(AcGePoint3d(p.x, p.y, m_basePoint.z));
    extents.addPoint(AcGePoint3d(p.x, p.y, m_basePoint.z + m_height));
  }
  for (const FaceModel* model : {&m_main, &m_secondary})
    for (const AcGePoint3d& v : model->vertices) extents.addPoint(v);
  return Acad::eOk;
}

Acad::ErrorStatus AcdbPxaxgTree::subGetGripPoints(AcGePoint3dArray& points, AcDbIntArray&,
                                                  AcDbIntArray&) const {
  assertReadEnabled();
  points.append(m_basePoint);
  return Acad::eOk;
}

// The base point is the tree's one grip, so the index itself is not looked at. No index, or more
// than one, moves nothing and still returns eOk.
Acad::ErrorStatus AcdbPxaxgTree::subMoveGripPointsAt(const AcDbIntArray& indices,
                                                     const AcGeVector3d& offset) {
  assertWriteEnabled();
  if (indices.length() != 1) return Acad::eOk;
  moveBy(offset);
  M_SetImageClip();
  return Acad::eOk;
}

Acad::ErrorStatus AcdbPxaxgTree::subGetStretchPoints(AcGePoint3dArray& points) const {
  assertReadEnabled();
  points.append(m_basePoint);
  return Acad::eOk;
}

// The stretch point is the same base point as the grip, so stretching moves the whole tree and
// does not deform it.
Acad::ErrorStatus AcdbPxaxgTree::subMoveStretchPointsAt(const AcDbIntArray& indices,
                                                        const AcGeVector3d& offset) {
  return subMoveGripPointsAt(indices, offset);
}

// The mode is not looked at: the base point is offered for every snap mode that reaches here.
Acad::ErrorStatus AcdbPxaxgTree::subGetOsnapPoints(AcDb::OsnapMode, std::intptr_t,
                                                   const AcGePoint3d&, const AcGePoint3d&,
                                                   const AcGeMatrix3d&,
                                                   AcGePoint3dArray& snapPoints,
                                                   AcDbIntArray&) const {
  assertReadEnabled();
  snapPoints.append(m_basePoint);
  return Acad::eOk;
}

// Reports success with no points added, so other entities find no intersections with a tree. The
// overload with a projection plane answers the same way.
Acad::ErrorStatus AcdbPxaxgTree::subIntersectWith(const AcDbEntity*, AcDb::Intersect,
                                                  AcGePoint3dArray&, std::intptr_t,
                                                  std::intptr_t) const {
  assertReadEnabled();
  return Acad::eOk;
}

Acad::ErrorStatus AcdbPxaxgTree::subIntersectWith(const AcDbEntity*, AcDb::Intersect,
                                                  const AcGePlane&, AcGePoint3dArray&,
                                                  std::intptr_t, std::intptr_t) const {
  assertReadEnabled();
  return Acad::eOk;
}
