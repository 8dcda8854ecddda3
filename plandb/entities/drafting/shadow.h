// AcDbPxaShadow: a closed outline with a shadow length and direction. It shows the outline; the
// shadow edges are worked out but add nothing to the display.
#pragma once

#include "host/ge/gearrays.h"
#include "host/ge/point2d.h"
#include "plandb/entities/drafting/outline_entity.h"

class PLANDB_API AcDbPxaShadow : public plandb::OutlineEntity {
 public:
  PXA_RX_DECLARE_MEMBERS(AcDbPxaShadow);

  AcDbPxaShadow();
  ~AcDbPxaShadow() override;

  Acad::ErrorStatus ang(double& v) const { return getField(m_ang, v); }
  Acad::ErrorStatus setAng(double v) { return writeField(m_ang, v); }
  Acad::ErrorStatus dist(double& v) const { return getField(m_dist, v); }
  Acad::ErrorStatus setDist(double v) { return writeField(m_dist, v); }

  // A closed copy of a source of at least 3 vertices; fewer change nothing.
  void setPline(AcDbPolyline* source) { copyClosed(source); }
  // The polyline as points: its first vertex, then each straight segment's end and points along
  // each arc every 0.2 (at most 50); 1 when a point beyond the first was found, else 0 and the
  // array unchanged.
  int GetArcPlineVertex(AcDbPolyline* polyline, AcGePoint2dArray& points) const;
  // Builds the region of the polyline's curves and discards it; draws nothing; 0.
  int DrawBoleenPline(AcGiWorldDraw* mode, AcDbPolyline* polyline, AcGePoint2d p1, AcGePoint2d p2,
                      AcGePoint2d p3, AcGePoint2d p4) const;

 protected:
  Adesk::UInt16 currentVersion() const override { return 401; }
  void writeRecord(AcDbDwgFiler* filer) const override;
  bool readRecord(AcDbDwgFiler* filer, Adesk::UInt16 version) override;
  void writeDxfRecord(AcDbDxfFiler* filer) const override;
  Acad::ErrorStatus readDxfRecord(AcDbDxfFiler* filer) override;
  void listFields() const override;

  bool subWorldDraw(AcGiWorldDraw* mode) override;
  Acad::ErrorStatus subExplode(AcDbVoidPtrArray& entities) const override;

 private:
  double m_ang = 135;
  double m_dist = 10;
};
