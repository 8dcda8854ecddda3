// What the module remembers from its load to its unload. Each area keeps its own values in a
// struct of its own (its <area>_memory.h), registered here for the reset when the module unloads.
#pragma once

#include "plandb/helpers/module_memory.h"

namespace gisexport {

struct ModuleTag;
using ModuleMemory = plandb::ModuleMemory<ModuleTag>;

// Back to the values of a fresh load: runs every reset registered.
inline void resetModuleState() { ModuleMemory::resetAll(); }

// The one instance of an area's memory, registered for the reset when first used.
template <class Memory>
Memory& remembered() {
  return ModuleMemory::of<Memory>();
}

}  // namespace gisexport
