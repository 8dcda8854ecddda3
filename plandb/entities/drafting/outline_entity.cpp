/*
 * Gives entities built on an embedded polyline their vertex access, closed copying and offsetting,
 * and holds the free functions that copy and file vertices. Vertices travel as pairs of 2D point
 * and bulge; the closed flag is not among them, so callers set it afterwards. writeVertices and
 * readVertices mirror each other and leave the vertex count to the caller.
 */
#include "plandb/entities/drafting/outline_entity.h"

#include "host/db/extents.h"
#include "host/db/filer/dwgfiler.h"
#include "host/db/filer/dxffiler.h"
#include "host/rx/resbuf.h"

namespace plandb {

const AcDbPolyline& OutlineEntity::outline() const {
  assertReadEnabled();
  return m_outline;
}

void OutlineEntity::copyClosed(const AcDbPolyline* source) {
  assertWriteEnabled();
  if (!source || source->numVerts() < 3) return;
  drafting::copyVertices(*source, m_outline);
  m_outline.setClosed(true);
}

Acad::ErrorStatus OutlineEntity::vertexAt(int index, AcGePoint3d& point) const {
  assertReadEnabled();
  AcGePoint2d p;
  // The sign is tested before the cast, which would turn -1 into 4294967295. The point is written
  // only on success.
  if (index < 0 || static_cast<unsigned int>(index) >= m_outline.numVerts() ||
      m_outline.getPointAt(static_cast<unsigned int>(index), p) != Acad::eOk)
    return Acad::eInvalidIndex;
  point.set(p.x, p.y, 0);
  return Acad::eOk;
}

void OutlineEntity::offsetCurves(double distance, AcDbVoidPtrArray& curves) const {
  assertReadEnabled();
  if (m_outline.numVerts() > 1) m_outline.getOffsetCurves(distance, curves);
}

namespace drafting {

void copyVertices(const AcDbPolyline& source, AcDbPolyline& target) {
  // The reset empties the target before the source is read, so the two must be different
  // polylines.
  target.reset(false, 0);
  for (unsigned int i = 0; i < source.numVerts(); ++i) {
    AcGePoint2d p;
    double bulge = 0;
    source.getPointAt(i, p);
    source.getBulgeAt(i, bulge);
    target.addVertexAt(i, p, bulge);
  }
}

void appendClosedList(const AcDbPolyline& outline, AcGePoint2dArray& points,
                      AcGeDoubleArray& bulges) {
  if (outline.numVerts() == 0) return;
  AcGePoint2d first;
  outline.getPointAt(0, first);
  for (unsigned int i = 0; i < outline.numVerts(); ++i) {
    AcGePoint2d p;
    double bulge = 0;
    outline.getPointAt(i, p);
    outline.getBulgeAt(i, bulge);
    points.append(p);
    bulges.append(bulge);
  }
  // The last vertex's bulge already shapes the segment back to the first point, so the repeated
  // point carries 0. Four vertices append five points and five bulges.
  points.append(first);
  bulges.append(0.0);
}

void writeVertices(AcDbDwgFiler* filer, const AcDbPolyline& outline) {
  for (unsigned int i = 0; i < outline.numVerts(); ++i) {
    AcGePoint2d p;
    double bulge = 0;
    outline.getPointAt(i, p);
    outline.getBulgeAt(i, bulge);
    filer->writePoint2d(p);
    filer->writeDouble(bulge);
  }
}

bool readVertices(AcDbDwgFiler* filer, Adesk::Int64 count, AcDbPolyline& outline) {
  for (Adesk::Int64 i = 0; i < count && filer->filerStatus() == Acad::eOk; ++i) {
    AcGePoint2d p;
    double bulge = 0;
    filer->readPoint2d(&p);
    filer->readDouble(&bulge);
    // The status is tested again after both reads so that a half-read vertex is not appended.
    if (filer->filerStatus() == Acad::eOk) outline.addVertexAt(outline.numVerts(), p, bulge);
  }
  return filer->filerStatus() == Acad::eOk;
}

// False also covers a failed read, which the caller tells apart by the filer's status. On true the
// item keeps its value, and a string in it is the caller's to release.
bool readGroup(AcDbDxfFiler* filer, int code, resbuf& item) {
  if (filer->readResBuf(&item) != Acad::eOk) return false;
  if (item.restype == code) return true;
  AcDbDxfFiler::releaseValue(item);
  filer->pushBackItem();
  return false;
}

}  // namespace drafting

}  // namespace plandb
