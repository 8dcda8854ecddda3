// What the slope commands offer again while the module is loaded.
#pragma once

#include "host/base/cstring.h"
#include "object/module_state.h"

namespace object {

struct SlopesMemory {
  int rdpoduMode = 1;
  int allrdpoduMode = 3;
  int autoUpdate = 0;  // chgdimhgt
  int editChoice = 0;  // ChgPoduDim
  double factor = 1.0;
  CString lengthPrefix = L"L=", slopePrefix = L"i=";
  int dimPoduChoice = 0;
};

inline SlopesMemory& slopesMemory() { return remembered<SlopesMemory>(); }

}  // namespace object
