// The mesh's drawing-file record (versions 1 and 2) and its listing.
#include "host/db/filer/dwgfiler.h"
#include "host/rx/print.h"
#include "plandb/entities/landscape/terrain_mesh.h"
#include "plandb/entities/landscape/terrain_triangles.h"
#include "plandb/helpers/filing/list_texts.h"
#include "plandb/helpers/filing/record_items.h"

namespace {

// A signed count of items of `numbersEach` numbers; false for a negative one or one beyond what
// the record holds.
bool readSignedCount(AcDbDwgFiler* filer, std::size_t numbersEach, int& count) {
  // Reads into a local, so count changes only when the number is acceptable.
  Adesk::Int32 n = 0;
  if (filer->readInt32(&n) != Acad::eOk || n < 0) return false;
  if (!plandb::filing::countFits(filer, static_cast<Adesk::UInt32>(n), numbersEach)) return false;
  count = n;
  return true;
}

// Fills a list from its count and items. False means a bad count, with the list untouched. An item
// that fails to read does not stop the loop or change the result, so the caller has to look at the
// filer's status afterwards.
template <class T, class Read>
bool readList(AcDbDwgFiler* filer, std::size_t numbersEach, AcArray<T>& out, Read read) {
  int n = 0;
  if (!readSignedCount(filer, numbersEach, n)) return false;
  out.setLogicalLength(0);
  for (int i = 0; i < n; ++i) {
    T item{};
    read(&item);
    out.append(item);
  }
  return true;
}

}  // namespace

// Each list is preceded by its length, and the order must stay that of readRecord. Coordinates
// come after the normals because version 1 ends its lists there.
void AcdbPxaxgDixin::writeRecord(AcDbDwgFiler* filer) const {
  filer->writeInt32(m_vertices.length());
  for (const AcGePoint3d& p : m_vertices) filer->writePoint3d(p);
  filer->writeInt32(m_faces.length());
  for (int v : m_faces) filer->writeInt32(v);
  filer->writeInt32(m_normals.length());
  for (const AcGeVector3d& n : m_normals) filer->writeVector3d(n);
  filer->writeInt32(m_coords.length());
  for (const AcGePoint3d& c : m_coords) filer->writePoint3d(c);
  filer->writeBoolean(m_viewnurbsflg != 0);
  filer->writeBoolean(m_viewcolorflg != 0);
  filer->writeDouble(m_scale);
  M_WriteHardId(filer, m_materialId);
}

bool AcdbPxaxgDixin::readRecord(AcDbDwgFiler* filer, Adesk::UInt16 version) {
  if (version < 1) return false;
  // The lists are read into locals, so a damaged record leaves the mesh as it was.
  AcGePoint3dArray vertices, coords;
  AcGeIntArray faces;
  AcGeVector3dArray normals;
  const auto damaged = [filer] {
    filer->setFilerStatus(plandb::filing::kNewerVersion);  // kept as it was written
    return false;
  };
  // The lists have to be read in the order written, and the first bad count ends the chain. Points
  // and normals take three numbers an item, face entries one. Version 1 skips the coordinates.
  if (!readList(filer, 3, vertices, [&](AcGePoint3d* p) { filer->readPoint3d(p); }) ||
      !readList(filer, 1, faces,
                [&](int* v) {
                  Adesk::Int32 read = 0;
                  filer->readInt32(&read);
                  *v = read;
                }) ||
      !readList(filer, 3, normals, [&](AcGeVector3d* n) { filer->readVector3d(n); }) ||
      (version >= 2 && !readList(filer, 3, coords, [&](AcGePoint3d* c) { filer->readPoint3d(c); })))
    return damaged();
  // Drawing and explode use the face entries directly as vertex indexes, so they are checked
  // before being accepted. If the filer has already failed, the lists may be incomplete, and the
  // status check below deals with that instead.
  if (filer->filerStatus() == Acad::eOk && !plandb::terrain::facesFit(faces, vertices.length()))
    return damaged();
  Adesk::Boolean nurbs = false, colour = false;
  double scale = 0;
  AcDbHardPointerId material;
  filer->readBoolean(&nurbs);
  filer->readBoolean(&colour);
  filer->readDouble(&scale);
  filer->readHardPointerId(&material);
  // Returns true without changing a field; the failure remains in the filer's status.
  if (filer->filerStatus() != Acad::eOk) return true;
  m_vertices = vertices;
  m_faces = faces;
  m_normals = normals;
  if (version >= 2) m_coords = coords;  // version 1 has none and keeps what there is
  m_viewnurbsflg = nurbs ? 1 : 0;
  m_viewcolorflg = colour ? 1 : 0;
  m_scale = scale;
  m_materialId = material;
  return true;
}

void AcdbPxaxgDixin::listFields() const {
  using plandb::filing::integer;
  using plandb::filing::real2;
  using plandb::filing::yesNo;
  M_PrintList(L"贴图材质", M_GetMatName(m_materialId), L"纵向比例", real2(m_scale));
  // A triangle takes four entries in the face list, its count and three indexes, so 12 entries are
  // listed as 3 faces.
  M_PrintList(L"点个数", integer(m_vertices.length()), L"面个数", integer(m_faces.length() / 4));
  M_PrintList(L"曲面显示", yesNo(m_viewnurbsflg), L"不同色彩显示", yesNo(m_viewcolorflg));
  acutPrintf(L"\n");
}
