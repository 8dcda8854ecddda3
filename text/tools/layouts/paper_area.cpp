/*
 * Measures the printable area of the active paper layout and works out a viewport's scale and size
 * from a model window. The two meet in the caller, which passes the measured area on; the
 * calculation itself touches no drawing.
 */
#include "text/tools/layouts/paper_area.h"

#include <algorithm>
#include <utility>

#include "host/db/blocktable.h"
#include "host/db/layout.h"
#include "host/db/layoutmanager.h"
#include "host/db/opened.h"

namespace text {

int GetLayoutPaperArea(double& width, double& height) {
  Opened<AcDbBlockTableRecord> block(acdbLayoutManager()->getActiveLayoutBTRId(), AcDb::kForRead);
  if (!block || !block->isLayout()) return 0;
  const AcDbObjectId layoutId = block->getLayoutId();
  // Only the layout's id is needed from the block, which is closed before the layout is opened.
  block.close();
  Opened<AcDbLayout> layout(layoutId, AcDb::kForRead);
  if (!layout || layout->modelType()) return 0;
  double w = 0, h = 0, left = 0, bottom = 0, right = 0, top = 0;
  layout->getPlotPaperSize(w, h);
  layout->getPlotPaperMargins(left, bottom, right, top);
  width = w - left - right;
  height = h - bottom - top;
  const AcDbPlotSettings::PlotRotation rotation = layout->plotRotation();
  if (rotation == AcDbPlotSettings::k90degrees || rotation == AcDbPlotSettings::k270degrees)
    std::swap(width, height);
  return 1;
}

SheetViewport sheetViewport(double windowWidth, double windowHeight, double scale,
                            double paperWidth, double paperHeight) {
  if (scale == 0) {
    const double fx = windowWidth == 0 ? 0 : paperWidth / windowWidth;
    const double fy = windowHeight == 0 ? 0 : paperHeight / windowHeight;
    // The smaller ratio lets both sides fit: 200 x 100 on 500 x 150 gives 2.5 and 1.5, so 1.5 and
    // a viewport of 300 x 150.
    scale = std::min(fx, fy);
  }
  return {scale, windowWidth * scale, windowHeight * scale};
}

}  // namespace text
