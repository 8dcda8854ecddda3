// The coordinate grid inside a frame: the grid positions of an area at a whole-number spacing,
// and the labelled texts that hzbw draws.
#pragma once

#include <cstdint>
#include <optional>

#include "host/base/cstring.h"
#include "host/ge/point3d.h"

namespace vexo {

// The width factor of the labels, measured and drawn.
inline constexpr double kLabelWidthFactor = 0.8;

struct GridArea {
  double xmin, xmax, ymin, ymax;
};

// Positions first, first + spacing, ... of one axis: count of them.
struct GridAxis {
  std::int64_t first = 0;
  std::int64_t count = 0;
};

struct GridPositions {
  GridAxis columns, rows;
};

// The multiples of the spacing strictly inside the area along each axis, the first one next
// after the minimum cut toward zero. None when the spacing is not above 0 or a position would
// leave the 32-bit range.
std::optional<GridPositions> GridPositionsIn(const GridArea& area, int spacing);

// A single-line text at the point, left on its baseline, in the drawing's current text style
// with the height, rotation and width factor 0.8; the drawing's default properties, then the
// layer. 1 when appended, else it is deleted and the answer is 0.
int MakeLabelText(const CString& layer, const CString& text, const AcGePoint3d& at,
                  double height, double rotation);

}  // namespace vexo
