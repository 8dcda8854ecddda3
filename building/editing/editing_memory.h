// What the edit commands remember from the module's load to its unload: the last choice of each
// menu, offered as its next default (any integer, even one that picks nothing).
#pragma once

#include "building/module_state.h"

namespace building {

struct EditingMemory {
  int colourChoice = 0;    // ChgBudColor
  int shadowChoice = 0;    // ChgBudShadow
  int switchChoice = 0;    // ChgBugViewFlg
  int materialChoice = 0;  // ChgMatName
};

inline EditingMemory& editingMemory() { return remembered<EditingMemory>(); }

}  // namespace building
