// AcdbPxaLeader: an annotation leader: a horizontal text line from a base point, a leader line
// from the base point to each arrow point with an arrowhead there, and a text above and a text
// below the far end of the text line.
#pragma once

#include "host/ge/gearrays.h"
#include "plandb/entities/drafting/drafting_entity.h"

class PLANDB_API AcdbPxaLeader : public plandb::DraftingEntity {
 public:
  PXA_RX_DECLARE_MEMBERS(AcdbPxaLeader);

  AcdbPxaLeader();
  ~AcdbPxaLeader() override;

  Acad::ErrorStatus txt1(CString& v) const { return getField(m_txt1, v); }
  Acad::ErrorStatus setTxt1(CString v) { return writeField(m_txt1, v); }
  Acad::ErrorStatus txt2(CString& v) const { return getField(m_txt2, v); }
  Acad::ErrorStatus setTxt2(CString v) { return writeField(m_txt2, v); }
  Acad::ErrorStatus basept(AcGePoint3d& p) const { return getField(m_basept, p); }
  Acad::ErrorStatus setBasept(AcGePoint3d p) { return writeField(m_basept, p); }
  Acad::ErrorStatus arwpts(AcGePoint3dArray& v) const { return getField(m_arwpts, v); }
  Acad::ErrorStatus setArwpts(AcGePoint3dArray v) { return writeField(m_arwpts, v); }
  Acad::ErrorStatus txthgt(double& v) const { return getField(m_txthgt, v); }
  Acad::ErrorStatus setTxthgt(double v) { return writeField(m_txthgt, v); }
  AcDbObjectId txtsty() const { return readField(m_txtsty); }
  // An erased style is stored as null.
  Acad::ErrorStatus setTxtsty(AcDbObjectId id) { return writeField(m_txtsty, liveOrNull(id)); }
  Acad::ErrorStatus arwsty(unsigned char& v) const { return getField(m_arwsty, v); }
  Acad::ErrorStatus setArwsty(unsigned char v) { return writeField(m_arwsty, v); }
  Acad::ErrorStatus arwscale(double& v) const { return getField(m_arwscale, v); }
  Acad::ErrorStatus setArwscale(double v) { return writeField(m_arwscale, v); }
  Acad::ErrorStatus length(double& v) const { return getField(m_length, v); }
  Acad::ErrorStatus setLength(double v) { return writeField(m_length, v); }

  // The texts, each leader line with its arrowhead, then the text line; 1.
  int M_DrawPxaEnt(AcGiWorldDraw* mode, AcDbVoidPtrArray& entities) const override;
  int M_DrawUpText(AcGiWorldDraw* mode, AcDbVoidPtrArray& entities) const;
  int M_DrawDownText(AcGiWorldDraw* mode, AcDbVoidPtrArray& entities) const;
  int M_DrawLine(AcGiWorldDraw* mode, AcDbVoidPtrArray& entities, AcGePoint3d from,
                 AcGePoint3d to) const;
  // The arrowhead of the style at the tip of the line from the base.
  int M_DrawArrowSty(AcGiWorldDraw* mode, AcDbVoidPtrArray& entities, AcGePoint3d base,
                     AcGePoint3d tip) const;
  // A tapering band from the tip back.
  int M_DrawArrow(AcGiWorldDraw* mode, AcDbVoidPtrArray& entities, AcGePoint3d tip,
                  AcGePoint3d back) const;
  // A filled disc of radius 2r: four quarter arcs of radius r with width 2r.
  int M_DrawPoint(AcGiWorldDraw* mode, AcDbVoidPtrArray& entities, AcGePoint3d centre,
                  double radius) const;

 protected:
  Adesk::UInt16 currentVersion() const override { return 1; }
  void writeRecord(AcDbDwgFiler* filer) const override;
  bool readRecord(AcDbDwgFiler* filer, Adesk::UInt16 version) override;
  void listFields() const override;

  bool subWorldDraw(AcGiWorldDraw* mode) override;
  void subViewportDraw(AcGiViewportDraw* mode) override;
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
  // The end of the text line, at elevation 0.
  AcGePoint3d lineEnd() const;
  // A text above (factor 0.5) or below (-1.5) the line, ending or starting at the line's end.
  int drawText(AcGiWorldDraw* mode, AcDbVoidPtrArray& entities, const CString& text,
               double heightFactor) const;
  // A figure drawn, or handed out with colour by layer and the entity's layer.
  int drawFigure(AcGiWorldDraw* mode, AcDbVoidPtrArray& entities, AcDbEntity* figure) const;

  AcGePoint3dArray m_arwpts;
  AcDbObjectId m_txtsty;
  unsigned char m_arwsty = 0;
  AcGePoint3d m_basept;
  CString m_txt1;
  CString m_txt2;
  double m_txthgt = 0;
  double m_arwscale = 0;
  double m_length = 0;
};
