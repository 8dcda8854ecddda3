// What the editing commands remember between uses.
#pragma once

#include "pipeline/module_state.h"

namespace pipeline {

struct EditingMemory {
  double spanLength = 50.0;
  int slopeMode = 1;   // 0 bottom unchanged, 1 pipe tops level, 2 pipe bottoms level
  double slope = 4.0;  // per mille
  int scaleMode = 1;   // 0 one text height, 1 scale factor
  double scaleFactor = 1.0;
  double textHeight = 3.5;
};

inline EditingMemory& editingMemory() { return remembered<EditingMemory>(); }

}  // namespace pipeline
