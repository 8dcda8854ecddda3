// Sheet-boundary lines drawn or tagged automatically: a grid of frames over a range, a frame of
// the main box's proportions around each street-block outline, and one line's number and kind
// copied to others.
#pragma once

#include <vector>

#include "host/base/cstring.h"
#include "host/db/objectid.h"
#include "host/ge/point2d.h"
#include "host/ge/point3d.h"

namespace rgix {

// The main viewport box of the sheet page, in paper units (millimetres).
struct MainBox {
  AcGePoint2d min, max;
};

// A closed frame with the corners in this order on the layer: width 8, colour 1, "StreetCode"
// the code and "StreetType" "0". 1 when it was appended.
int MakeStreetFrame(const CString& layer, const AcGePoint2d corners[4], const CString& code);

// Frames of the main box at 1:scale (model units are metres) covering the range of the two
// corners, numbered row by row from the bottom left. A scale of 0 or below draws nothing; the
// break key ends the loop. The number of frames drawn.
int DivideByArray(const CString& layer, const MainBox& box, int scale, const AcGePoint3d& corner1,
                  const AcGePoint3d& corner2);

// A street-block outline and its extents.
struct StreetOutline {
  AcDbObjectId id;
  AcGePoint3d min, max;
};

// From the top band down and left to right in a band; bands are the centres' heights divided by
// the band height, truncated toward zero.
void SortStreetOutlines(std::vector<StreetOutline>& outlines, double bandHeight);

// A frame of the main box's proportions, centred on the box of q1 and q2 and containing it.
int FitStreetFrame(const CString& layer, const MainBox& box, const AcGePoint3d& q1,
                   const AcGePoint3d& q2, const CString& code);

// One frame 1.5 times the size of each outline, numbered in band order; each outline gets the
// same "StreetCode" and "StreetType" "1". The number of outlines numbered.
int DivideByStreet(const CString& layer, const MainBox& box, const AcDbObjectIdArray& outlines);

// The first line's "StreetCode" and "StreetType" copied to the others when it has both. The
// number of lines changed.
int MatchStreetLines(const AcDbObjectIdArray& lines);

}  // namespace rgix
