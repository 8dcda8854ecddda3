// The sunlight panel's operation 3: a grid of points inside a rectangle labelled with their
// sunlight hours.
#pragma once

#include <vector>

#include "host/ge/point3d.h"

namespace pxa {

class CRizhao;

// The grid of the rectangle at the spacing and height, column by column; its right and top
// edges are not sampled.
std::vector<AcGePoint3d> GridPoints(const AcGePoint3d& corner1, const AcGePoint3d& corner2,
                                    double spacing, double height);

void GridSunlight(CRizhao& panel);

}  // namespace pxa
