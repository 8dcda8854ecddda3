// Frame box lines marked for batch plotting: closed polylines on the frame layers with the xdata
// "UsePlot" and the sheet number in "CodeName", lying directly in a layout's block.
#pragma once

#include <vector>

#include "host/db/objectid.h"
#include "host/ge/point3d.h"

namespace rgix {

struct PlotFrame {
  AcGePoint3d lowerLeft, upperRight;  // drawn 0.0001 inside the polyline's extents
  AcDbObjectId layout;
  int number = 0;  // the sheet number; 0 for text that is not a number
};

// The marked frames picked with "\n选择图框打印方框线[回车全选]:", or all of the drawing when
// nothing is picked; false when none is found.
bool M_SelectPlotFrames(AcDbObjectIdArray& ids);
// The frames of the polylines whose layout and "CodeName" can be had, in the order given.
std::vector<PlotFrame> M_ReadPlotFrames(const AcDbObjectIdArray& ids);
// Ascending by number with a selection sort: each position takes the first of the smallest
// numbers after it when that is smaller than its own.
void M_SortPlotFrames(std::vector<PlotFrame>& frames);

}  // namespace rgix
