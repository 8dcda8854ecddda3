// AcdbPxaxgGreen: a green-land area of a site plan, one closed outline with a grass picture
// fitted to it, a gradient base colour, a uniform or banded hatch pattern, a boundary line, and
// in the 3D views a surface with a kerb band along arcs.
#pragma once

#include "plandb/entities/landscape/landscape_area.h"

class PLANDB_API AcdbPxaxgGreen : public plandb::LandscapeArea {
 public:
  PXA_RX_DECLARE_MEMBERS(AcdbPxaxgGreen);
  AcdbPxaxgGreen() = default;

  // --- values ---
  Acad::ErrorStatus name(CString& value) const;
  Acad::ErrorStatus setName(CString value);
  Acad::ErrorStatus type(int& value) const;
  Acad::ErrorStatus setType(int value);  // the low 8 bits
  Acad::ErrorStatus elev(double& value) const;
  Acad::ErrorStatus setElev(double value);
  Acad::ErrorStatus cost(double& value) const;
  Acad::ErrorStatus setCost(double value);
  Acad::ErrorStatus remark(CString& value) const;
  Acad::ErrorStatus setRemark(CString value);
  Acad::ErrorStatus patnm(CString& value) const;
  Acad::ErrorStatus setPatnm(CString value);
  Acad::ErrorStatus patang(double& value) const;
  Acad::ErrorStatus setPatang(double value);
  Acad::ErrorStatus patscale(double& value) const;
  Acad::ErrorStatus setPatscale(double value);
  Acad::ErrorStatus gradientnm(int& value) const;
  Acad::ErrorStatus setGradientnm(int value);  // the low 8 bits
  Acad::ErrorStatus colorangle(double& value) const;
  Acad::ErrorStatus setColorangle(double value);
  Acad::ErrorStatus red1(unsigned char& value) const;
  Acad::ErrorStatus setRed1(unsigned char value);
  Acad::ErrorStatus green1(unsigned char& value) const;
  Acad::ErrorStatus setGreen1(unsigned char value);
  Acad::ErrorStatus blue1(unsigned char& value) const;
  Acad::ErrorStatus setBlue1(unsigned char value);
  Acad::ErrorStatus red2(unsigned char& value) const;
  Acad::ErrorStatus setRed2(unsigned char value);
  Acad::ErrorStatus green2(unsigned char& value) const;
  Acad::ErrorStatus setGreen2(unsigned char value);
  Acad::ErrorStatus blue2(unsigned char& value) const;
  Acad::ErrorStatus setBlue2(unsigned char value);
  Acad::ErrorStatus viewsandflg(int& value) const;
  Acad::ErrorStatus setViewsandflg(int value);
  Acad::ErrorStatus viewsoildflg(int& value) const;
  Acad::ErrorStatus setViewsoildflg(int value);
  Acad::ErrorStatus viewlineflg(int& value) const;
  Acad::ErrorStatus setViewlineflg(int value);
  Acad::ErrorStatus viewBordflg(int& value) const;
  Acad::ErrorStatus setViewBordflg(int value);
  Acad::ErrorStatus viewFlatflg(int& value) const;
  Acad::ErrorStatus setViewFlatflg(int value);
  Acad::ErrorStatus viewimageflg(int& value) const;
  Acad::ErrorStatus setViewimageflg(int value);
  virtual AcDbHardPointerId materialId() const;
  virtual Acad::ErrorStatus setMaterialId(const AcDbHardPointerId& id);
  AcDbHardPointerId borderId() const;
  Acad::ErrorStatus setBorderId(const AcDbHardPointerId& id);

  // Indexed access for the properties palette: 0 pattern name, 1 angle, 2 scale, 3 gradient,
  // 4 gradient angle, 5-10 the colours, 11-13 three flags; other indices do nothing.
  Acad::ErrorStatus getData(int index, double& value, unsigned long& code, CString& text) const;
  Acad::ErrorStatus setData(int index, double value, unsigned long code, CString text);

