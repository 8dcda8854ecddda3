// What the green land and the ground paving share: a picture fitted to the outline and clipped
// to it (only the entity places it), the picture in place of the plan, the display dispatch, the
// outline queries and the members their listings and drawings use.
#pragma once

#include <memory>
#include <vector>

#include "host/db/polyline.h"
#include "plandb/entities/site/site_entity.h"

namespace plandb {

// The last gradient kind the areas know, and the step their outlines' arcs are sampled at.
inline constexpr int kLastAreaGradient = 8;
inline constexpr double kAreaSampleStep = 2.0;
// The least pattern scale the indexed setters store.
inline constexpr double kLeastPatternScale = 0.0001;

class PLANDB_API LandscapeArea : public SiteImageEntity {
 public:
  // Fits the picture over the outline's bounding box and clips it to the outline.
  virtual void M_SetImageClip();
  // The picture file's name after its last backslash or slash, in double quotes; a path without
  // either gives two double quotes.
  CString M_GetImageDefName() const;
  // The polyline's points, arcs cut into pieces of about the step; the output replaced.
  int GetArcPlineVertex(const AcDbPolyline* polyline, double step, AcGePoint3dArray& points) const;
  // The polyline's closed loop for a hatch.
  int getPlinePts(const AcDbPolyline* polyline, AcGePoint2dArray& points,
                  AcGeDoubleArray& bulges) const;
  int M_IsInnerPline(const AcDbEntity* curve, const AcDbPolyline* polyline) const;
  // The picture with the drawing's image frame shown by the entity's boundary flag; the
  // drawing's frame setting is put back afterwards.
  void M_DrawRasterImage(AcGiViewportDraw* draw);

  // Only the entity places and clips its picture.
  Adesk::Boolean setOrientation(const AcGePoint3d& origin, const AcGeVector3d& u,
                                const AcGeVector3d& v) override;
  Acad::ErrorStatus setClipBoundaryToWholeImage(AcGeVector2d& size) override;
  Acad::ErrorStatus setClipBoundary(ClipBoundaryType type, const AcGePoint2dArray& points) override;
  void setDisplayOpt(ImageDisplayOpt option, Adesk::Boolean value) override;
  Adesk::UInt8* getScanLines(int firstRow, int numRows) const override;

  // The plan: with a null draw the figures are appended to `entities`; gradients only with
  // `withGradient` 1. Always 1.
  virtual int M_DrawPxaEnt(AcGiWorldDraw* draw, AcDbVoidPtrArray& entities,
                           int withGradient) const = 0;
  int M_DrawPxaEnt(AcGiWorldDraw* draw, AcDbVoidPtrArray& entities) const override;
  // Proxy graphics with the saving flag up, so that the plan leaves its gradients out.
  void saveAs(AcGiWorldDraw* mode, AcDb::SaveType st) override;

 protected:
  // Standard display and explode: the picture (through the viewport draw) or the plan; hide and
  // shade: the 3D view; render: a box mapper first; proxies: the plan without gradient.
  bool subWorldDraw(AcGiWorldDraw* mode) override;
  // The picture when the world draw asked for it, else the 3D view or the block-view outlines.
  void subViewportDraw(AcGiViewportDraw* mode) override;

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

  // The entity's outlines as polylines of its own (the outer one first).
  virtual std::vector<std::unique_ptr<AcDbPolyline>> outlineCopies() const = 0;
  // Whether the picture shows in place of the plan, and whether its frame shows.
  virtual bool imageShown() const = 0;
  virtual bool frameShown() const = 0;
  // The mapper set for render: a box, tiled 4 times both ways unless the class says otherwise.
  void setRenderMapper(AcGiWorldDraw* mode) const override;
  virtual bool tilesRenderMapper() const { return true; }

  // Set by the world draw when the viewport draw is to draw the picture.
  int imgdrawflg = 0;
  // Up only while saveAs draws.
  int m_saveasflg = 0;
};

// While it lives, the drawing's image frame is shown or hidden and its images draw at high
// quality; the frame setting read at the start is put back at the end (nothing is put back when
// it could not be read).
class PLANDB_API ImageFrameOverride {
 public:
  ImageFrameOverride(AcDbDatabase* db, bool shown);
  ~ImageFrameOverride();
  ImageFrameOverride(const ImageFrameOverride&) = delete;
  ImageFrameOverride& operator=(const ImageFrameOverride&) = delete;

 private:
  AcDbDatabase* db_;
  int saved_ = 0;
  bool read_ = false;
};

}  // namespace plandb
