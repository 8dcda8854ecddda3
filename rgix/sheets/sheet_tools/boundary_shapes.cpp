/*
 * Gives the corners of a sheet's main window and builds rectangles in its proportions.
 * windowRectangle works out the size that encloses the extents and leaves the corners to
 * centredRectangle, while GetSheetWindow reads the window from the stored sheet parameters.
 */
#include "rgix/sheets/sheet_tools/boundary_shapes.h"

#include <cmath>

#include "rgix/sheets/sheet_tools/sheet_tools_commands.h"

namespace rgix {

int GetSheetWindow(AcGePoint2d& corner1, AcGePoint2d& corner2) {
  double low[2], high[2];
  if (!GetTuzeMainBox(low, high)) return 0;
  corner1.set(low[0], low[1]);
  corner2.set(high[0], high[1]);
  return 1;
}

AcGePoint2dArray centredRectangle(const AcGePoint2d& centre, double width, double height) {
  const double hw = width / 2, hh = height / 2;
  return {{centre.x - hw, centre.y - hh},
          {centre.x + hw, centre.y - hh},
          {centre.x + hw, centre.y + hh},
          {centre.x - hw, centre.y + hh}};
}

AcGePoint2dArray windowRectangle(const AcGePoint2d& corner1, const AcGePoint2d& corner2,
                                 const AcGePoint3d& extentsMin, const AcGePoint3d& extentsMax) {
  const double windowWidth = std::fabs(corner2.x - corner1.x);
  const double windowHeight = std::fabs(corner2.y - corner1.y);
  if (windowWidth <= 0 || windowHeight <= 0) return {};
  const double w = std::fabs(extentsMax.x - extentsMin.x);
  const double h = std::fabs(extentsMax.y - extentsMin.y);
  // The height is fitted first, and the width takes over when the extents are too wide. A 40 by 20
  // window around 100 by 30 gives 60 by 30, then 100 by 50.
  double width = windowWidth * h / windowHeight, height = h;
  if (w > width) {
    height = w * windowHeight / windowWidth;
    width = w;
  }
  const AcGePoint2d centre((extentsMin.x + extentsMax.x) / 2, (extentsMin.y + extentsMax.y) / 2);
  return centredRectangle(centre, width, height);
}

}  // namespace rgix
