// The site-plan wall window AcdbPxaxgWindow: a window in a straight wall that it carries itself,
// as the wall's start point and direction, placed by its distance from that point, its width
// along the wall, its sill elevation and its height. In plan it is the window symbol across the
// wall; in shaded and rendered views the reveal of the opening and a glass pane.
#pragma once

#include "host/db/objectid.h"
#include "host/ge/point3d.h"
#include "host/ge/vector3d.h"
#include "plandb/entities/site/site_entity.h"

namespace plandb::window {

// What a window files, in its record's order; every field 0 (the point the origin, the id null)
// on a new window.
struct WindowData {
  double height = 0;  // of the opening
  double width = 0;   // of the opening along the wall
  double dist = 0;    // from the wall's start point to the window's start
  double elev = 0;    // of the sill, above the wall's start point
  double ang = 0;     // of the wall, radians
  AcGePoint3d basePoint;  // the wall's start point
  AcDbObjectId materialId;  // of the glass pane
};

// The window's points: start S and end E on the wall line at the sill's height, the tops S' and
// E' `height` above them, the wall's direction u and n across it to the left.
struct WindowPoints {
  AcGePoint3d start, end, startTop, endTop;
  AcGeVector3d along, across;
};
WindowPoints windowPoints(const WindowData& d);

}  // namespace plandb::window

class PLANDB_API AcdbPxaxgWindow : public plandb::SiteEntity {
 public:
  PXA_RX_DECLARE_MEMBERS(AcdbPxaxgWindow);

  AcdbPxaxgWindow() = default;
  // Both copy every field.
  AcdbPxaxgWindow(const AcdbPxaxgWindow& other);
  AcdbPxaxgWindow& operator=(const AcdbPxaxgWindow& other);

  // Setters take any value.
  Acad::ErrorStatus height(double& v) const { return getField(m_.height, v); }
  Acad::ErrorStatus setHeight(double v) { return store(m_.height, v); }
  Acad::ErrorStatus width(double& v) const { return getField(m_.width, v); }
  Acad::ErrorStatus setWidth(double v) { return store(m_.width, v); }
  Acad::ErrorStatus dist(double& v) const { return getField(m_.dist, v); }
  Acad::ErrorStatus setDist(double v) { return store(m_.dist, v); }
  Acad::ErrorStatus elev(double& v) const { return getField(m_.elev, v); }
  Acad::ErrorStatus setElev(double v) { return store(m_.elev, v); }
  Acad::ErrorStatus ang(double& v) const { return getField(m_.ang, v); }
  Acad::ErrorStatus setAng(double v) { return store(m_.ang, v); }
  Acad::ErrorStatus basePoint(AcGePoint3d& v) const { return getField(m_.basePoint, v); }
  Acad::ErrorStatus setBasePoint(AcGePoint3d v) { return store(m_.basePoint, v); }
  // An erased material is stored as null.
  AcDbObjectId materialId() const;
  Acad::ErrorStatus setMaterialId(AcDbObjectId id);
  const plandb::window::WindowData& data() const { return m_; }

  int M_DrawPxaEnt(AcGiWorldDraw* draw, AcDbVoidPtrArray& entities) const override;
  // The reveal and the pane.
  void M_DrawPushPullWindow(AcGiViewportDraw* draw) const;

 protected:
  Adesk::UInt16 currentVersion() const override { return 1; }
  void writeRecord(AcDbDwgFiler* filer) const override;
  bool readRecord(AcDbDwgFiler* filer, Adesk::UInt16 version) override;
  void listFields() const override;

  bool subWorldDraw(AcGiWorldDraw* mode) override;
  void subViewportDraw(AcGiViewportDraw* mode) override;
  void M_ViewportDraw(AcGiViewportDraw* draw) const override;
  // The host entity's own explode and intersections.
  Acad::ErrorStatus subExplode(AcDbVoidPtrArray& entities) const override;
  Acad::ErrorStatus subIntersectWith(const AcDbEntity* other, AcDb::Intersect type,
                                     AcGePoint3dArray& points, std::intptr_t thisGsMarker,
                                     std::intptr_t otherGsMarker) const override;
  Acad::ErrorStatus subIntersectWith(const AcDbEntity* other, AcDb::Intersect type,
                                     const AcGePlane& projPlane, AcGePoint3dArray& points,
                                     std::intptr_t thisGsMarker,
                                     std::intptr_t otherGsMarker) const override;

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

 private:
  template <class T, class V>
  Acad::ErrorStatus store(T& member, V value) {
    assertWriteEnabled();
    member = static_cast<T>(value);
    return Acad::eOk;
  }
  // Grips and stretch points alike: the start slides the window along the wall, the end changes
  // its width, by the offset's component along the wall.
  void moveEnds(const AcDbIntArray& indices, const AcGeVector3d& offset);

  plandb::window::WindowData m_;
};
