// The sheet border's records: both vertex counts, both widths, then each outline's vertices with
// their bulges; DXF gives each outline its count, width and vertices in turn.
#include "host/db/dxfgroups.h"
#include "host/db/filer/dwgfiler.h"
#include "host/db/filer/dxffiler.h"
#include "host/rx/resbuf.h"
#include "plandb/entities/drafting/frame.h"
#include "plandb/entities/drafting/outline_entity.h"

namespace {

using plandb::drafting::readGroup;
using plandb::drafting::readVertices;
using plandb::drafting::writeVertices;

// Gives 0 when the outline sets no constant width, so a number is always there to be filed.
double constantWidth(const AcDbPolyline& outline) {
  double width = 0;
  outline.getConstantWidth(width);
  return width;
}

// One outline: 90 count (low 16 bits), 40 width, then 10 and 40 per vertex. False at the first
// unexpected group, with the vertices read so far kept.
bool readDxfOutline(AcDbDxfFiler* filer, AcDbPolyline& outline, double& width) {
  resbuf item{};
  if (!readGroup(filer, 90, item)) return false;
  // The mask keeps the count between 0 and 65535, so it can't be negative: a stored 65540 reads as
  // 4.
  const int count = item.resval.rlong & 0xFFFF;
  if (!readGroup(filer, 40, item)) return false;
  width = item.resval.rreal;
  for (int i = 0; i < count; ++i) {
    if (!readGroup(filer, 10, item)) return false;
    const AcGePoint3d p = acdbDxfPoint(item);
    // Group 40 carries the outline's width as well as each vertex's bulge, so only its position
    // tells them apart. The order must match writeDxfOutline.
    if (!readGroup(filer, 40, item)) return false;
    // Inserting at numVerts appends, which relies on clearRecord having emptied the outline before
    // the read.
    outline.addVertexAt(outline.numVerts(), AcGePoint2d(p.x, p.y), item.resval.rreal);
  }
  return true;
}

void writeDxfOutline(AcDbDxfFiler* filer, const AcDbPolyline& outline) {
  filer->writeInt32(90, static_cast<Adesk::Int32>(outline.numVerts()));
  filer->writeDouble(40, constantWidth(outline));
  for (unsigned int i = 0; i < outline.numVerts(); ++i) {
    AcGePoint2d p;
    double bulge = 0;
    outline.getPointAt(i, p);
    outline.getBulgeAt(i, bulge);
    filer->writePoint2d(10, p);
    filer->writeDouble(40, bulge);
  }
}

// Runs once the vertices are in, so that closing and width apply to the complete outline.
void finish(AcDbPolyline& outline, double width) {
  outline.setClosed(true);
  outline.setConstantWidth(width);
}

}  // namespace

// The base class calls this before it reads a record. Without it, the DXF reader would add the new
// vertices after the old ones.
void AcdbPxaTukuan::clearRecord() {
  m_outer.reset(false, 0);
  m_inner.reset(false, 0);
  m_outer.setClosed(false);
  m_inner.setClosed(false);
}

// Both counts and both widths come before any vertex, and readRecord depends on that order to know
// how many vertices belong to each outline.
void AcdbPxaTukuan::writeRecord(AcDbDwgFiler* filer) const {
  filer->writeInt32(static_cast<Adesk::Int32>(m_outer.numVerts()));
  filer->writeInt32(static_cast<Adesk::Int32>(m_inner.numVerts()));
  filer->writeDouble(constantWidth(m_outer));
  filer->writeDouble(constantWidth(m_inner));
  writeVertices(filer, m_outer);
  writeVertices(filer, m_inner);
}

bool AcdbPxaTukuan::readRecord(AcDbDwgFiler* filer, Adesk::UInt16 version) {
  // Versions 4 and 401 share one layout. Any other is turned down before an item is read.
  if (version != 4 && version != 401) return false;
  Adesk::Int32 n = 0, m = 0;
  double outerWidth = 0, innerWidth = 0;
  filer->readInt32(&n);
  filer->readInt32(&m);
  filer->readDouble(&outerWidth);
  filer->readDouble(&innerWidth);
  readVertices(filer, n, m_outer);
  readVertices(filer, m, m_inner);
  finish(m_outer, outerWidth);
  finish(m_inner, innerWidth);
  return true;
}

void AcdbPxaTukuan::writeDxfRecord(AcDbDxfFiler* filer) const {
  writeDxfOutline(filer, m_outer);
  writeDxfOutline(filer, m_inner);
}

Acad::ErrorStatus AcdbPxaTukuan::readDxfRecord(AcDbDxfFiler* filer) {
  double outerWidth = 0, innerWidth = 0;
  // The inner outline is read only after the outer one is complete, and neither is closed or given
  // its width unless both are. The caller learns of a failure only through the filer's status.
  if (readDxfOutline(filer, m_outer, outerWidth) && readDxfOutline(filer, m_inner, innerWidth)) {
    finish(m_outer, outerWidth);
    finish(m_inner, innerWidth);
  }
  return filer->filerStatus();
}
