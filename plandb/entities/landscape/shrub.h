// AcdbPxaxgShrub: a shrub area of a site plan, an outer outline with holes, drawn in plan as a
// cast shadow, a gradient fill, a pattern and the outlines (or a picture fitted to the outline),
// and in the 3D views as a block raised by the shrubs' height or as a stored textured mesh.
#pragma once

#include "plandb/entities/landscape/outlines_area.h"

class PLANDB_API AcdbPxaxgShrub : public plandb::OutlinesArea {
 public:
  PXA_RX_DECLARE_MEMBERS(AcdbPxaxgShrub);
  AcdbPxaxgShrub() = default;

  // --- values ---
  Acad::ErrorStatus viewhatchflg(int& value) const;
  Acad::ErrorStatus setViewhatchflg(int value);
  Acad::ErrorStatus viewsoildflg(int& value) const;
  Acad::ErrorStatus setViewsoildflg(int value);  // 0 takes the shadow off too
  Acad::ErrorStatus viewlineflg(int& value) const;
  Acad::ErrorStatus setViewlineflg(int value);
  Acad::ErrorStatus viewshadowflg(int& value) const;
  Acad::ErrorStatus setViewshadowflg(int value);  // on puts the gradient fill on too
  Acad::ErrorStatus viewimageflg(int& value) const;
  Acad::ErrorStatus setViewimageflg(int value);
  Acad::ErrorStatus hatchColor1(unsigned long& value) const;
  Acad::ErrorStatus setHatchColor1(unsigned long value);
  Acad::ErrorStatus hatchColor2(unsigned long& value) const;
  Acad::ErrorStatus setHatchColor2(unsigned long value);
  Acad::ErrorStatus shdwcolor(unsigned long& value) const;
  Acad::ErrorStatus setShdwcolor(unsigned long value);
  Acad::ErrorStatus gradientnm(int& value) const;
  Acad::ErrorStatus setGradientnm(int value);  // the low byte, above 8 stored as 8
  Acad::ErrorStatus patang(double& value) const;
  Acad::ErrorStatus setPatang(double value);
  Acad::ErrorStatus colorang(double& value) const;
  Acad::ErrorStatus setColorang(double value);
  Acad::ErrorStatus patscale(double& value) const;
  Acad::ErrorStatus setPatscale(double value);  // 0 or less stored as 1
  Acad::ErrorStatus shdwang(double& value) const;
  Acad::ErrorStatus setShdwang(double value);
  Acad::ErrorStatus shdwdist(double& value) const;
  Acad::ErrorStatus setShdwdist(double value);  // a negative length stored as 0
  Acad::ErrorStatus elev(double& value) const;
  Acad::ErrorStatus setElev(double value);
  Acad::ErrorStatus height(double& value) const;
  Acad::ErrorStatus setHeight(double value);
  Acad::ErrorStatus cost(double& value) const;
  Acad::ErrorStatus setCost(double value);
  Acad::ErrorStatus patnm(CString& value) const;
  Acad::ErrorStatus setPatnm(CString value);
  Acad::ErrorStatus name(CString& value) const;
  Acad::ErrorStatus setName(CString value);
  Acad::ErrorStatus remark(CString& value) const;
  Acad::ErrorStatus setRemark(CString value);
  virtual AcDbHardPointerId materialId() const;
  virtual Acad::ErrorStatus setMaterialId(const AcDbHardPointerId& id);
  // Cost per square metre times the area (0 without one).
  Acad::ErrorStatus totalCost(double& value) const;
  // The palette's indexed access, which the shrub area does not use: eOk, nothing done.
  Acad::ErrorStatus getData(int kind, double& value, unsigned long& code, CString& text) const;
  Acad::ErrorStatus setData(int kind, double value, unsigned long code, CString text);

