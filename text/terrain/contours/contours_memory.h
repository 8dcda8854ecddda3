// What the contour commands remember while the module is loaded.
#pragma once

namespace text {

struct ContoursMemory {
  int chgElevType = 0;           // ChgElev: 0 existing, any other design
  double drawInterval = 5.0;     // DrawDgx
  int drawType = 0;              // DrawDgx: 0 existing, any other design
  double drawElevation = 0.0;    // DrawDgx: the next contour's
  double designInterval = 5.0;   // DrawSJDGX
  double designElevation = 0.0;  // DrawSJDGX: the next contour's or conversion's
  int groupType = 0;             // GroupDgx: 0 to existing, any other to design
  double groupInterval = 1.0;    // GroupDgx
  int groupDirection = 0;        // GroupDgx: 0 rising, any other falling
  int traceChoice = 0;           // MakeDGX: 0 all contours, 1 flood line, 2 line type
  double traceInterval = 2.0;    // MakeDGX
  double floodElevation = 0.0;   // MakeDGX
  int traceLineType = 1;         // MakeDGX: 0 lines, any other polylines
};

}  // namespace text
