/*
 * Decides whether a path's hatch can be drawn again as it stands or must be made or recorded anew.
 * HatchCache::use compares the inputs, replaces the hatch and its recording together when they
 * differ, and hands both to the caller's function under the lock. drawHatchShared, called from
 * there, then compares the look and the pixel size to choose between instance, new recording and
 * drawing in place.
 */
#include "plandb/entities/site/path/path_hatch_cache.h"

#include <algorithm>

#include "host/gi/capture.h"
#include "host/gi/geometry.h"

namespace plandb::path {

namespace {

bool samePoint(const AcGePoint3d& a, const AcGePoint3d& b) {
  return a.x == b.x && a.y == b.y && a.z == b.z;
}

bool sameLine(const HatchPatternLine& a, const HatchPatternLine& b) {
  return a.angle == b.angle && a.origin.x == b.origin.x && a.origin.y == b.origin.y &&
         a.offset.x == b.offset.x && a.offset.y == b.offset.y && a.dashes == b.dashes;
}

}  // namespace

bool sameHatchInputs(const HatchInputs& a, const HatchInputs& b) {
  return a.found == b.found && a.scale == b.scale && a.angle == b.angle && a.name == b.name &&
         std::equal(a.loop.begin(), a.loop.end(), b.loop.begin(), b.loop.end(), samePoint) &&
         std::equal(a.lines.begin(), a.lines.end(), b.lines.begin(), b.lines.end(), sameLine);
}

HatchLook hatchLookOf(const AcDbHatch& hatch) {
  return {hatch.entityColor(), hatch.layerId(),    hatch.linetypeId(),
          hatch.linetypeScale(), hatch.lineWeight(), hatch.visibility()};
}

void drawHatchShared(AcGiCommonDraw* draw, AcDbHatch& hatch, SharedHatch& shared) {
  const HatchLook look = hatchLookOf(hatch);
  const double modelPixel = acgiModelPixelSize(draw);
  if (shared.content && shared.look == look && shared.modelPixel == modelPixel &&
      acgiDrawInstance(draw, shared.content))
    return;
  shared.content = acgiRecordShared(
      draw, [&hatch](AcGiCommonDraw* inner) { inner->rawGeometry()->draw(&hatch); });
  shared.look = look;
  shared.modelPixel = modelPixel;
  // A null or undrawable recording is dropped, so the next call tries to record again instead of
  // reusing it.
  if (!shared.content || !acgiDrawInstance(draw, shared.content)) {
    shared.content.reset();
    draw->rawGeometry()->draw(&hatch);
  }
}

void HatchCache::use(HatchInputs inputs, const std::function<std::unique_ptr<AcDbHatch>()>& make,
                     const std::function<void(AcDbHatch&, SharedHatch&)>& use) {
  std::lock_guard<std::mutex> lock(mutex_);
  // A null hatch is kept too: an unknown pattern is not tried again until the inputs change.
  if (!kept_ || !sameHatchInputs(inputs, inputs_)) {
    hatch_ = make();
    shared_ = {};
    inputs_ = std::move(inputs);
    kept_ = true;
  }
  // The parameter hides the method's name, so this calls the caller's function.
  if (hatch_) use(*hatch_, shared_);
}

}  // namespace plandb::path
