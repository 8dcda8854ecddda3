// RdDataInfo's work: the information line a centre line runs along, and its keys copied over.
#pragma once

#include <vector>

#include "host/db/objectid.h"
#include "host/ge/gearrays.h"

namespace pxa {

// The three points about the middle of the centre line (1 either side); false for a line shorter
// than 2 or that does not open.
bool middlePoints(AcDbObjectId centreLine, AcGePoint3dArray& points);
// The information lines of a drawing with their boxes, so that a centre line's points are
// tried only against the lines whose box holds them all.
class InformationLines {
 public:
  explicit InformationLines(const AcDbObjectIdArray& ids);
  // The first line, in their order, passing within 0.001 of all the points; null when none does.
  AcDbObjectId match(const AcGePoint3dArray& points) const;

 private:
  struct Line {
    AcDbObjectId id;
    AcGePoint3d low, high;  // the box grown by the tolerance
    bool boxed = false;     // a line without extents is always tried
  };
  std::vector<Line> lines_;
};
// The nine keys of the information line written onto the centre line (the cross-section with
// its kind prefix); true when the line had any key and a write succeeded.
bool copyRoadInformation(AcDbObjectId informationLine, AcDbObjectId centreLine);

}  // namespace pxa
