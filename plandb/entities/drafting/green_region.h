// AcdbPxaGreenReg: a green area of a site plan. A closed outline shown as a two-colour gradient,
// concentric sand bands hatched with a named pattern (wider and coarser towards the centre) and
// the outline itself, each switched by its own flag; it reports its area and perimeter.
#pragma once

#include "host/ge/gearrays.h"
#include "plandb/entities/drafting/outline_entity.h"

class AcDbHatch;

class PLANDB_API AcdbPxaGreenReg : public plandb::OutlineEntity {
 public:
  PXA_RX_DECLARE_MEMBERS(AcdbPxaGreenReg);

  AcdbPxaGreenReg();
  ~AcdbPxaGreenReg() override;

  // An empty name when none was set.
  Acad::ErrorStatus patnm(CString& v) const { return getField(m_patnm, v); }
  // A null name leaves the region without one.
  Acad::ErrorStatus setPatnm(const wchar_t* v) { return writeField(m_patnm, CString(v ? v : L"")); }
  Acad::ErrorStatus patang(double& v) const { return getField(m_patang, v); }
  Acad::ErrorStatus setPatang(double v) { return writeField(m_patang, v); }
  Acad::ErrorStatus patscale(double& v) const { return getField(m_patscale, v); }
  Acad::ErrorStatus setPatscale(double v) { return writeField(m_patscale, v); }
  Acad::ErrorStatus colorangle(double& v) const { return getField(m_colorangle, v); }
  Acad::ErrorStatus setColorangle(double v) { return writeField(m_colorangle, v); }
  Acad::ErrorStatus gradientnm(int& v) const;
  // The low 8 bits, unchecked: drawing takes a value above 8 as 0.
  Acad::ErrorStatus setGradientnm(int v) {
    return writeField(m_gradientnm, static_cast<Adesk::UInt8>(v));
  }
  Acad::ErrorStatus viewsandflg(int& v) const { return getField(m_viewsandflg, v); }
  Acad::ErrorStatus setViewsandflg(int v) { return writeField(m_viewsandflg, v); }
  Acad::ErrorStatus viewsoildflg(int& v) const { return getField(m_viewsoildflg, v); }
  Acad::ErrorStatus setViewsoildflg(int v) { return writeField(m_viewsoildflg, v); }
  Acad::ErrorStatus viewlineflg(int& v) const { return getField(m_viewlineflg, v); }
  Acad::ErrorStatus setViewlineflg(int v) { return writeField(m_viewlineflg, v); }
  Acad::ErrorStatus red1(unsigned char& v) const { return getField(m_red1, v); }
  Acad::ErrorStatus setRed1(unsigned char v) { return writeField(m_red1, v); }
  Acad::ErrorStatus green1(unsigned char& v) const { return getField(m_green1, v); }
  Acad::ErrorStatus setGreen1(unsigned char v) { return writeField(m_green1, v); }
  Acad::ErrorStatus blue1(unsigned char& v) const { return getField(m_blue1, v); }
  Acad::ErrorStatus setBlue1(unsigned char v) { return writeField(m_blue1, v); }
  Acad::ErrorStatus red2(unsigned char& v) const { return getField(m_red2, v); }
  Acad::ErrorStatus setRed2(unsigned char v) { return writeField(m_red2, v); }
  Acad::ErrorStatus green2(unsigned char& v) const { return getField(m_green2, v); }
  Acad::ErrorStatus setGreen2(unsigned char v) { return writeField(m_green2, v); }
  Acad::ErrorStatus blue2(unsigned char& v) const { return getField(m_blue2, v); }
  Acad::ErrorStatus setBlue2(unsigned char v) { return writeField(m_blue2, v); }

  // With at least 3 vertices and one bulge each: the outline becomes them, closed; 1. Otherwise
  // the outline is kept; 0.
  int setPline(AcGePoint2dArray vertices, AcGeDoubleArray bulges);
  // Appends the vertices and bulges, then the first vertex again with bulge 0; 0 (nothing
  // appended) below 3 vertices.
  int getPline(AcGePoint2dArray& vertices, AcGeDoubleArray& bulges) const;
  // The outline's area and perimeter (each left as passed when the host cannot give it); 1 when
  // the area was found.
  int getArea(double& area, double& perimeter) const;

  // One member by index (0..13) and the argument that carries it; other indexes do nothing.
  Acad::ErrorStatus getData(int index, double& real, unsigned long& integer, CString& text) const;
  Acad::ErrorStatus setData(int index, double real, unsigned long integer, CString text);

  int M_DrawPxaEnt(AcGiWorldDraw* mode, AcDbVoidPtrArray& entities) const override;
  // The gradient over the closed vertex list (selection marker 1).
  int makeSolidHatch(AcGePoint2dArray vertices, AcGeDoubleArray bulges, AcGiWorldDraw* mode,
                     AcDbVoidPtrArray& entities) const;
  // 1 when a positive offset of the outline goes inwards; the outline's area into `area`.
  int IsInnerPline(AcGePoint2dArray vertices, AcGeDoubleArray bulges, double& area) const;
  // The band between the outline and its offset by `offset`, hatched at `scale` (selection
  // marker 2), then the bands inside it, each 25 % wider and coarser.
  int makeSandHatch(double area, double offset, double scale, AcGePoint2dArray vertices,
                    AcGeDoubleArray bulges, AcGiWorldDraw* mode, AcDbVoidPtrArray& entities) const;

 protected:
  Adesk::UInt16 currentVersion() const override { return 1; }
  void writeRecord(AcDbDwgFiler* filer) const override;
  bool readRecord(AcDbDwgFiler* filer, Adesk::UInt16 version) override;
  void listFields() const override;
  void subViewportDraw(AcGiViewportDraw*) override {}

 private:
  // Draws the hatch with the marker and deletes it, or hands it out as it is.
  void drawOrHand(AcGiWorldDraw* mode, AcDbVoidPtrArray& entities, AcDbEntity* figure,
                  std::intptr_t marker) const;

  Adesk::UInt8 m_gradientnm = 0;
  int m_viewsandflg = 1;
  int m_viewsoildflg = 1;
  double m_patang = 0;
  double m_patscale = 0;
  CString m_patnm;
  double m_colorangle = 0;
  int m_viewlineflg = 1;
  Adesk::UInt8 m_red2 = 0, m_red1 = 0, m_green2 = 0, m_green1 = 0, m_blue2 = 0, m_blue1 = 0;
};
