// The wind rose and the scale bar: their block, their scale factor and their attribute values
// at a drawing scale and unit.
#pragma once

#include <utility>
#include <vector>

#include "host/base/cstring.h"

namespace vexo {

struct LibrarySymbol {
  const wchar_t* block;
  double factor;
  std::vector<std::pair<CString, CString>> attributes;  // tag, value, in writing order
};

// scale: the drawing scale's denominator; units: drawing units per metre (1 or 1000).
LibrarySymbol WindRose(int scale, int units);
LibrarySymbol ScaleBar(int scale, int units);

}  // namespace vexo
