// The steps' values, record and listing.
#include "plandb/entities/site/steps/steps.h"

#include "host/db/filer/dwgfiler.h"
#include "host/gi/draw.h"
#include "host/gi/mapper.h"
#include "host/rx/print.h"
#include "plandb/helpers/filing/list_texts.h"
#include "plandb/helpers/filing/record_items.h"

// Keeps the steps' centre line, sizes and materials, files them and lists them. The property
// methods check that the object is open for reading or writing before they touch a field. Saving
// and loading are a pair: writeRecord fixes the order of the items, and readRecord takes them back
// in that order. Listing prints the fields as they are stored.
PXA_RX_DEFINE_DESC(AcdbPxaxgStep)

AcDbHardPointerId AcdbPxaxgStep::materialId() const {
  assertReadEnabled();
  return m_materialId;
}
AcDbHardPointerId AcdbPxaxgStep::sidestepId() const {
  assertReadEnabled();
  return m_sidestepId;
}
Acad::ErrorStatus AcdbPxaxgStep::setMaterialId(const AcDbHardPointerId& id) {
  return store(m_materialId, AcDbHardPointerId(liveOrNull(id)));
}
Acad::ErrorStatus AcdbPxaxgStep::setSidestepId(const AcDbHardPointerId& id) {
  return store(m_sidestepId, AcDbHardPointerId(liveOrNull(id)));
}

int AcdbPxaxgStep::getVertexs(AcGePoint2dArray& vertices) const {
  assertReadEnabled();
  vertices = m_vertices;
  return 1;
}

int AcdbPxaxgStep::setVertexs(AcGePoint2dArray vertices) {
  assertWriteEnabled();
  // The list came in by value, so the move empties only this method's own copy and leaves the
  // caller's list alone.
  m_vertices = std::move(vertices);
  return 1;
}

void AcdbPxaxgStep::writeRecord(AcDbDwgFiler* filer) const {
  filer->writeUInt32(static_cast<Adesk::UInt32>(m_vertices.length()));
  for (const AcGePoint2d& p : m_vertices) filer->writePoint2d(p);
  for (double v : {m_elev, m_width, m_sidewid, m_sidehgt, m_stepwid, m_stephgt, m_numwid})
    filer->writeDouble(v);
  filer->writeUInt16(m_numsteps);
  // Any non-zero value is filed as true and read back as 1, so a stored 5 returns as 1.
  filer->writeBoolean(m_solidwall != 0);
  M_WriteHardId(filer, m_materialId);
  M_WriteHardId(filer, m_sidestepId);
}

// A record cut short, or holding more vertices than it has room for, changes nothing.
bool AcdbPxaxgStep::readRecord(AcDbDwgFiler* filer, Adesk::UInt16 version) {
  // Version 0 reads nothing and keeps the current values; false is returned only for a version
  // other than 0 and 1.
  if (version == 0) return true;
  if (version != 1) return false;
  const Adesk::UInt32 count = plandb::filing::readItemCount(filer);
  if (filer->filerStatus() != Acad::eOk) return true;
  AcGePoint2dArray vertices;
  for (Adesk::UInt32 i = 0; i < count; ++i) {
    AcGePoint2d p;
    filer->readPoint2d(&p);
    vertices.append(p);
  }
  double values[7] = {};
  for (double& v : values) filer->readDouble(&v);
  Adesk::UInt16 numsteps = 0;
  bool solid = false;
  AcDbHardPointerId material, side;
  filer->readUInt16(&numsteps);
  filer->readBoolean(&solid);
  filer->readHardPointerId(&material);
  filer->readHardPointerId(&side);
  if (filer->filerStatus() != Acad::eOk) return true;
  m_vertices = vertices;
  // This order must match the list in writeRecord. A swap in just one of them would load one size
  // into another without any error.
  double* fields[] = {&m_elev, &m_width, &m_sidewid, &m_sidehgt, &m_stepwid, &m_stephgt, &m_numwid};
  for (int i = 0; i < 7; ++i) *fields[i] = values[i];
  m_numsteps = numsteps;
  m_solidwall = solid ? 1 : 0;
  m_materialId = material;
  m_sidestepId = side;
  return true;
}

// Prints the stored values, not what is drawn from them: the listed tread width is m_stepwid,
// while a flight may be spaced a little wider to fill its length.
void AcdbPxaxgStep::listFields() const {
  using namespace plandb::filing;
  const CString solid = yesNo(m_solidwall);
  M_PrintList(L"台阶标高", real2(m_elev), L"台阶总宽度", real2(m_width));
  M_PrintList(L"扶手宽度", real2(m_sidewid), L"扶手高度", real2(m_sidehgt));
  M_PrintList(L"踏步宽度", real2(m_stepwid), L"踏步高度", real2(m_stephgt));
  M_PrintList(L"休息步级数", integer(m_numsteps), L"休息步宽度", real2(m_numwid));
  M_PrintList(L"踏步材质", M_GetMatName(m_materialId), L"阶边材质", M_GetMatName(m_sidestepId));
  M_PrintList(L"显示挡墙", solid, L"", solid);
  acutPrintf(L"\n");
}

void AcdbPxaxgStep::setRenderMapper(AcGiWorldDraw* mode) const {
  AcGiMapper mapper;
  mapper.setProjection(AcGiMapper::kBox);
  mode->subEntityTraits().setMapper(&mapper);
}
