/*
 * Keeps a polyface mesh as one list of objects, vertices first and face records after them, and
 * serves drawing, exploding, editing and filing from it. A face record holds no geometry, only
 * vertex numbers counted from 1 in list order, so the order of the vertices carries meaning. Each
 * operation gathers the vertices or records it needs from the list anew by class. Drawing and
 * exploding both go through faces(), which turns the records into checked, 0-based corners.
 */
#include "host/db/polyfacemesh.h"

#include <cstdlib>

#include "host/db/dxfgroups.h"
#include "host/db/face.h"
#include "host/db/filer/dwgfiler.h"
#include "host/gi/draw.h"
#include "host/gi/geometry.h"
#include "host/gi/shelldata.h"
#include "host/rx/rxclass.h"

// Both sub-objects carry the DXF name VERTEX, so the record name alone does not tell them apart.
// Their subclass markers and group 70 do: 64 + 128 = 192 for a mesh vertex, 128 for a face record.
PXA_RX_DEFINE_MEMBERS(AcDbPolyFaceMeshVertex, AcDbVertex, 0, 0, 0, L"VERTEX", nullptr)
PXA_RX_DEFINE_MEMBERS(AcDbFaceRecord, AcDbVertex, 0, 0, 0, L"VERTEX", nullptr)
PXA_RX_DEFINE_MEMBERS(AcDbPolyFaceMesh, AcDbEntity, 0, 0, 0, L"POLYLINE", nullptr)

namespace {
// Flags of a polyface POLYLINE record and of its VERTEX records.
enum Flags { kIsPolyFaceMesh = 64, kIsFaceVertex = 128 };
}  // namespace

// ---- vertex

