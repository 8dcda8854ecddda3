// Viewports of sheet layouts for the layout benchmarks.
#pragma once

#include <algorithm>

#include "host/db/viewport.h"

namespace sheet_viewport {

// A viewport on the paper at (x, y) of w x h showing the model window lo..hi, its whole width.
inline AcDbViewport* newViewport(double x, double y, double w, double h, AcGePoint2d lo,
                                 AcGePoint2d hi) {
  auto* viewport = new AcDbViewport;
  viewport->setCenterPoint(AcGePoint3d(x + w / 2, y + h / 2, 0));
  viewport->setWidth(w);
  viewport->setHeight(h);
  viewport->setViewCenter(AcGePoint2d((lo.x + hi.x) / 2, (lo.y + hi.y) / 2));
  viewport->setViewHeight(std::max(hi.y - lo.y, (hi.x - lo.x) * h / w));
  return viewport;
}

}  // namespace sheet_viewport
