// The objects a DXF reader has made, by their handle in the file, kept compactly: handles that
// come in rising order (most of a file's) as runs of objects made one after another, the others
// in a hash map.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "host/db/objectid.h"

class DxfHandleMap {
 public:
  // Keeps the object for the handle unless one is kept already (the first stays).
  void emplace(std::uint64_t handle, AcDbObjectId id);
  // The object kept for the handle; null when none is.
  AcDbObjectId find(std::uint64_t handle) const;

 private:
  // Handles first, first + 1, ... naming stubs that lie side by side in one block of stubs.
  struct Run {
    std::uint64_t first;
    AcDbStub* stub;  // null for a handle kept without an object (a run of one)
    std::uint64_t count;
    std::uint64_t last() const { return first + (count - 1); }
  };
  const Run* runOf(std::uint64_t handle) const;
  // Whether the id's stub is the one after the run's last, in the same block.
  static bool extends(const Run& run, AcDbObjectId id);

  std::vector<Run> rising_;
  std::unordered_map<std::uint64_t, AcDbObjectId> others_;
};
