// What one run of a junction command keeps: the fillets it made and the centre-line crossings.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "host/base/cstring.h"
#include "host/ge/point3d.h"
#include "object/road/junctions/case_blind_key.h"
#include "object/road/junctions/corner_list.h"

namespace object {

// The sight points of one road around a crossing; absent when the road has none.
struct SightPoints {
  std::optional<AcGePoint3d> first, second;
};

// One crossing of an ordered pair of centre lines.
struct CrossingRecord {
  CString firstRoad, secondRoad;  // road id texts, at most 19 characters
  double firstSight = 0, secondSight = 0;
  AcGePoint3d crossing;
  SightPoints firstPoints, secondPoints;
};

// The crossings in the order made, those of each ordered pair of roads keyed once (without case)
// so that finding them does not walk the others.
class CrossingRecords {
 public:
  CrossingRecords() = default;
  CrossingRecords(std::initializer_list<CrossingRecord> records) {
    for (const CrossingRecord& record : records) add(record);
  }
  void add(const CrossingRecord& record) {
    byRoads_[caseBlindKey(record.firstRoad, record.secondRoad)].push_back(records_.size());
    records_.push_back(record);
  }
  // The places of the records of the first road crossing the second, compared without case, in
  // the order made.
  const std::vector<std::size_t>& of(const CString& firstRoad, const CString& secondRoad) const {
    static const std::vector<std::size_t> none;
    const auto at = byRoads_.find(caseBlindKey(firstRoad, secondRoad));
    return at == byRoads_.end() ? none : at->second;
  }
  const CrossingRecord& operator[](std::size_t i) const { return records_[i]; }
  std::size_t size() const { return records_.size(); }
  bool empty() const { return records_.empty(); }
  std::vector<CrossingRecord>::const_iterator begin() const { return records_.begin(); }
  std::vector<CrossingRecord>::const_iterator end() const { return records_.end(); }

 private:
  std::vector<CrossingRecord> records_;
  std::unordered_map<std::wstring, std::vector<std::size_t>> byRoads_;
};

}  // namespace object
