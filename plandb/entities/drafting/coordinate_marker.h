// AcdbPxaZb: a coordinate and elevation marker: a leader from the marked point to a position
// point, a horizontal shoulder there with the first coordinate above it and the second below it,
// and an optional elevation line.
#pragma once

#include "host/ge/matrix3d.h"
#include "host/ge/point2d.h"
#include "host/ge/point3d.h"
#include "plandb/entities/drafting/drafting_entity.h"

class PLANDB_API AcdbPxaZb : public plandb::DraftingEntity {
 public:
  PXA_RX_DECLARE_MEMBERS(AcdbPxaZb);

  AcdbPxaZb();
  ~AcdbPxaZb() override;

  Acad::ErrorStatus pt0(AcGePoint3d& p) const { return getField(m_pt0, p); }
  Acad::ErrorStatus setPt0(AcGePoint3d p) { return writeField(m_pt0, p); }
  Acad::ErrorStatus pt1(AcGePoint3d& p) const { return getField(m_pt1, p); }
  Acad::ErrorStatus setPt1(AcGePoint3d p) { return writeField(m_pt1, p); }
  Acad::ErrorStatus pt2(AcGePoint3d& p) const { return getField(m_pt2, p); }
  Acad::ErrorStatus setPt2(AcGePoint3d p) { return writeField(m_pt2, p); }
  Acad::ErrorStatus hgt(double& v) const { return getField(m_hgt, v); }
  Acad::ErrorStatus setHgt(double v) { return writeField(m_hgt, v); }
  Acad::ErrorStatus ang(double& v) const { return getField(m_ang, v); }
  Acad::ErrorStatus setAng(double v) { return writeField(m_ang, v); }
  Acad::ErrorStatus unit(unsigned short& v) const { return getField(m_unit, v); }
  Acad::ErrorStatus setUnit(unsigned short v) { return writeField(m_unit, v); }
  Acad::ErrorStatus bgunit(unsigned short& v) const { return getField(m_bgunit, v); }
  Acad::ErrorStatus setBgunit(unsigned short v) { return writeField(m_bgunit, v); }
  Acad::ErrorStatus mmflg(int& v) const { return getField(m_mmflg, v); }
  Acad::ErrorStatus setMmflg(int v) { return writeField(m_mmflg, v); }
  Acad::ErrorStatus xyflg(int& v) const { return getField(m_xyflg, v); }
  Acad::ErrorStatus setXyflg(int v) { return writeField(m_xyflg, v); }
  Acad::ErrorStatus updflg(int& v) const { return getField(m_updflg, v); }
  Acad::ErrorStatus setUpdflg(int v) { return writeField(m_updflg, v); }
  Acad::ErrorStatus crossflg(int& v) const { return getField(m_crossflg, v); }
  Acad::ErrorStatus setCrossflg(int v) { return writeField(m_crossflg, v); }
  Acad::ErrorStatus viewhgtflg(int& v) const { return getField(m_viewhgtflg, v); }
  Acad::ErrorStatus setViewhgtflg(int v) { return writeField(m_viewhgtflg, v); }
  Acad::ErrorStatus eq(unsigned char& v) const { return getField(m_eq, v); }
  Acad::ErrorStatus setEq(unsigned char v) { return writeField(m_eq, v); }
  Acad::ErrorStatus style(CString& v) const { return getField(m_style, v); }
  Acad::ErrorStatus setStyle(CString v) { return writeField(m_style, v); }

  // Stores all of them, each flag as 0 or 1; the angle, elevation decimals and elevation flag
  // keep their values.
  virtual void SetParm(CString style, unsigned char eq, AcGePoint3d pt0, AcGePoint3d pt1,
                       AcGePoint3d pt2, double hgt, short unit, int mmflg, int xyflg, int updflg,
                       int crossflg);
  // The position point.
  virtual void setVertex(AcGePoint3d p);
  // One member by its code (0 height ... 8 angle); 4 with flag 2 copies the marked point into
  // the coordinate point.
  virtual void SetSingleParm(int code, CString text, double value, int flag);
  // The marked point's x and y.
  virtual void GetPxaZbValu(AcGePoint2d& p) const;
  // The property palette's values by code (0..13); `text` is not used.
  virtual Acad::ErrorStatus getData(int code, double& value, unsigned long& flag,
                                    CString& text) const;
  virtual Acad::ErrorStatus setData(int code, double value, unsigned long flag, CString text);

  int M_DrawPxaEnt(AcGiWorldDraw* mode, AcDbVoidPtrArray& entities) const override;
  // A text at the position with rotation 0, the width factor, then the transform.
  int M_DrawText(AcGiWorldDraw* mode, AcDbVoidPtrArray& entities, AcGePoint3d position,
                 CString text, AcDbObjectId style, double height, double widthFactor,
                 const AcGeMatrix3d& xform, std::intptr_t marker) const;
  // The cross at the marked point.
  int M_DrawCross(AcGiWorldDraw* mode, AcDbVoidPtrArray& entities) const;

 protected:
  Adesk::UInt16 currentVersion() const override { return 500; }
  void writeRecord(AcDbDwgFiler* filer) const override;
  bool readRecord(AcDbDwgFiler* filer, Adesk::UInt16 version) override;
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
  // Converts between the host's coordinate systems.
  void M_pt3dTrans(AcGePoint3d p, int from, int to, AcGePoint3d& result) const;

  AcGePoint3d m_pt0, m_pt1, m_pt2;
  double m_hgt = 3.5;
  double m_ang = 0;
  unsigned short m_unit = 3;
  unsigned short m_bgunit = 2;
  int m_mmflg = 0;
  int m_xyflg = 1;
  int m_updflg = 0;
  int m_crossflg = 0;
  int m_viewhgtflg = 0;
  unsigned char m_eq = 0;
  CString m_style;
};
