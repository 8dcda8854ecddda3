// AcdbPxaxgTree: one tree of a site plan at its base point, with a height, a crown radius, an
// optional crown outline (points or outline polylines), texts and a cost. In plan it draws its
// crown with a gradient fill and a cast shadow, or shows a picture fitted to the crown; in the 3D
// views it draws two stored face models, or picture billboards from its radius and height.
#pragma once

#include <memory>
#include <vector>

#include "plandb/entities/landscape/landscape_area.h"
#include "plandb/entities/landscape/outline_curves.h"

class PLANDB_API AcdbPxaxgTree : public plandb::LandscapeArea {
 public:
  PXA_RX_DECLARE_MEMBERS(AcdbPxaxgTree);
  AcdbPxaxgTree() = default;

  // --- values ---
  Acad::ErrorStatus basePoint(AcGePoint3d& value) const;
  Acad::ErrorStatus setBasePoint(AcGePoint3d value);  // nothing else moves
  Acad::ErrorStatus elev(double& value) const;
  // Moves the base point and both face models' vertices up or down to the elevation.
  Acad::ErrorStatus setElev(double value);
  Acad::ErrorStatus height(double& value) const;
  Acad::ErrorStatus setHeight(double value);  // at least 0.0001
  Acad::ErrorStatus treeRad(double& value) const;
  Acad::ErrorStatus setTreeRad(double value);  // at least 0.0001
  Acad::ErrorStatus shdwang(double& value) const;
  Acad::ErrorStatus setShdwang(double value);
  Acad::ErrorStatus shdwdist(double& value) const;
  Acad::ErrorStatus setShdwdist(double value);  // a negative factor stored as 0
  Acad::ErrorStatus cost(double& value) const;
  Acad::ErrorStatus setCost(double value);  // a negative cost stored as 0
  Acad::ErrorStatus color1(unsigned long& value) const;
  Acad::ErrorStatus setColor1(unsigned long value);
  Acad::ErrorStatus color2(unsigned long& value) const;
  Acad::ErrorStatus setColor2(unsigned long value);
  Acad::ErrorStatus shdwcolor(unsigned long& value) const;
  Acad::ErrorStatus setShdwcolor(unsigned long value);
  Acad::ErrorStatus nametxt(CString& value) const;
  Acad::ErrorStatus setNametxt(CString value);
  Acad::ErrorStatus typetxt(CString& value) const;
  Acad::ErrorStatus setTypetxt(CString value);
  Acad::ErrorStatus remark(CString& value) const;
  Acad::ErrorStatus setRemark(CString value);
  Acad::ErrorStatus heigttxt(CString& value) const;
  Acad::ErrorStatus setHeigttxt(CString value);
  Acad::ErrorStatus crownradtxt(CString& value) const;
  Acad::ErrorStatus setCrownradtxt(CString value);
  Acad::ErrorStatus chestradtxt(CString& value) const;
  Acad::ErrorStatus setChestradtxt(CString value);
  Acad::ErrorStatus showsoildflg(int& value) const;
  Acad::ErrorStatus setShowsoildflg(int value);  // 0 takes the shadow off too
  Acad::ErrorStatus showlineflg(int& value) const;
  Acad::ErrorStatus setShowlineflg(int value);
  Acad::ErrorStatus showShadowFlg(int& value) const;
  Acad::ErrorStatus setShowShadowFlg(int value);  // on puts the gradient fill on too
  Acad::ErrorStatus viewimageflg(int& value) const;
  Acad::ErrorStatus setViewimageflg(int value);
  Acad::ErrorStatus billbdnum(unsigned char& value) const;
  Acad::ErrorStatus setBillbdnum(unsigned char value);
  Acad::ErrorStatus gradientnm(int& value) const;
  Acad::ErrorStatus setGradientnm(int value);  // the low 8 bits
  virtual AcDbHardPointerId materialId() const;
  virtual Acad::ErrorStatus setMaterialId(const AcDbHardPointerId& id);
  AcDbHardPointerId secMaterialId() const;
  Acad::ErrorStatus setSecMaterialId(const AcDbHardPointerId& id);

  // The crown outline's points and bulges. Set only when the lists pair (else both are left
  // empty); eInvalidInput and nothing changed for more points than the record can count.
  Acad::ErrorStatus getPline(AcGePoint2dArray& points, AcGeDoubleArray& bulges) const;
  Acad::ErrorStatus setPline(AcGePoint2dArray points, AcGeDoubleArray bulges);
  // The face models: vertices, one mapping coordinate per vertex, and the face list. A model the
  // record cannot hold (more than 32767 vertices or face-list entries, an entry outside 16 bits)
  // or with fewer mapping coordinates than vertices gives eInvalidInput and changes nothing.
  Acad::ErrorStatus getMeshData1(AcGePoint3dArray& vertices, AcGePoint3dArray& coords,
                                 AcGeIntArray& faces) const;
  Acad::ErrorStatus setMeshData1(AcGePoint3dArray vertices, AcGePoint3dArray coords,
                                 AcGeIntArray faces);
  Acad::ErrorStatus getMeshData2(AcGePoint3dArray& vertices, AcGePoint3dArray& coords,
                                 AcGeIntArray& faces) const;
  Acad::ErrorStatus setMeshData2(AcGePoint3dArray vertices, AcGePoint3dArray coords,
                                 AcGeIntArray faces);
  // Scales both face models' vertices by the factor about the base point, into coordinates about
  // the world origin.
  void chg3dScale(double scale);
  // Turns every face of both models over.
  void M_Reverse3dFace();

