// AcdbPxaLine: a styled analysis line: an open path drawn as a band of a width, cut into long
// dashes, gaps and short dashes, each dash drawn as one of ten figures, optionally filled, outlined
// and shadowed, with arrowheads at the ends.
#pragma once

#include <cstdint>

#include "host/base/wintypes.h"
#include "host/ge/gearrays.h"
#include "host/gi/color.h"
#include "plandb/entities/drafting/outline_entity.h"

class AcGiWorldDraw;

class PLANDB_API AcdbPxaLine : public plandb::OutlineEntity {
 public:
  PXA_RX_DECLARE_MEMBERS(AcdbPxaLine);

  // The figure of each dash, by `type`.
  enum Figure : Adesk::UInt8 {
    kPlainBand = 0,
    kRailway = 1,
    kCircles = 2,
    kCrossArrows = 3,
    kTriangles = 4,
    kDiamonds = 5,
    kBandWithCircle = 6,
    kStars = 7,
    kArrowsAlong = 8,
    kZigzag = 9,
  };
  // The most sample points along the path.
  static constexpr int kMaxSamples = 10000;

  AcdbPxaLine();
  ~AcdbPxaLine() override;

  // Copies the source's vertices (a closed source gets its first point again at the end); the
  // outline stays open. eInvalidInput for fewer than 2 vertices.
  virtual Acad::ErrorStatus setPline(AcDbPolyline* source);

  // The fourteen style values, in this order; setParm clamps the lengths and codes.
  Acad::ErrorStatus setParm(int fillflg, int arwflg, int sdwflg, int lnflg, DWORD fillcolr,
                            DWORD shdwcolor, double d1, double d2, double d3, double width,
                            double lnwid, double sdwlen, int type, int arwtwoflg);
  Acad::ErrorStatus GetParm(int& fillflg, int& arwflg, int& sdwflg, int& lnflg, DWORD& fillcolr,
                            DWORD& shdwcolor, double& d1, double& d2, double& d3, double& width,
                            double& lnwid, double& sdwlen, int& type, int& arwtwoflg) const;

  Acad::ErrorStatus type(Adesk::UInt8& v) const { return getField(m_type, v); }
  Acad::ErrorStatus setType(Adesk::UInt8 v) { return writeField(m_type, v); }
  Acad::ErrorStatus fillflg(Adesk::UInt8& v) const { return getField(m_fillflg, v); }
  Acad::ErrorStatus setFillflg(Adesk::UInt8 v) { return writeField(m_fillflg, v); }
  Acad::ErrorStatus arwflg(Adesk::UInt8& v) const { return getField(m_arwflg, v); }
  Acad::ErrorStatus setArwflg(Adesk::UInt8 v) { return writeField(m_arwflg, v); }
  Acad::ErrorStatus sdwflg(Adesk::UInt8& v) const { return getField(m_sdwflg, v); }
  Acad::ErrorStatus setSdwflg(Adesk::UInt8 v) { return writeField(m_sdwflg, v); }
  Acad::ErrorStatus lnflg(Adesk::UInt8& v) const { return getField(m_lnflg, v); }
  Acad::ErrorStatus setLnflg(Adesk::UInt8 v) { return writeField(m_lnflg, v); }
  Acad::ErrorStatus arwtwoflg(Adesk::UInt8& v) const { return getField(m_arwtwoflg, v); }
  Acad::ErrorStatus setArwtwoflg(Adesk::UInt8 v) { return writeField(m_arwtwoflg, v); }
  Acad::ErrorStatus fillcolr(DWORD& v) const { return getField(m_fillcolr, v); }
  Acad::ErrorStatus setFillcolr(DWORD v) { return writeField(m_fillcolr, v); }
  Acad::ErrorStatus shdwcolor(DWORD& v) const { return getField(m_shdwcolor, v); }
  Acad::ErrorStatus setShdwcolor(DWORD v) { return writeField(m_shdwcolor, v); }
  Acad::ErrorStatus d1(double& v) const { return getField(m_d1, v); }
  Acad::ErrorStatus setD1(double v) { return writeField(m_d1, v); }
  Acad::ErrorStatus d2(double& v) const { return getField(m_d2, v); }
  Acad::ErrorStatus setD2(double v) { return writeField(m_d2, v); }
  Acad::ErrorStatus d3(double& v) const { return getField(m_d3, v); }
  Acad::ErrorStatus setD3(double v) { return writeField(m_d3, v); }
  Acad::ErrorStatus width(double& v) const { return getField(m_width, v); }
  Acad::ErrorStatus setWidth(double v) { return writeField(m_width, v); }
  Acad::ErrorStatus lnwid(double& v) const { return getField(m_lnwid, v); }
  Acad::ErrorStatus setLnwid(double v) { return writeField(m_lnwid, v); }
  Acad::ErrorStatus sdwlen(double& v) const { return getField(m_sdwlen, v); }
  Acad::ErrorStatus setSdwlen(double v) { return writeField(m_sdwlen, v); }

