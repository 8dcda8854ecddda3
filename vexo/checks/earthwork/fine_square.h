// One square calculated finely: the current terrain and the design surface sampled on a sub-grid,
// each sub-square by the square formula.
#pragma once

#include <optional>

#include "host/ge/gearrays.h"
#include "vexo/checks/earthwork/square_formula.h"

namespace vexo {

// Square (row, column) of the grid whose upper-left corner is origin, cut into n x n sub-squares
// (n the whole number of sample spacings in the spacing); the heights of the two surfaces come
// from their triangulated samples, -1 where a sample point lies outside them. With clip every
// sub-square counts against the red line. None for a sample spacing below 1e-4 or n of 0.
std::optional<TfSquareResult> TfCalcSquareFine(AcGePoint3dArray& currentSamples,
                                               AcGePoint3dArray& designSamples, int row,
                                               int column, double spacing, double sampleSpacing,
                                               const AcGePoint2d& origin,
                                               const AcGePoint2dArray& redLine, bool clip);
// Not counted when the square's four corners all lie outside the red line; else the fine square,
// clipped when any corner lies outside.
std::optional<TfSquareResult> TfCalcSquareFineInRedLine(AcGePoint3dArray& currentSamples,
                                                        AcGePoint3dArray& designSamples, int row,
                                                        int column, double spacing,
                                                        double sampleSpacing,
                                                        const AcGePoint2d& origin,
                                                        const AcGePoint2dArray& redLine);

}  // namespace vexo
