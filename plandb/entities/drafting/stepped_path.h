// AcdbPxaStepRd: a stepped path or corridor along a path: two side bands a width apart and, when
// treads are on, treads across the path with a landing after every flight.
#pragma once

#include "host/ge/point2d.h"
#include "plandb/entities/drafting/outline_entity.h"

class PLANDB_API AcdbPxaStepRd : public plandb::OutlineEntity {
 public:
  PXA_RX_DECLARE_MEMBERS(AcdbPxaStepRd);

  AcdbPxaStepRd();
  ~AcdbPxaStepRd() override;

  Acad::ErrorStatus width(double& v) const { return getField(m_width, v); }
  Acad::ErrorStatus setWidth(double v) { return writeField(m_width, v); }
  Acad::ErrorStatus steplen(double& v) const { return getField(m_steplen, v); }
  Acad::ErrorStatus setSteplen(double v) { return writeField(m_steplen, v); }
  Acad::ErrorStatus linewid(double& v) const { return getField(m_linewid, v); }
  Acad::ErrorStatus setLinewid(double v) { return writeField(m_linewid, v); }
  Acad::ErrorStatus nswidth(double& v) const { return getField(m_nswidth, v); }
  Acad::ErrorStatus setNswidth(double v) { return writeField(m_nswidth, v); }
  Acad::ErrorStatus numsteps(Adesk::UInt16& v) const { return getField(m_numsteps, v); }
  Acad::ErrorStatus setNumsteps(Adesk::UInt16 v) { return writeField(m_numsteps, v); }

  // A closed copy of a source of at least 3 vertices; fewer change nothing.
  virtual void setPline(AcDbPolyline* source) { copyClosed(source); }
  // A side band: the path's offsets at offset ± halfWidth joined at their ends, or at offset alone
  // for a half width of 0.
  virtual void M_mkDub(double offset, double halfWidth, AcGiWorldDraw* mode,
                       AcDbVoidPtrArray& entities) const;
  // The treads of every straight segment.
  virtual void M_mkStep(AcGiWorldDraw* mode, AcDbVoidPtrArray& entities) const;
  // The vertex with z = 0, or eInvalidIndex outside the vertices.
  virtual Acad::ErrorStatus getVertexAt(int index, AcGePoint3d& point) const {
    return vertexAt(index, point);
  }
  // Moves the vertex (its bulge kept) or, past the end, appends one; eInvalidIndex for a negative
  // index or a point equal to the vertex before.
  virtual Acad::ErrorStatus setVertexAt(int index, AcGePoint3d point);
  // Removes the vertex, never the last one left.
  virtual void removeVertexAt(int index);
  // One tread across the path at the point, between the bands' inner edges; `angle` is the path's
  // direction.
  virtual void M_DrawStep(AcGePoint2d point, double angle, double width, double linewid,
                          AcGiWorldDraw* mode, int segment, AcDbVoidPtrArray& entities) const;

  // Both side bands, then the treads; 1.
  int M_DrawPxaEnt(AcGiWorldDraw* mode, AcDbVoidPtrArray& entities) const override;

 protected:
  Adesk::UInt16 currentVersion() const override { return 401; }
  void writeRecord(AcDbDwgFiler* filer) const override;
  bool readRecord(AcDbDwgFiler* filer, Adesk::UInt16 version) override;
  void writeDxfRecord(AcDbDxfFiler* filer) const override;
  Acad::ErrorStatus readDxfRecord(AcDbDxfFiler* filer) override;
  void listFields() const override;

 private:
  // The treads of the straight segment from vertex i.
  void treadsOf(unsigned int i, AcGiWorldDraw* mode, AcDbVoidPtrArray& entities) const;

  double m_nswidth = 1.8;
  Adesk::UInt16 m_numsteps = 18;
  double m_linewid = 0.2;
  double m_steplen = 0.4;
  double m_width = 3.0;
};
