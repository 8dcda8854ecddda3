// Reading a road parameter text: the section kind and the strip widths.
#pragma once

#include "host/base/cstring.h"

namespace object {

// Number of widths a road parameter text can give (fields 1 to 11).
constexpr int kRoadParmWidths = 11;

// Splits the text at every ";" or "+" (an empty field counts; characters after a twentieth
// separator are ignored), takes field 0 as the kind and fields 1 to 11 as the widths, read as the
// C library reads numbers (0 without one; missing fields 0) and passed through single precision.
// 1 when the text held a separator, else 0 (the outputs are set either way).
int M_ParseRoadParm(const CString& text, double widths[kRoadParmWidths], int& kind);

}  // namespace object
