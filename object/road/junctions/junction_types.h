// What one run of a junction command keeps: the fillets it made and the centre-line crossings.
#pragma once

#include <optional>
#include <vector>

#include "host/base/cstring.h"
#include "host/ge/point3d.h"
#include "object/road/junctions/corner_list.h"

namespace object {

// The sight points of one road around a crossing; absent when the road has none.
struct SightPoints {
  std::optional<AcGePoint3d> first, second;
};

// One crossing of an ordered pair of centre lines.
struct CrossingRecord {
  CString firstRoad, secondRoad;  // road id texts, at most 19 characters
  double firstSight = 0, secondSight = 0;
  AcGePoint3d crossing;
  SightPoints firstPoints, secondPoints;
};
using CrossingRecords = std::vector<CrossingRecord>;

}  // namespace object
