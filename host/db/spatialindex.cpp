#include "host/db/spatialindex.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "host/db/stub.h"

namespace {
constexpr int kMinLevel = -16;  // cells of 2^-16 drawing units
constexpr int kMaxLevel = 48;
constexpr int kLevelCount = kMaxLevel - kMinLevel + 1;
// An empty box stands for an entity without extents.
constexpr float kNoBox = std::numeric_limits<float>::quiet_NaN();

// Floats rounded outwards, so the box never shrinks.
float floorFloat(double v) {
  float f = static_cast<float>(v);
  return f > v ? std::nextafter(f, -std::numeric_limits<float>::infinity()) : f;
}
float ceilFloat(double v) {
  float f = static_cast<float>(v);
  return f < v ? std::nextafter(f, std::numeric_limits<float>::infinity()) : f;
}

bool overlaps(float aMinX, float aMinY, float aMaxX, float aMaxY, double minX, double minY,
              double maxX, double maxY) {
  return aMinX <= maxX && aMaxX >= minX && aMinY <= maxY && aMaxY >= minY;
}

std::int64_t cellIndex(double v, double size) {
  double i = std::floor(v / size);
  constexpr double kLimit = 4e18;
  return static_cast<std::int64_t>(std::clamp(i, -kLimit, kLimit));
}
}  // namespace

AcDbSpatialIndex::AcDbSpatialIndex() : levels_(kLevelCount) {}

double AcDbSpatialIndex::cellSize(int level) { return std::ldexp(1.0, level + kMinLevel); }

int AcDbSpatialIndex::levelOf(const AcDbEntity::IndexBox& box) {
  double size = std::max(double(box.maxX) - box.minX, double(box.maxY) - box.minY);
  if (!(size > 0)) return 0;
  int exponent = static_cast<int>(std::ceil(std::log2(size)));
  return std::clamp(exponent, kMinLevel, kMaxLevel) - kMinLevel;
}

std::uint64_t AcDbSpatialIndex::cellKey(std::int64_t ix, std::int64_t iy) {
  // Two cells may share a key; queries check each box, so that only costs time.
  return static_cast<std::uint64_t>(ix) * 0x9E3779B97F4A7C15ull ^ static_cast<std::uint64_t>(iy);
}

std::vector<AcDbSpatialIndex::Entry>* AcDbSpatialIndex::bucketOf(const AcDbEntity::IndexBox& box,
                                                                bool create) {
  if (std::isnan(box.minX)) return &unbounded_;
  int level = levelOf(box);
  double size = cellSize(level);
  std::uint64_t key = cellKey(cellIndex(box.minX, size), cellIndex(box.minY, size));
  auto& cells = levels_[level].cells;
  if (create) return &cells[key];
  auto it = cells.find(key);
  return it == cells.end() ? nullptr : &it->second;
}

void AcDbSpatialIndex::insert(AcDbEntity* entity, const AcDbExtents& extents) {
  AcDbEntity::IndexBox box{kNoBox, kNoBox, kNoBox, kNoBox, true};
  if (!extents.isEmpty()) {
    AcGePoint3d lo = extents.minPoint(), hi = extents.maxPoint();
    box = {floorFloat(lo.x), floorFloat(lo.y), ceilFloat(hi.x), ceilFloat(hi.y), true};
  }
  entity->setIndexBox(box);
  bucketOf(box, true)->push_back({box.minX, box.minY, box.maxX, box.maxY, entity->objectId().stub()});
  if (!std::isnan(box.minX)) ++levels_[levelOf(box)].count;
  ++size_;
}

void AcDbSpatialIndex::remove(AcDbEntity* entity) {
  AcDbEntity::IndexBox box = entity->indexBox();
  if (!box.indexed) return;
  std::vector<Entry>* bucket = bucketOf(box, false);
  AcDbStub* stub = entity->objectId().stub();
  if (bucket) {
    auto it = std::find_if(bucket->begin(), bucket->end(), [&](const Entry& e) { return e.stub == stub; });
    if (it != bucket->end()) {
      *it = bucket->back();
      bucket->pop_back();
      --size_;
      if (!std::isnan(box.minX)) {
        Level& level = levels_[levelOf(box)];
        --level.count;
        if (bucket->empty()) {
          double size = cellSize(levelOf(box));
          level.cells.erase(cellKey(cellIndex(box.minX, size), cellIndex(box.minY, size)));
        }
      }
    }
  }
  box.indexed = false;
  entity->setIndexBox(box);
}

void AcDbSpatialIndex::update(AcDbEntity* entity, const AcDbExtents& extents) {
  remove(entity);
  insert(entity, extents);
}

void AcDbSpatialIndex::clear() {
  for (Level& level : levels_) {
    level.cells.clear();
    level.count = 0;
  }
  unbounded_.clear();
  size_ = 0;
}

void AcDbSpatialIndex::query(double minX, double minY, double maxX, double maxY,
                             std::vector<AcDbObjectId>& ids) const {
  const std::size_t first = ids.size();
  auto take = [&](const std::vector<Entry>& entries) {
    for (const Entry& e : entries)
      if (overlaps(e.minX, e.minY, e.maxX, e.maxY, minX, minY, maxX, maxY))
        ids.push_back(AcDbObjectId(e.stub));
  };
  for (const Entry& e : unbounded_) ids.push_back(AcDbObjectId(e.stub));
  for (int l = 0; l < kLevelCount; ++l) {
    const Level& level = levels_[l];
    if (level.count == 0) continue;
    double size = cellSize(l);
    // A box lies in the cell of its lower-left corner and is at most one cell wide.
    std::int64_t x0 = cellIndex(minX - size, size), x1 = cellIndex(maxX, size);
    std::int64_t y0 = cellIndex(minY - size, size), y1 = cellIndex(maxY, size);
    double cellsToVisit = (double(x1) - double(x0) + 1) * (double(y1) - double(y0) + 1);
    if (cellsToVisit > static_cast<double>(level.cells.size())) {
      for (const auto& [key, entries] : level.cells) take(entries);
      continue;
    }
    for (std::int64_t ix = x0; ix <= x1; ++ix)
      for (std::int64_t iy = y0; iy <= y1; ++iy) {
        auto it = level.cells.find(cellKey(ix, iy));
        if (it != level.cells.end()) take(it->second);
      }
  }
  // Shared keys may list an entity twice.
  std::sort(ids.begin() + first, ids.end());
  ids.erase(std::unique(ids.begin() + first, ids.end()), ids.end());
}
