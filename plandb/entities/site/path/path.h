// The site-plan path AcdbPxaxgWay: a paved way of one width along a centre line of straight and
// arc segments (or a spline through its vertices), with curbs and posts along it, a hatch or a
// ground colour on its surface, pavement and curb materials, a price per square metre, and bends
// at both ends where it flares out to meet another road. It shows its plan, its 3D body, or, with
// `viewsectflg`, its longitudinal profile.
#pragma once

#include <cstdint>

#include "host/base/cstring.h"
#include "host/db/objectid.h"
#include "host/ge/gearrays.h"
#include "plandb/entities/site/path/path_data.h"
#include "plandb/entities/site/path/path_hatch_cache.h"
#include "plandb/entities/site/site_entity.h"

class AcDbCurve;
class AcDbPolyline;

class PLANDB_API AcdbPxaxgWay : public plandb::SiteEntity {
 public:
  PXA_RX_DECLARE_MEMBERS(AcdbPxaxgWay);

  AcdbPxaxgWay();
  // Both copy every field of the path, the unfiled ones included.
  AcdbPxaxgWay(const AcdbPxaxgWay& other);
  AcdbPxaxgWay& operator=(const AcdbPxaxgWay& other);
  ~AcdbPxaxgWay() override;

  // --- values (getters fill the value and answer eOk; setters keep the ranges below) ---
  Acad::ErrorStatus width(double& v) const { return getField(m_.width, v); }
  Acad::ErrorStatus setWidth(double v);  // 0 or less: 0.001
  Acad::ErrorStatus borderwid(double& v) const { return getField(m_.borderwid, v); }
  Acad::ErrorStatus setBorderwid(double v);  // below 0: 0
  Acad::ErrorStatus borderhgt(double& v) const { return getField(m_.borderhgt, v); }
  Acad::ErrorStatus setBorderhgt(double v);  // below 0: 0
  Acad::ErrorStatus pillarDist(double& v) const { return getField(m_.pillarDist, v); }
  Acad::ErrorStatus setPillarDist(double v);  // below 0: 0
  Acad::ErrorStatus pillarWid(double& v) const { return getField(m_.pillarWid, v); }
  Acad::ErrorStatus setPillarWid(double v);  // below 0: 0
  Acad::ErrorStatus patscale(double& v) const { return getField(m_.patscale, v); }
  Acad::ErrorStatus setPatscale(double v);  // 0 or less: 1
  Acad::ErrorStatus patang(double& v) const { return getField(m_.patang, v); }
  Acad::ErrorStatus setPatang(double v) { return store(m_.patang, v); }
  Acad::ErrorStatus cost(double& v) const { return getField(m_.cost, v); }
  Acad::ErrorStatus setCost(double v) { return store(m_.cost, v); }
  Acad::ErrorStatus patnm(CString& v) const { return getField(m_.patnm, v); }
  Acad::ErrorStatus setPatnm(CString v) { return store(m_.patnm, v); }
  Acad::ErrorStatus name(CString& v) const { return getField(m_.name, v); }
  Acad::ErrorStatus setName(CString v) { return store(m_.name, v); }
  Acad::ErrorStatus remark(CString& v) const { return getField(m_.remark, v); }
  Acad::ErrorStatus setRemark(CString v) { return store(m_.remark, v); }
  Acad::ErrorStatus hatchColor(Adesk::UInt32& v) const { return getField(m_.hatchColor, v); }
  Acad::ErrorStatus setHatchColor(Adesk::UInt32 v) { return store(m_.hatchColor, v); }
  Acad::ErrorStatus viewcentlnflg(int& v) const { return getField(m_.viewcentlnflg, v); }
  Acad::ErrorStatus setViewcentlnflg(int v) { return store(m_.viewcentlnflg, v); }
  Acad::ErrorStatus viewhatchflg(int& v) const { return getField(m_.viewhatchflg, v); }
  Acad::ErrorStatus setViewhatchflg(int v) { return store(m_.viewhatchflg, v); }
  Acad::ErrorStatus viewsoildflg(int& v) const { return getField(m_.viewsoildflg, v); }
  Acad::ErrorStatus setViewsoildflg(int v) { return store(m_.viewsoildflg, v); }
  Acad::ErrorStatus viewBordflg(int& v) const { return getField(m_.viewBordflg, v); }
  Acad::ErrorStatus setViewBordflg(int v) { return store(m_.viewBordflg, v); }
  Acad::ErrorStatus viewpillarflg(int& v) const { return getField(m_.viewpillarflg, v); }
  Acad::ErrorStatus setViewpillarflg(int v) { return store(m_.viewpillarflg, v); }
  Acad::ErrorStatus viewarcflg(int& v) const { return getField(m_.viewarcflg, v); }
  Acad::ErrorStatus setViewarcflg(int v) { return store(m_.viewarcflg, v); }
  Acad::ErrorStatus viewsectflg(int& v) const { return getField(m_.viewsectflg, v); }
  Acad::ErrorStatus setViewsectflg(int v) { return store(m_.viewsectflg, v); }
  // An id whose object is erased is stored as null.
  AcDbObjectId materialId() const;
  Acad::ErrorStatus setMaterialId(AcDbObjectId id);
  AcDbObjectId borderId() const;
  Acad::ErrorStatus setBorderId(AcDbObjectId id);

