// AcdbPxaxgGround: a ground-paving area of a site plan, an outer outline with any number of
// holes, a paving picture fitted to the outer outline, a gradient base colour, a hatch pattern
// and its outlines, and in the 3D views one surface with holes.
#pragma once

#include <memory>
#include <vector>

#include "plandb/entities/landscape/landscape_area.h"
#include "plandb/entities/landscape/outline_loops.h"

class PLANDB_API AcdbPxaxgGround : public plandb::LandscapeArea {
 public:
  PXA_RX_DECLARE_MEMBERS(AcdbPxaxgGround);
  AcdbPxaxgGround() = default;

  // --- values ---
  Acad::ErrorStatus name(CString& value) const;
  Acad::ErrorStatus setName(CString value);
  Acad::ErrorStatus patnm(CString& value) const;
  Acad::ErrorStatus setPatnm(CString value);
  Acad::ErrorStatus remark(CString& value) const;
  Acad::ErrorStatus setRemark(CString value);
  Acad::ErrorStatus elev(double& value) const;
  Acad::ErrorStatus setElev(double value);
  Acad::ErrorStatus cost(double& value) const;  // yuan per square metre
  Acad::ErrorStatus setCost(double value);
  Acad::ErrorStatus patang(double& value) const;
  Acad::ErrorStatus setPatang(double value);
  Acad::ErrorStatus colorang(double& value) const;
  Acad::ErrorStatus setColorang(double value);
  Acad::ErrorStatus patscale(double& value) const;
  Acad::ErrorStatus setPatscale(double value);  // 0 or below: 1
  Acad::ErrorStatus gradientnm(unsigned short& value) const;
  Acad::ErrorStatus setGradientnm(unsigned short value);  // above 8: 8
  // Red in bits 0-7, green in 8-15, blue in 16-23.
  Acad::ErrorStatus hatchColor1(unsigned long& value) const;
  Acad::ErrorStatus setHatchColor1(unsigned long value);
  Acad::ErrorStatus hatchColor2(unsigned long& value) const;
  Acad::ErrorStatus setHatchColor2(unsigned long value);
  Acad::ErrorStatus viewhatchflg(int& value) const;
  Acad::ErrorStatus setViewhatchflg(int value);
  Acad::ErrorStatus viewsoildflg(int& value) const;
  Acad::ErrorStatus setViewsoildflg(int value);
  Acad::ErrorStatus viewlineflg(int& value) const;
  Acad::ErrorStatus setViewlineflg(int value);
  Acad::ErrorStatus viewimageflg(int& value) const;
  Acad::ErrorStatus setViewimageflg(int value);
  virtual AcDbHardPointerId materialId() const;
  virtual Acad::ErrorStatus setMaterialId(const AcDbHardPointerId& id);
  // Kept for the properties palette; they do nothing.
  Acad::ErrorStatus getData(int index, double& value, unsigned long& code, CString& text) const;
  Acad::ErrorStatus setData(int index, double value, unsigned long code, CString text);

  // --- outlines: the first is the outer one, the others holes ---
  // Repeated and collinear points removed, a last point on the first dropped: 1 when a closed
  // outline was added.
  int addPline(AcGePoint2dArray points, AcGeDoubleArray bulges);
  // Replaces the hole at the index (1 to count - 1): 1, or 0 and nothing changed.
  int setPline(int index, AcGePoint2dArray points, AcGeDoubleArray bulges);
  // The outline's closed loop; 0 for an index outside the outlines.
  int getPline(int index, AcGePoint2dArray& points, AcGeDoubleArray& bulges) const;
  void RemoveAllPlines();
  int numPlines() const;
  // The area of a hatch of all the loops.
  int getArea(double& area) const;
  Acad::ErrorStatus totalCost(double& value) const;  // yuan

  // --- drawing ---
  int M_DrawPxaEnt(AcGiWorldDraw* draw, AcDbVoidPtrArray& entities,
                   int withGradient) const override;
  using plandb::LandscapeArea::M_DrawPxaEnt;
  int ShowSolidHatch(AcGiWorldDraw* draw, AcDbVoidPtrArray& entities) const;
  int ShowLineHatch(AcGiWorldDraw* draw, AcDbVoidPtrArray& entities) const;
  int ShowOuterLine(AcGiWorldDraw* draw, AcDbVoidPtrArray& entities) const;
  void M_ViewLines(AcGiViewportDraw* draw) const;
  // One face of the outer outline with the holes cut out, at the elevation less 0.01.
  void M_DrawHatch(AcGiViewportDraw* draw) const;

 protected:
  Adesk::UInt16 currentVersion() const override { return 1; }
  void writeRecord(AcDbDwgFiler* filer) const override;
  bool readRecord(AcDbDwgFiler* filer, Adesk::UInt16 version) override;
  void clearRecord() override {}
  void listFields() const override;

  void M_ViewportDraw(AcGiViewportDraw* draw) const override { M_DrawHatch(draw); }
  void M_ViewPlanOutlines(AcGiViewportDraw* draw) const override { M_ViewLines(draw); }
  std::vector<std::unique_ptr<AcDbPolyline>> outlineCopies() const override;
  bool imageShown() const override { return m_viewimageflg != 0; }
  bool frameShown() const override { return m_viewlineflg != 0; }
  bool tilesRenderMapper() const override { return false; }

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
  // The loops of every outline that gives one.
  std::vector<plandb::landscape::Loop> loops() const;

  std::vector<std::unique_ptr<AcDbPolyline>> m_plines;
  AcDbHardPointerId m_materialId;
  int m_viewhatchflg = 1, m_viewsoildflg = 1, m_viewlineflg = 1, m_viewimageflg = 1;
  Adesk::UInt32 m_hatchColor1 = 0, m_hatchColor2 = 0;
  Adesk::UInt16 m_gradientnm = 0;
  double m_patang = 0, m_colorang = 0, m_patscale = 1.0, m_elev = 0, m_cost = 0;
  CString m_patnm, m_name, m_remark;
};
