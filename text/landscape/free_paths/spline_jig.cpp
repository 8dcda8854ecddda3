/*
 * Runs the interactive drawing of a strip: draw() repeats drag(), sampler() moves the fit point at
 * vertexIndex_ with the cursor, and each accepted point advances that index. The index is
 * therefore also the number of accepted points, and the fit point at it is only a preview that has
 * to go before the strip is handed to FinishFreePath.
 */
#include "text/landscape/free_paths/spline_jig.h"

#include "host/db/spline.h"
#include "plandb/helpers/command_input.h"
#include "text/landscape/free_paths/finish_free_path.h"
#include "text/landscape/free_paths/free_paths_commands.h"

namespace text {
namespace {

// Object snaps endpoint, intersection, perpendicular and nearest.
constexpr int kSnaps = 673;

// The drawing aids saved and cleared for the drawing, the snaps of a path on, all restored.
class PathDrawingModes {
 public:
  PathDrawingModes() {
    M_SetSysVar(L"BLIPMODE", 0);
    M_SetOsMode(kSnaps);
  }

 private:
  // As a member this is constructed before the constructor's body runs, so it saves the user's
  // settings before they are changed, and its destructor covers every return from draw().
  plandb::SavedModes saved_;
};

}  // namespace

AcdbPxaSplineJig::AcdbPxaSplineJig() = default;
AcdbPxaSplineJig::~AcdbPxaSplineJig() = default;

AcEdJig::DragStatus AcdbPxaSplineJig::sampler() {
  setKeywordList(L"W C U");
  setUserInputControls(static_cast<UserInputControls>(kNullResponseAccepted | kDontUpdateLastPoint));
  AcGePoint3d p;
  const DragStatus status = acquirePoint(p);
  if (status != kNormal) return status;
  // After a pick the cursor may not have moved, and then no fit point exists yet at the new index;
  // removeCursorPoint checks for that.
  if (sampled_ && p.isEqualTo(lastSample_)) return kNoChange;
  spline_->setVertexAt(static_cast<unsigned int>(vertexIndex_), p);
  if (vertexIndex_ == 1) {
    spline_->setWidth(width);
    spline_->setWaterFlg(waterFlag);
  }
  lastSample_ = p;
  sampled_ = true;
  return kNormal;
}

void AcdbPxaSplineJig::removeCursorPoint() {
  if (vertexIndex_ < spline_->spline().numFitPoints())
    spline_->removeVertexAt(static_cast<unsigned int>(vertexIndex_));
}

int AcdbPxaSplineJig::draw() {
  PathDrawingModes modes;
  spline_ = std::make_unique<AcdbPxaSpline>();
  vertexIndex_ = 0;
  closed_ = 0;
  sampled_ = false;
  setDispPrompt(kFirstPathPoint);
  for (bool drawing = true; drawing;) {
    switch (drag()) {
      case kKW1: {
        double answer = width;
        // The answer goes into a local first, so a failed prompt leaves the remembered width as it
        // was.
        if (!M_GetDist(kPathWidth, width, answer, 0)) return discard();
        width = answer;
        break;
      }
      case kKW2:
        closed_ = 1;
        drawing = false;
        break;
      case kKW3:
        if (vertexIndex_ > 0) {
          // With three accepted points, U drops the preview at index 3 and makes point 2 the one
          // that follows the cursor again.
          removeCursorPoint();
          --vertexIndex_;
        }
        break;
      case kNormal: ++vertexIndex_; break;
      case kNull: drawing = false; break;
      default: return discard();
    }
    setDispPrompt(vertexIndex_ >= 1 ? kNextPathPoint : kPathStart);
  }
  if (vertexIndex_ < 2) return discard();
  removeCursorPoint();
  // The sampler sets the width only at index 1, so a width entered later reaches the spline here.
  spline_->setWidth(width);
  spline_->setWaterFlg(waterFlag);
  if (closed_) spline_->setmClosed();
  const int made = FinishFreePath(*spline_, layer, width);
  spline_.reset();
  return made;
}

int AcdbPxaSplineJig::discard() {
  spline_.reset();
  return 0;
}

}  // namespace text
