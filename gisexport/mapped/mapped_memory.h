// What DataOutGis keeps from one run to the next while the module stays loaded: never in the
// registry, back to these values after an unload.
#pragma once

#include <vector>

#include "gisexport/module_state.h"
#include "host/base/cstring.h"

namespace gisexport {

struct DataOutGisMemory {
  CString outputType = L"ShapeFiles";
  std::vector<int> exportedLayerIds;
};

inline DataOutGisMemory& dataOutGisMemory() { return remembered<DataOutGisMemory>(); }

}  // namespace gisexport
