// The fields of a road parameter text (a section kind, then strip widths), as the road entity and
// the road commands split it: header-only, so that the modules compile the one body in.
#pragma once

#include <array>

#include "host/base/cstring.h"

namespace plandb {

// A text holds at most this many fields.
constexpr int kRoadParmFields = 20;

struct RoadParmFields {
  std::array<CString, kRoadParmFields> fields;
  bool separated = false;  // the text held a separator
};

// Every ";" or "+" starts the next field (an empty field counts); no character is trimmed. What
// follows the separator that would start a twenty-first field is ignored.
inline RoadParmFields splitRoadParm(const CString& text) {
  RoadParmFields out;
  int field = 0;
  for (int i = 0; i < text.GetLength(); ++i) {
    const wchar_t c = text[i];
    if (c == L';' || c == L'+') {
      out.separated = true;
      if (++field == kRoadParmFields) break;
      continue;
    }
    out.fields[static_cast<size_t>(field)] += c;
  }
  return out;
}

}  // namespace plandb
