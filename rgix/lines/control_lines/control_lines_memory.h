// What the control-line commands remember from the module's load to its unload.
#pragma once

#include "host/base/cstring.h"
#include "rgix/module_state.h"

namespace rgix {

// What each control-line command remembers: its text linetype ("" or "." for none) and width.
struct ControlLineSettings {
  CString text;
  double width = 0;
};
inline constexpr int kControlLineKinds = 6;

struct ControlLinesMemory {
  // DrawRedLine, DrawGreenLine, DrawBlueLine, DrawVioletLine, DrawYellowLine, DrawGrayLine.
  ControlLineSettings controlLines[kControlLineKinds];
};

// The area's one instance, reset when the module unloads.
inline ControlLinesMemory& controlLinesMemory() { return remembered<ControlLinesMemory>(); }

}  // namespace rgix
