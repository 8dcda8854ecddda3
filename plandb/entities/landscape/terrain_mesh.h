// The terrain triangle mesh: surveyed points triangulated in plan, with vertex normals, optional
// texture coordinates, a vertical scale for display and a material.
#pragma once

#include "host/db/objectid.h"
#include "host/ge/gearrays.h"
#include "plandb/entities/site/site_entity.h"

class PLANDB_API AcdbPxaxgDixin : public plandb::SiteEntity {
 public:
  PXA_RX_DECLARE_MEMBERS(AcdbPxaxgDixin);
  AcdbPxaxgDixin();

  // The points without repeats (sorted by x, then y), their triangles and normals.
  Acad::ErrorStatus setData(AcGePoint3dArray points);
  Acad::ErrorStatus getData(AcGePoint3dArray& points, AcArray<int>& faces) const;
  // Taken only with one coordinate per vertex.
  Acad::ErrorStatus setCoords(AcGePoint3dArray coords);
  Acad::ErrorStatus getCoords(AcGePoint3dArray& coords) const;
  Acad::ErrorStatus setNormals(AcGeVector3dArray normals);
  Acad::ErrorStatus getNormals(AcGeVector3dArray& normals) const;
  Acad::ErrorStatus scale(double& value) const;
  // 0 or less stores 1; the normals are computed again.
  Acad::ErrorStatus setScale(double value);
  Acad::ErrorStatus viewnurbsflg(int& value) const;
  Acad::ErrorStatus setViewnurbsflg(int value);
  Acad::ErrorStatus viewcolorflg(int& value) const;
  Acad::ErrorStatus setViewcolorflg(int value);
  virtual AcDbHardPointerId materialId() const;
  virtual Acad::ErrorStatus setMaterialId(const AcDbHardPointerId& id);

  // Turns every triangle counter-clockwise in plan and sums the vertex normals; 0.
  int M_CalNormals();
  // The vertices at their scaled elevations, the faces and the normals.
  void M_GetMyPoints(AcGePoint3dArray& points, AcArray<int>& faces,
                     AcGeVector3dArray& normals) const;
  // Heights from a fresh triangulation of the vertices (removed triangles count too): 1 and the
  // height, or 0 with `height` untouched off the mesh.
  int M_GetHeightByPt(AcGePoint3d pt, double& height) const;
  // Every point's z becomes its height, or -1.0 off the mesh; 1 when any lay on it.
  int M_GetHeightByPts(AcGePoint3dArray& pts) const;
  int M_IsLongTriangle(double ratio, double minAngle, AcGePoint3d a, AcGePoint3d b,
                       AcGePoint3d c) const;
  void M_DelLongTriangle(double ratio, double minAngle);
  int M_IsInTriangle(AcGePoint3d p, AcGePoint3d a, AcGePoint3d b, AcGePoint3d c) const;
  // Removes the first triangle that holds the point in plan.
  void M_DelTrianglebyPt(AcGePoint3d p);
  // Coordinates from the rectangle of the corners; nothing for one under 0.001 across. 0.
  int M_CalCoords(AcGePoint3d corner1, AcGePoint3d corner2);
  void M_Reverse3dFace();

  // The plan: the triangles flat, every edge shown.
  void M_ShowbyPoints(AcGiWorldDraw* draw, int marker);
  // The 3D surface at scaled elevations; without a draw it goes to the mesh builder.
  void M_DrawbyPoints(AcGiViewportDraw* draw, int marker) const;

 protected:
  Adesk::UInt16 currentVersion() const override { return 2; }
  void writeRecord(AcDbDwgFiler* filer) const override;
  // Versions 1 and 2.
  bool readRecord(AcDbDwgFiler* filer, Adesk::UInt16 version) override;
  void listFields() const override;

  bool subWorldDraw(AcGiWorldDraw* mode) override;
  void subViewportDraw(AcGiViewportDraw* mode) override;
  void M_ViewportDraw(AcGiViewportDraw* draw) const override { M_DrawbyPoints(draw, 1); }
  // Planar and mirrored by the texture coordinates, or cylindrical by elevation.
  void setRenderMapper(AcGiWorldDraw* mode) const override;
  Acad::ErrorStatus subExplode(AcDbVoidPtrArray& entities) const override;
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
  Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const override;
  Acad::ErrorStatus subGetGripPoints(AcGePoint3dArray& points, AcDbIntArray& osnapModes,
                                     AcDbIntArray& geomIds) const override;
  Acad::ErrorStatus subMoveGripPointsAt(const AcDbIntArray& indices,
                                        const AcGeVector3d& offset) override;
  Acad::ErrorStatus subGetStretchPoints(AcGePoint3dArray& points) const override;
  Acad::ErrorStatus subMoveStretchPointsAt(const AcDbIntArray& indices,
                                           const AcGeVector3d& offset) override;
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
  // The vertices with their elevations times `scale`.
  AcGePoint3dArray scaledVertices() const;
  bool drawable() const { return m_vertices.length() >= 3 && m_faces.length() >= 4; }

  AcDbObjectId m_materialId;
  AcGePoint3dArray m_vertices;
  AcGePoint3dArray m_coords;
  AcGeIntArray m_faces;
  AcGeVector3dArray m_normals;
  int m_viewnurbsflg = 1;
  int m_viewcolorflg = 1;
  double m_scale = 5.0;
};
