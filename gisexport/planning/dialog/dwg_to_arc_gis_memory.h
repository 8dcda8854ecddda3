// What DwgToArcGis keeps from one run to the next while the module stays loaded: the workspace
// type text and the planning number, never in the registry.
#pragma once

#include "gisexport/module_state.h"
#include "host/base/cstring.h"

namespace gisexport::planning {

struct DwgToArcGisMemory {
  CString workspaceType = L"ShapeFiles";
  CString planningNumber = L"KG001";
};

inline DwgToArcGisMemory& dwgToArcGisMemory() { return remembered<DwgToArcGisMemory>(); }

}  // namespace gisexport::planning
