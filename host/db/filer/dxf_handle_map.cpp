#include "host/db/filer/dxf_handle_map.h"

#include <algorithm>

void DxfHandleMap::emplace(std::uint64_t handle, AcDbObjectId id) {
  // Handles kept aside all lie below the last rising one.
  if (rising_.empty() || handle > rising_.back().first)
    rising_.emplace_back(handle, id);
  else if (!inOrder(handle))
    others_.emplace(handle, id);
}

AcDbObjectId DxfHandleMap::find(std::uint64_t handle) const {
  if (const auto* kept = inOrder(handle)) return kept->second;
  const auto other = others_.find(handle);
  return other == others_.end() ? AcDbObjectId::kNull : other->second;
}

const std::pair<std::uint64_t, AcDbObjectId>* DxfHandleMap::inOrder(std::uint64_t handle) const {
  const auto at = std::lower_bound(rising_.begin(), rising_.end(), handle,
                                   [](const auto& kept, std::uint64_t h) { return kept.first < h; });
  return at != rising_.end() && at->first == handle ? &*at : nullptr;
}
