// What the drafting entities drawn along an embedded outline share: the outline is their path
// (grips, stretch, extents, snaps, intersections); its vertices are filed with their bulges.
#pragma once

#include "host/db/polyline.h"
#include "plandb/entities/drafting/path_entity.h"

class AcDbDwgFiler;
class AcDbDxfFiler;
struct resbuf;

namespace plandb {

class PLANDB_API OutlineEntity : public PathEntity {
 public:
  // The outline, for reading.
  const AcDbPolyline& outline() const;

 protected:
  // With at least 3 source vertices: the outline becomes a closed copy of their points and bulges;
  // with fewer nothing changes.
  void copyClosed(const AcDbPolyline* source);
  // The vertex with z = 0, or eInvalidIndex outside the vertices.
  Acad::ErrorStatus vertexAt(int index, AcGePoint3d& point) const;
  // The outline's offset curves at the signed distance, owned by the caller.
  void offsetCurves(double distance, AcDbVoidPtrArray& curves) const;

  AcDbEntity& path() override { return m_outline; }
  const AcDbEntity& path() const override { return m_outline; }

  AcDbPolyline m_outline;
};

namespace drafting {

// Replaces the target's vertices by the source's points and bulges.
void copyVertices(const AcDbPolyline& source, AcDbPolyline& target);
// Appends the outline's points and bulges, then its first point again with bulge 0.
void appendClosedList(const AcDbPolyline& outline, AcGePoint2dArray& points,
                      AcGeDoubleArray& bulges);
// Each vertex's 2D point and bulge.
void writeVertices(AcDbDwgFiler* filer, const AcDbPolyline& outline);
// Appends `count` vertices as they are read, so a count beyond the record allocates nothing and
// fails the filer at the record's end; true when all were read.
bool readVertices(AcDbDwgFiler* filer, Adesk::Int64 count, AcDbPolyline& outline);
// Reads one DXF group of the expected code; otherwise pushes it back and answers false.
PLANDB_API bool readGroup(AcDbDxfFiler* filer, int code, resbuf& item);

}  // namespace drafting

}  // namespace plandb
