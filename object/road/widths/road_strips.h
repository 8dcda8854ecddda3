// The strips of a road parameter text measured off from the centre line.
#pragma once

#include "host/base/cstring.h"
#include "object/tools/shared_helpers/road_parm_parser.h"

namespace object {

// Section kind k (0 to 3) has n = 5 + 2k strips; the centre line runs through the middle of
// strip m = k + 2.
struct RoadStrips {
  int kind = 0, n = 0, m = 0;
  double w[kRoadParmWidths] = {};

  // From the centre line to the outer edge of strip j: left of it for j < m, right for j > m;
  // w(m)/2 for the middle strip itself.
  double leftEdge(int j) const;
  double rightEdge(int j) const;
};

// The strips of the text: false when it has no separator or its kind is outside 0 to 3.
bool readRoadStrips(const CString& parm, RoadStrips& strips);

}  // namespace object
