// Handlers of the hatch boundary and hatch area commands.
#pragma once

namespace rgix {

// Rebuilds the loops of the selected hatches as outlines.
void hatchline();
// Hatch and parcel areas per layer: printed, to a workbook or to the land balance tables.
void hatcharea();
// The total area of the hatches of one picked hatch's pattern.
void HtchCount();

}  // namespace rgix
