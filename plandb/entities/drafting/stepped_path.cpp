// The stepped path's vertices, record and listing.
#include "plandb/entities/drafting/stepped_path.h"

#include "host/db/filer/dwgfiler.h"
#include "host/db/filer/dxffiler.h"
#include "host/rx/resbuf.h"
#include "plandb/entities/drafting/drafting_listing.h"

// Registered from the enabler's class table.
PXA_RX_DEFINE_DESC(AcdbPxaStepRd)

AcdbPxaStepRd::AcdbPxaStepRd() = default;
AcdbPxaStepRd::~AcdbPxaStepRd() = default;

Acad::ErrorStatus AcdbPxaStepRd::setVertexAt(int index, AcGePoint3d point) {
  assertWriteEnabled();
  // A negative index must go before the conversion to unsigned, where it would turn into a huge
  // position and append.
  if (index < 0) return Acad::eInvalidIndex;
  const AcGePoint2d p(point.x, point.y);
  const unsigned int count = m_outline.numVerts();
  const unsigned int at = static_cast<unsigned int>(index);
  // Only the vertex before is compared, and only in x and y. The test for at > 0 comes first
  // because at - 1 would wrap round for vertex 0.
  AcGePoint2d before;
  if (at > 0 && at - 1 < count && m_outline.getPointAt(at - 1, before) == Acad::eOk &&
      before.isEqualTo(p))
    return Acad::eInvalidIndex;
  if (at < count) return m_outline.setPointAt(at, p);
  // However far past the end the index lies, the vertex goes directly after the last one: index 9
  // on a path of 3 vertices adds vertex 3. Its bulge of 0 makes the segment that starts there
  // straight.
  return m_outline.addVertexAt(count, p, 0);
}

void AcdbPxaStepRd::removeVertexAt(int index) {
  assertWriteEnabled();
  // An index outside the path is ignored without an error.
  const unsigned int count = m_outline.numVerts();
  if (index >= 0 && static_cast<unsigned int>(index) < count && count > 1)
    m_outline.removeVertexAt(static_cast<unsigned int>(index));
}

// --- record: width, steplen, linewid, numsteps, nswidth, vertex count, the vertices ---

void AcdbPxaStepRd::writeRecord(AcDbDwgFiler* filer) const {
  // The values carry no tags, so this order and these types must match readRecord exactly.
  filer->writeDouble(m_width);
  filer->writeDouble(m_steplen);
  filer->writeDouble(m_linewid);
  filer->writeUInt16(m_numsteps);
  filer->writeDouble(m_nswidth);
  filer->writeUInt32(m_outline.numVerts());
  plandb::drafting::writeVertices(filer, m_outline);
}

// Read in full before anything changes: a record cut short leaves the entity as it was.
bool AcdbPxaStepRd::readRecord(AcDbDwgFiler* filer, Adesk::UInt16 version) {
  // Both versions share one layout. False is returned only for an unknown version; a record cut
  // short gives true.
  if (version != 4 && version != 401) return false;
  double width = 0, steplen = 0, linewid = 0, nswidth = 0;
  Adesk::UInt16 numsteps = 0;
  Adesk::UInt32 count = 0;
  filer->readDouble(&width);
  filer->readDouble(&steplen);
  filer->readDouble(&linewid);
  filer->readUInt16(&numsteps);
  filer->readDouble(&nswidth);
  filer->readUInt32(&count);
  // The vertices go into a temporary path first, so m_outline changes only once all of them have
  // arrived.
  AcDbPolyline read;
  if (!plandb::drafting::readVertices(filer, count, read)) return true;
  m_width = width;
  m_steplen = steplen;
  m_linewid = linewid;
  m_numsteps = numsteps;
  m_nswidth = nswidth;
  plandb::drafting::copyVertices(read, m_outline);
  return true;
}

void AcdbPxaStepRd::writeDxfRecord(AcDbDxfFiler* filer) const {
  filer->writeDouble(40, m_width);
  filer->writeDouble(41, m_steplen);
  filer->writeDouble(42, m_linewid);
  filer->writeUInt16(60, m_numsteps);
  filer->writeDouble(43, m_nswidth);
}

// Unlike readRecord this sets each member as its group arrives, so values read before a missing
// group stay changed. The groups are asked for in the order writeDxfRecord writes them: 40, 41,
// 42, 60, 43.
Acad::ErrorStatus AcdbPxaStepRd::readDxfRecord(AcDbDxfFiler* filer) {
  using plandb::drafting::readGroup;
  resbuf item{};
  for (auto [code, value] : {std::pair{40, &m_width}, {41, &m_steplen}, {42, &m_linewid}}) {
    if (!readGroup(filer, code, item)) return filer->filerStatus();
    *value = item.resval.rreal;
  }
  if (!readGroup(filer, 60, item)) return filer->filerStatus();
  m_numsteps = static_cast<Adesk::UInt16>(item.resval.rint);
  // Group 43 may be absent: m_nswidth then keeps its value, and the filer's status alone decides
  // the result.
  if (readGroup(filer, 43, item)) m_nswidth = item.resval.rreal;
  return filer->filerStatus();
}

void AcdbPxaStepRd::listFields() const {
  using namespace plandb::drafting;
  listLine(L"类名", CString(L"AcdbPxaStepRd"));
  listReal(L"无踏步长度", m_nswidth, 2);
  listInteger(L"休息踏步数", m_numsteps);
  listReal(L"扶手宽度", m_linewid, 2);
  listReal(L"踏步宽度", m_steplen, 2);
  listReal(L"宽度", m_width, 2);
}
