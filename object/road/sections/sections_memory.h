// What the section symbols keep while the module is loaded: the road parameter texts of the
// last automatic run in letter order, the current letter and the dimrdsect choice; and what
// rdsect keeps.
#pragma once

#include <array>
#include <vector>

#include "host/base/cstring.h"
#include "object/module_state.h"
#include "object/road/cross_sections/road_sections.h"

namespace object {

struct SectionsMemory {
  std::vector<CString> symbols;
  CString letter = L"A";
  int choice = 2;
};

// What rdsect keeps of its own dialog and its last section symbol.
struct SectionDrawingMemory {
  int activeKind = 2;  // 三块板
  std::array<CString, kSectionKinds> names;
  std::array<StripWidths, kSectionKinds> widths{};
  CString symbol = L"A";
};

inline SectionsMemory& sectionsMemory() { return remembered<SectionsMemory>(); }
inline SectionDrawingMemory& sectionDrawingMemory() { return remembered<SectionDrawingMemory>(); }

}  // namespace object