  // One value by index (the text is not used); eOk also for an index outside the table.
  Acad::ErrorStatus getData(int index, double& value, DWORD& code, CString& text) const;
  Acad::ErrorStatus setData(int index, double value, DWORD code, CString text);

  // A copy of the outline in the entity's colour and layer appended; 1, or 0 without a copy.
  int M_Explode(AcArray<void*>& entities) const;

  // The figures of every dash and the arrowheads, shadows first; 1.
  int M_DrawPxaEnt(AcGiWorldDraw* mode, AcDbVoidPtrArray& entities) const override;

  // The figure of one dash (quad q0 q1 q2 q3: right and left at its start, left and right at its
  // end) for the pass (1 shadow, 0 figure); nothing unless given exactly 4 points.
  void DrawSegs(AcGiWorldDraw* mode, const AcGePoint3dArray& quad, const AcCmEntityColor& colour,
                AcDbVoidPtrArray& entities, int pass) const;
  void DrawRailway(AcGiWorldDraw* mode, const AcGePoint3dArray& quad, const AcCmEntityColor& colour,
                   AcDbVoidPtrArray& entities, int pass) const;
  void DrawCircleHtch(AcGiWorldDraw* mode, const AcGePoint3dArray& quad,
                      const AcCmEntityColor& colour, AcDbVoidPtrArray& entities, int pass) const;
  void DrawCircleShodw(AcGiWorldDraw* mode, const AcGePoint3dArray& quad,
                       const AcCmEntityColor& colour, AcDbVoidPtrArray& entities, int pass) const;
  void DrawArwSegsV(AcGiWorldDraw* mode, const AcGePoint3dArray& quad,
                    const AcCmEntityColor& colour, AcDbVoidPtrArray& entities, int pass) const;
  void DrawTriangle(AcGiWorldDraw* mode, const AcGePoint3dArray& quad,
                    const AcCmEntityColor& colour, AcDbVoidPtrArray& entities, int pass) const;
  void DrawDiamond(AcGiWorldDraw* mode, const AcGePoint3dArray& quad, const AcCmEntityColor& colour,
                   AcDbVoidPtrArray& entities, int pass) const;
  void DrawRegAndCir(AcGiWorldDraw* mode, const AcGePoint3dArray& quad,
                     const AcCmEntityColor& colour, AcDbVoidPtrArray& entities, int pass) const;
  void DrawPentacle(AcGiWorldDraw* mode, const AcGePoint3dArray& quad,
                    const AcCmEntityColor& colour, AcDbVoidPtrArray& entities, int pass) const;
  void DrawArwSegsH(AcGiWorldDraw* mode, const AcGePoint3dArray& quad,
                    const AcCmEntityColor& colour, AcDbVoidPtrArray& entities, int pass) const;
  void DrawWaveLine(AcGiWorldDraw* mode, const AcGePoint3dArray& quad,
                    const AcCmEntityColor& colour, AcDbVoidPtrArray& entities, int pass) const;

