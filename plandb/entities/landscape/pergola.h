// AcdbPxaxgFrame: a pergola along a path: two beams following the path, crossbars across it at an
// even spacing and pairs of pillars every few crossbars; single or double lines in plan, boxes
// in the 3D views.
#pragma once

#include "host/db/polyline.h"
#include "plandb/entities/site/site_entity.h"

class PLANDB_API AcdbPxaxgFrame : public plandb::SiteEntity {
 public:
  PXA_RX_DECLARE_MEMBERS(AcdbPxaxgFrame);
  AcdbPxaxgFrame() = default;

  // --- dimensions ---
  Acad::ErrorStatus width(double& value) const;
  Acad::ErrorStatus setWidth(double value);  // 0 or less: 0.001
  Acad::ErrorStatus height(double& value) const;
  Acad::ErrorStatus setHeight(double value);  // 0 or less: 0.001
  Acad::ErrorStatus outwid(double& value) const;
  Acad::ErrorStatus setOutwid(double value);  // negative: 0, as for the next six
  Acad::ErrorStatus dist(double& value) const;
  Acad::ErrorStatus setDist(double value);
  Acad::ErrorStatus hwid(double& value) const;
  Acad::ErrorStatus setHwid(double value);
  Acad::ErrorStatus hhgt(double& value) const;
  Acad::ErrorStatus setHhgt(double value);
  Acad::ErrorStatus hang(double& value) const;  // radians
  Acad::ErrorStatus setHang(double value);
  Acad::ErrorStatus zwid(double& value) const;
  Acad::ErrorStatus setZwid(double value);
  Acad::ErrorStatus zhgt(double& value) const;
  Acad::ErrorStatus setZhgt(double value);
  Acad::ErrorStatus elev(double& value) const;
  Acad::ErrorStatus setElev(double value);
  Acad::ErrorStatus pillarNum(unsigned short& value) const;
  Acad::ErrorStatus setPillarNum(unsigned short value);  // 0: 1
  Acad::ErrorStatus viewSingleFlg(int& value) const;
  Acad::ErrorStatus setViewSingleFlg(int value);
  Acad::ErrorStatus viewSpolarFlg(int& value) const;
  Acad::ErrorStatus setViewSpolarFlg(int value);
  AcDbHardPointerId materialId() const;
  Acad::ErrorStatus setMaterialId(const AcDbHardPointerId& id);
  AcDbHardPointerId borderId() const;
  Acad::ErrorStatus setBorderId(const AcDbHardPointerId& id);
  // Kept for the properties palette; they do nothing.
  Acad::ErrorStatus getData(int index, double& value, unsigned long& code, CString& text) const;
  Acad::ErrorStatus setData(int index, double value, unsigned long code, CString text);

  // --- path ---
  // 1 with more than one point and as many bulges; 0 and the path as it was otherwise.
  int setPline(AcGePoint2dArray points, AcGeDoubleArray bulges);
  // Appends the path's vertices and bulges; 0 below two vertices.
  int getPline(AcGePoint2dArray& points, AcGeDoubleArray& bulges) const;

  // --- drawing ---
  int M_DrawPxaEnt(AcGiWorldDraw* draw, AcDbVoidPtrArray& entities) const override;
  void M_DrawFlowerFrame(AcGiViewportDraw* draw) const;
  // The polyline's points, arcs cut into pieces of about the step, appended.
  int M_GetArcPlineVertex(const AcDbPolyline* polyline, double step,
                          AcGePoint3dArray& points) const;
  // A quadrilateral as the two triangles (p1, p2, p3) and (p1, p3, p4), points not shared.
  void M_AddPoint(const AcGePoint3d& p1, const AcGePoint3d& p2, const AcGePoint3d& p3,
                  const AcGePoint3d& p4, AcGePoint3dArray& points, AcGeIntArray& faces) const;

 protected:
  Adesk::UInt16 currentVersion() const override { return 1; }
  void writeRecord(AcDbDwgFiler* filer) const override;
  bool readRecord(AcDbDwgFiler* filer, Adesk::UInt16 version) override;
  void clearRecord() override {}
  void listFields() const override;

  // The 3D view, whatever the block-view switch says.
  void subViewportDraw(AcGiViewportDraw* mode) override;
  void M_ViewportDraw(AcGiViewportDraw* draw) const override { M_DrawFlowerFrame(draw); }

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
  template <class T, class V>
  Acad::ErrorStatus store(T& member, V value) {
    assertWriteEnabled();
    member = static_cast<T>(value);
    return Acad::eOk;
  }
  // One crossbar's ends: from the path around its station (plan) or at it (3D); false when a
  // path query fails.
  bool planCrossbar(double station, AcGePoint3d& left, AcGePoint3d& right) const;
  bool solidCrossbar(double station, AcGePoint3d& left, AcGePoint3d& right) const;
  // The path's length; false when it cannot be measured.
  bool pathLength(double& length) const;
  // Plan pieces.
  void M_mkFlowerFrameSingle(AcGiWorldDraw* draw, AcDbVoidPtrArray& entities) const;
  void M_mkFlowerFrameDub(AcGiWorldDraw* draw, AcDbVoidPtrArray& entities) const;
  void M_makeDubLine(const AcGePoint3d& p1, const AcGePoint3d& p2, double width,
                     AcGiWorldDraw* draw, AcDbVoidPtrArray& entities) const;
  // 3D pieces.
  void M_DrawFrame(AcGiViewportDraw* draw, double offset) const;
  void M_DrawBorderbyPLine(AcGiViewportDraw* draw, const AcDbPolyline* curve, double base) const;
  void M_DrawBorderbyTwoPt(AcGiViewportDraw* draw, const AcGePoint3d& p1, const AcGePoint3d& p2,
                           double base) const;
  void M_DrawPillar(AcGiViewportDraw* draw, const AcGePoint3d& a, const AcGePoint3d& b) const;

  AcDbPolyline m_path;
  double m_width = 2.0, m_height = 2.8, m_outwid = 0.2, m_dist = 0.5, m_hwid = 0.07, m_hhgt = 0.1,
         m_hang = 0, m_zwid = 0.15, m_zhgt = 0.2, m_elev = 0;
  Adesk::UInt16 m_pillarNum = 5;
  int m_viewSingleFlg = 1, m_viewSpolarFlg = 1;
  AcDbHardPointerId m_materialId, m_borderId;
};
