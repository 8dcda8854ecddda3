// AcdbPxaxgMesh: a textured 3D surface on the site plan, vertices with mapping coordinates and
// normals, a face list of triangles, a base point it is placed and lifted by, and outline
// polylines that stand for it in plan (else the outlines of its triangles).
#pragma once

#include <array>
#include <vector>

#include "plandb/entities/landscape/outline_curves.h"
#include "plandb/entities/site/site_entity.h"

class PLANDB_API AcdbPxaxgMesh : public plandb::SiteEntity {
 public:
  PXA_RX_DECLARE_MEMBERS(AcdbPxaxgMesh);
  AcdbPxaxgMesh() = default;

  Acad::ErrorStatus nametxt(CString& value) const;
  Acad::ErrorStatus setNametxt(CString value);
  Acad::ErrorStatus marktxt(CString& value) const;
  Acad::ErrorStatus setMarktxt(CString value);
  Acad::ErrorStatus basept(AcGePoint3d& value) const;
  Acad::ErrorStatus setBasept(AcGePoint3d value);  // the vertices stay
  virtual AcDbHardPointerId materialId() const;
  virtual Acad::ErrorStatus setMaterialId(const AcDbHardPointerId& id);

  // The mesh as stored: counts need not agree and indices are not checked.
  Acad::ErrorStatus getData(AcGePoint3dArray& vertices, AcGePoint3dArray& coords,
                            AcGeIntArray& faces) const;
  Acad::ErrorStatus setData(AcGePoint3dArray vertices, AcGePoint3dArray coords, AcGeIntArray faces);
  Acad::ErrorStatus getNormals(AcGeVector3dArray& normals) const;
  Acad::ErrorStatus setNormals(AcGeVector3dArray normals);
  // Moves the vertices and the base point up or down until the base point is at `elev`.
  void setElev(double elev);
  // Places a mesh whose vertices are about the origin at `place`: 1; 0 for under 3 vertices.
  int M_SetPlace(AcGePoint3d place);
  // Converts vertices and normals of the older records to the world's axes about the base point.
  void M_UpdatePoint();
  void M_Reverse3dFace();

  // The plan outlines, from curves or from the curves of ids (see OutlineCurves).
  void setXTPlines(AcDbVoidPtrArray curves);
  void setXTPlines(AcDbObjectIdArray ids);
  void M_RemoveXtPlines();
  int plineCount() const { return m_plines.size(); }
  const AcDbPolyline* pline(int index) const { return m_plines.at(index); }

  // --- plan ---
  int M_DrawPxaEnt(AcGiWorldDraw* draw, AcDbVoidPtrArray& entities, int mode) const;
  int M_DrawPxaEnt(AcGiWorldDraw* draw, AcDbVoidPtrArray& entities) const override;
  int DrawPlanbyLines(AcGiWorldDraw* draw, AcDbVoidPtrArray& entities) const;
  void DrawPlanbyMesh(AcGiWorldDraw* draw, AcDbVoidPtrArray& entities) const;
  void M_ViewLines(AcGiViewportDraw* draw) const;

  // --- 3D ---
  void M_DrawMesh(AcGiViewportDraw* draw) const;

 protected:
  Adesk::UInt16 currentVersion() const override { return 5; }
  void writeRecord(AcDbDwgFiler* filer) const override;
  bool readRecord(AcDbDwgFiler* filer, Adesk::UInt16 version) override;
  void listFields() const override;

  void M_ViewportDraw(AcGiViewportDraw* draw) const override { M_DrawMesh(draw); }
  void M_ViewPlanOutlines(AcGiViewportDraw* draw) const override { M_ViewLines(draw); }
  void setRenderMapper(AcGiWorldDraw*) const override {}  // the mesh keeps its own mapping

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
  // The triangle outlines A, B, C, A at z 0 of the face list read in steps of four, skipping
  // those that name a vertex outside the list.
  std::vector<std::array<AcGePoint3d, 4>> triangleOutlines() const;
  // Every vertex and the base point moved by the offset.
  void moveBy(const AcGeVector3d& offset);

  AcDbHardPointerId m_materialId;
  plandb::landscape::OutlineCurves m_plines;
  AcGePoint3dArray m_vertices, m_coords;
  AcGeIntArray m_faces;
  AcGeVector3dArray m_normals;
  CString m_nametxt, m_marktxt;
  AcGePoint3d m_basept;
};
