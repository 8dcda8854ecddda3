// The 41 columns of the control-index browse grid: how each reads a parcel value into text and
// writes the text back.
#pragma once

#include "host/base/cstring.h"
#include "host/win/arrays.h"

class AcdbPxaLand;

namespace rgix {

constexpr int kGridColumnCount = 41;

// The captions of the 41 columns, in order.
void M_GetGridCaptions(CStringArray& captions);
// Appends the parcel's 41 texts: its handle, then its values.
void M_AppendLandRow(const AcdbPxaLand& land, CStringArray& data);
// Writes columns 1 to 40 of data row `row` into the parcel (column 16 is not written).
void M_WriteLandRow(AcdbPxaLand& land, const CStringArray& data, int row);

}  // namespace rgix