  // The stored mesh: vertices (z 1.0 for a top vertex), mapping coordinates and face list. Copied
  // out, or replaced, only while the vertex and mapping coordinate counts agree.
  Acad::ErrorStatus getMeshData(AcGePoint3dArray& vertices, AcGePoint3dArray& coords,
                                AcGeIntArray& faces) const;
  Acad::ErrorStatus setMeshData(AcGePoint3dArray vertices, AcGePoint3dArray coords,
                                AcGeIntArray faces);
  // Turns every face of the mesh over.
  void M_Reverse3dFace();

  // --- outlines ---
  // A new closed outline of the points left after repeated ones are removed (a last point within
  // 0.0001 of the first dropped): 1; 0 and nothing changed for unequal lists or under 2 points.
  int addPline(AcGePoint2dArray points, AcGeDoubleArray bulges);
  // Replaces hole `index` (never the outer boundary): 1; 0 and nothing changed otherwise.
  int setPline(int index, AcGePoint2dArray points, AcGeDoubleArray bulges);

  // --- plan ---
  int M_DrawPxaEnt(AcGiWorldDraw* draw, AcDbVoidPtrArray& entities, int mode) const override;
  using plandb::LandscapeArea::M_DrawPxaEnt;
  void ShowShadow(AcGiWorldDraw* draw, AcDbVoidPtrArray& entities) const;
  void M_DrawShadow(const AcDbPolyline* outline, AcGiWorldDraw* draw,
                    AcDbVoidPtrArray& entities) const;
  int ShowSolidHatch(AcGiWorldDraw* draw, AcDbVoidPtrArray& entities) const;
  int ShowLineHatch(AcGiWorldDraw* draw, AcDbVoidPtrArray& entities) const;
  void ShowOuterLine(AcGiWorldDraw* draw, AcDbVoidPtrArray& entities) const;

  // --- 3D ---
  // The block raised from the elevation by the height: a top face with holes and the walls.
  void M_DrawHatch(AcGiViewportDraw* draw) const;
  void M_DrawShrubHeight(AcGiViewportDraw* draw, AcGePoint3dArray points) const;
  // The stored mesh, its top vertices raised by the height.
  void M_DrawMesh(AcGiViewportDraw* draw) const;

 protected:
  Adesk::UInt16 currentVersion() const override { return 2; }
  void writeRecord(AcDbDwgFiler* filer) const override;
  bool readRecord(AcDbDwgFiler* filer, Adesk::UInt16 version) override;
  void listFields() const override;

  // The picture when the world draw asked for it, else the 3D view (the block-view switch is not
  // the shrub area's).
  void subViewportDraw(AcGiViewportDraw* mode) override;
  void M_ViewportDraw(AcGiViewportDraw* draw) const override;
  bool imageShown() const override { return m_viewimageflg != 0; }
  bool frameShown() const override { return m_viewlineflg != 0; }
  bool tilesRenderMapper() const override { return false; }

  // The outlines and the mesh's plan positions transformed, the elevation carried along.
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;

 private:
  template <class T, class V>
  Acad::ErrorStatus store(T& member, V value) {
    assertWriteEnabled();
    member = static_cast<T>(value);
    return Acad::eOk;
  }
  bool meshUsable() const { return m_vertices.length() == m_coords.length(); }

  AcGePoint3dArray m_vertices, m_coords;
  AcGeIntArray m_faces;
  AcDbHardPointerId m_materialId;
  int m_viewhatchflg = 1, m_viewsoildflg = 1, m_viewlineflg = 1, m_viewshadowflg = 1,
      m_viewimageflg = 1;
  Adesk::UInt32 m_hatchColor1 = 0, m_hatchColor2 = 0, m_shdwcolor = 0;
  Adesk::UInt16 m_gradientnm = 0;
  double m_patang = 0, m_colorang = 0, m_patscale = 1.0, m_shdwang = 0, m_shdwdist = 0, m_elev = 0,
         m_height = 0, m_cost = 0;
  CString m_patnm, m_name, m_remark;
};
