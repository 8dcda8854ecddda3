// What the module remembers from its load to its unload. Each area keeps its own values in a
// struct of its own (its <area>_memory.h), registered here for the reset when the module unloads.
#pragma once

#include <functional>

namespace rgix {

// Adds a reset that resetModuleState() runs.
void registerReset(std::function<void()> reset);
// Back to the values of a fresh load: runs every reset registered.
void resetModuleState();

// The one instance of an area's memory, registered for the reset when first used.
template <class Memory>
Memory& remembered() {
  static Memory memory;
  static const bool registered = (registerReset([] { memory = Memory(); }), true);
  (void)registered;
  return memory;
}

}  // namespace rgix
