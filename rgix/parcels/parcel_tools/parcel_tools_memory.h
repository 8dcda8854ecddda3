// What the parcel commands remember from the module's load to its unload: their last answers.
#pragma once

#include "host/base/cstring.h"
#include "rgix/module_state.h"

namespace rgix {

struct ParcelToolsMemory {
  // The last answer of HatchToLand to old codes: 0 translate them, 1 keep them.
  int hatchKeepOldCodes = 1;
  // The last answer of GetOutLine (0 outline, else gross-area outline) and the number FindLand
  // last searched for.
  int outlineChoice = 0;
  CString searchedLandNumber;
  // The last answers of ChgLandPat, LandAddInPln (choice and boundary method) and ShowPxaLand
  // (preset, code knocked out, code circle).
  int patternChoice = 0;
  int holeChoice = 0;
  int holeMethod = 2;
  int showPreset = 2;
  int showKnockOut = 0;
  int showCircle = 1;
};

// The area's one instance, reset when the module unloads.
inline ParcelToolsMemory& parcelToolsMemory() { return remembered<ParcelToolsMemory>(); }

}  // namespace rgix
