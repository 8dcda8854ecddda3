// What the drawing tools remember from the module's load to its unload.
#pragma once

#include <vector>

#include "host/base/cstring.h"
#include "host/db/objectid.h"
#include "layer/module_state.h"

namespace layer {

struct ToolsMemory {
  std::vector<AcDbObjectId> landUseLayers;  // layers SetYDlayOff switched off
  std::vector<CString> recordedCommands;    // arxchk's recording
};

// The area's one instance, reset when the module unloads.
inline ToolsMemory& toolsMemory() { return remembered<ToolsMemory>(); }

}  // namespace layer
