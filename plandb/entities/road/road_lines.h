// The road's five plan lines by index, as the geometry, faces and trimming take them.
#pragma once

#include "plandb/entities/road/road.h"

namespace plandb::road {

// One plan line: its points and their bulges.
struct LineMembers {
  AcGePoint3dArray RoadData::*points;
  AcGeDoubleArray RoadData::*bulges;
};

// Line index 0 left red line, 1 left kerb line, 2 centre line, 3 right kerb line, 4 right red
// line.
constexpr LineMembers kLines[] = {{&RoadData::lhxpts, &RoadData::lhxbugs},
                                  {&RoadData::lbxpts, &RoadData::lbxbugs},
                                  {&RoadData::cenpts, &RoadData::cenbugs},
                                  {&RoadData::rbxpts, &RoadData::rbxbugs},
                                  {&RoadData::rhxpts, &RoadData::rhxbugs}};
constexpr int kLineCount = 5;
constexpr int kCentreLine = 2;

// A line every operation can use: two points at least, and one bulge for each.
inline bool isUsable(const AcGePoint3dArray& points, const AcGeDoubleArray& bulges) {
  return points.length() >= 2 && bulges.length() == points.length();
}

// Where junction arc p joins its side line, and its far, middle and near entries in arcpts (the
// near point lies on the line end).
struct ArcEnd {
  AcGePoint3dArray RoadData::*line;
  bool last;  // at the line's last point, else its first
  int far, middle, near;
};

constexpr ArcEnd kArcEnds[] = {
    {&RoadData::lhxpts, false, 0, 1, 2},    {&RoadData::lhxpts, true, 5, 4, 3},
    {&RoadData::lbxpts, false, 6, 7, 8},    {&RoadData::lbxpts, true, 11, 10, 9},
    {&RoadData::rbxpts, false, 12, 13, 14}, {&RoadData::rbxpts, true, 17, 16, 15},
    {&RoadData::rhxpts, false, 18, 19, 20}, {&RoadData::rhxpts, true, 23, 22, 21}};
constexpr int kArcCount = 8;

}  // namespace plandb::road
