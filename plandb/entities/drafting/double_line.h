// AcdbPxaDubLine: two parallel lines half a width either side of a path: a road or passage drawn
// as its two edges.
#pragma once

#include "plandb/entities/drafting/outline_entity.h"

class PLANDB_API AcdbPxaDubLine : public plandb::OutlineEntity {
 public:
  PXA_RX_DECLARE_MEMBERS(AcdbPxaDubLine);

  AcdbPxaDubLine();
  ~AcdbPxaDubLine() override;

  virtual Acad::ErrorStatus setWidth(double width) { return writeField(m_width, width); }
  virtual Acad::ErrorStatus getWidth(double& width) const { return getField(m_width, width); }
  // The path's offset curves at the signed distance: drawn, or handed out in the entity's colour
  // and layer; 1.
  virtual int OffsetEnt(AcGiWorldDraw* mode, AcDbVoidPtrArray& entities, double distance) const;

  // The number of path vertices; 1.
  int getNumPts(int& count) const;
  // The vertex with z = 0, or eInvalidIndex outside the vertices.
  Acad::ErrorStatus getVertexAt(int index, AcGePoint3d& point) const {
    return vertexAt(index, point);
  }
  // Replaces the vertex's point and bulge; an index past the end appends.
  Acad::ErrorStatus setVertexAt(unsigned int index, AcGePoint3d point, double bulge);
  Acad::ErrorStatus removeVertexAt(unsigned int index);

  // Both edges, nothing for the path itself; 1.
  int M_DrawPxaEnt(AcGiWorldDraw* mode, AcDbVoidPtrArray& entities) const override;

 protected:
  Adesk::UInt16 currentVersion() const override { return 401; }
  void writeRecord(AcDbDwgFiler* filer) const override;
  bool readRecord(AcDbDwgFiler* filer, Adesk::UInt16 version) override;
  void writeDxfRecord(AcDbDxfFiler* filer) const override;
  Acad::ErrorStatus readDxfRecord(AcDbDxfFiler* filer) override;
  void listFields() const override;

  // The path moves with the entity; the width scales.
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;

 private:
  double m_width = 0;
};
