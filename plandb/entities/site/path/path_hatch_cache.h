// The hatch a path last drew, kept with what it was made from, so that a regeneration that
// changes none of it draws the same hatch again instead of working out its pattern anew. Where
// the drawing shares content, the hatch's lines are recorded once and drawn as one instance.
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "host/db/hatch.h"
#include "host/ge/hatch_pattern.h"
#include "host/ge/point3d.h"
#include "host/gi/displaylist.h"

class AcGiCommonDraw;

namespace plandb::path {

// Everything the hatch's lines come from: the loop, the pattern's scale, angle, name and lines.
struct HatchInputs {
  std::vector<AcGePoint3d> loop;
  double scale = 0, angle = 0;
  std::wstring name;
  std::vector<HatchPatternLine> lines;
  bool found = false;  // whether the pattern is known
};

// Exactly equal, point for point and line for line.
bool sameHatchInputs(const HatchInputs& a, const HatchInputs& b);

// The entity traits a hatch draws in.
struct HatchLook {
  AcCmEntityColor color;
  AcDbObjectId layer, linetype;
  double linetypeScale = 1;
  AcDb::LineWeight lineWeight = AcDb::kLnWtByLayer;
  AcDb::Visibility visibility = AcDb::kVisible;

  bool operator==(const HatchLook&) const = default;
};
HatchLook hatchLookOf(const AcDbHatch& hatch);

// What the kept hatch last recorded as shared content, the look it had then and the size of a
// pixel in its coordinates (lines closer than that fill the hatch).
struct SharedHatch {
  std::shared_ptr<const AcGiDisplayList> content;
  HatchLook look;
  double modelPixel = 0;
};

// Draws the hatch as an instance of the content it recorded before when its look, its pixel and
// the drawing's settings are the same, else records it anew where the drawing shares content,
// else draws it in place.
void drawHatchShared(AcGiCommonDraw* draw, AcDbHatch& hatch, SharedHatch& shared);

class HatchCache {
 public:
  // Runs `use` on the hatch made from `inputs`: the one kept when the inputs are the same as last
  // time, else the one `make` makes (null: nothing to draw), which is then kept; with it, what it
  // recorded as shared content (dropped with the hatch). `use` runs under the cache's lock, so
  // that two drawings of the path never share the hatch at once.
  void use(HatchInputs inputs, const std::function<std::unique_ptr<AcDbHatch>()>& make,
           const std::function<void(AcDbHatch&, SharedHatch&)>& use);

 private:
  std::mutex mutex_;
  bool kept_ = false;
  HatchInputs inputs_;
  std::unique_ptr<AcDbHatch> hatch_;
  SharedHatch shared_;
};

}  // namespace plandb::path