  // --- outline ---
  // 1 with at least two points and as many bulges; the points at z 0. 0 and nothing changed.
  int setPline(AcGePoint2dArray points, AcGeDoubleArray bulges);
  // 1 with at least two points; their heights kept, the bulges emptied.
  int setPline(AcGePoint3dArray points);
  // 1 when there is one point per vertex: each vertex takes its point's height.
  int setPointHeights(AcGePoint3dArray points);
  int getPline(AcGePoint3dArray& points, AcGeDoubleArray& bulges) const;
  // The closed outline polyline at elevation 0 (the caller owns it); null below three vertices.
  AcDbPolyline* M_GetPline() const;
  // 1 with the area; the perimeter too when it could be measured.
  int getArea(double& area, double& perimeter) const;
  // Cost per square metre times the area.
  Acad::ErrorStatus totalCost(double& value) const;

  // --- drawing ---
  int M_DrawPxaEnt(AcGiWorldDraw* draw, AcDbVoidPtrArray& entities,
                   int withGradient) const override;
  using plandb::LandscapeArea::M_DrawPxaEnt;
  int makeSolidHatch(AcGiWorldDraw* draw, AcDbVoidPtrArray& entities) const;
  int makeFlatSandHatch(const AcDbPolyline* outline, AcGiWorldDraw* draw,
                        AcDbVoidPtrArray& entities) const;
  int makeSandHatch(const AcDbPolyline* outline, double offset, double scale, int retry,
                    AcGiWorldDraw* draw, AcDbVoidPtrArray& entities) const;
  void M_ViewLines(AcGiViewportDraw* draw) const;
  void M_DrawBorder(AcGiViewportDraw* draw, double width, const AcGePoint3dArray& points,
                    double base, double height) const;

 protected:
  Adesk::UInt16 currentVersion() const override { return 1; }
  void writeRecord(AcDbDwgFiler* filer) const override;
  bool readRecord(AcDbDwgFiler* filer, Adesk::UInt16 version) override;
  void listFields() const override;

  void M_ViewportDraw(AcGiViewportDraw* draw) const override;
  void M_ViewPlanOutlines(AcGiViewportDraw* draw) const override { M_ViewLines(draw); }
  std::vector<std::unique_ptr<AcDbPolyline>> outlineCopies() const override;
  bool imageShown() const override { return m_viewimageflg != 0; }
  bool frameShown() const override { return m_viewlineflg != 0; }

  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
  Acad::ErrorStatus subGetGripPoints(AcGePoint3dArray& points, AcDbIntArray& osnapModes,
                                     AcDbIntArray& geomIds) const override;
  Acad::ErrorStatus subMoveGripPointsAt(const AcDbIntArray& indices,
                                        const AcGeVector3d& offset) override;
  Acad::ErrorStatus subGetStretchPoints(AcGePoint3dArray& points) const override;
  Acad::ErrorStatus subMoveStretchPointsAt(const AcDbIntArray& indices,
                                           const AcGeVector3d& offset) override;

 private:
  template <class T, class V>
  Acad::ErrorStatus store(T& member, V value) {
    assertWriteEnabled();
    member = static_cast<T>(value);
    return Acad::eOk;
  }
  // The surface's points: the sampled outline (after the kerb band, when asked) with bulges,
  // else the vertices with their heights.
  AcGePoint3dArray surfacePoints(AcGiViewportDraw* draw, bool withKerb) const;
  // Draws the hatch through the world draw with the marker, or appends it on the entity's layer.
  void drawHatch(AcGiWorldDraw* draw, AcDbVoidPtrArray& entities, AcDbEntity* hatch,
                 std::intptr_t marker) const;

  AcGePoint3dArray m_pts;
  AcGeDoubleArray m_bulges;
  AcDbHardPointerId m_materialId, m_borderId;
  int m_viewsandflg = 1, m_viewsoildflg = 1, m_viewlineflg = 1, m_viewBordflg = 1,
      m_viewFlatflg = 1, m_viewimageflg = 1;
  Adesk::UInt16 m_type = 0;
  Adesk::UInt8 m_gradientnm = 0;
  Adesk::UInt8 m_red2 = 0, m_red1 = 0, m_green2 = 0, m_green1 = 0, m_blue2 = 0, m_blue1 = 0;
  CString m_name, m_patnm, m_remark;
  double m_elev = 0, m_patang = 0, m_patscale = 0, m_colorangle = 0, m_cost = 0;
};
