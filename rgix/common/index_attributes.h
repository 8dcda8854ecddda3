// The attributes of index blocks by caption: an attribute names a caption by the caption itself
// or by the other name its field carries in the index-block drawings (地块编号 for 地块编码, and
// so on), case ignored. Every command that reads or fills index blocks by caption goes through
// here.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "host/base/cstring.h"
#include "host/win/arrays.h"

class AcDbBlockReference;

namespace rgix {

// True when an attribute tag names the caption: the same text without regard to case, or the
// other name of the same field. An empty caption is named by no tag.
bool tagNamesCaption(const CString& tag, const CString& caption);

// Reads and writes a block reference's attributes by a list of captions (empty entries name
// nothing; a list may hold other tags too, which are then matched as they are).
class IndexAttributes {
 public:
  explicit IndexAttributes(std::vector<CString> captions);
  explicit IndexAttributes(const CStringArray& captions);

  int size() const { return int(captions_.size()); }
  // The positions of the captions the tag names: those it equals first, then those of its
  // other name, each in list order.
  const std::vector<int>& positionsOf(const CString& tag);
  // Makes `values` one per caption and gives each caption that an attribute names the
  // attribute's text; an attribute tagged with the caption itself wins over one carrying the
  // other name, a later one over an earlier one of the same kind, and captions no attribute
  // names keep their values. 1 when an attribute named a caption.
  int read(const AcDbBlockReference& reference, std::vector<CString>& values);
  // Gives each attribute the value of the first caption it names, or an empty text when it names
  // none. 1 when a text was set.
  int write(const AcDbBlockReference& reference, const std::vector<CString>& values);

 private:
  std::vector<CString> captions_;
  std::unordered_map<std::wstring, std::vector<int>> positions_;  // by the tag in lower case
};

}  // namespace rgix
