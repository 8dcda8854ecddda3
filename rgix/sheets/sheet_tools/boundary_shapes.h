// The shapes of sheet boundary lines: the sheet's main window on the page, and rectangles with
// its proportions.
#pragma once

#include "host/ge/gearrays.h"
#include "host/ge/point2d.h"
#include "host/ge/point3d.h"

namespace rgix {

// The corners (lower left, upper right) of the stored sheet parameters' main window; 0 after
// the parameter message when none are stored.
int GetSheetWindow(AcGePoint2d& corner1, AcGePoint2d& corner2);

// The four corners of a rectangle about its centre, counter-clockwise from the lower left.
AcGePoint2dArray centredRectangle(const AcGePoint2d& centre, double width, double height);

// The smallest rectangle with the proportions of the window (two opposite corners) that holds
// the extents, centred on them; empty when the window has no width or no height.
AcGePoint2dArray windowRectangle(const AcGePoint2d& corner1, const AcGePoint2d& corner2,
                                 const AcGePoint3d& extentsMin, const AcGePoint3d& extentsMax);

}  // namespace rgix
