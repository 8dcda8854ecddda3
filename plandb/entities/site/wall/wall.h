// The site-plan retaining wall AcdbPxaxgWall: a line of 3D vertices drawn in plan as a wide line
// with a dashed line at an offset on its right, and in 3D as a vertical face along every segment
// from the vertices' elevations to the wall elevation with a narrow strip on its left.
#pragma once

#include "host/db/objectid.h"
#include "host/ge/gearrays.h"
#include "plandb/entities/site/site_entity.h"

namespace plandb::wall {

// What a wall files, with the defaults of a new wall.
struct WallData {
  AcGePoint3dArray vertices;  // z the elevation of the wall's edge at the vertex
  double elev = 0;            // the other edge of the vertical faces
  double lnwidth = 0.8;       // width of the plan line
  double dist = 2.0;          // the dashed line's unit
  double offset = 1.6;        // of the dashed line, to the right
  AcDbObjectId materialId;
};

}  // namespace plandb::wall

class PLANDB_API AcdbPxaxgWall : public plandb::SiteEntity {
 public:
  PXA_RX_DECLARE_MEMBERS(AcdbPxaxgWall);

  AcdbPxaxgWall() = default;
  // Both copy every field.
  AcdbPxaxgWall(const AcdbPxaxgWall& other);
  AcdbPxaxgWall& operator=(const AcdbPxaxgWall& other);

  Acad::ErrorStatus elev(double& v) const { return getField(m_.elev, v); }
  Acad::ErrorStatus setElev(double v) { return store(m_.elev, v); }
  Acad::ErrorStatus lnwidth(double& v) const { return getField(m_.lnwidth, v); }
  Acad::ErrorStatus setLnwidth(double v) { return store(m_.lnwidth, v < 0 ? 0 : v); }
  Acad::ErrorStatus dist(double& v) const { return getField(m_.dist, v); }
  Acad::ErrorStatus setDist(double v) { return store(m_.dist, v <= 0 ? kLeastLength : v); }
  Acad::ErrorStatus offset(double& v) const { return getField(m_.offset, v); }
  Acad::ErrorStatus setOffset(double v) { return store(m_.offset, v <= 0 ? kLeastLength : v); }
  // An erased material is stored as null.
  AcDbObjectId materialId() const;
  Acad::ErrorStatus setMaterialId(AcDbObjectId id);
  // The caller's list replaced by the vertices; 1.
  int getVertexs(AcGePoint3dArray& points) const;
  // Any number of vertices; 1.
  int setVertexs(const AcGePoint3dArray& points);
  const plandb::wall::WallData& data() const { return m_; }

  int M_DrawPxaEnt(AcGiWorldDraw* draw, AcDbVoidPtrArray& entities) const override;

 protected:
  Adesk::UInt16 currentVersion() const override { return 1; }
  void writeRecord(AcDbDwgFiler* filer) const override;
  bool readRecord(AcDbDwgFiler* filer, Adesk::UInt16 version) override;
  void listFields() const override;

  bool subWorldDraw(AcGiWorldDraw* mode) override;
  void subViewportDraw(AcGiViewportDraw* mode) override;
  void M_ViewportDraw(AcGiViewportDraw* draw) const override;
  void setRenderMapper(AcGiWorldDraw* mode) const override;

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
  static constexpr double kLeastLength = 0.0001;
  template <class T, class V>
  Acad::ErrorStatus store(T& member, V value) {
    assertWriteEnabled();
    member = static_cast<T>(value);
    return Acad::eOk;
  }
  // Moves the vertices of the indices by the offset in plan; their elevations stay.
  void moveVertices(const AcDbIntArray& indices, const AcGeVector3d& offset);

  plandb::wall::WallData m_;
};
