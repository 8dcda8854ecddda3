// The extruded form: a closed outline raised from `elev` by `height` into a prism, tilted about
// X and Y, with a material.
#pragma once

#include "host/db/objectid.h"
#include "host/db/polyline.h"
#include "host/ge/gearrays.h"
#include "host/ge/matrix3d.h"
#include "plandb/entities/site/site_entity.h"

class PLANDB_API AcdbPxaxgForm : public plandb::SiteEntity {
 public:
  PXA_RX_DECLARE_MEMBERS(AcdbPxaxgForm);
  AcdbPxaxgForm();

  Acad::ErrorStatus elev(double& value) const;
  Acad::ErrorStatus angx(double& value) const;
  Acad::ErrorStatus angy(double& value) const;
  Acad::ErrorStatus height(double& value) const;
  AcDbHardPointerId materialId() const;
  Acad::ErrorStatus setElev(double value);
  Acad::ErrorStatus setAngx(double value);
  Acad::ErrorStatus setAngy(double value);
  Acad::ErrorStatus setHeight(double value);
  Acad::ErrorStatus setMaterialId(const AcDbHardPointerId& id);

  // More than two points with a bulge each become the closed outline; otherwise it stays. 1.
  int setPline(AcGePoint2dArray points, AcGeDoubleArray bulges);
  // The vertices and bulges, closed with the first point again (bulge 0); 0 for two or fewer.
  int getPline(AcGePoint2dArray& points, AcGeDoubleArray& bulges) const;
  int getArea(double& area) const;

  // --- drawing; without a context the figures become entities ---
  int M_DrawPxaEnt(AcGiWorldDraw* draw, AcDbVoidPtrArray& out) const override;
  void M_ViewLines(AcGiViewportDraw* draw) const;
  void M_DrawBox(AcGiViewportDraw* draw) const;
  // The prism's shell: walls as triangles, then the bottom and the top over the ring.
  void M_GetFaces(AcGePoint3dArray& points, AcGeIntArray& faces) const;
  void M_GetFacesHgt(const AcGeMatrix3d& tilt, const AcGePoint3dArray& ring,
                     AcGePoint3dArray& points, AcGeIntArray& faces) const;
  void M_GetFacesTop(const AcGeMatrix3d& tilt, const AcGePoint3dArray& ring, double z,
                     AcGePoint3dArray& points, AcGeIntArray& faces) const;
  void M_DrawbyPoints(AcGiViewportDraw* draw, const AcGePoint3dArray& points,
                      const AcGeIntArray& faces, AcDbObjectId material, int marker) const;
  // Walls as quadrilaterals 0.01 above `elev` (marker 101), and one face at z (marker 102).
  void M_DrawLineHgt(AcGiViewportDraw* draw, const AcGeMatrix3d& tilt,
                     const AcGePoint3dArray& ring) const;
  void M_DrawLineTop(AcGiViewportDraw* draw, const AcGeMatrix3d& tilt, const AcGePoint3dArray& ring,
                     double z) const;

 protected:
  Adesk::UInt16 currentVersion() const override { return 1; }
  void writeRecord(AcDbDwgFiler* filer) const override;
  bool readRecord(AcDbDwgFiler* filer, Adesk::UInt16 version) override;
  void listFields() const override;

  void M_ViewportDraw(AcGiViewportDraw* draw) const override { M_DrawBox(draw); }
  void M_ViewPlanOutlines(AcGiViewportDraw* draw) const override { M_ViewLines(draw); }
  // A box mapper with the tiling as constructed.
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
  // The outline's points, repeats and collinear points removed, counter-clockwise.
  AcGePoint3dArray ring() const;
  // The outline as drawn: width 0, the entity's linetype and its scale, thickness 0.
  AcDbPolyline* drawnOutline() const;

  AcDbPolyline m_outline;
  AcDbObjectId m_materialId;
  double m_elev = 0;
  double m_angx = 0;
  double m_angy = 0;
  double m_height = 0;
};