  // The centre line: fewer than two points are refused (0, nothing changed); any bulges.
  int setPline(const AcGePoint3dArray& points, const AcGeDoubleArray& bulges);
  int getPline(AcGePoint3dArray& points, AcGeDoubleArray& bulges) const;
  // One bend point by index 0 to 7; another index reads and writes nothing. Both answer 1.
  int setArcPoints(int index, const AcGePoint3d& point);
  int getArcPoints(int index, AcGePoint3d& point) const;
  // No effect.
  Acad::ErrorStatus getData(int index, double& value, int& colour, CString& text) const;
  Acad::ErrorStatus setData(int index, double value, int colour, CString text);
  // The whole record, for the tests and the sample.
  const plandb::path::PathData& data() const { return m_; }

  // --- centre line, sides, bends, area and cost ---
  int M_GetVertexs(double step, AcGePoint3dArray& points) const;
  int M_GetPts(AcGePoint3dArray& left, AcGePoint3dArray& centre, AcGePoint3dArray& right) const;
  int M_GetExtendPts(const AcGePoint3dArray& segments, AcGePoint3dArray& points) const;
  void M_DrawGetExtendPts(AcGePoint3dArray& segments) const;
  void M_GetLinePtbyDist(const AcGePoint3d& from, const AcGePoint3d& to, double distance,
                         AcGePoint3d& point) const;
  int M_GetPointAtDist(const AcDbCurve* curve, double distance, AcGePoint3d& point) const;
  int M_GetArcPts(const AcGePoint3d& first, const AcGePoint3d& middle, const AcGePoint3d& last,
                  AcGePoint3dArray& points) const;
  int M_AddArcPts(const AcGePoint3dArray& side, double radius, int direction,
                  AcGePoint3d& outerStart, AcGePoint3d& midStart, double& trimStart,
                  AcGePoint3d& midEnd, AcGePoint3d& outerEnd, double& trimEnd) const;
  // Fills the eight bend points and four trim distances from one radius; viewarcflg stays.
  int setArcPts(double radius);
  int M_DelArcPts(int which, AcGePoint3dArray& side, AcGePoint3d& startTrimPoint,
                  AcGePoint3d& endTrimPoint) const;
  int M_GetWayPts(AcGePoint3dArray& left, AcGePoint3dArray& centre,
                  AcGePoint3dArray& right) const;
  int M_GetTrimPoint(const AcGePoint3dArray& side, double fromStart, double fromEnd,
                     AcGePoint3d& first, AcGePoint3d& second) const;
  int M_GetTrimPts(AcGePoint3d& leftStart, AcGePoint3d& leftEnd, AcGePoint3d& rightStart,
                   AcGePoint3d& rightEnd) const;
  int getArea(double& area) const;
  Acad::ErrorStatus totalCost(double& total) const;

