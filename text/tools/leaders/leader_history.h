// leader.dat, the texts LeaderDim offers above and below its landing: the tag "500", the two
// counts (int32), then the upper texts and the lower texts, newest first. A reading shows at most
// the first 50 of each list; an OK adds at most one to each and writes both lists back.
#pragma once

#include <vector>

#include "host/base/cstring.h"
#include "plandb/helpers/parameter_file.h"

namespace text {

class LeaderHistory {
 public:
  static constexpr int kShown = 50;
  static constexpr const wchar_t* kTag = L"500";

  std::vector<CString> upper;
  std::vector<CString> lower;

  // Reads the lists. A file of another tag leaves them empty and is no damage; a damaged one
  // leaves both empty.
  plandb::ParameterFileRead load(const CString& path);
  plandb::ParameterFileRead loadBytes(std::span<const BYTE> bytes);
  std::vector<BYTE> bytes() const;
  bool save(const CString& path, CString& why) const;

 private:
  bool loadRecords(CArchive& ar);
  plandb::ParameterFileRead settle(plandb::ParameterFileRead read);
};

// Puts a text at the top of the list unless the list holds it (case ignored).
void addToHistory(std::vector<CString>& list, const CString& text);

}  // namespace text
