#include "plandb/helpers/point_sort.h"

#include <vector>

namespace plandb {
namespace {

// Top-down merge sort of [l, r]: the halves go to scratch, the right one reversed, and are
// merged from both ends.
void mergeSort(AcGePoint3d* points, AcGePoint3d* scratch, int l, int r) {
  if (l >= r) return;
  const int m = (l + r) / 2;
  mergeSort(points, scratch, l, m);
  mergeSort(points, scratch, m + 1, r);
  for (int k = l; k <= m; ++k) scratch[k] = points[k];
  for (int k = m + 1; k <= r; ++k) scratch[k] = points[r - (k - m - 1)];
  int i = l, j = r;
  for (int k = l; k <= r; ++k) {
    const AcGePoint3d& a = scratch[i];
    const AcGePoint3d& b = scratch[j];
    if (b.x > a.x || (b.x == a.x && b.y > a.y))
      points[k] = scratch[i++];
    else
      points[k] = scratch[j--];
  }
}

}  // namespace

void sortPoints(AcGePoint3dArray& points) {
  const int n = points.length();
  if (n < 3) return;
  std::vector<AcGePoint3d> scratch(static_cast<size_t>(n));
  mergeSort(points.asArrayPtr(), scratch.data(), 0, n - 1);
}

}  // namespace plandb
