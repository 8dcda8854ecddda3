// AcdbPxaSplineJig: drags a spline-with-width through the points the user gives, so that the
// strip shows at its width from the second point on.
#pragma once

#include <memory>

#include "host/base/cstring.h"
#include "host/ed/jig.h"
#include "host/ge/point3d.h"
#include "plandb/entities/drafting/wide_spline.h"

namespace text {

class AcdbPxaSplineJig : public AcEdJig {
 public:
  AcdbPxaSplineJig();
  ~AcdbPxaSplineJig() override;

  DragStatus sampler() override;
  bool update() override { return true; }
  AcDbEntity* entity() const override { return spline_.get(); }

  // Runs the drawing: points, W, C and U until Enter or cancel, then the strip made into edges
  // on the layer. 1 when edges were added.
  int draw();

  double width = 3.0;
  int waterFlag = 0;
  CString layer = L"0";

 private:
  // The fit point that follows the cursor, when there is one.
  void removeCursorPoint();
  // The drawing thrown away: 0.
  int discard();

  std::unique_ptr<AcdbPxaSpline> spline_;
  AcGePoint3d lastSample_;
  bool sampled_ = false;  // no sample yet: nothing to compare the first one with
  int vertexIndex_ = 0;
  int closed_ = 0;
};

}  // namespace text
