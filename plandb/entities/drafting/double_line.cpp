// The double line's path, drawing, record and listing.
#include "plandb/entities/drafting/double_line.h"

#include "host/db/filer/dwgfiler.h"
#include "host/db/filer/dxffiler.h"
#include "host/ge/matrix3d.h"
#include "host/rx/resbuf.h"
#include "plandb/entities/drafting/drafting_listing.h"

// Registered from the enabler's class table.
PXA_RX_DEFINE_DESC(AcdbPxaDubLine)

AcdbPxaDubLine::AcdbPxaDubLine() = default;
AcdbPxaDubLine::~AcdbPxaDubLine() = default;

// The count comes back through the argument; the returned 1 is a fixed result, not a number of
// points.
int AcdbPxaDubLine::getNumPts(int& count) const {
  count = static_cast<int>(m_outline.numVerts());
  return 1;
}

Acad::ErrorStatus AcdbPxaDubLine::setVertexAt(unsigned int index, AcGePoint3d point, double bulge) {
  assertWriteEnabled();
  const AcGePoint2d p(point.x, point.y);
  // An index at or past the end appends instead of failing: with 3 vertices, index 10 creates
  // vertex 3, so no gap can arise. The point's z is dropped, as the outline is planar.
  if (index >= m_outline.numVerts()) return m_outline.addVertexAt(m_outline.numVerts(), p, bulge);
  m_outline.setPointAt(index, p);
  return m_outline.setBulgeAt(index, bulge);
}

Acad::ErrorStatus AcdbPxaDubLine::removeVertexAt(unsigned int index) {
  assertWriteEnabled();
  return m_outline.removeVertexAt(index);
}

int AcdbPxaDubLine::OffsetEnt(AcGiWorldDraw* mode, AcDbVoidPtrArray& entities,
                              double distance) const {
  // One distance may yield several curves or none, so each result is passed on separately. The
  // sign of the distance selects the side of the outline.
  AcDbVoidPtrArray curves;
  offsetCurves(distance, curves);
  for (void* curve : curves) drawOrAppend(mode, entities, static_cast<AcDbEntity*>(curve), 0);
  return 1;
}

int AcdbPxaDubLine::M_DrawPxaEnt(AcGiWorldDraw* mode, AcDbVoidPtrArray& entities) const {
  assertReadEnabled();
  // Without a width the two sides would coincide, and fewer than two vertices form no path;
  // nothing is drawn, yet the result is still 1.
  if (m_width == 0 || m_outline.numVerts() < 2) return 1;
  // The outline is the centre line and is not drawn itself: a width of 240 puts one side at 120
  // and the other at -120.
  OffsetEnt(mode, entities, m_width / 2);
  OffsetEnt(mode, entities, -m_width / 2);
  return 1;
}

Acad::ErrorStatus AcdbPxaDubLine::subTransformBy(const AcGeMatrix3d& xform) {
  assertWriteEnabled();
  // The width scales with the path, so the gap keeps its proportion: a factor of 2 turns 240 into
  // 480.
  m_width *= xform.scale();
  return m_outline.transformBy(xform);
}

// --- record: width, vertex count, the vertices with their bulges ---

void AcdbPxaDubLine::writeRecord(AcDbDwgFiler* filer) const {
  filer->writeDouble(m_width);
  // readRecord needs the count before it can read the vertices, so this order is part of the file
  // format.
  filer->writeUInt32(m_outline.numVerts());
  plandb::drafting::writeVertices(filer, m_outline);
}

// Read in full before anything changes: a record cut short leaves the entity as it was.
bool AcdbPxaDubLine::readRecord(AcDbDwgFiler* filer, Adesk::UInt16 version) {
  // Both versions share one layout. Another version is refused before anything is read from the
  // filer.
  if (version != 4 && version != 401) return false;
  double width = 0;
  Adesk::UInt32 count = 0;
  filer->readDouble(&width);
  filer->readUInt32(&count);
  // Vertices go into a temporary polyline first; width and outline are replaced together once all
  // have arrived. The result true means that the version was recognised, even when the vertices
  // could not be read.
  AcDbPolyline read;
  if (!plandb::drafting::readVertices(filer, count, read)) return true;
  m_width = width;
  plandb::drafting::copyVertices(read, m_outline);
  return true;
}

void AcdbPxaDubLine::writeDxfRecord(AcDbDxfFiler* filer) const { filer->writeDouble(40, m_width); }

Acad::ErrorStatus AcdbPxaDubLine::readDxfRecord(AcDbDxfFiler* filer) {
  resbuf item{};
  // When group 40 is not found, the width keeps its value; the filer's own status is what the
  // caller gets.
  if (plandb::drafting::readGroup(filer, 40, item)) m_width = item.resval.rreal;
  return filer->filerStatus();
}

void AcdbPxaDubLine::listFields() const {
  using namespace plandb::drafting;
  CString left, right;
  left.Format(L"%15s:  %s", L"类名", L"AcdbPxaDubLine");
  right.Format(L"%15s:  %.3f", L"实体宽度", m_width);
  listCutRow(left, right);
}
