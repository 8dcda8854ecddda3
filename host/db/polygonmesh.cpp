/*
 * Implements a polygon mesh entity and its vertex objects. The vertices live in vertices_, which
 * carries out appending, opening and erasing, while the mesh itself holds only the type, the
 * sizes, the densities and the closed flags. Because the two are stored apart, sizes and vertex
 * count can disagree; grid() settles that by choosing the set of vertices to show and checking its
 * count. Drawing and exploding go through grid(), grips and listing use just the vertices outside
 * the smoothed surface, and extents and transforms take both kinds. DWG filing writes the vertex
 * list after the mesh's fields, whereas DXF filing handles the header groups alone.
 */
#include "host/db/polygonmesh.h"

#include <algorithm>

#include "host/db/dxfgroups.h"
#include "host/db/face.h"
#include "host/db/filer/dwgfiler.h"
#include "host/db/listing.h"
#include "host/gi/draw.h"
#include "host/gi/geometry.h"
#include "host/rx/print.h"
#include "host/rx/rxclass.h"

// Both DXF names are general ones that other kinds of polyline share, so the bits 16 and 64 in
// group 70 are what mark a header and a vertex as belonging to a mesh.
PXA_RX_DEFINE_MEMBERS(AcDbPolygonMeshVertex, AcDbVertex, 0, 0, 0, L"VERTEX", nullptr)
PXA_RX_DEFINE_MEMBERS(AcDbPolygonMesh, AcDbEntity, 0, 0, 0, L"POLYLINE", nullptr)

namespace {
// Flags of a polygon mesh POLYLINE record and of its VERTEX records.
enum PolylineFlags { kMClosed = 1, kSurfaceFit = 4, kIsPolygonMesh = 16, kNClosed = 32 };
enum VertexFlags { kIsMeshVertex = 64 };
// Inclusive limit of the density setters: 200 is accepted, 201 gives eInvalidInput.
constexpr Adesk::Int16 kMostDensity = 200;

// Takes an int so that a raw value from a file can be tested before it is cast to the enum. The
// valid values have gaps: 5 and 6 pass, 7 does not.
bool isMeshType(int type) {
  return type == AcDb::kSimpleMesh || type == AcDb::kQuadSurfaceMesh ||
         type == AcDb::kCubicSurfaceMesh || type == AcDb::kBezierSurfaceMesh;
}
}  // namespace

// ---- vertex

Acad::ErrorStatus AcDbPolygonMeshVertex::outVertexData(AcDbDwgFiler* filer) const {
  // Writing and reading share a pair of helpers with the same arguments, so a field added here
  // must be added to inVertexData as well.
  return acdbOutVertex3d(filer, position_, type_);
}

Acad::ErrorStatus AcDbPolygonMeshVertex::inVertexData(AcDbDwgFiler* filer) {
  return acdbInVertex3d(filer, position_, type_);
}

