// The point sort the triangulation runs on: by x, then y, compared exactly.
#pragma once

#include "host/ge/gearrays.h"

namespace plandb {

// Top-down merge sort of items[l..r] (anything with x and y): the halves go to scratch, the
// right one reversed, and are merged from both ends. Ascending by x, equal x by y; of two equal
// points the one from the right half of each merge comes first.
template <class Item>
void mergeSortByXY(Item* items, Item* scratch, int l, int r) {
  if (l >= r) return;
  const int m = l + (r - l) / 2;
  mergeSortByXY(items, scratch, l, m);
  mergeSortByXY(items, scratch, m + 1, r);
  for (int k = l; k <= m; ++k) scratch[k] = items[k];
  for (int k = m + 1; k <= r; ++k) scratch[k] = items[r - (k - m - 1)];
  int i = l, j = r;
  for (int k = l; k <= r; ++k) {
    const Item& a = scratch[i];
    const Item& b = scratch[j];
    if (b.x > a.x || (b.x == a.x && b.y > a.y))
      items[k] = scratch[i++];
    else
      items[k] = scratch[j--];
  }
}

// Reorders the points by the merge sort. Fewer than three points stay as they are.
void sortPoints(AcGePoint3dArray& points);

}  // namespace plandb
