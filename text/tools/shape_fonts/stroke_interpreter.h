// The strokes of one shape-font character: its shape bytes interpreted into point lists, each
// list one open polyline.
#pragma once

#include <string_view>
#include <vector>

#include "host/ge/point3d.h"

namespace text {

// Where and how big the character stands: its insertion point, the text height and width
// factor, and the font's above value.
struct ShxPlacement {
  double x = 0, y = 0;
  double height = 1, widthFactor = 1;
  int above = 0;
};

// The strokes the shape bytes draw, up to their zero byte or the end of the bytes.
std::vector<std::vector<AcGePoint3d>> interpretShapeBytes(std::string_view bytes,
                                                          const ShxPlacement& placement);

}  // namespace text
