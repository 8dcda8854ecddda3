// The earthwork grid cell: a closed corner polygon whose corners carry two elevations (existing
// and design), annotated with its elevations, the zero
// line, its fill and cut volumes and its number.
#pragma once

#include "host/db/polyline.h"
#include "plandb/entities/drafting/drafting_entity.h"

class PLANDB_API AcdbPxaTF : public plandb::DraftingEntity {
 public:
  PXA_RX_DECLARE_MEMBERS(AcdbPxaTF);
  AcdbPxaTF();

  // Fewer than 3 points: eInvalidInput, nothing changed. Otherwise the corners with both
  // elevations 0, an anchor `hgt` (before the call) right of each, both flags set, the label point
  // at the mean, `hgt` 1.8 and the number 256.
  virtual Acad::ErrorStatus setPline(AcGePoint2dArray points);
  // Entry i gives corner i its first (x) and second (y) elevation; entries past the corners change
  // nothing.
  virtual Acad::ErrorStatus setHeight(AcGePoint2dArray heights);

  Acad::ErrorStatus GetNumPts(unsigned long& n) const;
  // eInvalidInput outside the corners.
  Acad::ErrorStatus GetPtAt(int i, AcGePoint2d& pt, double& first, double& second) const;
  // One elevation of a corner (the second when `which` is not 0). The earthwork commands call it
  // on a cell open for read: the change is recorded as one under write. eInvalidInput outside.
  Acad::ErrorStatus SetPtAt(int i, double value, int which);

  // The five figures of the cell (all 0 for fewer than 3 corners).
  void GetArea(double* figures) const;
  Acad::ErrorStatus GetAreaAndTFL(double* figures) const;
  // The square-grid figures of a polygon whose points carry the corner differences as z; left as
  // they were for fewer than 3 points.
  void GetTFValu(AcGePoint3dArray pts, double* figures) const;
  // Adds one part to the figures.
  void m_GetTFValu(AcGePoint3dArray part, double* figures) const;
  void m_GetArea(AcGePoint3dArray pts, double& area) const;
  // The size of the text in the current text style: 1, or 0 with both left as they were.
  int GetTextLen(CString text, double widthFactor, double height, double& textHeight,
                 double& textWidth) const;

  Acad::ErrorStatus pt1(AcGePoint3d& value) const;
  Acad::ErrorStatus hgt(double& value) const;
  Acad::ErrorStatus number(unsigned short& value) const;
  Acad::ErrorStatus numflg(int& value) const;
  Acad::ErrorStatus bgflg(int& value) const;
  Acad::ErrorStatus setPt1(AcGePoint3d value);
  Acad::ErrorStatus setHgt(double value);
  Acad::ErrorStatus setNumber(unsigned short value);
  Acad::ErrorStatus setNumflg(int value);
  Acad::ErrorStatus setBgflg(int value);

  // --- drawing; without a context the figures are appended to `out` ---
  int M_DrawPxaEnt(AcGiWorldDraw* draw, AcDbVoidPtrArray& out) const override;
  int M_DrawBGText(AcGePoint2d anchor, double first, double second, AcGiWorldDraw* draw,
                   AcDbVoidPtrArray& out) const;
  int M_DrawTFLText(AcGePoint3dArray pts, AcGiWorldDraw* draw, AcDbVoidPtrArray& out) const;
  int M_DrawZeroLine(AcGePoint3dArray pts, AcGiWorldDraw* draw, AcDbVoidPtrArray& out) const;

 protected:
  Adesk::UInt16 currentVersion() const override { return 4; }
  void writeRecord(AcDbDwgFiler* filer) const override;
  bool readRecord(AcDbDwgFiler* filer, Adesk::UInt16 version) override;
  void writeDxfRecord(AcDbDxfFiler* filer) const override;
  Acad::ErrorStatus readDxfRecord(AcDbDxfFiler* filer) override;
  void listFields() const override;

  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
  Acad::ErrorStatus subGetGripPoints(AcGePoint3dArray& points, AcDbIntArray& osnapModes,
                                     AcDbIntArray& geomIds) const override;
  Acad::ErrorStatus subMoveGripPointsAt(const AcDbIntArray& indices,
                                        const AcGeVector3d& offset) override;
  Acad::ErrorStatus subGetStretchPoints(AcGePoint3dArray& points) const override;
  Acad::ErrorStatus subMoveStretchPointsAt(const AcDbIntArray& indices,
                                           const AcGeVector3d& offset) override;
  Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const override;
  Acad::ErrorStatus subGetOsnapPoints(AcDb::OsnapMode mode, std::intptr_t gsSelectionMark,
                                      const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                      const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                      AcDbIntArray& geomIds) const override;
  Acad::ErrorStatus subIntersectWith(const AcDbEntity* other, AcDb::Intersect type,
                                     AcGePoint3dArray& points, std::intptr_t thisGsMarker,
                                     std::intptr_t otherGsMarker) const override;
  Acad::ErrorStatus subIntersectWith(const AcDbEntity* other, AcDb::Intersect type,
                                     const AcGePlane& projPlane, AcGePoint3dArray& points,
                                     std::intptr_t thisGsMarker,
                                     std::intptr_t otherGsMarker) const override;

 private:
  // The corners with their differences (first − second elevation) as z.
  AcGePoint3dArray cornerList() const;
  // Passes the indices to the label point, the corners and the anchors; `move` moves a
  // polyline's own indices.
  template <class Move>
  void spreadIndices(const AcDbIntArray& indices, const AcGeVector3d& offset, Move move);

  int m_bgflg = 1;
  int m_numflg = 1;
  AcGePoint3d m_pt1;
  double m_hgt = 1.8;
  Adesk::UInt16 m_number = 0;
  AcDbPolyline m_pline;
  // Per corner the first (x) and second (y) elevation; kept apart from the outline's widths,
  // which cannot hold a negative elevation.
  AcGePoint2dArray m_elevations;
  AcDbPolyline m_bgPline;
};
