// What the attribute commands remember between uses.
#pragma once

#include "pipeline/module_state.h"

namespace pipeline {

// The choice menus of the attribute commands that ask which attribute to change.
enum class AttrMenu : int { kName, kLineWidth, kView };

struct AttributesMemory {
  int choice[4][3] = {};      // per kind (Network order) and menu
  int blockPosition[4] = {};  // per kind: 0 the start, 1 the end
  int blockCode[4] = {};      // per kind: the facility code
};

inline AttributesMemory& attributesMemory() { return remembered<AttributesMemory>(); }

}  // namespace pipeline
