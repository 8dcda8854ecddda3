/*
 * Draws a stepped path or a corridor by dragging one entity whose last vertex follows the cursor.
 * draw creates the path and loops on drag(); sampler writes the cursor point at vertexIndex_, and
 * a normal result fixes that vertex and moves the index on, so the vertices below vertexIndex_ are
 * the fixed ones. The answers to P go into the public fields first, which the commands copy back
 * even after a cancel, and then through pushParameters into the path, which must exist by then.
 */
#include "text/landscape/stepped_paths/step_road_jig.h"

#include <cmath>

#include "host/rx/print.h"
#include "plandb/helpers/command_input.h"
#include "text/common/blips_off.h"
#include "text/common/ortho_snap.h"
#include "text/landscape/stepped_paths/stepped_paths_commands.h"

namespace text {

AcdbPxaStepRdJig::AcdbPxaStepRdJig() = default;
AcdbPxaStepRdJig::~AcdbPxaStepRdJig() = default;

AcEdJig::DragStatus AcdbPxaStepRdJig::sampler() {
  setSpecialCursorType(kCrosshair);
  // The order matters: P, U and O come back from drag() as kKW1, kKW2 and kKW3.
  setKeywordList(L"P U O");
  setUserInputControls(static_cast<UserInputControls>(kAccept3dCoordinates | kDontUpdateLastPoint |
                                                      kNullResponseAccepted));
  AcGePoint3d p;
  const DragStatus status = vertexIndex_ > 0 ? acquirePoint(p, lastFixed_) : acquirePoint(p);
  if (status != kNormal) return status;
  if (sampled_ && p.isEqualTo(lastSample_)) return kNoChange;
  AcGePoint2d vertex(p.x, p.y);
  // The hold needs a first side: referenceAngle_ is not set until the vertex at index 1 is fixed.
  if (ortho && vertexIndex_ >= 2)
    vertex = ConstrainOrtho(lastFixed_.convert2d(), vertex, referenceAngle_, OrthoMode::kFree);
  path_->setVertexAt(vertexIndex_, AcGePoint3d(vertex.x, vertex.y, 0));
  lastSample_ = p;
  sampled_ = true;
  return kNormal;
}

void AcdbPxaStepRdJig::pushParameters() {
  path_->setWidth(width);
  path_->setNswidth(flatLength);
  path_->setNumsteps(static_cast<Adesk::UInt16>(restCount));
  path_->setLinewid(handrail);
  path_->setSteplen(tread);
}

bool AcdbPxaStepRdJig::askParameters() {
  if (!M_GetDist(kSteppedWidth, width, width, 0)) return false;
  if (mode == 1) {
    if (!M_GetDist(kTreadWidth, tread, tread, 0)) return false;
    if (!M_GetDist(kFlatLength, flatLength, flatLength, 2)) return false;
    flatLength = std::fabs(flatLength);
    if (!M_GetInt(kStepsBetweenRests, restCount, restCount, 0)) return false;
    handrail = 0;
  } else {
    if (!M_GetDist(kHandrailWidth, handrail, handrail, 0)) return false;
    restCount = 0;
    // A corridor gets these values only through P; until then it is drawn with the fields'
    // defaults, 0.4 and 1.8.
    tread = 0.3;
    flatLength = 1;
  }
  pushParameters();
  return true;
}

void AcdbPxaStepRdJig::removeCursorVertex() {
  AcGePoint3d cursor;
  if (path_->getVertexAt(vertexIndex_, cursor) == Acad::eOk) path_->removeVertexAt(vertexIndex_);
}

bool AcdbPxaStepRdJig::draw(const CString& layer) {
  BlipsOff blips;
  path_ = std::make_unique<AcdbPxaStepRd>();
  pushParameters();
  vertexIndex_ = 0;
  sampled_ = false;
  setDispPrompt(kSteppedStart);
  for (bool drawing = true; drawing;) {
    switch (drag()) {
      case kKW1:
        if (!askParameters()) {
          path_.reset();
          return false;
        }
        break;
      case kKW2:
        // With three vertices fixed, the cursor vertex at index 3 goes and vertex 2 follows the
        // cursor again, held from vertex 1.
        if (vertexIndex_ > 0) {
          removeCursorVertex();
          --vertexIndex_;
          if (vertexIndex_ > 0) path_->getVertexAt(vertexIndex_ - 1, lastFixed_);
        }
        break;
      case kKW3:
        ortho = !ortho;
        acutPrintf(ortho ? L"正交开" : L"正交关");
        break;
      case kNormal: {
        AcGePoint3d fixed;
        if (path_->getVertexAt(vertexIndex_, fixed) != Acad::eOk) break;  // refused: not moved
        // Must run before lastFixed_ moves on, since here it still holds the first point: (0,0) to
        // (10,0) gives angle 0.
        if (vertexIndex_ == 1)
          referenceAngle_ = std::atan2(lastSample_.y - lastFixed_.y, lastSample_.x - lastFixed_.x);
        lastFixed_ = fixed;
        ++vertexIndex_;
        break;
      }
      case kNull: drawing = false; break;
      default: path_.reset(); return false;
    }
    setDispPrompt(kSteppedNextPoint);
  }
  if (vertexIndex_ < 2) {
    path_.reset();
    return false;
  }
  removeCursorVertex();
  path_->setLayer(layer);
  if (append().isNull()) {
    path_.reset();
    return false;
  }
  // After a successful append the drawing owns the path, so the pointer is released and closed,
  // not deleted.
  path_.release()->close();
  return true;
}

}  // namespace text
