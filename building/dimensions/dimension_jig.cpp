/*
 * Turns cursor samples into changes of one unsaved dimension entity. Until the first placePoint()
 * they move the dimension line; afterwards they move the last vertex. Each placePoint() leaves a
 * duplicate at the end as the new moving vertex, and appendChain() relies on that by dropping it
 * before storing.
 */
#include "building/dimensions/dimension_jig.h"

#include <cmath>

#include "plandb/helpers/points.h"

namespace building {

AcGePoint3d pointOnChainLine(const AcGePoint3d& first, double angle, const AcGePoint3d& cursor) {
  const double along =
      (cursor.x - first.x) * std::cos(angle) + (cursor.y - first.y) * std::sin(angle);
  return AcGePoint3d(first.x + along * std::cos(angle), first.y + along * std::sin(angle), 0);
}

CPxaDimJig::CPxaDimJig(const AcGePoint3d& first, const AcGePoint3d& second)
    : dim_(std::make_unique<AcdbPxaDim>()), baseAngle_(M_Angle(first, second)) {
  vertices_.append(first);
  vertices_.append(second);
}

AcEdJig::DragStatus CPxaDimJig::sampler() {
  setSpecialCursorType(kCrosshair);
  setKeywordList(L"U D");
  setUserInputControls(static_cast<UserInputControls>(
      kAccept3dCoordinates | kDontUpdateLastPoint | kNullResponseAccepted));
  AcGePoint3d cursor;
  const DragStatus status = acquirePoint(cursor);
  // Enter counts as a click here, so the caller goes on to place points instead of ending the
  // chain.
  if (status == kNull && stage_ == 0) {
    dim_->setLnPt(vertices_[0]);
    return kNormal;
  }
  if (status != kNormal) return status;
  if (cursor.isEqualTo(lastSample_)) return kNoChange;
  if (stage_ == 0) {
    dim_->setLnPt(cursor);
  } else {
    vertices_[vertices_.length() - 1] = pointOnChainLine(vertices_[0], baseAngle_, cursor);
    dim_->setVertexs(vertices_);
  }
  lastSample_ = cursor;
  return kNormal;
}

void CPxaDimJig::placePoint() {
  stage_ = 1;
  vertices_.append(vertices_[vertices_.length() - 1]);
}

bool CPxaDimJig::undoPoint() {
  // Three vertices are the first two plus the moving one. With four, the last placed point becomes
  // the moving one again.
  if (vertices_.length() <= 3) return false;
  vertices_.removeLast();
  return true;
}

AcDbObjectId CPxaDimJig::appendChain(const CString& layer) {
  if (!vertices_.isEmpty()) vertices_.removeLast();
  dim_->setVertexs(vertices_);
  dim_->setLayer(layer.GetString());
  const AcDbObjectId id = append();
  if (id.isNull()) return id;
  // Ownership is given up only after a successful append; otherwise the jig still frees the
  // entity.
  dim_.release()->close();
  return id;
}

}  // namespace building