Acad::ErrorStatus AcDbPolyFaceMeshVertex::outVertexData(AcDbDwgFiler* filer) const {
  filer->writePoint3d(position_);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbPolyFaceMeshVertex::inVertexData(AcDbDwgFiler* filer) {
  return filer->readPoint3d(&position_);
}

Acad::ErrorStatus AcDbPolyFaceMeshVertex::dxfOutFields(AcDbDxfFiler* filer) const {
  // Goes straight to AcDbEntity and writes the AcDbVertex marker here, because a face record,
  // which shares the base class, is written without that marker.
  if (Acad::ErrorStatus es = AcDbEntity::dxfOutFields(filer); es != Acad::eOk) return es;
  filer->writeItem(AcDb::kDxfSubclass, L"AcDbVertex");
  filer->writeItem(AcDb::kDxfSubclass, L"AcDbPolyFaceMeshVertex");
  filer->writePoint3d(10, position_);
  filer->writeInt16(70, kIsPolyFaceMesh | kIsFaceVertex);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbPolyFaceMeshVertex::dxfInFields(AcDbDxfFiler* filer) {
  if (Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
  return acdbReadDxfGroups(filer, [&](const resbuf& group) {
    if (group.restype == 10)
      position_ = acdbDxfPoint(group);
    else
      dxfInEntityGroup(filer, group);
    return Acad::eOk;
  });
}

// ---- face record

AcDbFaceRecord::AcDbFaceRecord(Adesk::Int16 vtx0, Adesk::Int16 vtx1, Adesk::Int16 vtx2,
                               Adesk::Int16 vtx3, bool e0visible, bool e1visible, bool e2visible,
                               bool e3visible)
    : vertices_{static_cast<Adesk::Int16>(std::abs(vtx0)),
                static_cast<Adesk::Int16>(std::abs(vtx1)),
                static_cast<Adesk::Int16>(std::abs(vtx2)),
                static_cast<Adesk::Int16>(std::abs(vtx3))},
      invisible_((e0visible ? 0 : 1) | (e1visible ? 0 : 2) | (e2visible ? 0 : 4) |
                 (e3visible ? 0 : 8)) {}

Acad::ErrorStatus AcDbFaceRecord::getVertexAt(Adesk::UInt16 faceIndex,
                                              Adesk::Int16& vertexIndex) const {
  if (Acad::ErrorStatus es = assertReadEnabled(); es != Acad::eOk) return es;
  // The index is unsigned, so one upper bound is enough. On an error vertexIndex is left as it
  // was.
  if (faceIndex > 3) return Acad::eInvalidIndex;
  vertexIndex = vertices_[faceIndex];
  return Acad::eOk;
}

Acad::ErrorStatus AcDbFaceRecord::setVertexAt(Adesk::UInt16 faceIndex, Adesk::Int16 vertexIndex) {
  if (faceIndex > 3) return Acad::eInvalidIndex;
  // Zero is accepted, as it ends a face early. The record does not know its mesh, so a number that
  // is too high is accepted here as well and faces() later leaves that face out.
  if (vertexIndex < 0) return Acad::eInvalidInput;
  return writeField(vertices_[faceIndex], vertexIndex);
}

Acad::ErrorStatus AcDbFaceRecord::isEdgeVisibleAt(Adesk::UInt16 edgeIndex,
                                                  Adesk::Boolean& visible) const {
  if (Acad::ErrorStatus es = assertReadEnabled(); es != Acad::eOk) return es;
  if (edgeIndex > 3) return Acad::eInvalidIndex;
  // A set bit hides the edge: with invisible_ at 5 (binary 0101) edges 0 and 2 are hidden, 1 and 3
  // show.
  visible = !(invisible_ & (1 << edgeIndex));
  return Acad::eOk;
}

Acad::ErrorStatus AcDbFaceRecord::setEdgeVisible(Adesk::UInt16 edgeIndex, bool visible) {
  if (edgeIndex > 3) return Acad::eInvalidIndex;
  // The bits are changed in place rather than through writeField, so write access has to be
  // checked here first.
  if (Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
  if (visible)
    invisible_ &= ~(1 << edgeIndex);
  else
    invisible_ |= 1 << edgeIndex;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbFaceRecord::makeEdgeVisibleAt(Adesk::UInt16 edgeIndex) {
  return setEdgeVisible(edgeIndex, true);
}
Acad::ErrorStatus AcDbFaceRecord::makeEdgeInvisibleAt(Adesk::UInt16 edgeIndex) {
  return setEdgeVisible(edgeIndex, false);
}

Acad::ErrorStatus AcDbFaceRecord::outVertexData(AcDbDwgFiler* filer) const {
  // Four 16-bit numbers, then the byte of edge bits; inVertexData must read the same sequence. The
  // numbers go out without a visibility sign, unlike in DXF.
  for (Adesk::Int16 v : vertices_) filer->writeInt16(v);
  filer->writeUInt8(invisible_);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbFaceRecord::inVertexData(AcDbDwgFiler* filer) {
  // Reads into locals first, so that a filer error leaves the record unchanged instead of half
  // filled.
  Adesk::Int16 read[4] = {0, 0, 0, 0};
  Adesk::UInt8 invisible = 0;
  for (Adesk::Int16& v : read) filer->readInt16(&v);
  filer->readUInt8(&invisible);
  if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
  // A sign is dropped and hides nothing: -3 is stored as 3, and visibility comes from the separate
  // byte alone.
  for (int i = 0; i < 4; ++i) vertices_[i] = static_cast<Adesk::Int16>(std::abs(read[i]));
  // Keeps the four edge bits and drops the rest of the byte.
  invisible_ = invisible & 0xF;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbFaceRecord::dxfOutFields(AcDbDxfFiler* filer) const {
  if (Acad::ErrorStatus es = AcDbEntity::dxfOutFields(filer); es != Acad::eOk) return es;
  filer->writeItem(AcDb::kDxfSubclass, L"AcDbFaceRecord");
  filer->writePoint3d(10, AcGePoint3d::kOrigin);
  filer->writeInt16(70, kIsFaceVertex);
  // The first three numbers are written even when 0, the fourth only when it is set. A triangle 1,
  // 2, 3 with edge 1 hidden gives 71 = 1, 72 = -2, 73 = 3 and no group 74.
  for (int i = 0; i < 4; ++i)
    if (vertices_[i] != 0 || i < 3)
      filer->writeInt16(
          71 + i, static_cast<Adesk::Int16>(invisible_ & (1 << i) ? -vertices_[i] : vertices_[i]));
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbFaceRecord::dxfInFields(AcDbDxfFiler* filer) {
  if (Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
  return acdbReadDxfGroups(filer, [&](const resbuf& group) {
    if (group.restype >= 71 && group.restype <= 74) {
      int i = group.restype - 71;
      vertices_[i] = static_cast<Adesk::Int16>(std::abs(group.resval.rint));
      // Both branches are needed, since a positive number must also clear a bit that the record
      // already had. Group 72 with -2 stores 2 in vertices_[1] and sets bit 1.
      if (group.resval.rint < 0)
        invisible_ |= 1 << i;
      else
        invisible_ &= ~(1 << i);
    } else if (group.restype != 10 && group.restype != 70) {
      // Groups 10 and 70 are passed over: dxfOutFields writes them as constants, so they hold
      // nothing to store.
      dxfInEntityGroup(filer, group);
    }
    return Acad::eOk;
  });
}

// ---- mesh

AcDbPolyFaceMesh::~AcDbPolyFaceMesh() = default;

// The result keeps the list's order. Face records and grip indices refer to vertices by their
// place in it, so sorting or filtering it further would join faces to the wrong points.
std::vector<AcDbPolyFaceMeshVertex*> AcDbPolyFaceMesh::meshVertices() const {
  std::vector<AcDbPolyFaceMeshVertex*> found;
  for (AcDbVertex* v : vertices_.live())
    if (auto* vertex = AcDbPolyFaceMeshVertex::cast(v)) found.push_back(vertex);
  return found;
}

std::vector<AcDbFaceRecord*> AcDbPolyFaceMesh::faceRecords() const {
  std::vector<AcDbFaceRecord*> found;
  for (AcDbVertex* v : vertices_.live())
    if (auto* face = AcDbFaceRecord::cast(v)) found.push_back(face);
  return found;
}

Adesk::Int16 AcDbPolyFaceMesh::numVertices() const {
  // A mesh that cannot be read gives 0, the same as an empty one.
  if (assertReadEnabled() != Acad::eOk) return 0;
  return static_cast<Adesk::Int16>(meshVertices().size());
}

Adesk::Int16 AcDbPolyFaceMesh::numFaces() const {
  if (assertReadEnabled() != Acad::eOk) return 0;
  return static_cast<Adesk::Int16>(faceRecords().size());
}

Acad::ErrorStatus AcDbPolyFaceMesh::appendVertex(AcDbPolyFaceMeshVertex* vertex) {
  AcDbObjectId id;
  return appendVertex(id, vertex);
}

Acad::ErrorStatus AcDbPolyFaceMesh::appendVertex(AcDbObjectId& id, AcDbPolyFaceMeshVertex* vertex) {
  if (Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
  // Vertices stand before the face records: the new one goes after the last vertex, found from
  // the end so that building a mesh vertex by vertex takes linear time.
  int at = vertices_.size();
  while (at > 0 && AcDbFaceRecord::cast(vertices_.at(at - 1))) --at;
  // In a list of three vertices and two face records, at falls from 5 to 3 and the new vertex
  // becomes number 4. The earlier vertices keep their places, so the numbers in existing face
  // records still hold.
  return vertices_.insert(this, at, vertex, id);
}

Acad::ErrorStatus AcDbPolyFaceMesh::appendFaceRecord(AcDbFaceRecord* face) {
  AcDbObjectId id;
  return appendFaceRecord(id, face);
}

// Face records go at the end, so no place has to be searched for. Their vertex numbers are not
// compared with the mesh here; faces() does that when the mesh is drawn or exploded.
Acad::ErrorStatus AcDbPolyFaceMesh::appendFaceRecord(AcDbObjectId& id, AcDbFaceRecord* face) {
  return vertices_.append(this, face, id);
}

Acad::ErrorStatus AcDbPolyFaceMesh::openSequenceEnd(AcDbSequenceEnd*& end,
                                                    AcDb::OpenMode mode) const {
  return vertices_.openSequenceEndOf(this, end, mode);
}

AcDbObjectIterator* AcDbPolyFaceMesh::vertexIterator() const {
  return vertices_.newIteratorOf(this);
}

// Turns the face records into corners that can index an array of vertexCount points. With 4
// vertices, (1, 2, 3, 0) becomes corners 0, 1, 2, while (1, 2, 9, 0) and a record that starts with
// 0 give no face. The result can therefore be shorter than the list of records.
std::vector<AcDbPolyFaceMesh::Face> AcDbPolyFaceMesh::faces(std::size_t vertexCount) const {
  std::vector<Face> result;
  for (AcDbFaceRecord* record : faceRecords()) {
    Face face;
    for (int i = 0; i < 4; ++i) {
      int number = record->vertices_[i];
      // The first 0 ends the face, whatever comes after it: (1, 2, 0, 4) has two corners.
      if (number == 0) break;
      if (static_cast<std::size_t>(number) > vertexCount) {
        // One number out of range drops the whole face, as the empty corner list keeps it out of
        // the result.
        face.corners.clear();
        break;
      }
      face.corners.push_back(number - 1);
      // Grows in step with corners, so a face that is kept has one flag for each corner. Drawing
      // counts on this when it joins the flags of all faces.
      face.visible.push_back(!(record->invisible_ & (1 << i)));
    }
    if (!face.corners.empty()) result.push_back(std::move(face));
  }
  return result;
}

bool AcDbPolyFaceMesh::subWorldDraw(AcGiWorldDraw* mode) {
  std::vector<AcGePoint3d> points;
  for (AcDbPolyFaceMeshVertex* v : meshVertices()) points.push_back(v->position_);
  std::vector<std::int32_t> faceList;
  // Bytes rather than bool, because std::vector<bool> has no data() to hand to setVisibility.
  std::vector<std::uint8_t> visible;
  for (const Face& face : faces(points.size())) {
    // The shell's face list gives each face as its corner count and then its corners: two
    // triangles may read 3, 0, 1, 2, 3, 0, 2, 3. The visibility array runs in the same order
    // without the counts, so it has 6 entries there.
    faceList.push_back(static_cast<std::int32_t>(face.corners.size()));
    faceList.insert(faceList.end(), face.corners.begin(), face.corners.end());
    visible.insert(visible.end(), face.visible.begin(), face.visible.end());
  }
  // Without a usable face there is no shell to draw, and that is not a failure.
  if (faceList.empty()) return true;
  AcGiEdgeData edges;
  // Hands over a pointer into visible, so the vector must stay alive and unchanged until shell()
  // returns.
  edges.setVisibility(visible.data());
  mode->geometry().shell(static_cast<std::uint32_t>(points.size()), points.data(),
                         static_cast<std::uint32_t>(faceList.size()), faceList.data(), &edges);
  return true;
}

Acad::ErrorStatus AcDbPolyFaceMesh::subGetGeomExtents(AcDbExtents& extents) const {
  extents = AcDbExtents();
  std::vector<AcDbPolyFaceMeshVertex*> vertices = meshVertices();
  for (AcDbPolyFaceMeshVertex* v : vertices) extents.addPoint(v->position_);
  // Each vertex counts, even one that no face uses. A mesh without vertices has no extents and
  // reports an error rather than an empty box.
  return vertices.empty() ? Acad::eInvalidExtents : Acad::eOk;
}

Acad::ErrorStatus AcDbPolyFaceMesh::subTransformBy(const AcGeMatrix3d& xform) {
  // Face records refer to vertices by number, so moving the vertices moves the faces with them.
  for (AcDbPolyFaceMeshVertex* v : meshVertices()) v->position_.transformBy(xform);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyFaceMesh::subExplode(AcDbVoidPtrArray& entities) const {
  std::vector<AcGePoint3d> points;
  for (AcDbPolyFaceMeshVertex* v : meshVertices()) points.push_back(v->position_);
  for (const Face& face : faces(points.size())) {
    AcGePoint3d corner[4];
    bool visible[4] = {true, true, true, true};
    for (int i = 0; i < 4; ++i) {
      // Repeats the last corner when the face has fewer than four: a triangle gives corners 0, 1,
      // 2, 2. faces() returns no face without corners, so size() - 1 cannot wrap around.
      std::size_t k = std::min<std::size_t>(i, face.corners.size() - 1);
      corner[i] = points[face.corners[k]];
      if (static_cast<std::size_t>(i) < face.visible.size()) visible[i] = face.visible[i];
    }
    // A triangle's closing edge is edge 3 of the 3D face.
    if (face.corners.size() == 3) visible[3] = visible[2], visible[2] = true;
    auto* made = new AcDbFace(corner[0], corner[1], corner[2], corner[3], visible[0], visible[1],
                              visible[2], visible[3]);
    made->setPropertiesFrom(this);
    // The new faces are added behind whatever the array already holds and pass to the caller.
    entities.append(made);
  }
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyFaceMesh::subGetGripPoints(AcGePoint3dArray& points, AcDbIntArray&,
                                                     AcDbIntArray&) const {
  // One grip for each vertex in list order, so grip k is vertex k in subMoveGripPointsAt; both
  // must keep using meshVertices().
  for (AcDbPolyFaceMeshVertex* v : meshVertices()) points.append(v->position_);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyFaceMesh::subMoveGripPointsAt(const AcDbIntArray& indices,
                                                        const AcGeVector3d& offset) {
  std::vector<AcDbPolyFaceMeshVertex*> vertices = meshVertices();
  // Checks all indices before the first move, so that a bad one leaves the whole mesh where it
  // was.
  for (int k = 0; k < indices.length(); ++k)
    if (indices[k] < 0 || indices[k] >= static_cast<int>(vertices.size()))
      return Acad::eInvalidIndex;
  for (int k = 0; k < indices.length(); ++k) vertices[indices[k]]->position_ += offset;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyFaceMesh::subGetOsnapPoints(AcDb::OsnapMode mode, std::intptr_t,
                                                      const AcGePoint3d&, const AcGePoint3d&,
                                                      const AcGeMatrix3d&, AcGePoint3dArray& points,
                                                      AcDbIntArray&) const {
  if (mode == AcDb::kOsModeEnd)
    for (AcDbPolyFaceMeshVertex* v : meshVertices()) points.append(v->position_);
  return Acad::eOk;
}

// The flag is handed on as it is, so the list takes part both when the mesh is erased and when it
// is unerased.
Acad::ErrorStatus AcDbPolyFaceMesh::subErase(bool erasing) { return vertices_.eraseAll(erasing); }

void AcDbPolyFaceMesh::subClose() { vertices_.settle(this); }

Acad::ErrorStatus AcDbPolyFaceMesh::dwgOutFields(AcDbDwgFiler* filer) const {
  if (Acad::ErrorStatus es = AcDbEntity::dwgOutFields(filer); es != Acad::eOk) return es;
  return vertices_.dwgOut(filer);
}

Acad::ErrorStatus AcDbPolyFaceMesh::dwgInFields(AcDbDwgFiler* filer) {
  if (Acad::ErrorStatus es = AcDbEntity::dwgInFields(filer); es != Acad::eOk) return es;
  // The list follows the entity's own data, as in dwgOutFields, so the entity part must have been
  // read completely first.
  return vertices_.dwgIn(filer, this);
}

Acad::ErrorStatus AcDbPolyFaceMesh::dxfOutFields(AcDbDxfFiler* filer) const {
  if (Acad::ErrorStatus es = AcDbEntity::dxfOutFields(filer); es != Acad::eOk) return es;
  filer->writeItem(AcDb::kDxfSubclass, L"AcDbPolyFaceMesh");
  // Group 66 announces that VERTEX records follow this one.
  filer->writeInt16(66, 1);
  filer->writePoint3d(10, AcGePoint3d::kOrigin);
  filer->writeInt16(70, kIsPolyFaceMesh);
  filer->writeInt16(71, static_cast<Adesk::Int16>(meshVertices().size()));
  filer->writeInt16(72, static_cast<Adesk::Int16>(faceRecords().size()));
  return filer->filerStatus();
}

// The counts in the record follow from the vertices and face records read after it.
Acad::ErrorStatus AcDbPolyFaceMesh::dxfInFields(AcDbDxfFiler* filer) {
  if (Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
  return acdbReadDxfGroups(filer, [&](const resbuf& group) {
    // Groups 10, 66 and 70 are written as constants and so have nothing to restore; what is not
    // listed here belongs to the entity.
    if (group.restype != 10 && group.restype != 70 && group.restype != 71 && group.restype != 72 &&
        group.restype != 66)
      dxfInEntityGroup(filer, group);
    return Acad::eOk;
  });
}
