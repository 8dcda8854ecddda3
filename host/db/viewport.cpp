/*
 * Models a rectangular window on the paper that shows the model through a view of its own. The
 * ratio of paper height to view height gives the scale, which modelToPaper combines with target,
 * direction, twist and view centre. The outline comes from the clip entity when there is a usable
 * one, else from the rectangle. Frozen layers and layer colours are kept per viewport in plain
 * lists, and all of this state is filed in one fixed order.
 */
#include "host/db/viewport.h"

#include <algorithm>
#include <cmath>

#include "host/db/curve.h"
#include "host/db/filer/dwgfiler.h"
#include "host/db/listing.h"
#include "host/db/opened.h"
#include "host/db/polyline.h"
#include "host/gi/draw.h"
#include "host/gi/geometry.h"
#include "host/rx/rxclass.h"

PXA_RX_DEFINE_MEMBERS(AcDbViewport, AcDbEntity, 0, 0, 0, L"VIEWPORT", nullptr)

namespace {
// 2 adds the layer colour overrides.
constexpr Adesk::UInt16 kFilingVersion = 2;
// Chords per parameter unit of a clip curve's arcs, and for a whole other curve.
constexpr int kArcSamples = 16;
constexpr int kCurveSamples = 128;

// The points of a closed clip curve on the paper, arcs in chords.
AcGePoint2dArray curveOutline(const AcDbCurve* curve) {
  // Stays empty when the curve has no usable parameter range, which makes paperOutline fall back
  // to the rectangle.
  AcGePoint2dArray points;
  double start = 0, end = 0;
  if (curve->getStartParam(start) != Acad::eOk || curve->getEndParam(end) != Acad::eOk ||
      end <= start)
    return points;
  auto add = [&](double param) {
    AcGePoint3d p;
    if (curve->getPointAtParam(param, p) == Acad::eOk) points.append(AcGePoint2d(p.x, p.y));
  };
  if (auto* polyline = AcDbPolyline::cast(curve)) {
    const unsigned count = polyline->numVerts();
    const unsigned segments = polyline->isClosed() ? count : count - 1;
    for (unsigned i = 0; i < segments; ++i) {
      double bulge = 0;
      polyline->getBulgeAt(i, bulge);
      // A straight segment adds just its start. An arc adds 16 points, for segment 2 at parameters
      // 2, 2.0625 and so on to 2.9375, because the next segment starts at its end.
      const int steps = bulge == 0 ? 1 : kArcSamples;
      for (int k = 0; k < steps; ++k) add(i + static_cast<double>(k) / steps);
    }
    return points;
  }
  // The end parameter is left out, since on a closed curve it would repeat the start point.
  for (int k = 0; k < kCurveSamples; ++k) add(start + (end - start) * k / kCurveSamples);
  return points;
}
}  // namespace

Acad::ErrorStatus AcDbViewport::setWidth(double width) {
  // The negated comparison also catches NaN, which fails every ordered comparison. Zero is
  // allowed.
  if (!(width >= 0) || !std::isfinite(width)) return Acad::eInvalidInput;
  return writeField(width_, width);
}

Acad::ErrorStatus AcDbViewport::setHeight(double height) {
  if (!(height >= 0) || !std::isfinite(height)) return Acad::eInvalidInput;
  return writeField(height_, height);
}

Acad::ErrorStatus AcDbViewport::setViewDirection(const AcGeVector3d& direction) {
  // The direction is the normal of the view's plane, so it must have a length.
  if (direction.isZeroLength()) return Acad::eInvalidInput;
  return writeField(viewDirection_, direction);
}

Acad::ErrorStatus AcDbViewport::setViewHeight(double height) {
  // Zero is refused here, unlike for the paper size, because the scale divides by this height.
  if (!(height > 0) || !std::isfinite(height)) return Acad::eInvalidInput;
  return writeField(viewHeight_, height);
}

// A result of 0 means there is no scale to give. A paper height of 10 showing a view height of 200
// gives 0.05.
double AcDbViewport::customScale() const {
  if (assertReadEnabled() != Acad::eOk || viewHeight_ <= 0) return 0;
  return height_ / viewHeight_;
}

