// The printable area of the current paper layout, and the viewport scale of a sheet.
#pragma once

namespace text {

// The paper size less the margins, in paper units, width and height exchanged for a layout
// plotted at 90 or 270 degrees. 1 when the active layout is a paper layout whose layout object
// opens; else 0 with the values unchanged.
int GetLayoutPaperArea(double& width, double& height);

// The viewport of a window of the size at the scale (paper units per model unit), or fitted to
// the printable area when the scale is 0 (smaller of the two ratios; 0 for a side of 0).
struct SheetViewport {
  double scale, width, height;
};
SheetViewport sheetViewport(double windowWidth, double windowHeight, double scale,
                            double paperWidth, double paperHeight);

}  // namespace text
