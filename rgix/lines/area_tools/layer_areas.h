// Areas summed per layer, layer names matched without regard to case and kept as first met.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "host/base/cstring.h"

namespace rgix {

struct LayerArea {
  CString layer;    // as first met
  double area = 0;  // square metres
};

class LayerAreaSums {
 public:
  void add(const CString& layer, double area);
  // By layer name without regard to case; equal names keep their order.
  void sortByName();
  const std::vector<LayerArea>& entries() const { return entries_; }
  double total() const;

 private:
  std::vector<LayerArea> entries_;
  std::unordered_map<std::wstring, size_t> index_;  // lower-case name to entry
};

}  // namespace rgix
