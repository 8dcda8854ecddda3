// The site-plan steps: flights of steps with landings and bends along a centre line walked up from
// the first vertex, side walls of their own width and height on both sides. The plan shows the
// side lines, tread lines and end lines; the 3D model the risers, treads, landings and walls.
#pragma once

#include "host/db/objectid.h"
#include "host/ge/gearrays.h"
#include "plandb/entities/site/site_entity.h"
#include "plandb/entities/site/steps/steps_layout.h"

class PLANDB_API AcdbPxaxgStep : public plandb::SiteEntity {
 public:
  PXA_RX_DECLARE_MEMBERS(AcdbPxaxgStep);

  Acad::ErrorStatus elev(double& v) const { return getField(m_elev, v); }
  Acad::ErrorStatus setElev(double v) { return store(m_elev, v); }
  Acad::ErrorStatus width(double& v) const { return getField(m_width, v); }
  Acad::ErrorStatus setWidth(double v) { return store(m_width, v < 0.001 ? 0.001 : v); }
  Acad::ErrorStatus sidewid(double& v) const { return getField(m_sidewid, v); }
  Acad::ErrorStatus setSidewid(double v) { return store(m_sidewid, v < 0 ? 0 : v); }
  Acad::ErrorStatus sidehgt(double& v) const { return getField(m_sidehgt, v); }
  Acad::ErrorStatus setSidehgt(double v) { return store(m_sidehgt, v < 0 ? 0 : v); }
  Acad::ErrorStatus stepwid(double& v) const { return getField(m_stepwid, v); }
  Acad::ErrorStatus setStepwid(double v) { return store(m_stepwid, v < 0.01 ? 0.01 : v); }
  Acad::ErrorStatus stephgt(double& v) const { return getField(m_stephgt, v); }
  Acad::ErrorStatus setStephgt(double v) { return store(m_stephgt, v < 0 ? 0 : v); }
  Acad::ErrorStatus numwid(double& v) const { return getField(m_numwid, v); }
  Acad::ErrorStatus setNumwid(double v) { return store(m_numwid, v < 0 ? 0 : v); }
  Acad::ErrorStatus numsteps(Adesk::UInt16& v) const { return getField(m_numsteps, v); }
  Acad::ErrorStatus setNumsteps(Adesk::UInt16 v) { return store(m_numsteps, v); }
  Acad::ErrorStatus solidwall(int& v) const { return getField(m_solidwall, v); }
  Acad::ErrorStatus setSolidwall(int v) { return store(m_solidwall, v); }
  AcDbHardPointerId materialId() const;
  AcDbHardPointerId sidestepId() const;
  // An erased material is stored as null.
  Acad::ErrorStatus setMaterialId(const AcDbHardPointerId& id);
  Acad::ErrorStatus setSidestepId(const AcDbHardPointerId& id);
  // The caller's list emptied and given a copy of the centre line; 1.
  int getVertexs(AcGePoint2dArray& vertices) const;
  int setVertexs(AcGePoint2dArray vertices);
  // The risers of the last 3D drawing (0 until one).
  int riserCount() const { return m_riserCount; }

  // --- plan ---
  int M_DrawPxaEnt(AcGiWorldDraw* draw, AcDbVoidPtrArray& entities) const override;
  void GetExtendPts(AcGiWorldDraw* draw, AcDbVoidPtrArray& entities, AcGePoint3dArray& points,
                    int marker) const;
  void MakeStepbyPts(AcGiWorldDraw* draw, AcDbVoidPtrArray& entities,
                     const AcGePoint3dArray& innerLeft, const AcGePoint3dArray& innerRight,
                     int marker) const;
  void MakeStepbyTwoPt(AcGiWorldDraw* draw, AcDbVoidPtrArray& entities, const AcGePoint3d& start,
                       const AcGePoint3d& end, int marker) const;
  void MakebyTwoPts(AcGiWorldDraw* draw, AcDbVoidPtrArray& entities, const AcGePoint3d& a,
                    const AcGePoint3d& b, int marker) const;

  // --- 3D ---
  // Sets the riser count when it draws.
  void M_DrawStep(AcGiViewportDraw* draw) const;
  void M_DrawStepbyPts(AcGiViewportDraw* draw, const AcGePoint3dArray& innerLeft,
                       const AcGePoint3dArray& innerRight, int marker) const;
  void M_DrawAngleStep(AcGiViewportDraw* draw, const plandb::steps::Range& previous,
                       const plandb::steps::Range& current, int marker, int count) const;
  void M_DrawStepbyTwoPt(AcGiViewportDraw* draw, const AcGePoint3d& start, const AcGePoint3d& end,
                         double landing, int marker, int& count) const;
  void M_DrawbyTwoPts(AcGiViewportDraw* draw, double angle, double spacing, double landing,
                      const AcGePoint3d& left, const AcGePoint3d& right, int index, int marker,
                      int& count) const;
  void M_DrawStepSide(AcGiViewportDraw* draw, const AcGePoint3d& start, const AcGePoint3d& end,
                      double angle, int first, int last, int marker) const;
  void M_DrawLongStepSide(AcGiViewportDraw* draw, double angle, const AcGePoint3d& frontLeft,
                          const AcGePoint3d& frontRight, const AcGePoint3d& backLeft,
                          const AcGePoint3d& backRight, int marker) const;
  void M_DrawbyPoints(AcGiViewportDraw* draw, const AcGePoint3dArray& points,
                      const AcGeIntArray& faces, AcDbHardPointerId material, int marker) const;

  // The offset's travel along the width grip's direction (the run p to q turned by `turn`).
  double M_GetDistByVector(const AcGePoint2d& p, const AcGePoint2d& q, double turn,
                           const AcGeVector3d& offset) const;

 protected:
  Adesk::UInt16 currentVersion() const override { return 1; }
  void writeRecord(AcDbDwgFiler* filer) const override;
  bool readRecord(AcDbDwgFiler* filer, Adesk::UInt16 version) override;
  void listFields() const override;
  void M_ViewportDraw(AcGiViewportDraw* draw) const override;
  void subViewportDraw(AcGiViewportDraw* mode) override;
  void setRenderMapper(AcGiWorldDraw* mode) const override;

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
  plandb::steps::Section section() const { return {m_width * 0.5, m_width * 0.5 - m_sidewid}; }
  // The values the tread lines need: a width, tread depth, flight limit and landing depth.
  bool treadsPossible() const;
  // Both inner lines hold two points per run and at least two.
  bool innerLinesFit(const AcGePoint3dArray& innerLeft, const AcGePoint3dArray& innerRight) const;
  // The base of a wall whose top is at `top` along flights from the riser tops, and elsewhere.
  double wallBase(double top) const;

  AcGePoint2dArray m_vertices;
  AcDbHardPointerId m_materialId, m_sidestepId;
  double m_elev = 0, m_width = 3.0, m_sidewid = 0.25, m_sidehgt = 0, m_stepwid = 0.3,
         m_stephgt = 0.15, m_numwid = 1.8;
  Adesk::UInt16 m_numsteps = 18;
  int m_solidwall = 1;
  mutable int m_riserCount = 0;
};