  // The outline polylines, from curves or from the curves of ids (see OutlineCurves).
  void setXTPlines(AcDbVoidPtrArray curves);
  void setXTPlines(AcDbObjectIdArray ids);
  void M_RemoveXtPlines();
  int plineCount() const { return m_plines.size(); }
  const AcDbPolyline* pline(int index) const { return m_plines.at(index); }
  void M_WriteXtPlines(AcDbDwgFiler* filer) const;
  // False for a record whose counts it cannot hold; the outlines read are kept only on success.
  bool M_ReadXtPlines(AcDbDwgFiler* filer);

  // Fits the picture over the crown's box in the picture's proportions and clips it to the crown.
  void M_SetImageClip() override;
  // The crown as a new closed polyline: the outline points when there are two or more, else the
  // circle of the crown radius about the base point.
  std::unique_ptr<AcDbPolyline> M_GetPline() const;

  // --- filing ---
  // The readers of the older records; false for a record they refuse.
  bool M_ReadDwgVer1(AcDbDwgFiler* filer);
  bool M_ReadDwgVer2(AcDbDwgFiler* filer);
  bool M_ReadDwgVer3(AcDbDwgFiler* filer);
  bool M_ReadDwgVer4(AcDbDwgFiler* filer);
  // The face models of a version 1 or 2 record carried into the world's axes: (x, -y, z + 2b),
  // b the base point's y.
  void M_UpdatePoints();

  // --- plan ---
  int M_DrawPxaEnt(AcGiWorldDraw* draw, AcDbVoidPtrArray& entities, int mode) const override;
  using plandb::LandscapeArea::M_DrawPxaEnt;
  void M_DrawCircle(AcGiWorldDraw* draw, AcDbVoidPtrArray& entities) const;
  void M_DrawSolids(AcGiWorldDraw* draw, AcDbVoidPtrArray& entities) const;
  void M_DrawShadow(AcGiWorldDraw* draw) const;
  void M_DrawLines(AcGiWorldDraw* draw, AcDbVoidPtrArray& entities) const;
  void M_ViewLines(AcGiViewportDraw* draw) const;

  // --- 3D ---
  // The face models, else the plane billboards, else one billboard turned to the view.
  void M_Draw3DFaces(AcGiViewportDraw* draw) const;
  void M_DrawMesh1(AcGiViewportDraw* draw) const;
  void M_DrawMesh2(AcGiViewportDraw* draw) const;
  void M_DrawMesh3(AcGiViewportDraw* draw) const;
  void M_DrawMesh4(AcGiViewportDraw* draw) const;
  // One textured shell with every edge hidden; nothing for 2 vertices or fewer, 3 face-list
  // entries or fewer, or mapping coordinates that do not pair with the vertices.
  void M_DrawbyPoints(AcGiViewportDraw* draw, const AcGePoint3dArray& vertices,
                      const AcGePoint3dArray& coords, const AcGeIntArray& faces,
                      AcDbObjectId material, std::intptr_t marker) const;

 protected:
  Adesk::UInt16 currentVersion() const override { return 4; }
  void writeRecord(AcDbDwgFiler* filer) const override;
  bool readRecord(AcDbDwgFiler* filer, Adesk::UInt16 version) override;
  void writeDxfRecord(AcDbDxfFiler* filer) const override;
  Acad::ErrorStatus readDxfRecord(AcDbDxfFiler* filer) override;
  // The host entity's listing (not the picture's), then the tree's rows.
  void subList() const override;
  void listFields() const override;

  void M_ViewportDraw(AcGiViewportDraw* draw) const override { M_Draw3DFaces(draw); }
  void M_ViewPlanOutlines(AcGiViewportDraw* draw) const override { M_ViewLines(draw); }
  void setRenderMapper(AcGiWorldDraw*) const override {}  // the face models keep their mapping
  bool imageShown() const override { return m_viewimageflg != 0; }
  bool frameShown() const override { return m_showlineflg != 0; }
  std::vector<std::unique_ptr<AcDbPolyline>> outlineCopies() const override;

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

 public:
  // A stored face model: vertices with one mapping coordinate each, and a shell face list.
  struct FaceModel {
    AcGePoint3dArray vertices, coords;
    AcGeIntArray faces;
    bool paired() const { return vertices.length() == coords.length(); }
  };

 private:
  template <class T, class V>
  Acad::ErrorStatus store(T& member, V value) {
    assertWriteEnabled();
    member = static_cast<T>(value);
    return Acad::eOk;
  }
  Acad::ErrorStatus setModel(FaceModel& model, AcGePoint3dArray vertices, AcGePoint3dArray coords,
                             AcGeIntArray faces);
  // Reads a record of the version (1 to 4) and, when it is whole, takes it.
  bool readVersion(AcDbDwgFiler* filer, Adesk::UInt16 version);
  // Everything moved by the offset (the outline points by its x and y).
  void moveBy(const AcGeVector3d& offset);
  // The crown's loop for the gradient fill.
  void crownLoop(AcGePoint2dArray& points, AcGeDoubleArray& bulges) const;

  plandb::landscape::OutlineCurves m_plines;
  AcDbHardPointerId m_materialId, m_secMaterialId;
  double m_height = 0, m_treeRad = 0, m_shdwang = 0, m_shdwdist = 0, m_cost = 0;
  AcGePoint3d m_basePoint;
  AcGePoint2dArray m_points;
  AcGeDoubleArray m_bulges;
  FaceModel m_main, m_secondary;
  CString m_nametxt, m_typetxt, m_heigttxt, m_crownradtxt, m_chestradtxt, m_remark;
  Adesk::UInt8 m_gradientnm = 3, m_billbdnum = 2;
  Adesk::UInt32 m_color1 = 0, m_color2 = 0, m_shdwcolor = 0;
  int m_showsoildflg = 1, m_showlineflg = 1, m_showShadowFlg = 1, m_viewimageflg = 1;
};
