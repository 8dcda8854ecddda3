// The objects a DXF reader has made, by their handle in the file, kept compactly: handles that
// come in rising order (most of a file's) in a sorted array, the others in a hash map.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

#include "host/db/objectid.h"

class DxfHandleMap {
 public:
  // Keeps the object for the handle unless one is kept already (the first stays).
  void emplace(std::uint64_t handle, AcDbObjectId id);
  // The object kept for the handle; null when none is.
  AcDbObjectId find(std::uint64_t handle) const;

 private:
  const std::pair<std::uint64_t, AcDbObjectId>* inOrder(std::uint64_t handle) const;

  std::vector<std::pair<std::uint64_t, AcDbObjectId>> rising_;
  std::unordered_map<std::uint64_t, AcDbObjectId> others_;
};
