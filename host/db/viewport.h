// AcDbViewport: a window in a paper layout through which model space shows: its place and size
// on the paper, the model view it shows (centre, target, direction, height), the layers frozen
// in it, display lock, on/off and an entity that clips it.
#pragma once

#include <utility>
#include <vector>

#include "host/db/entity.h"
#include "host/ge/point2d.h"
#include "host/ge/point3d.h"
#include "host/ge/vector3d.h"
#include "host/gi/color.h"

class AcDbViewport : public AcDbEntity {
 public:
  PXA_RX_DECLARE_MEMBERS(AcDbViewport);
  AcDbViewport() = default;

  // On the paper.
  AcGePoint3d centerPoint() const { return readField(center_); }
  Acad::ErrorStatus setCenterPoint(const AcGePoint3d& center) {
    return writeField(center_, center);
  }
  double width() const { return readField(width_); }
  Acad::ErrorStatus setWidth(double width);
  double height() const { return readField(height_); }
  Acad::ErrorStatus setHeight(double height);
  // The viewport's number in its layout (1 is the paper space's own view); 0 until given one.
  int number() const { return readField(number_); }
  Acad::ErrorStatus setNumber(int number) { return writeField(number_, number); }

  // The model view: centre (in the view's plane, relative to the target), target, direction
  // from the target to the eye, height shown and twist.
  AcGePoint2d viewCenter() const { return readField(viewCenter_); }
  Acad::ErrorStatus setViewCenter(const AcGePoint2d& center) {
    return writeField(viewCenter_, center);
  }
  AcGePoint3d viewTarget() const { return readField(viewTarget_); }
  Acad::ErrorStatus setViewTarget(const AcGePoint3d& target) {
    return writeField(viewTarget_, target);
  }
  AcGeVector3d viewDirection() const { return readField(viewDirection_, AcGeVector3d(0, 0, 1)); }
  Acad::ErrorStatus setViewDirection(const AcGeVector3d& direction);
  double viewHeight() const { return readField(viewHeight_); }
  Acad::ErrorStatus setViewHeight(double height);
  double twistAngle() const { return readField(twist_); }
  Acad::ErrorStatus setTwistAngle(double angle) { return writeField(twist_, angle); }
  // Paper units per model unit: height / viewHeight. Setting it changes the view height.
  double customScale() const;
  Acad::ErrorStatus setCustomScale(double scale);

  // Layers frozen in this viewport only.
  Acad::ErrorStatus getFrozenLayerList(AcDbObjectIdArray& ids) const;
  Acad::ErrorStatus freezeLayersInViewport(const AcDbObjectIdArray& ids);
  Acad::ErrorStatus thawLayersInViewport(const AcDbObjectIdArray& ids);
  Acad::ErrorStatus thawAllLayersInViewport();
  bool isLayerFrozenInViewport(AcDbObjectId layer) const;

  // Colours that layers take in this viewport only; elsewhere they keep their own.
  Acad::ErrorStatus setLayerColorOverride(AcDbObjectId layer, const AcCmColor& color);
  Acad::ErrorStatus removeLayerColorOverride(AcDbObjectId layer);
  // The layer's colour in this viewport; false (colour untouched) when it has none of its own.
  bool layerColorOverride(AcDbObjectId layer, AcCmColor& color) const;
  bool hasLayerColorOverrides() const { return !readField(colorOverrides_).empty(); }
  // Each overridden layer with its colour word, in the order set.
  std::vector<std::pair<AcDbObjectId, Adesk::UInt32>> layerColorOverrides() const {
    return readField(colorOverrides_);
  }

  bool isLocked() const { return readField(locked_); }
  Acad::ErrorStatus setLocked() { return writeField(locked_, true); }
  Acad::ErrorStatus setUnlocked() { return writeField(locked_, false); }
  bool isOn() const { return readField(on_); }
  Acad::ErrorStatus setOn() { return writeField(on_, true); }
  Acad::ErrorStatus setOff() { return writeField(on_, false); }

  // Clipping by an entity of the same paper space (a closed polyline, circle, ...).
  AcDbObjectId nonRectClipEntityId() const { return readField(clipEntity_); }
  Acad::ErrorStatus setNonRectClipEntityId(AcDbObjectId entity) {
    return writeField(clipEntity_, entity);
  }
  bool isNonRectClipOn() const { return readField(clipOn_); }
  Acad::ErrorStatus setNonRectClipOn() { return writeField(clipOn_, true); }
  Acad::ErrorStatus setNonRectClipOff() { return writeField(clipOn_, false); }

  // Model coordinates to paper coordinates, as the viewport shows them (plan views: the
  // direction and twist turn the model about the target).
  AcGeMatrix3d modelToPaper() const;
  // The outline on the paper: the clip entity's points when clipping by one is on and it has
  // them, else the rectangle; at least three points.
  AcGePoint2dArray paperOutline() const;

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

 protected:
  void subList() const override;
  bool subWorldDraw(AcGiWorldDraw* mode) override;
  Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const override;
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
  Acad::ErrorStatus subGetGripPoints(AcGePoint3dArray& points, AcDbIntArray& osnapModes,
                                     AcDbIntArray& geomIds) const override;

 private:
  // The four corners on the paper, counter-clockwise from the lower left.
  void corners(AcGePoint3d points[4]) const;

  AcGePoint3d center_;
  double width_ = 0, height_ = 0;
  AcGePoint2d viewCenter_;
  AcGePoint3d viewTarget_;
  AcGeVector3d viewDirection_{0, 0, 1};
  double viewHeight_ = 1, twist_ = 0;
  std::vector<AcDbObjectId> frozenLayers_;
  // Layer and colour word, in the order set.
  std::vector<std::pair<AcDbObjectId, Adesk::UInt32>> colorOverrides_;
  AcDbObjectId clipEntity_;
  int number_ = 0;
  bool locked_ = false, on_ = true, clipOn_ = false;
};
