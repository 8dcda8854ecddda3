// Where a pergola's crossbars and pillars stand along its path.
#pragma once

#include <vector>

#include "host/ge/point3d.h"

namespace plandb::landscape {

struct CrossbarLayout {
  int intervals = 0;             // crossbar intervals; negative when no crossbar fits
  double spacing = 0;            // between neighbouring crossbars
  std::vector<double> stations;  // arc lengths of the crossbars from the path's start
};

// Crossbars `overhang` in from both ends of a path of that length, at the nominal spacing
// stretched to fill it evenly.
CrossbarLayout crossbarLayout(double length, double overhang, double spacing);

// The crossbars that carry pillars: every `pillarNum` intervals or so, spread evenly from the
// first to the last; crossbar 0 alone when there are fewer intervals than that.
std::vector<int> pillarCrossbars(int intervals, unsigned short pillarNum);

// The ends of a crossbar of that width across the direction (radians) at the position: the
// first to the left, the second to the right.
void crossbarEnds(const AcGePoint3d& position, double direction, double width, AcGePoint3d& left,
                  AcGePoint3d& right);

}  // namespace plandb::landscape