Acad::ErrorStatus AcDbPolygonMeshVertex::dxfOutFields(AcDbDxfFiler* filer) const {
  // The entity's groups have to come out before the subclass markers, since each marker opens the
  // section of the groups that follow it.
  if (Acad::ErrorStatus es = AcDbEntity::dxfOutFields(filer); es != Acad::eOk) return es;
  filer->writeItem(AcDb::kDxfSubclass, L"AcDbVertex");
  filer->writeItem(AcDb::kDxfSubclass, L"AcDbPolygonMeshVertex");
  filer->writePoint3d(10, position_);
  // The mesh bit is set whatever the type; the helper adds the bits that tell a simple, control or
  // surface vertex apart.
  filer->writeInt16(70, static_cast<Adesk::Int16>(kIsMeshVertex | acdbVertex3dDxfFlags(type_)));
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbPolygonMeshVertex::dxfInFields(AcDbDxfFiler* filer) {
  if (Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
  // Groups 10 and 70 belong to the vertex and the rest go to the entity, so the groups may arrive
  // in any order.
  return acdbReadDxfGroups(filer, [&](const resbuf& group) {
    if (group.restype == 10)
      position_ = acdbDxfPoint(group);
    else if (group.restype == 70)
      type_ = acdbVertex3dTypeOfDxfFlags(group.resval.rint);
    else
      dxfInEntityGroup(filer, group);
    return Acad::eOk;
  });
}

// ---- mesh: properties and vertices

AcDbPolygonMesh::AcDbPolygonMesh(AcDb::PolyMeshType type, Adesk::Int16 mSize, Adesk::Int16 nSize,
                                 const AcGePoint3dArray& vertices, bool mClosed, bool nClosed)
    : type_(isMeshType(type) ? type : AcDb::kSimpleMesh),
      mSize_(mSize),
      nSize_(nSize),
      mClosed_(mClosed),
      nClosed_(nClosed) {
  // Each vertex goes in at the end, so the array order becomes the row order: row r, column c is
  // vertex r * nSize + c. The vertices start as simple ones, which verticesOf(false) returns. The
  // number of points is not compared with the sizes here; grid() does that when the mesh is shown.
  for (int i = 0; i < vertices.length(); ++i)
    vertices_.insertGenerated(this, vertices_.size(), new AcDbPolygonMeshVertex(vertices[i]));
}

AcDbPolygonMesh::~AcDbPolygonMesh() = default;

// Changes the stored type and computes no surface vertices. Until the list holds a full set of
// them, grid() goes on showing the control grid.
Acad::ErrorStatus AcDbPolygonMesh::setPolyMeshType(AcDb::PolyMeshType type) {
  if (!isMeshType(type)) return Acad::eInvalidInput;
  return writeField(type_, type);
}

// The vertices are left as they are, so the size and the list must be brought into step by the
// caller. Going from 3 to 4 rows of 5 calls for 20 vertices; with the old 15, grid() fails and
// nothing is drawn.
Acad::ErrorStatus AcDbPolygonMesh::setMSize(Adesk::Int16 size) {
  if (size < 2) return Acad::eInvalidInput;
  return writeField(mSize_, size);
}

Acad::ErrorStatus AcDbPolygonMesh::setNSize(Adesk::Int16 size) {
  if (size < 2) return Acad::eInvalidInput;
  return writeField(nSize_, size);
}

// The density is the row count that grid() expects of the surface vertices. If it no longer
// matches them, the control grid is shown instead.
Acad::ErrorStatus AcDbPolygonMesh::setMSurfaceDensity(Adesk::Int16 density) {
  if (density < 2 || density > kMostDensity) return Acad::eInvalidInput;
  return writeField(mDensity_, density);
}

Acad::ErrorStatus AcDbPolygonMesh::setNSurfaceDensity(Adesk::Int16 density) {
  if (density < 2 || density > kMostDensity) return Acad::eInvalidInput;
  return writeField(nDensity_, density);
}

// For callers that have no use for the new vertex's id.
Acad::ErrorStatus AcDbPolygonMesh::appendVertex(AcDbPolygonMeshVertex* vertex) {
  AcDbObjectId id;
  return appendVertex(id, vertex);
}

// The position in the list is the position in the grid, so vertices must be appended row after
// row.
Acad::ErrorStatus AcDbPolygonMesh::appendVertex(AcDbObjectId& id, AcDbPolygonMeshVertex* vertex) {
  return vertices_.append(this, vertex, id);
}

Acad::ErrorStatus AcDbPolygonMesh::openVertex(AcDbPolygonMeshVertex*& vertex, AcDbObjectId id,
                                              AcDb::OpenMode mode, bool openErased) const {
  return vertices_.openVertexOf(this, vertex, id, mode, openErased);
}

Acad::ErrorStatus AcDbPolygonMesh::openSequenceEnd(AcDbSequenceEnd*& end,
                                                   AcDb::OpenMode mode) const {
  return vertices_.openSequenceEndOf(this, end, mode);
}

AcDbObjectIterator* AcDbPolygonMesh::vertexIterator() const {
  return vertices_.newIteratorOf(this);
}

// Splits the list in two: the surface vertices, or with false the simple and control ones
// together. List order is kept, because grid() and the grip indices depend on it.
std::vector<AcDbPolygonMeshVertex*> AcDbPolygonMesh::verticesOf(bool surface) const {
  std::vector<AcDbPolygonMeshVertex*> kept;
  for (AcDbVertex* v : vertices_.live()) {
    auto* vertex = AcDbPolygonMeshVertex::cast(v);
    if (vertex && (vertex->type_ == AcDb::k3dFitVertex) == surface) kept.push_back(vertex);
  }
  return kept;
}

// Tries the surface vertices first, with the densities as the grid's sizes, and falls back to the
// other vertices with M and N.
bool AcDbPolygonMesh::grid(Grid& shown) const {
  std::vector<AcDbPolygonMeshVertex*> vertices = verticesOf(true);
  shown.rows = mDensity_;
  shown.columns = nDensity_;
  // The surface must be complete to be used: densities of 6 by 6 need exactly 36 surface vertices,
  // and 35 lead to the control grid.
  if (type_ == AcDb::kSimpleMesh ||
      vertices.size() != static_cast<std::size_t>(mDensity_) * nDensity_) {
    vertices = verticesOf(false);
    shown.rows = mSize_;
    shown.columns = nSize_;
  }
  // The sizes need their own test, because an empty mesh of 0 by 0 would pass the count check with
  // 0 vertices.
  if (shown.rows < 1 || shown.columns < 1 ||
      vertices.size() != static_cast<std::size_t>(shown.rows) * shown.columns)
    return false;
  // Closing two rows would only lay a second strip over the first, so a direction counts as closed
  // from three rows or columns on.
  shown.rowsClosed = mClosed_ && shown.rows > 2;
  shown.columnsClosed = nClosed_ && shown.columns > 2;
  shown.points.clear();
  for (const AcDbPolygonMeshVertex* v : vertices) shown.points.push_back(v->position_);
  return true;
}

// ---- drawing and geometry

bool AcDbPolygonMesh::subWorldDraw(AcGiWorldDraw* mode) {
  Grid shown;
  // A mesh whose vertices do not fill its grid draws nothing, and this still returns true.
  if (!grid(shown)) return true;
  // A closed direction repeats its first row or column at the end.
  const int rows = shown.rows + (shown.rowsClosed ? 1 : 0);
  const int columns = shown.columns + (shown.columnsClosed ? 1 : 0);
  std::vector<AcGePoint3d> points;
  points.reserve(static_cast<std::size_t>(rows) * columns);
  // The modulo brings the extra row or column back to the first: with 4 closed rows r runs to 4,
  // and 4 % 4 is row 0.
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < columns; ++c) points.push_back(shown.at(r % shown.rows, c % shown.columns));
  mode->geometry().mesh(static_cast<std::uint32_t>(rows), static_cast<std::uint32_t>(columns),
                        points.data());
  return true;
}

Acad::ErrorStatus AcDbPolygonMesh::subGetGeomExtents(AcDbExtents& extents) const {
  extents = AcDbExtents();
  // Works on the list and not on grid(), so a mesh that cannot be drawn still has extents. Control
  // vertices count beside the surface ones, which can make the box larger than the drawn surface.
  std::vector<AcDbVertex*> vertices = vertices_.live();
  for (AcDbVertex* v : vertices)
    if (auto* vertex = AcDbPolygonMeshVertex::cast(v)) extents.addPoint(vertex->position_);
  return extents.isEmpty() ? Acad::eInvalidExtents : Acad::eOk;
}

// Points are all the geometry there is, with no normal or radius to keep, so uneven scales need no
// special case. Moving both kinds of vertex keeps the surface in step with its control grid.
Acad::ErrorStatus AcDbPolygonMesh::subTransformBy(const AcGeMatrix3d& xform) {
  for (AcDbVertex* v : vertices_.live())
    if (auto* vertex = AcDbPolygonMeshVertex::cast(v)) vertex->position_.transformBy(xform);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolygonMesh::subExplode(AcDbVoidPtrArray& entities) const {
  Grid shown;
  if (!grid(shown)) return Acad::eNotApplicable;
  // Open rows have one cell fewer than rows, and closing adds the cell back to the start: 4 rows
  // give 3 cells open and 4 closed.
  const int cellRows = shown.rows - 1 + (shown.rowsClosed ? 1 : 0);
  const int cellColumns = shown.columns - 1 + (shown.columnsClosed ? 1 : 0);
  for (int r = 0; r < cellRows; ++r) {
    for (int c = 0; c < cellColumns; ++c) {
      // In the closing cell the next row or column wraps to 0; in the others the modulo changes
      // nothing.
      const int r1 = (r + 1) % shown.rows, c1 = (c + 1) % shown.columns;
      // The corners run around the cell. Taking them row by row would cross two edges of the face.
      auto* face = new AcDbFace(shown.at(r, c), shown.at(r, c1), shown.at(r1, c1), shown.at(r1, c));
      face->setPropertiesFrom(this);
      entities.append(face);
    }
  }
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolygonMesh::subGetGripPoints(AcGePoint3dArray& points, AcDbIntArray&,
                                                    AcDbIntArray&) const {
  // A grip's index is its place in verticesOf(false), and subMoveGripPointsAt looks it up in the
  // same list, so the two must keep using the same selection.
  for (const AcDbPolygonMeshVertex* v : verticesOf(false)) points.append(v->position_);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolygonMesh::subMoveGripPointsAt(const AcDbIntArray& indices,
                                                       const AcGeVector3d& offset) {
  std::vector<AcDbPolygonMeshVertex*> vertices = verticesOf(false);
  // The indices are all checked before the first move, so a bad one leaves the mesh unchanged.
  for (int k = 0; k < indices.length(); ++k)
    if (indices[k] < 0 || indices[k] >= static_cast<int>(vertices.size()))
      return Acad::eInvalidIndex;
  for (int k = 0; k < indices.length(); ++k) vertices[indices[k]]->position_ += offset;
  return Acad::eOk;
}

// The flag is passed on as it is, so the vertices follow the mesh in both directions.
Acad::ErrorStatus AcDbPolygonMesh::subErase(bool erasing) { return vertices_.eraseAll(erasing); }

void AcDbPolygonMesh::subClose() { vertices_.settle(this); }

void AcDbPolygonMesh::subList() const {
  AcDbEntity::subList();
  // The type is listed as its number, for example 6 for a cubic surface.
  acdbListInt(L"Surface type:", type_);
  acdbListInt(L"M size:", mSize_);
  acdbListInt(L"N size:", nSize_);
  acutPrintf(L"\n%20ls %ls, %ls", L"", mClosed_ ? L"Closed in M" : L"Open in M",
             nClosed_ ? L"Closed in N" : L"Open in N");
  for (const AcDbPolygonMeshVertex* v : verticesOf(false))
    acdbListPoint(L"VERTEX at point", v->position_);
}

// ---- filing

Acad::ErrorStatus AcDbPolygonMesh::dwgOutFields(AcDbDwgFiler* filer) const {
  if (Acad::ErrorStatus es = AcDbEntity::dwgOutFields(filer); es != Acad::eOk) return es;
  // dwgInFields reads these fields in exactly this order and width, the type as a single byte and
  // the vertex list last.
  filer->writeUInt8(static_cast<Adesk::UInt8>(type_));
  filer->writeInt16(mSize_);
  filer->writeInt16(nSize_);
  filer->writeInt16(mDensity_);
  filer->writeInt16(nDensity_);
  filer->writeBoolean(mClosed_);
  filer->writeBoolean(nClosed_);
  return vertices_.dwgOut(filer);
}

Acad::ErrorStatus AcDbPolygonMesh::dwgInFields(AcDbDwgFiler* filer) {
  if (Acad::ErrorStatus es = AcDbEntity::dwgInFields(filer); es != Acad::eOk) return es;
  // The values are read into locals and stored only after the checks, so a failed read or a bad
  // value leaves the mesh's own fields as they were.
  Adesk::UInt8 type = 0;
  Adesk::Int16 m = 0, n = 0, mDensity = 0, nDensity = 0;
  bool mClosed = false, nClosed = false;
  filer->readUInt8(&type);
  filer->readInt16(&m);
  filer->readInt16(&n);
  filer->readInt16(&mDensity);
  filer->readInt16(&nDensity);
  filer->readBoolean(&mClosed);
  filer->readBoolean(&nClosed);
  if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
  // Zero sizes are let through although the setters refuse them; grid() rejects such a mesh later.
  if (!isMeshType(type) || m < 0 || n < 0 || mDensity < 0 || nDensity < 0)
    return Acad::eInvalidInput;
  type_ = static_cast<AcDb::PolyMeshType>(type);
  mSize_ = m, nSize_ = n, mDensity_ = mDensity, nDensity_ = nDensity;
  mClosed_ = mClosed, nClosed_ = nClosed;
  return vertices_.dwgIn(filer, this);
}

Acad::ErrorStatus AcDbPolygonMesh::dxfOutFields(AcDbDxfFiler* filer) const {
  if (Acad::ErrorStatus es = AcDbEntity::dxfOutFields(filer); es != Acad::eOk) return es;
  filer->writeItem(AcDb::kDxfSubclass, L"AcDbPolygonMesh");
  // Group 66 announces that VERTEX records follow, and the point in group 10 is a placeholder.
  // Neither carries mesh data, which is why dxfInFields drops both.
  filer->writeInt16(66, 1);
  filer->writePoint3d(10, AcGePoint3d::kOrigin);
  // The bits add up: a quadratic surface closed in M alone gives 16 + 1 + 4 = 21.
  filer->writeInt16(70, static_cast<Adesk::Int16>(kIsPolygonMesh | (mClosed_ ? kMClosed : 0) |
                                                  (nClosed_ ? kNClosed : 0) |
                                                  (type_ != AcDb::kSimpleMesh ? kSurfaceFit : 0)));
  filer->writeInt16(71, mSize_);
  filer->writeInt16(72, nSize_);
  filer->writeInt16(73, mDensity_);
  filer->writeInt16(74, nDensity_);
  filer->writeInt16(75, static_cast<Adesk::Int16>(type_));
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbPolygonMesh::dxfInFields(AcDbDxfFiler* filer) {
  if (Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
  // Groups 70 and 75 are kept aside because the type depends on both and their order is not
  // assumed.
  int flags = 0, type = AcDb::kSimpleMesh;
  Acad::ErrorStatus es = acdbReadDxfGroups(filer, [&](const resbuf& group) {
    switch (group.restype) {
      case 70: flags = group.resval.rint; break;
      // Negative sizes become 0, so the products in grid() never see a negative factor.
      case 71: mSize_ = std::max<Adesk::Int16>(group.resval.rint, 0); break;
      case 72: nSize_ = std::max<Adesk::Int16>(group.resval.rint, 0); break;
      case 73: mDensity_ = std::max<Adesk::Int16>(group.resval.rint, 0); break;
      case 74: nDensity_ = std::max<Adesk::Int16>(group.resval.rint, 0); break;
      case 75: type = group.resval.rint; break;
      case 10:
      case 66: break;
      default: dxfInEntityGroup(filer, group);
    }
    return Acad::eOk;
  });
  mClosed_ = flags & kMClosed;
  nClosed_ = flags & kNClosed;
  // Group 75 counts only with the smoothing bit: flags 20 with type 6 give a cubic mesh, flags 16
  // with type 6 a simple one.
  type_ = (flags & kSurfaceFit) && isMeshType(type) ? static_cast<AcDb::PolyMeshType>(type)
                                                    : AcDb::kSimpleMesh;
  return es;
}