  // --- plan; without a context the routines add new entities to `entities` ---
  int M_DrawPxaEnt(AcGiWorldDraw* draw, AcDbVoidPtrArray& entities) const override;
  int M_DrawPxaEnt(AcGiWorldDraw* draw, AcDbVoidPtrArray& entities, bool fillAllowed) const;
  void M_DrawLines(const AcGePoint3dArray& points, int centreLine, AcGiWorldDraw* draw,
                   AcDbVoidPtrArray& entities) const;
  void M_DrawHatch(const AcGePoint3dArray& left, const AcGePoint3dArray& centre,
                   const AcGePoint3dArray& right, AcGiWorldDraw* draw,
                   AcDbVoidPtrArray& entities) const;
  void M_DrawSolid(const AcGePoint3dArray& left, const AcGePoint3dArray& centre,
                   const AcGePoint3dArray& right, AcGiWorldDraw* draw,
                   AcDbVoidPtrArray& entities) const;
  static int M_GetLinetypeIdFromString(const wchar_t* name, AcDbObjectId& id);
  // The polyline segment by segment: lines, and arcs through their ends and middles, with the
  // linetype and a marker counted up per segment.
  void M_drawPline(AcGiWorldDraw* draw, AcDbVoidPtrArray& entities, const AcDbPolyline& pline,
                   AcDbObjectId linetype, int& marker) const;
  // A light preview of the centre line: the bulged polyline or the fitted spline.
  void M_DrawDrag(AcGiWorldDraw* draw) const;
  // The linetypes kept from construction: the drawing's "DASHDOT", and the path's own.
  AcDbObjectId centreLinetype() const { return m_centreLinetype; }
  AcDbObjectId sideLinetype() const { return m_sideLinetype; }

  // --- 3D body; without a viewport its shells become meshes through M_ShellToMesh ---
  void M_DrawWay(AcGiViewportDraw* draw, const AcGePoint3dArray& left,
                 const AcGePoint3dArray& centre, const AcGePoint3dArray& right) const;
  void M_DrawbyPoints(AcGiViewportDraw* draw, const AcGePoint3dArray& vertices,
                      const AcGeIntArray& faces, AcDbObjectId material, std::intptr_t marker) const;
  void M_DrawBorderbyPts(AcGiViewportDraw* draw, const AcGePoint3dArray& side) const;
  void M_DrawBorder(AcGiViewportDraw* draw, const AcGePoint3d& c1, const AcGePoint3d& c2,
                    const AcGePoint3d& c3, const AcGePoint3d& c4) const;
  void M_DrawCenLinebyPts(AcGiViewportDraw* draw, const AcGePoint3dArray& centre) const;
  void M_DrawCenLine(AcGiViewportDraw* draw, const AcGePoint3d& start,
                     const AcGePoint3d& end) const;
  void M_DrawPillar(AcGiViewportDraw* draw, const AcGePoint3dArray& centre) const;

  // --- longitudinal profile ---
  // Stations (distance along, elevation, 0), one per vertex, and the profile's origin.
  void M_GetSectionPts(AcGePoint3dArray& stations, AcGePoint3d& origin) const;
  void M_MakeVertSection(AcGiWorldDraw* draw, AcDbVoidPtrArray& entities) const;
  void makeText(AcGiWorldDraw* draw, const AcGePoint3d& position, const CString& text,
                double height, double angle, std::uint16_t colour,
                AcDbVoidPtrArray& entities) const;
  void makeLine(AcGiWorldDraw* draw, int count, const AcGePoint3d* points,
                std::uint16_t colour) const;
  void M_getInterPoints(AcGePoint3dArray& points) const;
  // Sets each vertex's elevation where the curve crosses its station's vertical just once.
  void M_MoveSectPoint(const AcDbCurve* curve);

 protected:
  Adesk::UInt16 currentVersion() const override { return 2; }
  void writeRecord(AcDbDwgFiler* filer) const override;
  bool readRecord(AcDbDwgFiler* filer, Adesk::UInt16 version) override;
  void listFields() const override;

  bool subWorldDraw(AcGiWorldDraw* mode) override;
  void subViewportDraw(AcGiViewportDraw* mode) override;
  void M_ViewportDraw(AcGiViewportDraw* draw) const override;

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
  template <class T, class V>
  Acad::ErrorStatus store(T& member, V value) {
    assertWriteEnabled();
    member = static_cast<T>(value);
    return Acad::eOk;
  }
  bool inProfile() const { return m_.viewsectflg != 0; }
  // A profile line: drawn through makeLine, or, without a context, a lightweight polyline in the
  // colour on the path's layer.
  void profileLine(AcGiWorldDraw* draw, const AcGePoint3dArray& points, std::uint16_t colour,
                   AcDbVoidPtrArray& entities) const;

  plandb::path::PathData m_;
  // Kept in memory only: the centre-line and side-line linetypes taken at construction.
  AcDbObjectId m_centreLinetype, m_sideLinetype;
  // Kept in memory only: the hatch last drawn and what it was made from.
  mutable plandb::path::HatchCache hatchCache_;
};
