/*
 * Draws an outline point by point: draw() repeats drag(), sampler() moves the vertex under the
 * cursor meanwhile, and an accepted point fixes it. vertexIndex_ is both the number of fixed
 * vertices and the index of the moving one, so the polyline holds at most one vertex more than
 * that. lastFixed_ is the base for the rubber band and for the snapping, and must follow each step
 * forward or back.
 */
#include "text/terrain/ortho_outline/draw_pline_jig.h"

#include <cmath>

#include "host/rx/print.h"
#include "text/common/blips_off.h"
#include "text/common/ortho_snap.h"
#include "text/terrain/ortho_outline/ortho_outline_commands.h"

namespace text {

CDrawPlineJig::~CDrawPlineJig() = default;

AcEdJig::DragStatus CDrawPlineJig::sampler() {
  setSpecialCursorType(kCrosshair);
  setKeywordList(L"U C O");
  setUserInputControls(static_cast<UserInputControls>(kAccept3dCoordinates | kDontUpdateLastPoint |
                                                      kNullResponseAccepted));
  AcGePoint3d p;
  const DragStatus status = vertexIndex_ > 0 ? acquirePoint(p, lastFixed_) : acquirePoint(p);
  if (status != kNormal) return status;
  if (sampled_ && p.isEqualTo(lastSample_)) return kNoChange;
  AcGePoint2d vertex(p.x, p.y);
  // The first two vertices stay free, since together they define the reference angle.
  if (ortho && vertexIndex_ >= 2)
    vertex = ConstrainOrtho(lastFixed_.convert2d(), vertex, referenceAngle_, OrthoMode::kFree);
  const auto index = static_cast<unsigned int>(vertexIndex_);
  // The first sample after a fixed point adds the moving vertex; later ones only shift it.
  if (index < polyline_->numVerts())
    polyline_->setPointAt(index, vertex);
  else
    polyline_->addVertexAt(polyline_->numVerts(), vertex);
  lastSample_ = p;
  sampled_ = true;
  return kNormal;
}

void CDrawPlineJig::removeCursorVertex() {
  if (static_cast<unsigned int>(vertexIndex_) < polyline_->numVerts())
    polyline_->removeVertexAt(static_cast<unsigned int>(vertexIndex_));
}

bool CDrawPlineJig::draw() {
  BlipsOff blips;
  polyline_ = std::make_unique<AcDbPolyline>();
  polyline_->setConstantWidth(0);
  vertexIndex_ = 0;
  closed_ = 0;
  sampled_ = false;
  setDispPrompt(kOutlineStart);
  for (bool drawing = true; drawing;) {
    switch (drag()) {
      case kKW1:
        if (vertexIndex_ > 0) {
          // With the moving vertex gone, the last fixed one becomes the moving one, and the base
          // steps back to the vertex before it.
          removeCursorVertex();
          --vertexIndex_;
          if (vertexIndex_ > 0) polyline_->getPointAt(vertexIndex_ - 1, lastFixed_);
        }
        break;
      case kKW2:
        closed_ = 1;
        drawing = false;
        break;
      case kKW3:
        ortho = !ortho;
        acutPrintf(ortho ? L"正交开" : L"正交关");
        break;
      case kNormal:
        if (static_cast<unsigned int>(vertexIndex_) >= polyline_->numVerts()) break;
        // Measured before lastFixed_ advances, while it still holds the start point.
        if (vertexIndex_ == 1)
          referenceAngle_ = std::atan2(lastSample_.y - lastFixed_.y, lastSample_.x - lastFixed_.x);
        polyline_->getPointAt(vertexIndex_, lastFixed_);
        ++vertexIndex_;
        break;
      case kNull: drawing = false; break;
      default: polyline_.reset(); return false;
    }
    setDispPrompt(kOutlineNextPoint);
  }
  if (vertexIndex_ < 2) {
    polyline_.reset();
    return false;
  }
  // Leaves only the accepted points, so the corner follows the last of them.
  removeCursorVertex();
  if (ortho) {
    AcGePoint2d first;
    polyline_->getPointAt(0, first);
    // After (0,0), (10,0) and (10,7) the corner is (0,7).
    const AcGePoint2d corner =
        ConstrainOrtho(lastFixed_.convert2d(), first, referenceAngle_, OrthoMode::kClosing);
    polyline_->addVertexAt(polyline_->numVerts(), corner);
  }
  polyline_->setClosed(true);
  // On failure the pointer still owns the polyline and frees it; after success the database owns
  // it, hence release() below.
  if (append().isNull()) {
    polyline_.reset();
    return false;
  }
  polyline_.release()->close();
  return true;
}

}  // namespace text