Acad::ErrorStatus AcDbViewport::setCustomScale(double scale) {
  if (!(scale > 0) || !std::isfinite(scale)) return Acad::eInvalidInput;
  if (Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
  // The scale is not stored: the view height changes and the paper size stays. A paper height of
  // 10 at scale 0.05 sets the view height to 200. With no paper height the view height is kept, as
  // the quotient would be 0.
  if (height_ > 0) viewHeight_ = height_ / scale;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbViewport::getFrozenLayerList(AcDbObjectIdArray& ids) const {
  if (Acad::ErrorStatus es = assertReadEnabled(); es != Acad::eOk) return es;
  // The result replaces whatever the caller's array held.
  ids.setLogicalLength(0);
  for (AcDbObjectId id : frozenLayers_) ids.append(id);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbViewport::freezeLayersInViewport(const AcDbObjectIdArray& ids) {
  if (Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
  // Null ids and layers already in the list are skipped, so a layer given twice is added once.
  for (int i = 0; i < ids.length(); ++i)
    if (!ids[i].isNull() &&
        std::find(frozenLayers_.begin(), frozenLayers_.end(), ids[i]) == frozenLayers_.end())
      frozenLayers_.push_back(ids[i]);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbViewport::thawLayersInViewport(const AcDbObjectIdArray& ids) {
  if (Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
  for (int i = 0; i < ids.length(); ++i)
    frozenLayers_.erase(std::remove(frozenLayers_.begin(), frozenLayers_.end(), ids[i]),
                        frozenLayers_.end());
  return Acad::eOk;
}

Acad::ErrorStatus AcDbViewport::thawAllLayersInViewport() {
  if (Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
  frozenLayers_.clear();
  return Acad::eOk;
}

Acad::ErrorStatus AcDbViewport::setLayerColorOverride(AcDbObjectId layer, const AcCmColor& color) {
  if (layer.isNull()) return Acad::eNullObjectId;
  if (Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
  // An existing entry is overwritten rather than a second one added, because layerColorOverride
  // returns the first match.
  for (auto& [id, word] : colorOverrides_)
    if (id == layer) {
      word = color.color();
      return Acad::eOk;
    }
  colorOverrides_.emplace_back(layer, color.color());
  return Acad::eOk;
}

Acad::ErrorStatus AcDbViewport::removeLayerColorOverride(AcDbObjectId layer) {
  if (Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
  std::erase_if(colorOverrides_, [&](const auto& entry) { return entry.first == layer; });
  return Acad::eOk;
}

// When this returns false, color is left as the caller passed it.
bool AcDbViewport::layerColorOverride(AcDbObjectId layer, AcCmColor& color) const {
  if (assertReadEnabled() != Acad::eOk) return false;
  for (const auto& [id, word] : colorOverrides_)
    if (id == layer) {
      color.setColor(word);
      return true;
    }
  return false;
}

bool AcDbViewport::isLayerFrozenInViewport(AcDbObjectId layer) const {
  return assertReadEnabled() == Acad::eOk &&
         std::find(frozenLayers_.begin(), frozenLayers_.end(), layer) != frozenLayers_.end();
}

// The eye looks down the direction at the target; the view centre is measured in the view's
// plane from the target, and the twist turns the view about the direction.
AcGeMatrix3d AcDbViewport::modelToPaper() const {
  if (assertReadEnabled() != Acad::eOk) return AcGeMatrix3d::kIdentity;
  // Without a usable view height the scale falls back to 1, which avoids a division by zero.
  const double scale = viewHeight_ > 0 ? height_ / viewHeight_ : 1.0;
  AcGeMatrix3d toView;
  toView.setToWorldToPlane(viewDirection_.isZeroLength() ? AcGeVector3d::kZAxis : viewDirection_);
  // The translation is on the right, so the target moves to the origin before the axes are turned
  // into the view's plane.
  toView = toView * AcGeMatrix3d::translation(AcGePoint3d::kOrigin - viewTarget_);
  // Turning the view one way turns the picture the other way, hence the minus sign.
  const AcGeMatrix3d twist =
      AcGeMatrix3d::rotation(-twist_, AcGeVector3d::kZAxis, AcGePoint3d::kOrigin);
  const AcGeMatrix3d flatten =
      AcGeMatrix3d::translation(AcGeVector3d(-viewCenter_.x, -viewCenter_.y, 0));
  AcGeMatrix3d onPaper = AcGeMatrix3d::scaling(scale, AcGePoint3d::kOrigin);
  // Multiplied from the left so that the move to the paper centre comes after the scaling;
  // otherwise the centre would be scaled too.
  onPaper.preMultBy(AcGeMatrix3d::translation(center_ - AcGePoint3d::kOrigin));
  // The rightmost matrix acts first. With no twist, view centre (5, 0), scale 0.05 and paper
  // centre (100, 50), a point at (25, 0) in the view's plane becomes (20, 0), then (1, 0), then
  // (101, 50).
  return onPaper * flatten * twist * toView;
}

// Runs from the lower left corner around to the upper left, so joining the points in order draws
// the frame without crossing.
void AcDbViewport::corners(AcGePoint3d points[4]) const {
  const double w = width_ / 2, h = height_ / 2;
  points[0] = center_ + AcGeVector3d(-w, -h, 0);
  points[1] = center_ + AcGeVector3d(w, -h, 0);
  points[2] = center_ + AcGeVector3d(w, h, 0);
  points[3] = center_ + AcGeVector3d(-w, h, 0);
}

AcGePoint2dArray AcDbViewport::paperOutline() const {
  AcGePoint2dArray points;
  if (assertReadEnabled() != Acad::eOk) return points;
  if (clipOn_ && !clipEntity_.isNull()) {
    Opened<AcDbCurve> curve(clipEntity_, AcDb::kForRead);
    if (curve) points = curveOutline(curve.get());
    // Fewer than three points enclose no area, as when the clip entity could not be opened as a
    // curve; the rectangle is used then.
    if (points.length() >= 3) return points;
    points.setLogicalLength(0);
  }
  AcGePoint3d box[4];
  corners(box);
  for (const AcGePoint3d& p : box) points.append(AcGePoint2d(p.x, p.y));
  return points;
}

// The frame; a viewport clipped by an entity shows that entity's outline instead, and the
// paper space's own view (number 1) shows nothing.
bool AcDbViewport::subWorldDraw(AcGiWorldDraw* mode) {
  if (number_ == 1 || (clipOn_ && !clipEntity_.isNull())) return true;
  AcGePoint3d box[5];
  corners(box);
  // The first corner is repeated to close the frame.
  box[4] = box[0];
  mode->geometry().polyline(5, box);
  return true;
}

Acad::ErrorStatus AcDbViewport::subGetGeomExtents(AcDbExtents& extents) const {
  AcGePoint3d box[4];
  corners(box);
  // Clears what the caller passed in. The box is that of the rectangle, even when an entity clips
  // the viewport.
  extents = AcDbExtents();
  for (const AcGePoint3d& p : box) extents.addPoint(p);
  return Acad::eOk;
}

// The viewport moves and scales on the paper and keeps showing the same model view.
Acad::ErrorStatus AcDbViewport::subTransformBy(const AcGeMatrix3d& xform) {
  // A vector ignores translation, so the length of the transformed unit X vector is the scale
  // factor along X. It is tested before any field changes, so a transform that collapses it leaves
  // the viewport intact.
  AcGeVector3d unit = AcGeVector3d::kXAxis;
  unit.transformBy(xform);
  const double factor = unit.length();
  if (!(factor > 0)) return Acad::eInvalidInput;
  center_.transformBy(xform);
  // The view height is not touched, so the custom scale grows with the frame: doubling a height of
  // 10 over a view height of 200 takes it from 0.05 to 0.1.
  width_ *= factor;
  height_ *= factor;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbViewport::subGetGripPoints(AcGePoint3dArray& points, AcDbIntArray&,
                                                 AcDbIntArray&) const {
  AcGePoint3d box[4];
  corners(box);
  for (const AcGePoint3d& p : box) points.append(p);
  return Acad::eOk;
}

void AcDbViewport::subList() const {
  AcDbEntity::subList();
  acdbListPoint(L"center point", center_);
  acdbListReal(L"width", width_);
  acdbListReal(L"height", height_);
  acdbListText(L"status", on_ ? L"On" : L"Off");
  acdbListReal(L"custom scale", customScale());
  acdbListPoint(L"view center", AcGePoint3d(viewCenter_.x, viewCenter_.y, 0));
  acdbListPoint(L"view target", viewTarget_);
  acdbListVector(L"view direction", viewDirection_);
  acdbListText(L"display locked", locked_ ? L"Yes" : L"No");
  acdbListInt(L"frozen layers", static_cast<int>(frozenLayers_.size()));
  for (AcDbObjectId layer : frozenLayers_) acdbListName(L"frozen layer", layer);
  if (clipOn_ && !clipEntity_.isNull()) acdbListText(L"clipped by", clipEntity_.handle().text());
}

Acad::ErrorStatus AcDbViewport::dwgOutFields(AcDbDwgFiler* filer) const {
  if (Acad::ErrorStatus es = AcDbEntity::dwgOutFields(filer); es != Acad::eOk) return es;
  // The version goes first so that dwgInFields can judge the layout before reading on. The items
  // have no tags, so both methods must keep the same order.
  filer->writeUInt16(kFilingVersion);
  filer->writePoint3d(center_);
  filer->writeDouble(width_);
  filer->writeDouble(height_);
  filer->writePoint2d(viewCenter_);
  filer->writePoint3d(viewTarget_);
  filer->writeVector3d(viewDirection_);
  filer->writeDouble(viewHeight_);
  filer->writeDouble(twist_);
  filer->writeInt32(number_);
  filer->writeBool(locked_);
  filer->writeBool(on_);
  filer->writeBool(clipOn_);
  filer->writeSoftPointerId(clipEntity_);
  filer->writeUInt32(static_cast<Adesk::UInt32>(frozenLayers_.size()));
  for (AcDbObjectId layer : frozenLayers_) filer->writeSoftPointerId(layer);
  filer->writeUInt32(static_cast<Adesk::UInt32>(colorOverrides_.size()));
  for (const auto& [layer, color] : colorOverrides_) {
    filer->writeSoftPointerId(layer);
    filer->writeUInt32(color);
  }
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbViewport::dwgInFields(AcDbDwgFiler* filer) {
  if (Acad::ErrorStatus es = AcDbEntity::dwgInFields(filer); es != Acad::eOk) return es;
  Adesk::UInt16 version = 0;
  if (filer->readUInt16(&version) != Acad::eOk) return filer->filerStatus();
  // A layout newer than this code knows is refused before any of the viewport's own fields change.
  if (version > kFilingVersion) return Acad::eMakeMeProxy;
  Adesk::Int32 number = 0;
  Adesk::UInt32 count = 0;
  AcDbSoftPointerId clip;
  filer->readPoint3d(&center_);
  filer->readDouble(&width_);
  filer->readDouble(&height_);
  filer->readPoint2d(&viewCenter_);
  filer->readPoint3d(&viewTarget_);
  filer->readVector3d(&viewDirection_);
  filer->readDouble(&viewHeight_);
  filer->readDouble(&twist_);
  filer->readInt32(&number);
  filer->readBool(&locked_);
  filer->readBool(&on_);
  filer->readBool(&clipOn_);
  filer->readSoftPointerId(&clip);
  // The count drives the next loop, so a failed read returns here, with number_ and clipEntity_
  // still unchanged.
  if (filer->readUInt32(&count) != Acad::eOk) return filer->filerStatus();
  frozenLayers_.clear();
  // The status test ends the loop at the first failed read, however large the count read.
  for (Adesk::UInt32 i = 0; i < count && filer->filerStatus() == Acad::eOk; ++i) {
    AcDbSoftPointerId layer;
    filer->readSoftPointerId(&layer);
    frozenLayers_.push_back(layer);
  }
  // Cleared for version 1 too, which has no overrides filed, so none from before remain.
  colorOverrides_.clear();
  if (version >= 2 && filer->readUInt32(&count) == Acad::eOk)
    for (Adesk::UInt32 i = 0; i < count && filer->filerStatus() == Acad::eOk; ++i) {
      AcDbSoftPointerId layer;
      Adesk::UInt32 color = 0;
      filer->readSoftPointerId(&layer);
      filer->readUInt32(&color);
      colorOverrides_.emplace_back(layer, color);
    }
  number_ = number;
  clipEntity_ = clip;
  return filer->filerStatus();
}
