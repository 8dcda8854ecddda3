// The text of a segment's dimension from its template: the length, slope, diameter, outer
// diameter and wall-thickness tokens replaced by the segment's numbers.
#pragma once

#include "host/base/cstring.h"

namespace plandb::pipes {

struct SegmentNumbers {
  double length = 0;     // m
  double slope = 0;      // ratio
  double diameter = 0;   // mm
  double outDia = 0;     // mm
  double thickness = 0;  // mm
};

// "[Lud]" and "[Iud]" (u the unit: length 1 mm; slope 1 per cent, 2 per mille; d the decimals),
// "[N]", "[E]" and "[T]"; each token's lower-case form only where the upper-case one does not
// occur. A token that is not complete stays as it is.
CString fillDimTemplate(CString text, const SegmentNumbers& numbers);

}  // namespace plandb::pipes
