// Per-layer area sums.
#include "rgix/lines/area_tools/layer_areas.h"

#include <algorithm>

namespace rgix {

// Sums areas in a vector that keeps the order of first meeting, while a map from lower-case name
// to position finds the entry again. So 100 on "B" and 10 on "b" become one entry "B" with 110.
void LayerAreaSums::add(const CString& layer, double area) {
  CString key = layer;
  key.MakeLower();
  const auto [at, added] = index_.try_emplace(key.GetString(), entries_.size());
  if (added) entries_.push_back({layer, 0});
  entries_[at->second].area += area;
}

void LayerAreaSums::sortByName() {
  std::stable_sort(entries_.begin(), entries_.end(), [](const LayerArea& a, const LayerArea& b) {
    return a.layer.CompareNoCase(b.layer) < 0;
  });
  // Sorting moved the entries; with the old positions a later add would sum into the wrong layer.
  index_.clear();
  for (size_t i = 0; i < entries_.size(); ++i) {
    CString key = entries_[i].layer;
    key.MakeLower();
    index_[key.GetString()] = i;
  }
}

double LayerAreaSums::total() const {
  double sum = 0;
  for (const LayerArea& entry : entries_) sum += entry.area;
  return sum;
}

}  // namespace rgix