  // The arrowheads of `arwflg` where `arwtwoflg` puts them, pointing out of the path.
  void DrawArrows(AcGiWorldDraw* mode, const AcGePoint3d& first, const AcGePoint3d& last,
                  double startAngle, double endAngle, const AcCmEntityColor& colour,
                  AcDbVoidPtrArray& entities, int pass) const;
  void DrawArrow1(AcGiWorldDraw* mode, const AcGePoint3d& end, double angle,
                  const AcCmEntityColor& colour, AcDbVoidPtrArray& entities, int pass) const;
  void DrawArrow2(AcGiWorldDraw* mode, const AcGePoint3d& end, double angle,
                  const AcCmEntityColor& colour, AcDbVoidPtrArray& entities, int pass) const;
  void DrawArrow3(AcGiWorldDraw* mode, const AcGePoint3d& end, double angle,
                  const AcCmEntityColor& colour, AcDbVoidPtrArray& entities, int pass) const;
  void DrawArrow4(AcGiWorldDraw* mode, const AcGePoint3d& end, double angle,
                  const AcCmEntityColor& colour, AcDbVoidPtrArray& entities, int pass) const;
  void DrawArrow5(AcGiWorldDraw* mode, const AcGePoint3d& end, double angle,
                  const AcCmEntityColor& colour, AcDbVoidPtrArray& entities, int pass) const;
  void DrawArrow6(AcGiWorldDraw* mode, const AcGePoint3d& end, double angle,
                  const AcCmEntityColor& colour, AcDbVoidPtrArray& entities, int pass) const;

  // A polygon filled in the fill colour when `fill` is 1, and outlined (width w·lnwid, line
  // colour) when `lnflg` is 1 or it is not filled.
  void DrawRegion(AcGiWorldDraw* mode, const AcGePoint3dArray& points, int fill,
                  const AcCmEntityColor& colour, AcDbVoidPtrArray& entities) const;
  // The polygon's shadow along the fixed diagonal, when shadows are on and figures are filled.
  void DrawShodw(AcGiWorldDraw* mode, const AcGePoint3dArray& points,
                 AcDbVoidPtrArray& entities) const;
  // A solid hatch through the points, in the colour word, on the entity's layer, appended.
  void MakeHatch(const AcGePoint3dArray& points, DWORD colour, AcDbVoidPtrArray& entities) const;
  void MakeHatch(const AcGePoint2dArray& vertices, const AcGeDoubleArray& bulges, DWORD colour,
                 AcDbVoidPtrArray& entities) const;

 protected:
  Adesk::UInt16 currentVersion() const override { return 403; }
  void writeRecord(AcDbDwgFiler* filer) const override;
  bool readRecord(AcDbDwgFiler* filer, Adesk::UInt16 version) override;
  void listFields() const override;

  // The path moves with the entity; the width scales and the lengths in widths with it.
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;

 private:
  // The outline's width in drawing units.
  double outlineWidth() const { return m_width * m_lnwid; }
  // A polyline through the points with the outline width: drawn in the line colour, or handed out
  // in the entity's colour and layer.
  void drawPolyline(AcGiWorldDraw* mode, const AcGePoint2dArray& points,
                    const AcGeDoubleArray& bulges, bool closed, const AcCmEntityColor& colour,
                    AcDbVoidPtrArray& entities) const;
  // A figure's polygon: its shadow in pass 1, the figure in pass 0.
  void figure(AcGiWorldDraw* mode, const AcGePoint3dArray& points, const AcCmEntityColor& colour,
              AcDbVoidPtrArray& entities, int pass) const;
  // The circle figure's centre and radius.
  void circleOf(const AcGePoint3dArray& quad, AcGePoint3d& centre, double& radius) const;
  // An arrowhead's polygon (in widths, x along the angle) at the end point, for the pass.
  void drawArrowShape(AcGiWorldDraw* mode, const AcGePoint3d& end, double angle,
                      const AcGePoint2dArray& shape, const AcCmEntityColor& colour,
                      AcDbVoidPtrArray& entities, int pass) const;

  Adesk::UInt8 m_type = 0;
  Adesk::UInt8 m_fillflg = 0;
  Adesk::UInt8 m_arwflg = 0;
  Adesk::UInt8 m_sdwflg = 1;
  Adesk::UInt8 m_lnflg = 1;
  Adesk::UInt8 m_arwtwoflg = 2;
  DWORD m_fillcolr = 0;
  DWORD m_shdwcolor = 0;
  double m_d3 = 0;
  double m_d2 = 0;
  double m_d1 = 0;
  double m_width = 0;
  double m_lnwid = 0.05;
  double m_sdwlen = 0.2;
};
