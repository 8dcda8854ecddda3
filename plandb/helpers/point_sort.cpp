/*
 * Runs the header's merge sort over the whole point array, with one scratch buffer of equal
 * length.
 */
#include "plandb/helpers/point_sort.h"

#include <vector>

namespace plandb {

void sortPoints(AcGePoint3dArray& points) {
  const int n = points.length();
  if (n < 3) return;
  std::vector<AcGePoint3d> scratch(static_cast<size_t>(n));
  mergeSortByXY(points.asArrayPtr(), scratch.data(), 0, n - 1);
}

}  // namespace plandb
