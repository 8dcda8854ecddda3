/*
 * Turns a road parameter text into strips and sums widths outward from half the middle strip: with
 * 3+5+14+5+3, leftEdge(1) is 7 + 5 = 12.
 */
#include "object/road/widths/road_strips.h"

namespace object {

double RoadStrips::leftEdge(int j) const {
  double e = w[m] / 2;
  for (int i = m - 1; i >= j; --i) e += w[i];
  return e;
}

double RoadStrips::rightEdge(int j) const {
  double e = w[m] / 2;
  for (int i = m + 1; i <= j; ++i) e += w[i];
  return e;
}

bool readRoadStrips(const CString& parm, RoadStrips& strips) {
  if (!M_ParseRoadParm(parm, strips.w, strips.kind)) return false;
  if (strips.kind < 0 || strips.kind > 3) return false;
  strips.n = 5 + 2 * strips.kind;
  strips.m = strips.kind + 2;
  return true;
}

}  // namespace object
