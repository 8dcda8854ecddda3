/*
 * Works out crossbar and pillar positions as plain numbers. The interval count from crossbarLayout
 * feeds pillarCrossbars, whose results index the layout's stations.
 */
#include "plandb/entities/landscape/pergola_layout.h"

#include <cmath>

#include "plandb/helpers/points.h"

namespace plandb::landscape {

CrossbarLayout crossbarLayout(double length, double overhang, double spacing) {
  CrossbarLayout layout;
  const double run = length - 2 * overhang;
  layout.intervals = spacing == 0 ? 0 : static_cast<int>(run / spacing);
  // Length 10, overhang 1 and spacing 3 give a run of 8 and 2 whole intervals, stretched to 4:
  // stations 1, 5 and 9.
  layout.spacing = layout.intervals != 0 ? run / layout.intervals : spacing;
  for (int i = 0; i <= layout.intervals; ++i)
    layout.stations.push_back(overhang + i * layout.spacing);
  return layout;
}

std::vector<int> pillarCrossbars(int intervals, unsigned short pillarNum) {
  std::vector<int> carrying;
  if (intervals < 0) return carrying;
  const double rows = pillarNum == 0 ? 0 : static_cast<double>(intervals) / pillarNum;
  const int whole = static_cast<int>(rows);
  if (whole == 0) return {0};
  const double step = static_cast<double>(intervals) / whole;
  // The unrounded target is kept so that rounding does not add up: 10 intervals with pillarNum 3
  // give a step of 3.33 and crossbars 0, 3, 7 and 10.
  double next = 0;
  for (int i = 0; i <= intervals; ++i)
    if (i == static_cast<int>(next + 0.5)) {
      carrying.push_back(i);
      next += step;
    }
  return carrying;
}

void crossbarEnds(const AcGePoint3d& position, double direction, double width, AcGePoint3d& left,
                  AcGePoint3d& right) {
  M_Polar(position, direction + M_PI / 2, width / 2, left);
  M_Polar(position, direction - M_PI / 2, width / 2, right);
}

}  // namespace plandb::landscape
