// The colour numbers as text and as a chart of swatches.
#pragma once

#include "host/base/cstring.h"

namespace pxa {

constexpr int kChartColumns = 26;
constexpr int kSwatchesPerColumn = 10;

struct SwatchPlace {
  int column, row;
};

// Where the chart puts colour number c (0 to 259): ten numbers to a column, the k-th of a column
// on the row the chart's row order gives.
SwatchPlace swatchPlace(int number);

// "1(R:255,G:0,B:0)": one colour number with its palette entry.
CString colourText(int number);
// Every colour number 1 to 255 as ColorRGB prints them: two to a line, each line begun anew.
CString colourTable();

// The chart's frame: a closed light polyline 81 by 53 at the origin; 1 when appended.
int drawColourFrame();
// One swatch: a solid hatch of colour c on the layer at the column and row, and its number
// beneath; 1 when both were appended.
int drawColourSwatch(const CString& layer, int column, int row, int colour);

}  // namespace pxa
