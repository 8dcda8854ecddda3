// Handlers of the area measuring and solid-fill commands.
#pragma once

namespace rgix {

// Measures areas by one of four methods and labels them, until a measurement gives nothing.
void calarea();
// Starts the desktop calculator.
void mycalc();
// Fills closed areas solid, as hatches or multi-polygons, or sets the fill colour.
void psld();
// The area of a block bounded by road centre lines and its road area, into an index block.
void ydarea();
// Green areas into index blocks.
void grenarea();
// Area labels or per-layer area totals of closed curves, hatches and parcels.
void plinearea();

}  // namespace rgix
