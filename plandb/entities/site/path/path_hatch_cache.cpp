#include "plandb/entities/site/path/path_hatch_cache.h"

#include <algorithm>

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

void HatchCache::use(HatchInputs inputs, const std::function<std::unique_ptr<AcDbHatch>()>& make,
                     const std::function<void(AcDbHatch&)>& use) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (!kept_ || !sameHatchInputs(inputs, inputs_)) {
    hatch_ = make();
    inputs_ = std::move(inputs);
    kept_ = true;
  }
  if (hatch_) use(*hatch_);
}

}  // namespace plandb::path
