// What the module remembers from its load to its unload. Each area keeps its own values in a
// struct of its own (its <area>_memory.h), registered for the reset when the module unloads.
#pragma once

#include "plandb/helpers/module_memory.h"

namespace gisexport {

PXA_MODULE_MEMORY()

}  // namespace gisexport
