// The site-plan car park: a quadrilateral parking area of four corners at one elevation, drawn in
// plan as its painted outline with the entrance side closed, open or marked at its ends, and in 3D
// as the paved surface with the white lines as thin ribbons.
#pragma once

#include <memory>

#include "host/db/objectid.h"
#include "host/ge/point2d.h"
#include "plandb/entities/site/site_entity.h"

class AcDbPolyline;

class PLANDB_API AcdbPxaxgPark : public plandb::SiteEntity {
 public:
  PXA_RX_DECLARE_MEMBERS(AcdbPxaxgPark);

  // Entrance styles; any other value draws the entrance open.
  enum : Adesk::UInt16 { kMarkedEnds = 0, kClosed = 1, kOpen = 2 };

  // --- corners: pt1 to pt2 and pt3 to pt4 are the long sides, pt4 to pt1 the entrance ---
  Acad::ErrorStatus pt1(AcGePoint2d& point) const { return getField(m_pt[0], point); }
  Acad::ErrorStatus pt2(AcGePoint2d& point) const { return getField(m_pt[1], point); }
  Acad::ErrorStatus pt3(AcGePoint2d& point) const { return getField(m_pt[2], point); }
  Acad::ErrorStatus pt4(AcGePoint2d& point) const { return getField(m_pt[3], point); }
  Acad::ErrorStatus setPt1(AcGePoint2d point) { return store(m_pt[0], point); }
  Acad::ErrorStatus setPt2(AcGePoint2d point) { return store(m_pt[1], point); }
  Acad::ErrorStatus setPt3(AcGePoint2d point) { return store(m_pt[2], point); }
  Acad::ErrorStatus setPt4(AcGePoint2d point) { return store(m_pt[3], point); }
  Acad::ErrorStatus elev(double& z) const { return getField(m_elev, z); }
  Acad::ErrorStatus setElev(double z) { return store(m_elev, z); }
  Acad::ErrorStatus viewtype(Adesk::UInt16& style) const { return getField(m_viewtype, style); }
  Acad::ErrorStatus setViewtype(Adesk::UInt16 style) { return store(m_viewtype, style); }
  Acad::ErrorStatus viewhatchflg(int& shown) const { return getField(m_viewhatchflg, shown); }
  Acad::ErrorStatus setViewhatchflg(int shown) { return store(m_viewhatchflg, shown); }
  // pt1 to pt2; setting it moves pt1 and pt4 along the long sides (0.001 at least).
  Acad::ErrorStatus length(double& value) const;
  Acad::ErrorStatus setLength(double value);
  // pt2 to pt3; setting it moves pt3 and pt4 along pt2 to pt3 (0.001 at least).
  Acad::ErrorStatus width(double& value) const;
  Acad::ErrorStatus setWidth(double value);
  AcDbHardPointerId materialId() const;
  AcDbHardPointerId lineMatId() const;
  // An erased material is stored as null.
  Acad::ErrorStatus setMaterialId(const AcDbHardPointerId& id);
  Acad::ErrorStatus setLineMatId(const AcDbHardPointerId& id);
  // The area of the four corners as a polyline.
  double getArea() const;

  // The outline by entrance style, not closed, at elevation 0; the caller owns it.
  AcDbPolyline* M_GetPline() const;
  int M_DrawPxaEnt(AcGiWorldDraw* draw, AcDbVoidPtrArray& entities) const override;
  void M_Draw3dPark(AcGiViewportDraw* draw) const;
  // Ribbons 0.2 wide along the polyline, 0.02 above the elevation, marker 102.
  void M_Draw3dPLine(AcGiViewportDraw* draw, AcDbPolyline* pline) const;
  void M_DrawbyPoints(AcGiViewportDraw* draw, AcGePoint3dArray points, AcGeIntArray faces,
                      AcDbHardPointerId material, int marker) const;
  // The signed component of v along the direction from p to q (-v.x when they coincide).
  double M_GetDistByVector(AcGePoint2d p, AcGePoint2d q, AcGeVector3d v) const;
  // The angle, in [0, 2 pi), that the direction c of a's frame at a keeps after the transform,
  // seen in b's frame at bAngle: the point one unit from a at aAngle + c is transformed and taken
  // into the frame at b turned by bAngle about Z.
  double M_GetLingAng(AcGeMatrix3d xform, AcGePoint3d a, AcGePoint3d b, double aAngle,
                      double bAngle, double c) const;

 protected:
  Adesk::UInt16 currentVersion() const override { return 2; }
  void writeRecord(AcDbDwgFiler* filer) const override;
  bool readRecord(AcDbDwgFiler* filer, Adesk::UInt16 version) override;
  void listFields() const override;
  void M_ViewportDraw(AcGiViewportDraw* draw) const override { M_Draw3dPark(draw); }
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
  template <class T, class V>
  Acad::ErrorStatus store(T& member, V value) {
    assertWriteEnabled();
    member = static_cast<T>(value);
    return Acad::eOk;
  }
  // The corners at the elevation.
  AcGePoint3d corner(int i) const;
  // The outline at the entity's elevation, or null.
  std::unique_ptr<AcDbPolyline> elevatedOutline() const;

  AcDbHardPointerId m_materialId, m_lineMatId;
  Adesk::UInt16 m_viewtype = kMarkedEnds;
  AcGePoint2d m_pt[4];
  double m_elev = 0;
  int m_viewhatchflg = 1;
};
