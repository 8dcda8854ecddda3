/*
 * Calculates one grid square as the sum of many small ones. A lattice of points is laid over the
 * square, both terrains give each point a height, and the differences of design minus current at
 * four neighbouring points feed the square formula. TfCalcSquareFineInRedLine is the entry that
 * tests the corners against the red line and decides whether the sub-squares need clipping.
 */
#include "vexo/checks/earthwork/fine_square.h"

#include "plandb/helpers/polygon_tests.h"
#include "plandb/helpers/terrain.h"
#include "vexo/checks/earthwork/cell_regions.h"
#include "vexo/checks/earthwork/red_line.h"

namespace vexo {

std::optional<TfSquareResult> TfCalcSquareFine(AcGePoint3dArray& currentSamples,
                                               AcGePoint3dArray& designSamples, int row,
                                               int column, double spacing, double sampleSpacing,
                                               const AcGePoint2d& origin,
                                               const AcGePoint2dArray& redLine, bool clip) {
  if (sampleSpacing < 1e-4) return std::nullopt;
  // The count is cut to a whole number and the step is then stretched to fill the square: a
  // spacing of 20 with samples every 3 gives n = 6 and t = 3.33, so the sub-squares end exactly on
  // the square's edge.
  const int n = static_cast<int>(spacing / sampleSpacing);
  if (n <= 0) return std::nullopt;
  const double t = spacing / n;
  const double x0 = origin.x + column * spacing, y0 = origin.y - row * spacing;
  AcGePoint3dArray current, design;
  for (int i = 0; i <= n; ++i)
    for (int j = 0; j <= n; ++j) current.append(AcGePoint3d(x0 + j * t, y0 - i * t, 0));
  // The copy is made before any height is filled in, so both surfaces are sampled at the same
  // points in the same order.
  design = current;
  M_CalHgtByPtNoBar(currentSamples, current);
  M_CalHgtByPtNoBar(designSamples, design);
  auto difference = [&](int i, int j) {
    // There are n + 1 points in a lattice row, not n: with n = 6, point (2, 3) has index 2 * 7 + 3
    // = 17. This must follow the order of the append loop above.
    const int k = i * (n + 1) + j;
    return design[k].z - current[k].z;
  };
  TfSquareResult sum;
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) {
      // The corners run clockwise from the upper left, as rows count downwards.
      const TfCorners corners = {difference(i, j), difference(i, j + 1), difference(i + 1, j + 1),
                                 difference(i + 1, j)};
      const AcGePoint2d upperLeft(x0 + j * t, y0 - i * t);
      if (!clip) {
        sum += TfCalcSquare(t, corners);
      } else if (std::optional<TfSquareResult> part =
                     TfCalcSquareInRedLine(upperLeft, t, corners, redLine)) {
        sum += *part;
      }
    }
  return sum;
}

std::optional<TfSquareResult> TfCalcSquareFineInRedLine(AcGePoint3dArray& currentSamples,
                                                        AcGePoint3dArray& designSamples, int row,
                                                        int column, double spacing,
                                                        double sampleSpacing,
                                                        const AcGePoint2d& origin,
                                                        const AcGePoint2dArray& redLine) {
  const AcGePoint2d upperLeft(origin.x + column * spacing, origin.y - row * spacing);
  int outside = 0;
  for (const AcGePoint2d& corner : TfSquareOutline(upperLeft, spacing))
    if (M_PtInPolygon(corner, redLine) < 0) ++outside;
  if (outside == 4) return std::nullopt;
  return TfCalcSquareFine(currentSamples, designSamples, row, column, spacing, sampleSpacing,
                          origin, redLine, outside > 0);
}

}  // namespace vexo
