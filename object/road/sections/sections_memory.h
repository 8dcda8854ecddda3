// What the section symbols keep while the module is loaded: the road parameter texts of the
// last automatic run in letter order, the current letter and the dimrdsect choice.
#pragma once

#include <vector>

#include "host/base/cstring.h"
#include "object/module_state.h"

namespace object {

struct SectionsMemory {
  std::vector<CString> symbols;
  CString letter = L"A";
  int choice = 2;
};

inline SectionsMemory& sectionsMemory() { return remembered<SectionsMemory>(); }

}  // namespace object
