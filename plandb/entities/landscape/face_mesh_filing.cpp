// The 3D face mesh's drawing-file record (version 5, and the readers of versions 1 to 4 with
// their 16-bit counts and older axes) and its listing.
#include "host/rx/print.h"
#include "plandb/entities/landscape/face_mesh.h"
#include "plandb/helpers/filing/list_texts.h"
#include "plandb/helpers/filing/record_items.h"

namespace {

// A signed count, 16 or 32 bits wide, of entries of `numbersEach` numbers; false for a negative
// count or one past the record's end.
bool readMeshCount(AcDbDwgFiler* filer, bool wide, std::size_t numbersEach, int& count) {
  count = 0;
  if (wide) {
    Adesk::Int32 n = 0;
    if (filer->readInt32(&n) != Acad::eOk) return false;
    count = n;
  } else {
    Adesk::Int16 n = 0;
    if (filer->readInt16(&n) != Acad::eOk) return false;
    count = n;
  }
  return count >= 0 &&
         plandb::filing::countFits(filer, static_cast<Adesk::UInt32>(count), numbersEach);
}

int readMeshEntry(AcDbDwgFiler* filer, bool wide) {
  if (wide) {
    Adesk::Int32 v = 0;
    filer->readInt32(&v);
    return v;
  }
  Adesk::Int16 v = 0;
  filer->readInt16(&v);
  return v;
}

// The lists of a record, read aside.
struct MeshLists {
  std::vector<std::unique_ptr<AcDbPolyline>> outlines;
  AcGePoint3dArray vertices, coords;
  AcGeIntArray faces;
  AcGeVector3dArray normals;
};

bool readPoints(AcDbDwgFiler* filer, AcGePoint3dArray& points) {
  int n = 0;
  if (!readMeshCount(filer, true, 3, n)) return false;
  for (int i = 0; i < n && filer->filerStatus() == Acad::eOk; ++i) {
    AcGePoint3d p;
    filer->readPoint3d(&p);
    points.append(p);
  }
  return true;
}

// Version 5: the outlines, then vertices, mapping coordinates, faces and normals, each counted.
bool readCurrentLists(AcDbDwgFiler* filer, MeshLists& lists) {
  if (!plandb::landscape::OutlineCurves::read(filer, lists.outlines)) return false;
  if (!readPoints(filer, lists.vertices) || !readPoints(filer, lists.coords)) return false;
  int n = 0;
  if (!readMeshCount(filer, true, 1, n)) return false;
  for (int i = 0; i < n && filer->filerStatus() == Acad::eOk; ++i)
    lists.faces.append(readMeshEntry(filer, true));
  if (!readMeshCount(filer, true, 3, n)) return false;
  for (int i = 0; i < n && filer->filerStatus() == Acad::eOk; ++i) {
    AcGeVector3d v;
    filer->readVector3d(&v);
    lists.normals.append(v);
  }
  return true;
}

// Versions 1 to 4: vertices paired with mapping coordinates, the faces, then (1) pairs that are
// discarded or (3, 4) the normals; 32-bit counts only in version 4.
bool readOlderLists(AcDbDwgFiler* filer, Adesk::UInt16 version, MeshLists& lists) {
  const bool wide = version == 4;
  if (version >= 2 && !plandb::landscape::OutlineCurves::read(filer, lists.outlines)) return false;
  int n = 0;
  if (!readMeshCount(filer, wide, 6, n)) return false;
  for (int i = 0; i < n && filer->filerStatus() == Acad::eOk; ++i) {
    AcGePoint3d v, c;
    filer->readPoint3d(&v);
    filer->readPoint3d(&c);
    lists.vertices.append(v);
    lists.coords.append(c);
  }
  if (!readMeshCount(filer, wide, 1, n)) return false;
  for (int i = 0; i < n && filer->filerStatus() == Acad::eOk; ++i)
    lists.faces.append(readMeshEntry(filer, wide));
  if (version == 1) {
    if (!readMeshCount(filer, false, 6, n)) return false;
    for (int i = 0; i < n && filer->filerStatus() == Acad::eOk; ++i) {
      AcGePoint3d discarded;
      filer->readPoint3d(&discarded);
      filer->readPoint3d(&discarded);
    }
  }
  if (version >= 3) {
    if (!readMeshCount(filer, wide, 3, n)) return false;
    for (int i = 0; i < n && filer->filerStatus() == Acad::eOk; ++i) {
      AcGeVector3d v;
      filer->readVector3d(&v);
      lists.normals.append(v);
    }
  }
  return true;
}

}  // namespace

void AcdbPxaxgMesh::writeRecord(AcDbDwgFiler* filer) const {
  m_plines.write(filer);
  filer->writeInt32(m_vertices.length());
  for (const AcGePoint3d& v : m_vertices) filer->writePoint3d(v);
  filer->writeInt32(m_coords.length());
  for (const AcGePoint3d& c : m_coords) filer->writePoint3d(c);
  filer->writeInt32(m_faces.length());
  for (int entry : m_faces) filer->writeInt32(entry);
  filer->writeInt32(m_normals.length());
  for (const AcGeVector3d& n : m_normals) filer->writeVector3d(n);
  filer->writePoint3d(m_basept);
  M_WriteHardId(filer, m_materialId);
  M_WriteStr(filer, m_nametxt);
  M_WriteStr(filer, m_marktxt);
}

// Everything is read aside first: a damaged record changes nothing.
bool AcdbPxaxgMesh::readRecord(AcDbDwgFiler* filer, Adesk::UInt16 version) {
  if (version < 1 || version > 5) return false;
  MeshLists lists;
  const bool read =
      version == 5 ? readCurrentLists(filer, lists) : readOlderLists(filer, version, lists);
  if (!read) return plandb::filing::refuseRecord(filer);
  AcGePoint3d base;
  AcDbHardPointerId material;
  CString name, mark;
  filer->readPoint3d(&base);
  filer->readHardPointerId(&material);
  M_ReadStr(filer, name);
  M_ReadStr(filer, mark);
  if (filer->filerStatus() != Acad::eOk) return true;

  m_plines.take(std::move(lists.outlines));
  m_vertices = std::move(lists.vertices);
  m_coords = std::move(lists.coords);
  m_faces = std::move(lists.faces);
  if (version != 1) m_normals = std::move(lists.normals);  // version 1 leaves the normals
  m_basept = base;
  m_materialId = material;
  m_nametxt = name;
  m_marktxt = mark;
  if (version < 5) M_UpdatePoint();
  return true;
}

void AcdbPxaxgMesh::listFields() const {
  using plandb::filing::integer;
  using plandb::filing::quoted;
  M_PrintList(L"名称", quoted(m_nametxt), L"材质", M_GetMatName(m_materialId));
  M_PrintList(L"顶点数量", integer(m_vertices.length()), L"面数量", integer(m_faces.length()));
  M_PrintList(L"备注", quoted(m_marktxt), L"", L"");
  acutPrintf(L"\n");
}
