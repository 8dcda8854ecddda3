// What setwid remembers from the module's load to its unload: the page it opens on and, per
// section kind, the form name, road type and strip widths taken on "确认".
#pragma once

#include <array>

#include "host/base/cstring.h"
#include "object/module_state.h"
#include "object/road/cross_sections/road_sections.h"

namespace object {

struct CrossSectionsMemory {
  int activeKind = 2;  // 三块板
  std::array<CString, kSectionKinds> names;
  std::array<int, kSectionKinds> types{kOtherRoad, kOtherRoad, kOtherRoad, kOtherRoad};
  std::array<StripWidths, kSectionKinds> widths{};
};

// The area's one instance, reset when the module unloads.
inline CrossSectionsMemory& crossSectionsMemory() { return remembered<CrossSectionsMemory>(); }

}  // namespace object
