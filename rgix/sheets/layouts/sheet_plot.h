// How a sheet's own layout plots: the page copy whole, on the paper that the page template's
// size fills, whatever the page transform made of its size.
#pragma once

#include "host/ge/point3d.h"

namespace rgix {

// Sets the current layout to plot the window from `low` to `high` (the page copy's corners in
// paper space) fitted and centred on the sheet of its plot device that best holds a page of
// `width` x `height` (the page template's own size, in millimetres); 1 when the layout took it.
int SetSheetPlotWindow(const AcGePoint3d& low, const AcGePoint3d& high, double width,
                       double height);

}  // namespace rgix
