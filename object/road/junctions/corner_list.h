// The fillets one run of a junction command makes, found again by their two side tags.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

#include "host/base/cstring.h"
#include "host/ge/point3d.h"
#include "object/road/junctions/case_blind_key.h"

namespace object {

// A fillet made during the run: its ends and centre, and the side tags of its two lines.
struct CornerFillet {
  AcGePoint3d start, end, centre;
  CString firstTag, secondTag;
};

// The fillets in the order made, each pair of tags keyed once (without case) so that finding
// one does not walk the others.
class CornerList {
 public:
  void add(const CornerFillet& fillet) {
    first_.try_emplace(caseBlindKey(fillet.firstTag, fillet.secondTag), fillets_.size());
    fillets_.push_back(fillet);
  }
  // The first fillet made between lines of the two tags, in either order, compared without
  // case; null when none.
  const CornerFillet* between(const CString& a, const CString& b) const {
    std::size_t found = fillets_.size();
    for (const std::wstring& key : {caseBlindKey(a, b), caseBlindKey(b, a)})
      if (auto at = first_.find(key); at != first_.end()) found = std::min(found, at->second);
    return found < fillets_.size() ? &fillets_[found] : nullptr;
  }
  void clear() {
    fillets_.clear();
    first_.clear();
  }
  bool empty() const { return fillets_.empty(); }
  std::size_t size() const { return fillets_.size(); }

 private:
  std::vector<CornerFillet> fillets_;
  std::unordered_map<std::wstring, std::size_t> first_;  // by the tags' key: the first made
};

}  // namespace object
