// Sheet-boundary lines drawn or tagged automatically: a grid of frames over a range, a frame of
// the main box's proportions around each street-block outline, and one line's number and kind
// copied to others. The prompts are CLayout's (TzAutoDivide); the work is here.
#pragma once

#include <vector>

#include "host/base/cstring.h"
#include "host/db/objectid.h"
#include "host/ge/point2d.h"
#include "host/ge/point3d.h"
#include "rgix/sheets/layouts/layout.h"

namespace rgix {

// Frames of the main box (p1, p2, paper millimetres) at 1:scale in metres covering the range of
// the two corners, numbered row by row from the bottom left. A scale of 0 or below draws
// nothing; the break key ends the loop. The number of frames drawn.
int DrawSheetGrid(CLayout& layout, const CString& layer, const AcGePoint2d& p1,
                  const AcGePoint2d& p2, int scale, const AcGePoint3d& corner1,
                  const AcGePoint3d& corner2);

// A street-block outline and its extents.
struct StreetOutline {
  AcDbObjectId id;
  AcGePoint3d min, max;
};

// From the top band down and left to right in a band; bands are the centres' heights divided by
// the band height, truncated toward zero.
void SortStreetOutlines(std::vector<StreetOutline>& outlines, double bandHeight);

// One frame 1.5 times the size of each outline, numbered in band order; each outline gets the
// same "StreetCode" and "StreetType" "1". The number of outlines numbered.
int FrameStreetBlocks(CLayout& layout, const CString& layer, const AcGePoint2d& p1,
                      const AcGePoint2d& p2, const AcDbObjectIdArray& outlines);

// The first line's "StreetCode" and "StreetType" copied to the others when it has both. The
// number of lines changed.
int CopyStreetCode(const AcDbObjectIdArray& lines);

}  // namespace rgix
