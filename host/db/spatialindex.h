// The spatial index of a space: entity boxes in a grid of several cell sizes, so that a window
// query visits only the cells it covers.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "host/db/entity.h"
#include "host/db/extents.h"

class AcDbSpatialIndex {
public:
  AcDbSpatialIndex();
  // Enters an entity with its extents (an empty box goes to a list that every query returns).
  void insert(AcDbEntity* entity, const AcDbExtents& extents);
  void remove(AcDbEntity* entity);
  void update(AcDbEntity* entity, const AcDbExtents& extents);
  void clear();
  // Appends the ids of entities whose boxes overlap the window (x and y only).
  void query(double minX, double minY, double maxX, double maxY,
             std::vector<AcDbObjectId>& ids) const;
  std::size_t size() const { return size_; }

private:
  struct Entry {
    float minX, minY, maxX, maxY;
    AcDbStub* stub;
  };
  struct Level {
    std::size_t count = 0;
    std::unordered_map<std::uint64_t, std::vector<Entry>> cells;
  };

  static int levelOf(const AcDbEntity::IndexBox& box);
  static double cellSize(int level);
  static std::uint64_t cellKey(std::int64_t ix, std::int64_t iy);
  std::vector<Entry>* bucketOf(const AcDbEntity::IndexBox& box, bool create);

  std::vector<Level> levels_;
  std::vector<Entry> unbounded_;  // entities without extents
  std::size_t size_ = 0;
};
