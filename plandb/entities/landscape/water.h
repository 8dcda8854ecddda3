// AcdbPxaxgWater: a water surface of a site plan, an outer outline with any number of islands, a
// picture fitted to the outer outline, a gradient fill, a pattern inside inner lines offset from
// the outlines, thick outlines, and in the 3D views a flat water face with holes and border bands.
#pragma once

#include "plandb/entities/landscape/outlines_area.h"

class PLANDB_API AcdbPxaxgWater : public plandb::OutlinesArea {
 public:
  PXA_RX_DECLARE_MEMBERS(AcdbPxaxgWater);
  AcdbPxaxgWater() = default;

  // --- values ---
  Acad::ErrorStatus name(CString& value) const;
  Acad::ErrorStatus setName(CString value);
  Acad::ErrorStatus type(int& value) const;
  Acad::ErrorStatus setType(int value);  // the low 16 bits
  Acad::ErrorStatus patnm(CString& value) const;
  Acad::ErrorStatus setPatnm(CString value);
  Acad::ErrorStatus patang(double& value) const;
  Acad::ErrorStatus setPatang(double value);
  Acad::ErrorStatus patscale(double& value) const;
  Acad::ErrorStatus setPatscale(double value);  // a negative scale becomes 1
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
  Acad::ErrorStatus viewsoildflg(int& value) const;
  Acad::ErrorStatus setViewsoildflg(int value);
  Acad::ErrorStatus viewlineflg(int& value) const;
  Acad::ErrorStatus setViewlineflg(int value);
  Acad::ErrorStatus viewBordflg(int& value) const;
  Acad::ErrorStatus setViewBordflg(int value);
  Acad::ErrorStatus viewPatflg(int& value) const;
  Acad::ErrorStatus setViewPatflg(int value);
  Acad::ErrorStatus viewimageflg(int& value) const;
  Acad::ErrorStatus setViewimageflg(int value);
  Acad::ErrorStatus elev(double& value) const;
  Acad::ErrorStatus setElev(double value);
  Acad::ErrorStatus offdist(double& value) const;
  Acad::ErrorStatus setOffdist(double value);
  Acad::ErrorStatus lineWid(double& value) const;
  Acad::ErrorStatus setLineWid(double value);  // a negative width becomes 0
  Acad::ErrorStatus cost(double& value) const;
  Acad::ErrorStatus setCost(double value);
  Acad::ErrorStatus remark(CString& value) const;
  Acad::ErrorStatus setRemark(CString value);
  virtual AcDbHardPointerId materialId() const;
  virtual Acad::ErrorStatus setMaterialId(const AcDbHardPointerId& id);
  AcDbHardPointerId borderId() const;
  Acad::ErrorStatus setBorderId(const AcDbHardPointerId& id);
  // Cost per square metre times the area (0 without one).
  Acad::ErrorStatus totalCost(double& value) const;

  // Indexed access for the properties palette: 0 pattern name, 1 angle, 2 scale, 3 gradient,
  // 4 gradient angle, 5-10 the colours, 11 gradient shown, 12 inner lines shown; other kinds do
  // nothing.
  Acad::ErrorStatus getData(int kind, double& value, unsigned long& code, CString& text) const;
  Acad::ErrorStatus setData(int kind, double value, unsigned long code, CString text);

  // --- plan ---
  int M_DrawPxaEnt(AcGiWorldDraw* draw, AcDbVoidPtrArray& entities, int mode) const override;
  using plandb::LandscapeArea::M_DrawPxaEnt;
  int makeSolidHatch(AcGiWorldDraw* draw, AcDbVoidPtrArray& entities) const;
  int makePatHatch(AcGiWorldDraw* draw, AcDbVoidPtrArray& entities) const;
  // The inner line of every outline, tried at the offset distance and then at its negative.
  int makeInnerLine(AcGiWorldDraw* draw, AcDbVoidPtrArray& entities) const;
  // The inner line of outline `index` at `distance`: inside the outer boundary, outside islands.
  int M_makeInnerLine(int index, const AcDbPolyline* outline, double distance, AcGiWorldDraw* draw,
                      AcDbVoidPtrArray& entities) const;
  // 1 with where the curve's first vertex lies against the outline sampled at the step (1 in,
  // 0 on, -1 out); 0 when it cannot be told.
  int M_IsInPolyon(const AcDbPolyline* curve, const AcDbPolyline* outline, double step,
                   int& where) const;
  void makeOuterLine(AcGiWorldDraw* draw, AcDbVoidPtrArray& entities) const;
  void M_ViewLines(AcGiViewportDraw* draw) const;

  // --- 3D ---
  void M_DrawWater(AcGiViewportDraw* draw) const;
  void M_DrawBorders(AcGiViewportDraw* draw) const;
  void M_DrawBorder(AcGiViewportDraw* draw, double width, AcGePoint3dArray points, double base,
                    double height) const;

 protected:
  Adesk::UInt16 currentVersion() const override { return 1; }
  void writeRecord(AcDbDwgFiler* filer) const override;
  bool readRecord(AcDbDwgFiler* filer, Adesk::UInt16 version) override;
  void listFields() const override;

  void M_ViewportDraw(AcGiViewportDraw* draw) const override;
  void M_ViewPlanOutlines(AcGiViewportDraw* draw) const override { M_ViewLines(draw); }
  bool imageShown() const override { return m_viewimageflg != 0; }
  bool frameShown() const override { return m_viewlineflg != 0; }
  bool tilesRenderMapper() const override { return false; }

  // The outlines transformed, the elevation carried along, the picture refitted.
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;

 private:
  template <class T, class V>
  Acad::ErrorStatus store(T& member, V value) {
    assertWriteEnabled();
    member = static_cast<T>(value);
    return Acad::eOk;
  }
  // A copy of the outline with the outline width in the entity's colour.
  std::unique_ptr<AcDbPolyline> thickCopy(const AcDbPolyline& outline) const;
  // The outer boundary's nine xdata entries.
  void addBoundaryXdata(AcDbPolyline& outline) const;

  AcDbHardPointerId m_materialId, m_borderId;
  Adesk::UInt8 m_gradientnm = 0;
  int m_viewsoildflg = 0, m_viewlineflg = 1, m_viewBordflg = 1, m_viewPatflg = 1,
      m_viewimageflg = 1;
  double m_elev = 0, m_patang = 0, m_patscale = 1.0, m_colorangle = 0, m_offdist = 1.6,
         m_lineWid = 0, m_cost = 0;
  Adesk::UInt8 m_red2 = 0, m_red1 = 0, m_green2 = 0, m_green1 = 0, m_blue2 = 0, m_blue1 = 0;
  Adesk::UInt16 m_type = 0;
  CString m_name, m_patnm = L"dash", m_remark;
};
